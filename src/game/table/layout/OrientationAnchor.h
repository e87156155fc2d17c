#pragma once

#include "game/Prelude.h"
#include "game/toolkit/ui/Orientation.h"

namespace game {

/// Marks where the movers of its id stand in one layout family. It is registered from the anchors' event
/// until it is disabled. An id has one anchor in each family, the first, which serves every version.
class OrientationAnchor : public Component {
public:
    std::string AnchorID = "NewAnchor";
    int Version = 0;
    Orientation AnchorOrientation = Orientation::Portrait;

    /// Whether `anchor` is now the one of its id.
    static bool RegisterAnchor(OrientationAnchor& anchor);
    /// Frees the anchor's id; false when it was free.
    static bool UnregisterAnchor(const OrientationAnchor& anchor);
    /// Null when there is none.
    static OrientationAnchor* GetAnchor(const std::string& id, Orientation orientation, int version);
    /// For the screen's orientation.
    static OrientationAnchor* GetAnchor(const std::string& id, int version);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register() { RegisterAnchor(*this); }
};

}  // namespace game
