#pragma once

#include "game/table/GC_Satellite.h"

namespace engine {
class LayoutElement;
}

namespace game {

/// The hint and undo buttons. Remote configuration may lock them, level by level, behind a rewarded ad.
class NewAdsButtonPanel : public GC_Satellite {
public:
    /// The backgrounds of the unlocked and of the locked panel.
    Ref<Object> BG_NoAd, BG_Ad;
    Ref<LayoutElement> myLE;
    float height_NoAd = 0, height_Ad = 0;

    // The buttons. They do nothing while the cards animate, and offer the ad while they are locked.
    void Hint();
    void Undo();

    /// Gives the panel the look of its state, unlocking it where no ad is asked for.
    void Check();
    void LaunchUnlockPanelAdPopup();
    void Initialize(const GEvent_GC_InitializeSatellites&) override { Check(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Use(const Action& help);
    void ShowLocked(bool locked);
    void unlockPanelClosed_Listener(bool wasAd);
};

}  // namespace game
