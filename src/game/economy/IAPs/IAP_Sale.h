#pragma once

#include "game/Prelude.h"
#include "game/foundation/core/DateTime.h"

namespace game {

enum class IAP_SaleType { None, Sale50percent };

/// The timed sale that the profile holds. While it runs the shop lists the sale twins of its products.
/// Nothing here saves the profile.
class IAP_Sale : public Tracked {
public:
    IAP_SaleType TypeOfSale = IAP_SaleType::None;
    DateTime SaleExpiryDate = DateTime::Now();

    bool isOnSale() const { return TypeOfSale != IAP_SaleType::None && SaleExpiryDate >= DateTime::Now(); }

    void SetSale(IAP_SaleType newType, DateTime expiryAt);
    void SetSale(IAP_SaleType newType, TimeSpan Duration) { SetSale(newType, DateTime::Now() + Duration); }
    void CancelSale(bool expired);
    /// Makes a running sale watch the clock, so that it announces its end.
    void UpdateSale();

    void Fields(Archive& ar) {
        ar.Field("_typeOfSale", TypeOfSale);
        ar.Field("_expiryDate", SaleExpiryDate);
    }

private:
    void RefreshSale();
};

}  // namespace game
