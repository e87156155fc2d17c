/*
 * Moves the hole onto its target, if one is set, turns the hole's rectangle into pure anchors, and
 * lays the four blockers against those anchors. The order is fixed, because `SurroundHole` reads
 * the anchors that `AnchorHole` has just written. The first layout waits for the end of the
 * starting frame, and the start is reported after it; `Realign` can be called again later to
 * repeat the layout.
 */
#include "game/progression/tutorial/TutorialComponent_RCMask.h"

#include "engine/core/Log.h"

namespace game {
namespace {

void Span(Object* blocker, Vec2 min, Vec2 max, Vec2 pivot) {
    if (!blocker) return;
    // Read before the anchors and pivot change and put back afterwards, so the blocker keeps its
    // margins.
    const Vec2 offsetMin = blocker->OffsetMin(), offsetMax = blocker->OffsetMax();
    blocker->AnchorMin = min;
    blocker->AnchorMax = max;
    blocker->Pivot = pivot;
    blocker->SetOffsets(offsetMin, offsetMax);
}

}  // namespace

void TutorialComponent_RCMask::StartComponent(Tutorial&, Action done) {
    StartRoutine(Starting(std::move(done)));
}

Routine TutorialComponent_RCMask::Starting(Action done) {
    co_await EndOfFrame();
    Realign();
    ReportStarted(done);
}

void TutorialComponent_RCMask::Realign() {
    if (!Mask) return;
    if (Target.ImSet()) {
        Mask->SetWorldPosition(GiveMeCorrectPosition(Target));
        if (Target.IsUI()) Mask->SetSize(Target.RectTransform->Size());
    }
    AnchorHole();
    SurroundHole();
}

void TutorialComponent_RCMask::AnchorHole() {
    const Vec2 room = Mask->Parent()->Size();
    // A parent without extent would mean dividing by zero; the hole then keeps its old anchors.
    if (room.x <= 0 || room.y <= 0) return;
    // Folds the offsets into the anchors without moving the hole: in a parent 1000 wide, anchors
    // of 0.5 with offsets of -100 and 100 become 0.4 and 0.6 with no offsets.
    Mask->AnchorMin += Mask->OffsetMin() / room;
    Mask->AnchorMax += Mask->OffsetMax() / room;
    Mask->SetOffsets(Vec2(0), Vec2(0));
}

void TutorialComponent_RCMask::SurroundHole() {
    if (Blockers.size() != 4) return Log::Error("TutorialComponent_Blocker: No hay 4 blockers!");
    const Vec2 min = Mask->AnchorMin, max = Mask->AnchorMax;
    // The blockers reach one parent's size beyond each edge, and pivot on the hole's centre lines.
    const Vec2 center = ((min + max) / 2.f + 1.f) / 3.f;
    // For a hole from 0.2 to 0.4 the centre is 0.3, and (0.3 + 1) / 3 = 0.433 is that same point
    // within a blocker that runs from -1 to 2.
    Span(Blockers[0], {max.x, -1}, {2, 2}, {0, center.y});
    Span(Blockers[1], {-1, -1}, {min.x, 2}, {1, center.y});
    Span(Blockers[2], {-1, max.y}, {2, 2}, {center.x, 0});
    Span(Blockers[3], {-1, -1}, {2, min.y}, {center.x, 1});
}

}  // namespace game
