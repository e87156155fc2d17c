#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {

/// Base of a settings panel that is set up anew at each opening.
class SettingsPanelController_Template : public AdvancedPopUp {
public:
    Ref<Template_Animation_UIPanel> UI_Animator;
    /// It takes input.
    bool Active = false;

    void InitializePopUp() override { OpenPopUp(); }

    static void ImageToAlpha(CanvasGroup& group, float alpha) { group.Alpha = alpha; }
    static void ImageToAlpha(Image& image, float alpha) { image.Tint = image.Tint.WithAlpha(alpha); }

protected:
    virtual void OpenPopUp() {
        Initialize();
        UI_Animator->StartEnterAnimation([this] { Active = true; });
    }
    virtual void Initialize() = 0;
};

}  // namespace game
