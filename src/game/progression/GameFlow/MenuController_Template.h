#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

class Profile;

/// Base of the main menu's controller: the way into a level, and out of the game.
class MenuController_Template : public SingletonNonPersistant<MenuController_Template> {
public:
    /// The back key quits on a second press; the first shows the toast of that key.
    bool BackToExit = true;
    std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
    /// Seconds of real time within which the second press must come.
    float BackToExit_Time = 3;

    /// `LevelIndex` counts only with the level selector and without the level map.
    virtual void PlayButtonClicked(int LevelIndex);
    /// The flow calls this a frame after a new profile has first entered the menu.
    virtual void ShowNewProfile(Profile& profile) = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Using any of the menu's buttons accepts the cookies notice.
    static void CloseCookies();

private:
    void BackPressed(bool popUpIsOpen);

    bool BackToExit_firstClick = false;
};

}  // namespace game
