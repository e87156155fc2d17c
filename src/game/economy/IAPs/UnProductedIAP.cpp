/*
 * Works out what a product costs, in which currency and with what rewards. Store prices replace
 * the debug ones once Initialize_Price has run, except for a fake product, and Initialize_Sale
 * then copies both prices of a twin into its Sale.
 */
#include "game/economy/IAPs/UnProductedIAP.h"

#include "game/economy/IAPs/IAPIds.h"
#include "game/foundation/core/Trace.h"
#include "platform/Device.h"

namespace game {
namespace {

std::string PriceText(Decimal price, const std::string& currency) {
    return price.ToString(platform::Get<platform::Device>().Locale()) + currency;
}

}  // namespace

float SaleParameters::Discount() const {
    constexpr int kStep = 5;
    // Marks an empty pair, and keeps a zero price from being the divisor.
    if (OriginalPrice.Digits == 0) return 0;
    // Adding 2 before the whole-number division rounds to the nearest 5: 48 becomes 50 / 5 * 5 =
    // 50, while 47 becomes 49 / 5 * 5 = 45. A share under 3 percent gives 0, which isOnSale takes
    // for no sale.
    const std::int64_t percent = (RealPrice.PercentOf(OriginalPrice) + kStep / 2) / kStep * kStep;
    return static_cast<float>(percent) / 100;
}

std::string SaleParameters::originalPrice_string() const {
    return PriceText(OriginalPrice, IsoCurrency);
}

const std::vector<RewardData>& UnProductedIAP::Rewards() const {
    // Parsed on the first call and kept, so a later change of rewards_string has no effect.
    if (!rewards) rewards = RewardData::Deserialize_Rewards(rewards_string);
    return *rewards;
}

Decimal UnProductedIAP::Price() const {
    return HasRealPrice() ? real_Price : Debug_Price;
}

std::string UnProductedIAP::Iso_Currency() const {
    if (Debug_Iso_Currency.empty()) Trace::LogError("DEBUG ISO ERROR");
    if (!HasRealPrice()) return Debug_Iso_Currency;
    if (real_iso_Currency.empty()) {
        Trace::LogError("REAL_ISO_ERROR");
        return "$";
    }
    if (real_iso_Currency == "EUR") return "€";
    if (real_iso_Currency == "USD") return "$";
    if (real_iso_Currency == "GBP") return "£";
    return real_iso_Currency;
}

std::string UnProductedIAP::Price_string() const {
    return PriceText(Price(), Iso_Currency());
}

std::string UnProductedIAP::Debug_Price_String() const {
    return PriceText(Debug_Price, Debug_Iso_Currency);
}

void UnProductedIAP::Initialize_Price(Decimal price, std::string isoCurrency) {
    real_iso_Currency = std::move(isoCurrency);
    real_Price = price;
    initialized = true;
}

void UnProductedIAP::Initialize_Sale() {
    const auto original = original_iap.empty() ? nullptr : IAPIds::IAPs().ValueOr(original_iap);
    // The prices are copied, so a price that is set later reaches Sale only when this runs again.
    if (original) Sale = {original_iap, original->Price(), original->Iso_Currency(), Price()};
}

}  // namespace game
