/*
 * Shifts a rectangle along one axis according to the screen's size, when enabled and again at each
 * resolution change if a ResolutionChecker was there at enabling.
 */
#include "game/toolkit/ui/UICapsuleScalerMover.h"

#include "engine/input/Screen.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {

void UICapsuleScalerMover::OnEnable() {
    Scale();
    if (ResolutionChecker::i())
        ResolutionChecker::OnScreenResolutionChanged.Add(this, &UICapsuleScalerMover::Scale);
}

void UICapsuleScalerMover::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
}

Object& UICapsuleScalerMover::Target() {
    return myRectTransform ? *myRectTransform : Owner();
}

void UICapsuleScalerMover::Scale() {
    // The first place is remembered once, and each call starts from it again; otherwise the shifts
    // would add up.
    if (!firstPlace_) firstPlace_ = Target().Position;
    Target().Position = *firstPlace_;
    // A screen 1200 wide against a design of 1080 gives 30 pixels. A smaller screen gives a
    // negative amount, which moves the rectangle the opposite way.
    const Vec2 amount = (Screen::Size() - OriginalResolution) * 0.25f;
    switch (Direction) {
        case ScalerMoverDirectionEnum::Up: AddYPos(amount.y); break;
        case ScalerMoverDirectionEnum::Down: AddYPos(-amount.y); break;
        case ScalerMoverDirectionEnum::Left: AddXPos(-amount.x); break;
        case ScalerMoverDirectionEnum::Right: AddXPos(amount.x); break;
    }
}

void UICapsuleScalerMover::AddXPos(float amount) {
    Target().Position.x += amount;
}

void UICapsuleScalerMover::AddYPos(float amount) {
    Target().Position.y += amount;
}

}  // namespace game
