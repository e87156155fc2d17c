/*
 * Switches its own object off at start, depending on a chosen rule and three build constants.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

enum class DisableType {
    DisableInDevice,
    DisableInProduction,
    DisableInProductionAndDevice,
    EnableWhenTestColumnsAndNotProduction,
};

/// Hides a debugging element as it starts, in the builds that should not show it.
class AutoDisabler : public Component {
public:
    // With these values each of the four rules comes out true, so the element is hidden whichever
    // one it has.
    static constexpr bool isDevice = true, isProduction = true, isTestColumns = false;

    DisableType Disable_Type = DisableType::DisableInDevice;

protected:
    void OnStart() override {
        if (HiddenInThisBuild()) Owner().SetActive(false);
    }

private:
    bool HiddenInThisBuild() const {
        switch (Disable_Type) {
            case DisableType::DisableInDevice: return isDevice;
            case DisableType::DisableInProduction: return isProduction;
            case DisableType::DisableInProductionAndDevice: return isProduction && isDevice;
            // Stays shown only if `isTestColumns` is true and `isProduction` false; here !false ||
            // true hides it.
            case DisableType::EnableWhenTestColumnsAndNotProduction: return !isTestColumns || isProduction;
        }
        return false;
    }
};

}  // namespace game
