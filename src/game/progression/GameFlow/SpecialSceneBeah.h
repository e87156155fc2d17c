#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

namespace ZorvanAds {
class Ad_Video_Interstitial;
}

/// For a developer's scene: loads and shows the static interstitial by hand, and tells how that goes.
class SpecialSceneBeah : public Component {
public:
    Ref<Text> adState_Text;

    /// Null until the ads have started.
    static ZorvanAds::Ad_Video_Interstitial* ad();

    /// Shows the name of the answer.
    void LoadAd();
    void ShowAd();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ZorvanAds::Ad_Video_Interstitial> heard_;
};

}  // namespace game
