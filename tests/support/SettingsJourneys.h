#pragma once

#include "app/Driver.h"
#include "engine/resources/Resources.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "screens/Theme.h"

namespace test {

/// Taps a button and waits until the full-screen pop-up that it opens has come in.
inline void OpenPopUp(app::Driver& game, const std::string& button) {
    game.Tap(button);
    game.Wait(screens::theme::kEnterSeconds + 2 * app::Driver::kFrame);
}

inline void OpenSettings(app::Driver& game) {
    OpenPopUp(game, "Bar/Settings");
}

inline void ClosePopUp(app::Driver& game) {
    game.Tap("Close");
    game.WaitUntil([] { return !game::PopUp_Template::IsAdvancedPopUpActive(); });
}

/// Before the boot: puts the settings screen that does not ship in the place of the one that does.
inline void UseTheSettingsPanel() {
    engine::Resources::Load<game::AdvancedPopUpSettings>("AdvancedPopUpSettings")
        ->AdvancedPopUp.Set("SettingsPopUp", "SettingsPanel");
}

}  // namespace test
