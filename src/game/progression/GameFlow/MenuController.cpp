/*
 * Fills the main menu from the flow and the profile, and passes its buttons on. OnStart sets up
 * the panels and subscribes to language and profile changes; ShowProgress then works out the
 * selector, the map button and the level named by the play button. PlayButtonClicked turns the
 * selector's position into a level through InternalDropDownList, so that list and the options must
 * be filled together and in the same order.
 */
#include "game/progression/GameFlow/MenuController.h"

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "game/foundation/core/Profile.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/table/GameController_Template.h"
#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {
namespace {

void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The levels menu takes precedence: with both settings on, the selector stays hidden.
bool UsesSelector(const GameFlow_Template& flow) {
    return !flow.GB_UseLevelsMenu() && flow.GB_UseLevelSelector();
}

/// Nothing when the player chooses the level, or it is drawn at random.
std::optional<int> LevelOfPlayButton(const GameFlow_Template& flow) {
    const bool toMap = flow.GB_UseLevelsMenu() && !flow.GB_PlayButtonTakesToGame();
    if (toMap || UsesSelector(flow) || flow.Profile->GameBeated()) return {};
    const int level = flow.Profile->GetNextLevel_ID(false);
    // An id of 0 or below names no level: 4 gives 4, while 0 gives nothing and hides the label.
    return level > 0 ? std::optional(level) : std::nullopt;
}

}  // namespace

void MenuController::OnCreate() {
    // Read before the base class tells the flow that the menu has loaded, and kept for this menu's
    // life even if the profile stops being new.
    FirstTimeGame = Profile::instance() && Profile::instance()->NewProfile;
    MenuController_Template::OnCreate();
}

void MenuController::OnStart() {
    Show(AdManagerTesterButton, false);
    auto* flow = GameFlow_Template::i();
    // ShowProgress and FillLevelsDropDown use the flow without a check. They are called or
    // subscribed only past this point.
    if (!flow) return;
    Show(LevelsDropDownPanel, UsesSelector(*flow));
    ShowProgress();
    // The entries hold translated text, so a change of language has to rebuild them.
    Localization::OnLanguageChange.Add(this, &MenuController::FillLevelsDropDown);
    // A level that was just won enters the history only after the menu has started.
    flow->OnProfileChanged.Add(this, &MenuController::ShowProgress);
}

void MenuController::OnDisable() {
    MenuController_Template::OnDisable();
    Localization::OnLanguageChange.RemoveAll(this);
}

void MenuController::ShowProgress() {
    const GameFlow_Template& flow = *GameFlow_Template::i();
    FillLevelsDropDown();
    Show(GoToMapButton, OffersMap(flow));
    if (!NextLevelLabel) return;
    const std::optional<int> level = LevelOfPlayButton(flow);
    NextLevelLabel->Owner().SetActive(level.has_value());
    if (level) NextLevelLabel->Translate(DeviceLanguage::Unknown, {std::to_string(*level)});
}

void MenuController::FillLevelsDropDown() {
    // Without a selector InternalDropDownList stays empty, which is how PlayButtonClicked knows
    // not to touch LevelsDropDown.
    if (!LevelsDropDown) return;
    const GameFlow_Template& flow = *GameFlow_Template::i();
    const bool all = flow.GB_UseLevelSelector_Debug();
    InternalDropDownList =
        all ? flow.Profile->GetAllLevelsInLevelParameters() : flow.Profile->GetLevelsAvalaible();
    LevelsDropDown->Options.clear();
    for (const int level : InternalDropDownList) {
        LevelsDropDown->Options.push_back(Localization::Translate("<LEVEL>") + " " + std::to_string(level));
    }
    // The debug list starts at its first entry, the normal one at its last: five levels select
    // index 4. std::ssize is signed, so an empty list gives -1 and not a huge number.
    LevelsDropDown->SetValue(all ? 0 : std::ssize(InternalDropDownList) - 1);
}

// The end-game rule comes first: once play is random and the removal setting is on, the button is
// hidden even under Always. Otherwise DisabledOnFirstPlay depends on FirstTimeGame, and any other
// value except Always hides it.
bool MenuController::OffersMap(const GameFlow_Template& flow) const {
    const bool playsAtRandom =
        flow.Profile->GameBeated() && flow.GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0;
    if (playsAtRandom && flow.GB_EndGame_RemoveMapButton()) return false;
    if (flow.GB_ButtonToMap() == ButtonToMapEnum::DisabledOnFirstPlay) return !FirstTimeGame;
    return flow.GB_ButtonToMap() == ButtonToMapEnum::Always;
}

void MenuController::PlayButtonClicked(int /*level_index*/) {
    // The base class passes this level on only when the selector is in use; in its other branches
    // the argument has no effect.
    MenuController_Template::PlayButtonClicked(InternalDropDownList.empty()
                                                   ? GoToGameParameters::kNextLevel
                                                   : InternalDropDownList[LevelsDropDown->Value()]);
}

void MenuController::GoToLevelsMenu() {
    CloseCookies();
    if (auto* flow = GameFlow_Template::i())
        flow->ChangeScene(flow->levelsMenuSceneName(), LoadingMode::ASync);
}

// Differs from GoToLevelsMenu only in the loading mode, which comes from the flow here and is
// fixed to ASync there.
void MenuController::LoadLevelsMenuDirectly() {
    CloseCookies();
    if (auto* flow = GameFlow_Template::i()) {
        flow->ChangeScene(flow->levelsMenuSceneName(), flow->MenuToMenuLevels_LoadingScreen());
    }
}

void MenuController::ShowRouletteUI() {
    GameController_Template::LastIDLevel = 1;
    Open("RoulettePopUp");
}

void MenuController::ShowNewProfile(Profile& /*profile*/) {
    Show(NewProfilePanel, true);
}

void MenuController::CloseShowNewProfile() {
    CloseCookies();
    Show(NewProfilePanel, false);
}

void MenuController::Open(const std::string& popUp) {
    CloseCookies();
    PopUp_Template::ShowAdvancedPopUp(popUp);
}

void MenuController::Debug(std::string_view line) {
    CloseCookies();
    Log::Info(line);
}

}  // namespace game
