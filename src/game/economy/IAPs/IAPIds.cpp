/*
 * Turns the product list of remote configuration into a catalogue with made-up debug prices.
 * GenerateIAPs adds the base products first and the discounted twins second, since a twin takes
 * its price from its base. The other getters read the current configuration at each call.
 */
#include "game/economy/IAPs/IAPIds.h"

#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

/// `units` and 99 hundredths.
Decimal DebugPrice(int units) {
    return {units * 100 + 99, 2};
}

std::string Without(std::string text, const std::string& part) {
    // Needs a non-empty part: an empty one would be found at the same place forever. GenerateIAPs
    // calls this only for twins, which exist only with a non-empty mark.
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

void AddEntry(IAPIds::Catalogue& catalogue, UnProductedIAP entry, Decimal debugPrice) {
    // The first entry with an id wins; a repeated one is logged and dropped.
    if (catalogue.ContainsKey(entry.id))
        return Trace::LogErrorFormat("IAPIds: la compra: {0} está repetido", entry.id);
    entry.Debug_Price = debugPrice;
    catalogue.Add(entry.id, std::make_shared<UnProductedIAP>(entry));
}

}  // namespace

const IAPIds::Catalogue& IAPIds::IAPs() {
    static const Catalogue catalogue = GenerateIAPs(*RemoteConfigManager::Market_Data());
    return catalogue;
}

IAPIds::Catalogue IAPIds::GenerateIAPs(const MarketData& data) {
    const std::string& mark = data.discount_identifier;
    const auto isTwin = [&](const UnProductedIAP& entry) {
        return !mark.empty() && entry.id.find(mark) != std::string::npos;
    };

    Catalogue catalogue;
    for (const UnProductedIAP& entry : data.IAPs) {
        // Prices follow the position in the catalogue: 1.99, 2.99, 3.99. A dropped duplicate does
        // not use one up.
        if (!isTwin(entry)) AddEntry(catalogue, entry, DebugPrice(catalogue.Count() + 1));
    }
    for (const UnProductedIAP& entry : data.IAPs) {
        if (!isTwin(entry)) continue;
        // With the mark "_x", the twin "gems_x" looks up "gems" and gets half its price. Without
        // such a base it gets half of 0.99.
        const auto base = catalogue.ValueOr(Without(entry.id, mark));
        AddEntry(catalogue, entry, (base ? base->Debug_Price : DebugPrice(0)).Half());
    }
    return catalogue;
}

std::string IAPIds::DISCOUNT_IDENTIFIER() {
    return RemoteConfigManager::Market_Data()->discount_identifier;
}

std::string IAPIds::PREMIUM_IAP() {
    return RemoteConfigManager::Market_Data()->premium_IAP;
}

std::string IAPIds::NOADS_IAP() {
    return RemoteConfigManager::Market_Data()->noads_IAP;
}

std::string IAPIds::SPECIAL_IAP() {
    return RemoteConfigManager::Market_Data()->specialOffer_IAP;
}

std::vector<std::string> IAPIds::EXCLUDED_NOADS() {
    return RemoteConfigManager::Market_Data()->excluded_noads;
}

}  // namespace game
