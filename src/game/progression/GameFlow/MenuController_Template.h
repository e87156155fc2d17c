#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

class Profile;

/// Base of the main menu's controller.
class MenuController_Template : public SingletonNonPersistant<MenuController_Template> {
public:
    /// The flow calls this a frame after a new profile has first entered the menu.
    virtual void ShowNewProfile(Profile& profile) = 0;
};

}  // namespace game
