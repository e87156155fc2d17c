/*
 * Places an object on its anchor in answer to two events. The movers' event looks in the family of
 * the screen's orientation, and the boundaries' event in the family chosen for the table, so the
 * later of the two decides. Both ask the virtual CurrentAnchorID for the id, which lets a subclass
 * change the target without touching the move.
 */
#include "game/table/layout/OrientationMover.h"

#include "game/table/Listening.h"
#include "game/table/layout/OrientationAnchor.h"

namespace game {

void OrientationMover::Listen(bool on) {
    SetListening<GEvent_Game_Initialize_OrientationMovers>(on, this, &OrientationMover::Initialize_Listener);
    SetListening<GEvent_Game_CamBoundariesUpdated>(on, this, &OrientationMover::OnBoundariesUpdated);
}

void OrientationMover::Initialize_Listener(const GEvent_Game_Initialize_OrientationMovers& event) {
    lastUsedVersion = event.version;
    MoveToAnchor(event.version);
}

void OrientationMover::OnBoundariesUpdated(const GEvent_Game_CamBoundariesUpdated& event) {
    MoveToAnchor(event.ChosenOrientation, 0);
}

void OrientationMover::MoveToAnchor(int version) {
    JumpTo(OrientationAnchor::GetAnchor(CurrentAnchorID(), version));
}

void OrientationMover::MoveToAnchor(Orientation orientation, int version) {
    JumpTo(OrientationAnchor::GetAnchor(CurrentAnchorID(), orientation, version));
}

void OrientationMover::JumpTo(const OrientationAnchor* anchor) {
    // Takes over the position alone.
    if (anchor) Owner().SetWorldPosition(anchor->Owner().WorldPosition());
}

void OrientationMover_DrawMode::Initialize_Listener(const GEvent_Game_Initialize_OrientationMovers& event) {
    // Stored before the base call, which asks for the current id at once and would otherwise move
    // to the anchor of the previous draw mode.
    myDrawMode = event.DrawMode;
    OrientationMover::Initialize_Listener(event);
}

const std::string& OrientationMover_DrawMode::CurrentAnchorID() const {
    return myDrawMode == DrawModeEnum::Three ? AnchorID_Three : AnchorID;
}

}  // namespace game
