/*
 * Fits the owner's orthographic camera to the used boundaries: size first, then position, because
 * the half extents that place an edge depend on the new size.
 */
#include "engine/render/CameraBounds.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {

void CameraBounds::Reset() {
    Camera* camera = Owner().Get<Camera>();
    if (!camera) return;

    const float aspect = Screen::Size().x / Screen::Size().y;
    // A width counts as the height that shows it: at aspect 2, Left -8 and Right 8 need height 8,
    // so size 4.
    const float height =
        std::max(UseTop && UseBottom ? Top - Bottom : 0, UseLeft && UseRight ? (Right - Left) / aspect : 0);
    if (height > 0) camera->OrthographicSize = height / 2;

    const Vec2 half = Vec2(aspect, 1) * camera->OrthographicSize;
    Vec3 center = Owner().WorldPosition();
    if (UseLeft && UseRight) {
        center.x = (Left + Right) / 2;
    } else if (UseLeft || UseRight) {
        center.x = UseLeft ? Left + half.x : Right - half.x;
    }
    if (UseTop || UseBottom) center.y = UseTop ? Top - half.y : Bottom + half.y;
    Owner().SetWorldPosition(center);
}

}  // namespace engine
