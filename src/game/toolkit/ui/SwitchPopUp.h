#pragma once

#include "game/foundation/core/SerializableDictionary.h"
#include "game/toolkit/ui/SwitchAnimator_PopUp.h"

namespace game {

using SwitchButtonsSerializedDic = SerializableDictionary<std::string, Ref<SwitchAnimator_PopUp>>;

/// A choice of one among several options. It hears those that it has when it is enabled.
class SwitchPopUp : public Component {
public:
    SwitchButtonsSerializedDic Options;
    /// With the key of the clicked option, also when that was selected already.
    Signal<const std::string&> OnSwitchSelected;

    /// Selects without raising `OnSwitchSelected`. An unknown key selects nothing.
    void SetInitialValue(const std::string& key);
    void ClickListener(SwitchAnimator_PopUp& clicked);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
