#pragma once

#include "game/Prelude.h"

namespace game {

enum class ScalerMoverDirectionEnum { Up, Down, Left, Right };

/// Keeps a rectangle away from its first place by a quarter of what the screen exceeds a design size by.
class UICapsuleScalerMover : public Component {
public:
    /// Its own object, unless set.
    Ref<Object> myRectTransform;
    ScalerMoverDirectionEnum Direction = ScalerMoverDirectionEnum::Up;
    /// In pixels.
    Vec2 OriginalResolution{0};

    void Scale();
    void AddXPos(float amount);
    void AddYPos(float amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Object& Target();

    std::optional<Vec3> firstPlace_;
};

}  // namespace game
