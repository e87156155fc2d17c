#pragma once

#include "game/toolkit/ui/SafeAreaHelper.h"

namespace game {

/// When enabled, scales a panel by how wide the safe area is: by 1 up to the shape of `ReferenceResolution`,
/// and from there evenly to 1 + `scaleDifference` at the shape of `MaxResolution`.
class SettingsPopupSpecialScalator : public Component {
public:
    Vec2 ReferenceResolution{1920, 1080};
    Vec2 MaxResolution{2340, 977};
    float scaleDifference = -0.3f;
    Ref<Object> targetRT;

    static float GetFactor(Vec2 res) { return res.x / res.y; }

protected:
    void OnEnable() override {
        const float reference = GetFactor(ReferenceResolution);
        const float excess = GetFactor(SafeAreaHelper::GetSafeArea().Size()) - reference;
        targetRT->Scale =
            Vec2(1 + Clamp01(excess / (GetFactor(MaxResolution) - reference)) * scaleDifference);
    }
};

}  // namespace game
