/*
 * Builds tracks that drive one property of an object along a curve. Each factory hands its curve
 * and a small setter to one shared helper, which wraps the setter so that it runs only while the
 * target lives.
 */
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Track Driving(Object& target, Curve values, void (*apply)(Object&, float)) {
    // Holds a `Ref` rather than the plain reference, so a track that outlasts its object does
    // nothing instead of writing to freed memory.
    const auto applyWhileAlive = [target = Ref(target), apply](float value) {
        if (target) apply(*target, value);
    };
    return {applyWhileAlive, std::move(values)};
}

void SetAlpha(Object& object, float alpha) {
    // The first match wins: with both a group and a graphic, only the group's alpha changes. An
    // object with none of the three is left as it is.
    if (auto* group = object.Get<CanvasGroup>()) {
        group->Alpha = alpha;
    } else if (auto* graphic = object.Get<Graphic>()) {
        graphic->Tint.a = alpha;
    } else if (auto* sprite = object.Get<SpriteRenderer>()) {
        sprite->Tint.a = alpha;
    }
}

}  // namespace

Track Track::Alpha(Object& target, Curve values) {
    return Driving(target, std::move(values), SetAlpha);
}

Track Track::Scale(Object& target, Curve values) {
    return Driving(target, std::move(values),
                   [](Object& object, float value) { object.Scale = Vec2(value); });
}

Track Track::Rotation(Object& target, Curve values) {
    return Driving(target, std::move(values), [](Object& object, float value) { object.Rotation = value; });
}

Track Track::X(Object& target, Curve values) {
    return Driving(target, std::move(values), [](Object& object, float value) { object.Position.x = value; });
}

Track Track::Y(Object& target, Curve values) {
    return Driving(target, std::move(values), [](Object& object, float value) { object.Position.y = value; });
}

Track Track::Active(Object& target, Curve values) {
    // Reads the curve as a switch: 0.5 is still off, 0.51 is on.
    return Driving(target, std::move(values),
                   [](Object& object, float value) { object.SetActive(value > 0.5f); });
}

}  // namespace engine
