/*
 * Carries one card view through a drag. BeginDrag stores where the card was grabbed, each
 * MouseDrag call turns the pointer less that offset into a destination, and MouseUp takes back the
 * highlight and the layer. The calls therefore have to come in that order. No pile changes here: a
 * drag only moves views and answers the index of the target that the card lies on. Other code
 * finds a view by an event, which asks by card or by place.
 */
#include "game/table/input/CardPlayerInterface.h"

#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "game/table/CardTableEvents.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CardPlayInterfaceController.h"

namespace game {
namespace {

constexpr float kHeldDepth = -9;
constexpr float kHeldDepthStep = 0.05f;
constexpr float kFollowSpeed = 3;

Vec2 PointOf(PokerCardPosition place) {
    return CardEntityController::i()->GetPosition_Card(place).value();
}

}  // namespace

void CardPlayerInterface::OnCreate() {
    if (!myCardEntity) myCardEntity = Owner().Get<CardEntity>();
    if (auto* input = CardPlayInterfaceController::i(); input && !MainCamera) MainCamera = input->myCam;
}

void CardPlayerInterface::OnEnable() {
    GEvent_Get_CardPlayerInterface::RegisterListener(this, &CardPlayerInterface::FindCardPlayerInterface);
}

void CardPlayerInterface::OnDisable() {
    GEvent_Get_CardPlayerInterface::UnregisterListener(this, &CardPlayerInterface::FindCardPlayerInterface);
}

void CardPlayerInterface::FindCardPlayerInterface(const GEvent_Get_CardPlayerInterface& query) {
    // The first test also keeps a view without a card from matching a query whose card is null.
    if (Card() && (query.SearchForPosition ? Card()->Position == query.pos : Card() == query.card))
        Call(query.result, *this, query.SearchForPosition);
}

const CardPtr& CardPlayerInterface::Card() const {
    return myCardEntity->myCard;
}

Vec2 CardPlayerInterface::RestingPoint() const {
    return PointOf(Card()->Position);
}

Vec2 CardPlayerInterface::FreePoint() const {
    return MainCamera->ScreenToWorld(Input::PointerPosition()) - offset_;
}

void CardPlayerInterface::BeginDrag(Vec2 hitPoint, bool isParent, const Run& otherCards) {
    // Grabbed at (1.2, 3) with its place at (1, 2.5), the card keeps an offset of (0.2, 0.5), so a
    // pointer at (4, 3) puts its centre at (3.8, 2.5).
    offset_ = hitPoint - RestingPoint();
    highlightAnimator->SetBool("active", true);
    // Keeps the held card out of the pointer's raycast, which can then find what lies beneath it.
    // MouseUp sets layer 0 again.
    Owner().Layer = BoxCollider::kIgnoreLayer;

    // Measured between places on the table. A run whose last card rests 1.2 below this one gives a
    // shadow height of 0.95 + 1.2 * 0.555 = 1.616, centred 0.6 below the card.
    const float runHeight = otherCards.empty() ? 0 : RestingPoint().y - otherCards.back()->RestingPoint().y;
    PickShadowRenderer->SetEnabled(isParent);
    PickShadowRenderer->Size.y = pickShadow_initialHeight + runHeight * factor;
    PickShadowRenderer->Owner().Position.y = -runHeight / 2;
}

void CardPlayerInterface::MouseDrag(int index) {
    CarryTo(FreePoint(), index);
}

int CardPlayerInterface::MouseDrag(const std::vector<Vec3>& validPositionsV3, float snapRadius, int index,
                                   int forceSnappingTo,
                                   const std::vector<PokerCardPosition>& validPositions) {
    const int target =
        forceSnappingTo == kFindTarget ? NearestTarget(validPositionsV3, snapRadius) : forceSnappingTo;
    // A forced `kNoTarget` is negative too, so the card then follows the pointer without any
    // search.
    CarryTo(target >= 0 ? PointOf(validPositions.at(target).Above(index)) : FreePoint(), index);
    return target;
}

int CardPlayerInterface::NearestTarget(const std::vector<Vec3>& targets, float radius) const {
    int nearest = kNoTarget;
    // The radius shrinks to the best distance so far. With radius 1 and distances 0.8, 0.5 and 0.5
    // the answer is 1: a tie keeps the earlier target, and a distance equal to the radius does not
    // count.
    for (int index = 0; index < std::ssize(targets); ++index) {
        const float distance = glm::distance(FreePoint(), Vec2(targets[index]));
        if (distance >= radius) continue;
        radius = distance;
        nearest = index;
    }
    return nearest;
}

void CardPlayerInterface::CarryTo(Vec2 point, int index) {
    // Each card of the run gets its own depth: card 0 lies at -9, card 2 at -9.1.
    myCardEntity->MoveTo({point, kHeldDepth - kHeldDepthStep * float(index)},
                         {.speedMultiplier = kFollowSpeed});
}

void CardPlayerInterface::MouseUp() {
    highlightAnimator->SetBool("active", false);
    Owner().Layer = 0;
    myCardEntity->DrawWith(nullptr);
}

}  // namespace game
