/*
 * Connects a menu to the flow. It reports the menu as loaded, sends the play button to a level or
 * to the levels menu as the settings say, and, where BackToExit is set, listens while enabled for
 * back presses, two of which quit the app.
 */
#include "game/progression/GameFlow/MenuController_Template.h"

#include "engine/App.h"
#include "game/foundation/Linker/Cookies.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/Toasts/Toast.h"

namespace game {

void MenuController_Template::OnCreate() {
    SingletonNonPersistant::OnCreate();
    if (auto* flow = GameFlow_Template::i()) flow->MenuLoaded();
}

void MenuController_Template::OnEnable() {
    // A first press from before the menu was disabled must not count towards quitting now.
    BackToExit_firstClick = false;
    auto* flow = GameFlow_Template::i();
    if (flow && BackToExit) flow->OnAndroidBackButtonPress.Add(this, &MenuController_Template::BackPressed);
}

void MenuController_Template::OnDisable() {
    if (auto* flow = GameFlow_Template::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
}

void MenuController_Template::CloseCookies() {
    if (Cookies* cookies = Cookies::i()) cookies->CloseCookies();
}

// Without the levels menu, the game starts with LevelIndex if the selector is on and with the next
// level if not. With it, the button starts the next level or opens that menu.
void MenuController_Template::PlayButtonClicked(int LevelIndex) {
    constexpr int kNext = GoToGameParameters::kNextLevel;
    CloseCookies();
    auto* flow = GameFlow_Template::i();
    if (!flow) {
        Trace::LogError("No se encontró una instancia de GameFlow\nEmpieza el juego desde el Splash!");
    } else if (!flow->GB_UseLevelsMenu()) {
        flow->GoToGame_Internal(flow->GB_UseLevelSelector() ? LevelIndex : kNext, false, 0, 0, false);
    } else if (flow->GB_PlayButtonTakesToGame()) {
        flow->GoToGame(kNext);
    } else {
        flow->ChangeScene(flow->levelsMenuSceneName(), flow->MenuToMenuLevels_LoadingScreen());
    }
}

void MenuController_Template::BackPressed(bool popUpIsOpen) {
    if (popUpIsOpen) return;
    // The first press sets the flag and shows the toast. A second one quits if it comes before the
    // timer, which runs on the real clock, clears the flag.
    if (std::exchange(BackToExit_firstClick, true)) return App::Quit();
    const auto forget = [this] { BackToExit_firstClick = false; };
    After(BackToExit_Time, forget, Clock::Real);
    Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

}  // namespace game
