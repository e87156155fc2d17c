#pragma once

#include "game/online/Rate/RateManager_Template.h"

namespace game {

/// Keeps the prompt's state in the flow's profile and current session, which the flow saves.
class RateManager : public RateManager_Template {
public:
    bool RatePopUpOnThisLevel() const override;
    void SetRatePopUpOnThisLevel(bool shown) override;
    int CurrentLevelID() const override;
    bool NewSession() const override;
    bool RatePopUpSeen() const override;
    void SetRatePopUpSeen(bool seen) override;
};

}  // namespace game
