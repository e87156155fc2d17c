#pragma once

#include "game/foundation/ImageDictionary/ImageDictionary.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UnProductedIAP;

/// One product in the shop.
class NewMarketSlate : public Component {
public:
    using ClickAction = std::function<void(const UnProductedIAP&)>;

    Ref<Image> MainImage;
    /// Shown when buying the product removes the ads.
    Ref<Object> NoAdsGO;
    Ref<Text> PriceText;
    /// For a product on sale: its original price, and a badge with how much is taken off.
    Ref<Text> PriceText_Discount;
    Ref<Object> SaleBadge;
    Ref<Text> SaleBadgeText;
    /// The one takes the other's place when the player has a product that is sold only once. An owned
    /// product keeps its picture and what it gives: only its price says that it is owned.
    Ref<Object> PriceGO, OwnedGO;

    void Initialize(ClickAction onClicked, std::shared_ptr<const UnProductedIAP> product,
                    const ImageSerDic& imagDic);
    void ButtonClicked();

protected:
    virtual void UpdateRewards(const UnProductedIAP& product) = 0;

private:
    void UpdateNoAds();
    void UpdatePrices();
    void UpdateImage(const ImageSerDic& imgDic);
    bool IsOwned() const;

    ClickAction OnClicked;
    std::shared_ptr<const UnProductedIAP> myProduct;
};

/// Of a product's rewards it shows the coins.
class NewMarketSlate_Bundle : public NewMarketSlate {
public:
    Ref<Object> CoinsGO;
    Ref<Text> CoinsText;

protected:
    void UpdateRewards(const UnProductedIAP& product) override;
};

/// Shows the amount of a product's first reward.
class NewMarketSlate_SingleReward : public NewMarketSlate {
public:
    Ref<Text> AmountText;

protected:
    void UpdateRewards(const UnProductedIAP& product) override;
};

}  // namespace game
