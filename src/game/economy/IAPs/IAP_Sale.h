#pragma once

#include "game/Prelude.h"
#include "game/foundation/core/DateTime.h"

namespace game {

enum class IAP_SaleType { None, Sale50percent };

/// The timed sale that the profile holds.
class IAP_Sale {
public:
    IAP_SaleType TypeOfSale = IAP_SaleType::None;
    DateTime SaleExpiryDate = DateTime::Now();

    bool isOnSale() const { return TypeOfSale != IAP_SaleType::None && SaleExpiryDate >= DateTime::Now(); }

    void Fields(Archive& ar) {
        ar.Field("_typeOfSale", TypeOfSale);
        ar.Field("_expiryDate", SaleExpiryDate);
    }
};

}  // namespace game
