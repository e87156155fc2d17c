#pragma once

#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/foundation/core/DateTime.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class FakeFadePopUp;
class NewMarketSlate;
class UnProductedIAP;
enum class MarketTypeEnum;

/// The shop. It lists the products that can be bought, or during a sale their twins with a countdown. The
/// scene fades out before the shop fades in, and the other way round.
class NewMarket : public AdvancedPopUp {
public:
    /// The slates of one kind of product.
    struct Group {
        /// The name of the slate's template.
        std::string Original;
        /// The slates' parent, which is hidden while it has none to show.
        Ref<Object> RT_ToSpawn;
        std::vector<Ref<NewMarketSlate>> Pool;
    };

    Group Bundles, Bees, Coins;
    /// The products' pictures, by the catalogue's sprite keys.
    ImageSerDic RewardsIMG;
    Ref<FakeFadePopUp> PopUpFakeFade;
    /// The content.
    Ref<CanvasGroup> myCG;
    /// The sale's countdown.
    Ref<Object> DTO_GO;
    Ref<Text> DTO_Text;

    /// While the store is not ready it shows a toast instead, and closes at once.
    void InitializePopUp() override;
    /// Opens the free-currency pop-up unless something was bought. An opening fade is played out first.
    void ClosePopUp() override;

protected:
    void OnDisable() override;

private:
    void RegeneratePopUp();
    void List(Group& group, MarketTypeEnum type, bool onSale);
    static NewMarketSlate& GiveMeSlate(Group& group);
    void ShowCountdown(bool shown);
    void UpdateDTO(DateTime time);
    void SlateClicked(const UnProductedIAP& product);
    void Purchase_Listener();

    Routine Open();
    Routine Close();
    Routine FadeScene(float from, float to);
    Routine FadeSelf(float from, float to);

    bool ShowFreeCurrencyPopUp = true;
    bool fading_ = false;
    RoutineHandle opening_, closing_;
};

}  // namespace game
