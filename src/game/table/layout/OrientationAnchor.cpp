/*
 * Keeps one map from id to anchor for each layout family, shared by all anchors of the program.
 * Anchors enter on their event and leave when disabled, and lookups read the same maps. That event
 * must therefore come before the first lookup, which otherwise finds nothing.
 */
#include "game/table/layout/OrientationAnchor.h"

#include <map>

#include "game/table/CardTableEvents.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

using Registry = std::map<std::string, Ref<OrientationAnchor>>;

Registry AllAnchors_Portrait, AllAnchors_Landscape;

Registry& RegistryOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? AllAnchors_Portrait : AllAnchors_Landscape;
}

}  // namespace

bool OrientationAnchor::RegisterAnchor(OrientationAnchor& anchor) {
    // An id that is taken keeps its anchor. If A holds the id, B gets false and changes nothing,
    // while A gets true however often it registers.
    return RegistryOf(anchor.AnchorOrientation).try_emplace(anchor.AnchorID, anchor).first->second == &anchor;
}

bool OrientationAnchor::UnregisterAnchor(const OrientationAnchor& anchor) {
    return RegistryOf(anchor.AnchorOrientation).erase(anchor.AnchorID) > 0;
}

OrientationAnchor* OrientationAnchor::GetAnchor(const std::string& id, Orientation orientation, int) {
    const Registry& registry = RegistryOf(orientation);
    const auto found = registry.find(id);
    return found == registry.end() ? nullptr : found->second.Get();
}

OrientationAnchor* OrientationAnchor::GetAnchor(const std::string& id, int version) {
    // Before there is a ResolutionChecker, the portrait family is used.
    return GetAnchor(
        id, ResolutionChecker::i() ? ResolutionChecker::ScreenOrientation : Orientation::Portrait, version);
}

void OrientationAnchor::OnEnable() {
    GEvent_Game_Initialize_OrientationAnchors::RegisterListener(this, &OrientationAnchor::Register);
}

void OrientationAnchor::OnDisable() {
    GEvent_Game_Initialize_OrientationAnchors::UnregisterListener(this, &OrientationAnchor::Register);
    UnregisterAnchor(*this);
}

}  // namespace game
