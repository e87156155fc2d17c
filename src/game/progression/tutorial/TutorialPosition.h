#pragma once

#include "engine/animation/Curve.h"
#include "game/Prelude.h"

namespace game {

enum class AnimPositionType { UI_Element, World_Element };

/// What a part of a tutorial aims at.
struct TutorialPosition {
    /// Which of the two references counts.
    AnimPositionType Type = AnimPositionType::UI_Element;
    Ref<Object> RectTransform;
    Ref<Object> Transform;

    bool IsUI() const { return Type == AnimPositionType::UI_Element; }
    /// Null when it is not set or has been destroyed.
    Object* GetObject() const { return IsUI() ? RectTransform : Transform; }
    bool ImSet() const { return GetObject() != nullptr; }
    /// An interface element's world position, or a world object's screen point.
    Vec2 GetPos() const;
};

struct TutorialPosition_Animation : TutorialPosition {
    /// The progress, over a time of 0 to 1, of the motion that leaves this position.
    engine::Curve Curve = engine::Curve::Unit(Ease::Linear);
};

/// A part that `Tutorial::SetTarget_UIElement` and `SetTarget_WorldElement` aim.
struct ITutorialComponentHasTarget {
    TutorialPosition Target;
};

}  // namespace game
