// How a card view travels, turns and shakes.
#include "game/foundation/core/Trace.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"

namespace game {
namespace {

// Resting cards lie within a few units of depth 0. Travelling ones are so much nearer.
constexpr float kLift = 9;
constexpr float kWasteLift = 8;
/// Clears the waste even while that is lifted to spread again.
constexpr float kReturnToStockLift = 16;
/// Leaves room for a card's shadow between it and the card beneath.
constexpr float kLeastDepthGap = 0.05f;

constexpr float kShakeDegrees = 40;
constexpr float kShakeDistance = 0.1f;

}  // namespace

void CardEntity::MoveTo(Vec3 position, CardMove move) {
    movingShake_.Stop();
    StartMove(position, std::move(move));
}

void CardEntity::ReturnHome(CardMove move) {
    if (const auto home = CardEntityController::i()->GetPosition_Card(myCard->Position))
        MoveTo(*home, std::move(move));
}

void CardEntity::MoveToInstant(Vec3 position) {
    movingShake_.Stop();
    move_ = {};
    Owner().Position = target_ = travelPoint_ = position;
}

void CardEntity::StartMove(Vec3 position, CardMove move) {
    move_ = std::move(move);
    target_ = travelPoint_ = position;
    if (move_.MainTainZ) return;

    const PokerCardPosition place = myCard->Position;
    if (place.InWaste() && move_.zMode == zModeCardEntityEnum::zAfter) {
        const int stride = parameters.mode == DrawModeEnum::One ? 2 : 1;
        travelPoint_.z = -kWasteLift - 0.1f * float(stride * place.Card_Index + move_.amountOfCardInMainDeck);
    } else {
        travelPoint_.z -= place.InStock() ? kReturnToStockLift : kLift + move_.extraZ;
    }
    if (HasArrived()) return;
    Owner().Position.z = travelPoint_.z;
    SetSortingOrder(1);
}

bool CardEntity::IsWithin(float distance, Vec3 point) const {
    return glm::distance(Vec2(Owner().Position), Vec2(point)) <= distance;
}

bool CardEntity::HasArrived() const {
    return IsWithin(parameters.moveRadius / 1000, target_) && !move_.waitForOtherCardZ;
}

Routine CardEntity::Mover() {
    // A card that lies as landing leaves it waits for a change rather than looking every frame, so that a
    // table at rest can rest.
    const auto stirred = [this] {
        return Owner().Position != target_ || move_.callback || move_.waitForOtherCardZ || turner_.Running();
    };
    while (true) {
        moving_ = !HasArrived();
        if (moving_) Approach();
        if (IsWithin(parameters.moveRadius / 999, target_)) {
            if (!move_.waitForOtherCardZ) {
                Land();
            } else if (!move_.waitForOtherCardZ->moving()) {
                move_.waitForOtherCardZ = nullptr;
            }
        }
        // Another card may wait for this one to report that it has stopped, which takes one more look.
        if (stirred() || moving_) {
            co_await NextFrame();
        } else {
            co_await Until(stirred);
        }
    }
}

void CardEntity::Approach() {
    Vec3& position = Owner().Position;
    position = Lerp(position, travelPoint_, Time::Delta() * parameters.moveSpeed * move_.speedMultiplier);
    if (move_.MainTainZ) return;
    position.z = travelPoint_.z;
    // Cards that go back to the stock turn over as one packet: their order reverses when the backs show.
    if (myCard->Position.InStock() && isSpriteRevealed()) position.z = -kReturnToStockLift - target_.z;
}

void CardEntity::Land() {
    Owner().Position = target_;
    if (!turner_.Running()) SetSortingOrder(isSpriteRevealed() ? 1 : 0);
    CallOnce(move_.callback);
}

void CardEntity::StayAbove(const CardEntity& beneath) {
    float& depth = Owner().Position.z;
    depth = std::min(depth, beneath.Owner().Position.z - kLeastDepthGap);
    if (beneath.sortingOrder() > sortingOrder()) SetSortingOrder(beneath.sortingOrder());
}

void CardEntity::RevealOrTurn(std::optional<bool> reveal, bool instant) {
    if (!myCard) return;
    const bool face = reveal.value_or(myCard->Shown);
    if (!mySpriteRenderer->Picture) {
        Trace::LogError("El Sprite es NULL cuando tiene que girarse");
    } else if (face == isSpriteRevealed()) {
        return;
    }
    if (instant) return ShowSide(face);
    if (face) SetSortingOrder(1);
    RestartRoutine(turner_, Turner(face));
}

Routine CardEntity::Turner(bool reveal) {
    // The card may have been turned again meanwhile.
    for (;; reveal = !reveal) {
        co_await Flatten(0);
        ShowSide(reveal);
        co_await Flatten(1);
        if (reveal == myCard->Shown) break;
    }
}

Routine CardEntity::Flatten(float width) {
    while (Owner().Scale.x != width) {
        co_await NextFrame();
        const float step = parameters.turnSpeed * Time::Delta();
        Owner().Scale.x = std::clamp(width, Owner().Scale.x - step, Owner().Scale.x + step);
    }
}

void CardEntity::Shake(CardEntityShakeType type, float ShakeDuration, Action callback) {
    if (rotatingShake_.Running() || movingShake_.Running()) return;
    const float step = ShakeDuration / 4;
    if (type == CardEntityShakeType::Rotate) {
        rotatingShake_ = StartRoutine(ShakeByRotating(step, std::move(callback)));
    } else if (type == CardEntityShakeType::Move) {
        movingShake_ = StartRoutine(ShakeByMoving(step, std::move(callback)));
    }
}

Routine CardEntity::ShakeByRotating(float step, Action callback) {
    const Curve swing{{0, 0}, {0.25f, kShakeDegrees}, {0.75f, -kShakeDegrees}, {1, 0}};
    co_await Blend(4 * step, [&](float share) { Owner().Rotation = swing.Evaluate(share); });
    Call(callback);
}

Routine CardEntity::ShakeByMoving(float step, Action callback) {
    struct Leg {
        float Offset, Steps;
    };
    static constexpr Leg kLegs[] = {{-kShakeDistance, 1}, {kShakeDistance, 2}, {0, 1}};

    // Around the card's own place, because its present target may be that of a hint.
    const Vec3 home = CardEntityController::i()->GetPosition_Card(myCard->Position).value_or(target_);
    for (const Leg& leg : kLegs) {
        StartMove(home + Vec3(leg.Offset, 0, 0), {.MainTainZ = true});
        co_await Seconds(leg.Steps * step);
        Owner().Position = target_;
    }
    Call(callback);
}

}  // namespace game
