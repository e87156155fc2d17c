#pragma once

#include "game/Prelude.h"

namespace game {

/// A switch of the settings. A click only asks for the other state; its listener sets it.
class Settings_Button : public Component {
public:
    /// The two looks. `OffGO` is optional.
    Ref<Object> OnGO, OffGO;
    std::function<void(bool)> onClick;

    void Init(bool active, std::function<void(bool)> OnClick) {
        onClick = std::move(OnClick);
        SetTo(active);
    }
    bool State() const { return OnGO->ActiveSelf(); }
    void SetTo(bool active) {
        OnGO->SetActive(active);
        if (OffGO) OffGO->SetActive(!active);
    }
    /// The listener may replace itself.
    void ButtonClick() { Call(std::function(onClick), !State()); }
};

}  // namespace game
