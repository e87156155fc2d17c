#pragma once

#include "game/table/CardTableEvents.h"

namespace game {

class OrientationAnchor;

/// Keeps its object on the anchor of its id in the table's layout family. Without one it stays.
class OrientationMover : public Component {
public:
    std::string AnchorID = "NewAnchor";
    int lastUsedVersion = 0;

    /// For the screen's orientation.
    void MoveToAnchor(int version);
    void MoveToAnchor(Orientation orientation, int version);

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    virtual void Initialize_Listener(const GEvent_Game_Initialize_OrientationMovers& event);
    virtual const std::string& CurrentAnchorID() const { return AnchorID; }

private:
    void Listen(bool on);
    void OnBoundariesUpdated(const GEvent_Game_CamBoundariesUpdated& event);
    void JumpTo(const OrientationAnchor* anchor);
};

/// Follows another anchor in draw three.
class OrientationMover_DrawMode : public OrientationMover {
public:
    std::string AnchorID_Three = "NewAnchor_Three";
    DrawModeEnum myDrawMode = DrawModeEnum::One;

protected:
    void Initialize_Listener(const GEvent_Game_Initialize_OrientationMovers& event) override;
    const std::string& CurrentAnchorID() const override;
};

}  // namespace game
