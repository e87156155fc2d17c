#pragma once

#include "game/toolkit/PopUps/AdvancedPopUp.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {

/// Tells a player who leaves the shop with nothing where coins are free.
class CurrencyAdsPopUp : public AdvancedPopUp {
public:
    static constexpr const char* kAlias = "CurrencyAdsPopUp";

    Ref<Template_Animation_UIPanel> UIAnimPanel;

    void InitializePopUp() override { UIAnimPanel->StartEnterAnimation(); }
    void ClosePopUp() override {
        UIAnimPanel->StartExitAnimation([this] { Owner().SetActive(false); });
    }
};

}  // namespace game
