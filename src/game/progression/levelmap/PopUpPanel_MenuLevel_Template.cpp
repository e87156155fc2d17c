/*
 * Fills the pop-up with a tile's levels and starts the chosen one. Opening stores the tile's data,
 * shows the panel and sets up one pooled button for each level, then picks a level to begin with.
 * Clicks come back through a listener that checks whether the level may be chosen, and playing
 * hands the selection to the game flow.
 */
#include "game/progression/levelmap/PopUpPanel_MenuLevel_Template.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/levelmap/LevelPopUpSlate_Template.h"
#include "game/progression/levelmap/LevelsMenuManager_Template.h"

namespace game {

void PopUpPanel_MenuLevel_Template::ActivatePopUp(int TileNumber, const std::vector<int>& levels,
                                                  const LevelStates& states, UnlockLevelModeEnum mode) {
    Levels_Current = levels;
    TileNumber_Current = TileNumber;
    // Must be reset before the levels are spawned, because -1 tells that step that nothing is
    // selected yet.
    Selected_Index = -1;
    Mode = mode;
    levelStarted_ = false;
    LevelNumberText->Content = std::to_string(TileNumber);
    MainPopUpPanel->SetActive(true);
    SpawnLevels(states);
}

void PopUpPanel_MenuLevel_Template::DeactivatePopUp() {
    Deselect_All();
    Deactivate_All();
    MainPopUpPanel->SetActive(false);
}

void PopUpPanel_MenuLevel_Template::SpawnLevels(const LevelStates& states) {
    while (std::ssize(buttons_) < LevelCount()) {
        const Ref<Object> button = Templates::Instantiate(LevelButtonTemplate, *LevelsParent);
        buttons_.emplace_back(button->Get<LevelPopUpSlate_Template>());
    }
    // Buttons left from a tile with more levels stay hidden, as the loop below activates only the
    // first `LevelCount()` of them.
    Deselect_All();
    Deactivate_All();
    selectable_.clear();

    const auto listener = WhileAlive(this, [this](int index) { SelectButtonListener(index); });
    for (int index = 0; index < LevelCount(); ++index) {
        const LevelState level = states.ValueOr(Levels_Current[index], {Levels_Current[index]});
        buttons_[index]->Owner().SetActive(true);
        buttons_[index]->Initialize(index, listener, level);
        // In the forced mode no level can be picked by hand; this restricts clicks only, so the
        // automatic selection below still works.
        selectable_.push_back(level.State != LevelStateEnum::Locked &&
                              Mode != UnlockLevelModeEnum::NextLevelForced);
        // The first unlocked level wins; later ones fail the test on `Selected_Index`.
        if (level.State == LevelStateEnum::Unlocked && Selected_Index < 0) Select(index);
    }
    // Reached when no level is unlocked, for example when all are beaten. A tile without levels
    // keeps -1.
    if (Selected_Index < 0 && LevelCount() > 0) Select(PositionAfterLastWin());
}

/// Goes round the tile's levels; the first when none of them was won.
int PopUpPanel_MenuLevel_Template::PositionAfterLastWin() const {
    const Profile* profile = Profile::instance();
    if (!profile) return 0;
    const LevelProfile* win = profile->GetHistory_MostRecentBeated_OnTile(
        TileNumber_Current, LevelsMenuManager_Template::threshold());
    if (!win) return 0;
    // With levels 7, 8, 9 and a last win on 8, `next` is 1 + 1 = 2, the position of 9. A win on 9
    // gives 3, and an id not in the list gives 4; both are past the end and go back to 0.
    const auto next = std::ranges::find(Levels_Current, win->Parameters.ID) - Levels_Current.begin() + 1;
    return next < LevelCount() ? static_cast<int>(next) : 0;
}

void PopUpPanel_MenuLevel_Template::SelectButtonListener(int index) {
    if (index >= 0 && index < std::ssize(selectable_) && selectable_[index]) {
        Select(index);
    } else {
        ClickedALockedButton(index);
    }
}

void PopUpPanel_MenuLevel_Template::Select(int index) {
    Deselect_All();
    // The index comes back from the button, which received it in `Initialize`.
    Selected_Index = buttons_[index]->Select();
}

void PopUpPanel_MenuLevel_Template::Deselect_All() {
    for (const auto& button : buttons_) button->Deselect();
}

void PopUpPanel_MenuLevel_Template::Deactivate_All() {
    for (const auto& button : buttons_) button->Owner().SetActive(false);
}

void PopUpPanel_MenuLevel_Template::Play() {
    // Also covers a tile without levels, where nothing was selected.
    if (Selected_Index < 0 || Selected_Index >= LevelCount()) {
        return Trace::LogWarning("PopUpPanel: Error al darle al Play!");
    }
    const int level = Levels_Current[Selected_Index];
    if (auto* flow = GameFlow::i()) {
        // A second press does nothing until `ActivatePopUp` clears the flag.
        if (std::exchange(levelStarted_, true)) return;
        // Counts from 1, so in a tile of three levels index 2 becomes place 3, which equals the
        // count and marks the last level.
        const int place = Selected_Index + 1;
        flow->GoToGame_Internal(level, false, place, TileNumber_Current, place == LevelCount());
    } else {
        Trace::LogFormat("PopUpPanel: Estamos en Editor. Vamos al Nivel {0}", level);
        DeactivatePopUp();
    }
}

}  // namespace game
