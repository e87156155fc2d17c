#pragma once

#include "game/table/GC_Satellite.h"
#include "game/table/GameController_Template.h"

namespace game {

/// The step "Rate" of the card table's check list. It asks for a rating once at each level that remote
/// configuration lists, while the device is online and until the player has agreed.
class RateChecker : public GC_Satellite {
public:
    using GCCheckParameters = GameController_Template::GCCheckParameters;

    /// The checker of the game scene, once the satellites are initialised.
    static inline Ref<RateChecker> instance;

    /// Reports true when the player has answered, and false at once when there is no prompt.
    static void CheckRatePopup(GCCheckParameters pa);

    void Initialize(const GEvent_GC_InitializeSatellites& info) override;

protected:
    virtual void _CheckRatePopup(const GCCheckParameters& pa);

private:
    bool MayAsk();
};

}  // namespace game
