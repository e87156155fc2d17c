#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace game {

/// On a part of the interface: a press that begins there does not reach the cards.
class CancelDrag : public Component, public PointerHandler {
public:
    /// The area that is being pressed.
    static inline Ref<CancelDrag> ClickedInstance;

    /// Any release ends the block, also that of a press which began elsewhere.
    bool LaunchEvent = true;

    /// Blocks the cards as a press on this area does.
    void CancelUserDrag() { ClickedInstance = this; }

    void OnPointerDown(const PointerData&) override { CancelUserDrag(); }
    void OnPointerUp(const PointerData&) override { ClickedInstance = nullptr; }

protected:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace game
