#pragma once

#include <map>

#include "game/presentation/BackgroundCanvas/BackgroundCanvasSettings.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace game {

class BGSelectorItem;
class Template_Animation_UIPanel;

/// Offers every background of the catalogue, by category. A tap chooses at once.
class BGSelectorPopUp : public AdvancedPopUp {
public:
    /// The selector in one orientation.
    struct Layout {
        Ref<Object> Root;
        /// The template of a button, and the parent of one whose category has no page.
        std::string Original_Selector;
        Ref<Object> RT_ToSpawn_Selector;
        /// Each is the parent of its buttons, and hidden when it has none.
        std::map<BackgroundCategory, Ref<Object>> Pages;
        /// Every button made so far.
        std::vector<Ref<BGSelectorItem>> Pool_Selectors;
    };

    Ref<Template_Animation_UIPanel> UIAnimPanel;
    Layout Portrait, Landscape;

    void InitializePopUp() override;
    void ClosePopUp() override;
    static void OnSelectorClicked(const std::string& alias);

protected:
    void OnDisable() override;

private:
    void UpdateUI();
    void FinishClosing();

    bool wasBanner = false;
    bool closing_ = false;
    RoutineHandle adWait_;
};

}  // namespace game
