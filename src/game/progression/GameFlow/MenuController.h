#pragma once

#include "game/progression/GameFlow/MenuController_Template.h"

namespace engine {
class Dropdown;
}

namespace game {

class GameFlow_Template;
class LocalizationText;

/// The game's main menu. The parts that a scene leaves out are simply not used.
class MenuController : public MenuController_Template {
public:
    Ref<Object> NewProfilePanel;
    /// The level selector, and what holds it.
    Ref<Dropdown> LevelsDropDown;
    Ref<Object> LevelsDropDownPanel;
    Ref<Object> GoToMapButton;
    /// For developers; hidden when the menu starts.
    Ref<Object> AdManagerTesterButton;
    /// Takes the number of the level that the play button starts; hidden when there is none to name.
    Ref<LocalizationText> NextLevelLabel;

    /// Plays the selector's level, whatever the argument.
    void PlayButtonClicked(int level_index) override;
    void GoToLevelsMenu();
    void LoadLevelsMenuDirectly();

    void ShowQuestUI() { Open("QuestPopUp"); }
    void ShowRouletteUI();
    void ShowMarketUI() { Open("MarketPopUp"); }
    void ShowSettings() { Open("SettingsPopUp"); }
    void ShowBackgrounds() { Open("BGSelectorPopUp"); }
    void ShowAchivementsUI() { CloseCookies(); }
    void ShowLeaderboardsUI() { CloseCookies(); }

    void ShowNewProfile(Profile& profile) override;
    void CloseShowNewProfile();

    // For a developer's buttons.
    void ButtonTest1() { Debug("Debug1"); }
    void ButtonTest2() { Debug("Debug2"); }
    void ButtonTest3() { Debug("Debug3"); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static void Open(const std::string& popUp);
    static void Debug(std::string_view line);
    void FillLevelsDropDown();
    void ShowProgress();
    bool OffersMap(const GameFlow_Template& flow) const;

    /// The levels in the order of the selector's entries.
    std::vector<int> InternalDropDownList;
    bool FirstTimeGame = false;
};

}  // namespace game
