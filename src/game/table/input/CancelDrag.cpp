#include "game/table/input/CancelDrag.h"

#include "engine/input/Input.h"

namespace game {

void CancelDrag::OnUpdate() {
    if (ClickedInstance == this && LaunchEvent && Input::PointerReleased()) ClickedInstance = nullptr;
}

void CancelDrag::OnDisable() {
    // A hidden area hears no release, and would block the cards for good.
    if (ClickedInstance == this) ClickedInstance = nullptr;
}

}  // namespace game
