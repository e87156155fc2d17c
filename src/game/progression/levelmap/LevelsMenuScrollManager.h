#pragma once

#include "game/progression/levelmap/LevelsMenuScrollManager_Template.h"

namespace game {

/// The card game's page scroller. It opens where the player has got to, and turns no page under a pop-up.
class LevelsMenuScrollManager : public LevelsMenuScrollManager_Template {
public:
    /// Lets one request for the next page through while `NoOrientationChange` is set.
    bool forceNextPage = false;

    void GoToNextPage() override;
    void GoToPreviousPage() override;
    /// In the world, on the first active page; the origin when there is none.
    Vec3 MoneyPosition() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void CambiaDePaginaINICIAL();
};

}  // namespace game
