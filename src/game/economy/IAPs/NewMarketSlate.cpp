/*
 * Fills one shop slate from a product and passes its clicks on to the shop. The base class handles
 * price, ownership, picture and the no-ads mark, while the subclasses decide how rewards are
 * shown. Slates are reused for other products, so what one product switches on must be switched
 * off for the next.
 */
#include "game/economy/IAPs/NewMarketSlate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/economy/IAPs/UnProductedIAP.h"
#include "game/foundation/core/Trace.h"

namespace game {

void NewMarketSlate::Initialize(ClickAction onClicked, std::shared_ptr<const UnProductedIAP> product,
                                const ImageSerDic& imagDic) {
    OnClicked = std::move(onClicked);
    // Set before the updates below, which all read it, as does IsOwned.
    myProduct = std::move(product);
    Owner().Name = myProduct->id;
    UpdateNoAds();
    UpdatePrices();
    UpdateRewards(*myProduct);
    UpdateImage(imagDic);
}

void NewMarketSlate::ButtonClicked() {
    // Ownership is asked again at the click, as it may have changed since the slate was filled.
    if (myProduct && !IsOwned()) Call(OnClicked, *myProduct);
}

bool NewMarketSlate::IsOwned() const {
    const auto* manager = IAPManager_Template::i();
    return manager && manager->Owns(*myProduct);
}

void NewMarketSlate::UpdateNoAds() {
    const auto* manager = IAPManager_Template::i();
    NoAdsGO->SetActive(manager && manager->ContainsNoAds(myProduct->id));
}

void NewMarketSlate::UpdatePrices() {
    const SaleParameters& sale = myProduct->Sale;
    const bool owned = IsOwned();
    OwnedGO->SetActive(owned);
    PriceGO->SetActive(!owned);
    PriceText->Content = myProduct->Price_string();

    const bool discounted = sale.isOnSale() && !owned;
    // Discount is the share still to pay, so 0.8 gives 20 percent off. Rounding matters: as a
    // float, 100 * (1 - 0.8) falls just below 20 and would be cut to 19.
    const long percentOff = std::lround(100 * (1 - sale.Discount()));
    PriceText_Discount->Owner().SetActive(discounted);
    // A twin at 98 percent of the original price rounds to a share of 1, which is 0 percent off;
    // it shows both prices but no badge.
    SaleBadge->SetActive(discounted && percentOff > 0);
    if (!discounted) return;
    PriceText_Discount->Content = sale.originalPrice_string();
    SaleBadgeText->Content = fmt::format("-{}%", percentOff);
}

void NewMarketSlate::UpdateImage(const ImageSerDic& imgDic) {
    if (const Sprite* sprite = imgDic.Find(myProduct->sprite)) {
        MainImage->Picture = *sprite;
    } else {
        Trace::LogErrorFormat(
            "NewMarketSlate: Couldn't find {0} Image on our dictionary! This refers to IMG TO USE in the "
            "MARKET_ITEMS Excel",
            myProduct->sprite);
    }
}

void NewMarketSlate_Bundle::UpdateRewards(const UnProductedIAP& product) {
    // Hidden first, so that a bundle without coins does not keep those of the slate's previous
    // product.
    CoinsGO->SetActive(false);
    for (const RewardData& reward : product.Rewards()) {
        if (reward.Currency_Key != RewardData::COINS_CURR_KEY) continue;
        CoinsGO->SetActive(true);
        CoinsText->Content = std::to_string(reward.Amount);
    }
}

void NewMarketSlate_SingleReward::UpdateRewards(const UnProductedIAP& product) {
    if (product.Rewards().empty()) {
        return Trace::LogErrorFormat("NewMarketSlate SingleReward: Product {0} does not conaints any reward!",
                                     product.id);
    }
    AmountText->Content = std::to_string(product.Rewards().front().Amount);
}

}  // namespace game
