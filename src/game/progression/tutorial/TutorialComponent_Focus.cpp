/*
 * Lays a mask over the target, once the frame in which the entry starts has ended and again on
 * each Realign.
 */
#include "game/progression/tutorial/TutorialComponent_Focus.h"

#include "game/foundation/core/Extensions.h"

namespace game {

void TutorialComponent_Focus::StartComponent(Tutorial& parentTutorial, Action done) {
    StartRoutine(Placing());
    GigglingTutorialComponent::StartComponent(parentTutorial, std::move(done));
}

Routine TutorialComponent_Focus::Placing() {
    co_await EndOfFrame();
    Realign();
}

void TutorialComponent_Focus::Realign() {
    if (!Target.ImSet() || !Mask_RT) return;
    // Only a UI target lends its size and rotation; for others the mask keeps its own and is just
    // moved.
    if (Target.IsUI()) {
        const Vec2 size = Target.RectTransform->Size();
        Extensions::SetAnchors(*Mask_RT, anchor::Center, anchor::Center);
        // A 200 by 80 target with offset (10, 10) gives 210 by 90, or 210 by 210 when squared.
        Mask_RT->SetSize((Squared ? Vec2(std::max(size.x, size.y)) : size) + Offset_Vector);
        Mask_RT->Rotation = Target.RectTransform->Rotation;
    }
    Mask_RT->SetWorldPosition(GiveMeCorrectPosition(Target));
}

}  // namespace game
