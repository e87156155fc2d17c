#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

/// Shows the menu's cookies notice to players in the EU until they accept it. A second one destroys its own
/// object.
class Cookies : public Component, public Instance<Cookies> {
public:
    /// The banner; not this component's own object.
    Ref<Object> CookiesGO;

    /// Hides a shown banner and notes that in the profile, which the flow saves later.
    void CloseCookies();
    /// Opens the terms page and closes the banner.
    void OpenCookiesURL();

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
