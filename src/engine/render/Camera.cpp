/*
 * Keeps a list of all existing cameras, which they join and leave by constructor and destructor,
 * and maps between world and screen from the owner's position and the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Keeps the scale finite and the transform invertible when `OrthographicSize` is zero or negative.
constexpr float kSmallestSize = 1e-4f;

std::vector<Camera*> cameras;

}  // namespace

Camera::Camera() {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

const std::vector<Camera*>& Camera::All() {
    // `Depth` can be changed freely, so the order is checked at each call. Cameras of equal depth
    // keep their order.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::Depth)) {
        std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    }
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->IsOn() && camera->DrawsWorld) return camera;
    }
    return nullptr;
}

bool Camera::IsOn() const {
    return Enabled() && Owner().ActiveInHierarchy();
}

Rect Camera::View() const {
    const float height = 2 * std::max(OrthographicSize, kSmallestSize);
    return Rect::Around(Owner().LocalToWorld().origin,
                        {height * Screen::Size().x / Screen::Size().y, height});
}

Affine Camera::WorldToScreen() const {
    const Rect view = View();
    // Pixels per world unit: a height of 960 and a size of 5 give 96.
    const float scale = Screen::Size().y / (2 * std::max(OrthographicSize, kSmallestSize));
    return Affine::From(Screen::Size() / 2.f - view.Center() * scale, 0, Vec2(scale));
}

}  // namespace engine
