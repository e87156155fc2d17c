/*
 * Keeps the player's draw mode and difficulty as a draft. Opening loads it from the profile into
 * the two switches, their signals update it, and the start button writes it back before the pop-up
 * closes.
 */
#include "game/table/popups/StartGamePopUp.h"

#include "game/foundation/Linker/Cookies.h"
#include "game/foundation/core/Profile.h"
#include "game/toolkit/ui/SwitchPopUp.h"

namespace game {

void StartGamePopUp::Opening() {
    OnClose.Clear();
    OnCloseBeforeAnim.Clear();
    Play = false;
    closeBtn->SetActive(CloseButtonActive);
    GameModeSwitch->OnSwitchSelected.AddUnique(this, &StartGamePopUp::GameMode_Listener);
    DifficultySwitch->OnSwitchSelected.AddUnique(this, &StartGamePopUp::Diff_Listener);

    currentDrawMode = Profile::instance()->DrawMode;
    currentDiff = Profile::instance()->DiffMode;
    GameModeSwitch->SetInitialValue(currentDrawMode == DrawModeEnum::One ? "DrawOne" : "DrawThree");
    DifficultySwitch->SetInitialValue(NameOf(currentDiff));
}

void StartGamePopUp::OnDisable() {
    // The object is also active for a frame at start-up without `Opening`, so there may be no
    // listener to remove.
    for (SwitchPopUp* options : {GameModeSwitch, DifficultySwitch}) {
        if (options) options->OnSwitchSelected.RemoveAll(this);
    }
}

void StartGamePopUp::GameMode_Listener(const std::string& key) {
    currentDrawMode = key == "DrawOne" ? DrawModeEnum::One : DrawModeEnum::Three;
}

void StartGamePopUp::Diff_Listener(const std::string& key) {
    using enum DifficultyEnum;
    // Any key other than "Easy" and "Medium" counts as hard.
    currentDiff = key == "Easy" ? Easy : key == "Medium" ? Medium : Hard;
}

void StartGamePopUp::Start_Button() {
    // `Choose` makes the same check, but too late for the profile. The values go in first because
    // closing raises `OnCloseBeforeAnim`, whose listeners may read them.
    if (Active) CommitValues();
    Choose(Play, true);
}

void StartGamePopUp::CommitValues() const {
    Profile::instance()->DrawMode = currentDrawMode;
    Profile::instance()->DiffMode = currentDiff;
}

void StartGamePopUp::Closing() {
    OnCloseBeforeAnim.RaiseAndClear(Play);
    if (auto* cookies = Cookies::i()) cookies->CloseCookies();
}

}  // namespace game
