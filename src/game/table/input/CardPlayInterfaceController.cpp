/*
 * Turns the pointer's press, hold and release into card moves, stock draws and gestures. DoUpdate
 * runs once a frame, from OnUpdate or from FrameRoutine, and hands each phase to OnPress, OnHold
 * or OnRelease. They share press_: a press notes the card under it, a hold past the threshold
 * picks the card up or begins a gesture, and a release drops, completes the gesture or clicks.
 * When a press ends or is abandoned, press_ is reset with avoidThisUp set, and nothing more
 * happens until the next accepted press. The tableau judges the moves; this code proposes them.
 */
#include "game/table/input/CardPlayInterfaceController.h"

#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Profile.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameController.h"
#include "game/table/Listening.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/hud/PausePanel.h"
#include "game/table/input/CancelDrag.h"
#include "game/table/layout/PileControllers.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/ui/ResolutionEvents.h"

namespace game {
namespace {

// A draw blocks the next for 0.2 seconds, and a click on the stock's bare place for 0.5 + 0.2 =
// 0.7.
constexpr float kDrawCoolDown = 0.2f;
/// Keeps a player who taps through the stock from running on into the next pass.
constexpr float kRecycleCoolDown = 0.5f;
// Indexed by the value of GestureDirection in CompleteGesture, so the order must match that enum.
constexpr const char* kDirectionNames[] = {"Up", "Down", "Left", "Right"};

CardEntityController& Views() {
    return *CardEntityController::i();
}

Klondike_Tableau& Table() {
    return Views().Tableau();
}

const PokerConfig& Config() {
    return Views().Config();
}

bool GesturesActive() {
    const GameFlow_Template* flow = GameFlow_Template::i();
    return flow && flow->Profile->GestureActive;
}

bool PointerHasLeft(Vec2 start) {
    return glm::distance(start, Input::PointerPosition()) > Config().Drag_Distance_Threshold;
}

bool IsCoveredInWaste(const PokerCard& card) {
    return card.Position.InWaste() && card.Position != Table().GetLastOutDeckPosition();
}

bool IsPlayable(const PokerCard& card) {
    return card.Shown && !IsCoveredInWaste(card);
}

/// A click takes no card off a foundation, and makes no move between columns that uncovers nothing.
bool IsWorthAClick(PokerCardPosition from, PokerCardPosition to) {
    if (from.InFoundation()) return false;
    if (!from.InColumn() || !to.InColumn()) return true;
    // A column's bottom card may go onto another card, which empties its column, but not to an
    // empty column, which would gain nothing. A card at index 3 may go when the card at index 2 is
    // face down.
    return from.Card_Index == 0 ? to.Card_Index != 0 : !Table().GetCardAt(from.Above(-1))->Shown;
}

std::optional<PokerCardPosition> DropPlaceOf(const CardPlayerInterface_Info& hit) {
    switch (hit.DetectedType) {
        // The place on top of the card that was hit: a card at index 4 gives index 5. Whether the
        // move is legal is left to MoveCardTo.
        case RayCastDetectedPoker::Card: return hit.Card->Card()->Position.Above(1);
        case RayCastDetectedPoker::ColumnDeck: return PokerCardPosition::Column(hit.MultiDeckIndex, 0);
        case RayCastDetectedPoker::FinalDeck: return PokerCardPosition::Foundation(hit.MultiDeckIndex, 0);
        // Stock and waste are no places to drop on, so Drop reports a move to blank space for
        // them.
        default: return std::nullopt;
    }
}

GestureDirection DirectionOf(Vec2 way) {
    // The longer axis wins and a tie counts as vertical: (30, -20) is Right, (10, 10) is Up.
    if (std::abs(way.x) > std::abs(way.y))
        return way.x >= 0 ? GestureDirection::Right : GestureDirection::Left;
    return way.y >= 0 ? GestureDirection::Up : GestureDirection::Down;
}

}  // namespace

void CardPlayInterfaceController::Listen(bool on) {
    using Self = CardPlayInterfaceController;
    SetListening<GEvent_Game_Initialize_PlayerInterface>(on, this, &Self::init_Listener);
    SetListening<GEvent_Game_Finalize_PlayerInterface>(on, this, &Self::finish_Listener);
    // After a turn of the screen, neither the pointer nor the targets are where they were.
    SetListening<GEvent_Resolution_OrientationChanged_After>(on, this, &Self::AbandonPress);
}

void CardPlayInterfaceController::OnDisable() {
    Listen(false);
    StopAllRoutines();
    active_ = false;
}

void CardPlayInterfaceController::init_Listener() {
    hasFocus_ = true;
    active_ = true;
    // A press already under way when play begins is ignored up to its release.
    IgnoreRestOfPress();
    if (UseFrameRoutine) RestartRoutine(frames_, FrameRoutine());
}

void CardPlayInterfaceController::finish_Listener() {
    // Comes first because it needs press_ to know which cards to send home.
    AbandonPress();
    StopAllRoutines();
    active_ = false;
}

void CardPlayInterfaceController::OnUpdate() {
    if (active_ && !UseFrameRoutine) DoUpdate();
}

Routine CardPlayInterfaceController::FrameRoutine() {
    for (;; co_await NextFrame()) DoUpdate();
}

bool CardPlayInterfaceController::DragAvalaible() const {
    return hasFocus_ && !CancelDrag::ClickedInstance && GameController::IsSessionOK() &&
           !PopUp_Template::IsAnyPopUpActive();
}

void CardPlayInterfaceController::DoUpdate() {
    if (PopUp_Template::IsAnyPopUpActive() || PausePanel::isPausePanelActive || Input::PointerCanceled())
        return AbandonPress();

    // Comes before the reset below, since Drop uses the snap target found in the previous frame.
    // It also comes before OnPress, so a release and a new press in one frame do not mix.
    if (Input::PointerReleased()) OnRelease();
    press_.Snap_snappingTo = CardPlayerInterface::kFindTarget;
    if (Input::PointerPressed()) OnPress();
    if (Input::PointerHeld() && !press_.NoDrag && !press_.avoidThisUp) OnHold();
}

void CardPlayInterfaceController::OnPress() {
    if (!DragAvalaible()) return IgnoreRestOfPress();
    press_ = {};
    press_.mousePosWhenMouseDown = Input::PointerPosition();
    const Hit hit = RaycastToFindCard(*myCam);
    if (!hit || !hit->Card) return;
    // A covered waste card cannot be dragged, and the whole press is barred from dragging, even if
    // the pointer moves on to another card.
    press_.NoDrag = IsCoveredInWaste(*hit->Card->Card());
    // Remembered so that a later drag takes the card that was pressed, even if the pointer has
    // slid off it before passing the threshold.
    if (!press_.NoDrag) press_.temp_clicked = hit;
}

void CardPlayInterfaceController::OnHold() {
    // A drag that loses its right to go on, for instance because the focus is gone, is dropped
    // where it is rather than left hanging.
    if (Dragging() && !DragAvalaible()) {
        Drop();
    } else if (Dragging()) {
        Follow();
    } else if (!Gesture() && DragAvalaible() && PointerHasLeft(press_.mousePosWhenMouseDown)) {
        TryStartDrag();
    }
}

void CardPlayInterfaceController::OnRelease() {
    // Unlike the drop in OnHold, a release at such a moment sends the held cards home and makes no
    // move.
    if (press_.avoidThisUp || !DragAvalaible()) return AbandonPress();
    if (Dragging()) {
        Drop();
    } else if (Gesture()) {
        CompleteGesture();
    } else {
        Click();
    }
    IgnoreRestOfPress();
}

void CardPlayInterfaceController::AbandonPress() {
    for (const auto& held : HeldCards()) {
        held->MouseUp();
        held->myCardEntity->ReturnHome();
    }
    IgnoreRestOfPress();
}

void CardPlayInterfaceController::IgnoreRestOfPress() {
    press_ = {};
    // Set after the reset, which would wipe it. It holds back both OnHold and the release until
    // OnPress starts afresh.
    press_.avoidThisUp = true;
}

CardPlayInterfaceController::Hit CardPlayInterfaceController::RaycastToFindCard(const Camera& camera) {
    if (camera.OrthographicSize == 0) return std::nullopt;
    const Vec2 point = camera.ScreenToWorld(Input::PointerPosition());
    const BoxCollider* collider = BoxCollider::At(point);
    if (!collider) return std::nullopt;

    const Object& area = collider->Owner();
    // Card stays null over a bare pile area, and callers use that to tell piles from cards.
    CardPlayerInterface_Info hit{.Card = area.Get<CardPlayerInterface>(), .HitPoint = point};
    if (area.Tag == tag::kCard) {
        hit.DetectedType = RayCastDetectedPoker::Card;
    } else if (area.Tag == tag::kStock) {
        hit.DetectedType = RayCastDetectedPoker::MainDeck;
    } else if (area.Tag == tag::kWaste) {
        hit.DetectedType = RayCastDetectedPoker::OutDeck;
    } else if (area.Tag == tag::kColumn) {
        hit.DetectedType = RayCastDetectedPoker::ColumnDeck;
        hit.MultiDeckIndex = ColumnsDeckController::i()->GetIndexOfThisTransform(area);
    } else if (area.Tag == tag::kFoundation) {
        hit.DetectedType = RayCastDetectedPoker::FinalDeck;
        hit.MultiDeckIndex = FinalDecksController::i()->GetIndexOfThisTransform(area);
    }
    return hit;
}

bool CardPlayInterfaceController::calculateIfWeWaitForDoubleClick() const {
    const Hit hit = RaycastToFindCard(*myCam);
    return !Dragging() && hit && hit->Card && hit->Card->Card()->Shown;
}

void CardPlayInterfaceController::TryStartDrag() {
    // When the press began on no card, whatever lies under the pointer now is taken instead.
    const Hit hit = press_.temp_clicked ? press_.temp_clicked : RaycastToFindCard(*myCam);
    if (!hit) {
        // The gesture starts where the threshold was passed, not where the press began. With a
        // threshold of 10, the pointer must end more than 10 away from this new point to count.
        if (GesturesActive()) press_.GesturePos = Input::PointerPosition();
    } else if (hit->Card && IsPlayable(*hit->Card->Card())) {
        PickUp(*hit);
    }
}

void CardPlayInterfaceController::PickUp(const CardPlayerInterface_Info& hit) {
    const CardPtr& card = hit.Card->Card();
    // The cards lying on the picked one travel with it. They are begun first because the picked
    // card's BeginDrag receives the finished list.
    for (const CardPtr& above : Table().GiveMeCardsOverThisCard(card)) {
        const auto carried = Views().GetUICardAt(above->Position)->myCardPlayerInterface;
        carried->BeginDrag(hit.HitPoint, /*isParent=*/false);
        press_.otherCardsBeingDragged.push_back(carried);
    }
    press_.CardBeingDragged = hit.Card;
    SoundSystem::Play("dragCard");
    hit.Card->BeginDrag(hit.HitPoint, /*isParent=*/true, press_.otherCardsBeingDragged);
    // The stack moves as one, and is painted as one.
    for (const auto& held : HeldCards()) held->myCardEntity->DrawWith(&hit.Card->Owner());

    if (!Config().UseSnap) return;
    press_.Snap_ValidPositions = Table().GiveMeValidPositions(
        card, /*AddItself=*/card->Position.InFoundation(), /*onlyFinalDeck=*/false);
    // Runs parallel to Snap_ValidPositions: the index chosen while following the pointer is used
    // by DoSnapping to look up the place.
    press_.Snap_ValidPositions_V3 = Views().GetMultiplePositions(press_.Snap_ValidPositions);
}

CardPlayerInterface::Run CardPlayInterfaceController::HeldCards() const {
    if (!Dragging()) return {};
    CardPlayerInterface::Run held = press_.otherCardsBeingDragged;
    // The picked card goes first, so it gets index 0 in Follow. The result is a copy, so callers
    // may reset press_ while they loop over it.
    held.insert(held.begin(), press_.CardBeingDragged);
    return held;
}

void CardPlayInterfaceController::Follow() {
    // The first card finds the target, and those that it carries go with it.
    for (int index = 0; const auto& held : HeldCards()) {
        if (Config().UseSnap) {
            // Each card's answer is handed to the next, which is how the first card's target
            // reaches the rest.
            press_.Snap_snappingTo =
                held->MouseDrag(press_.Snap_ValidPositions_V3, Config().SnapRadius, index++,
                                press_.Snap_snappingTo, press_.Snap_ValidPositions);
        } else {
            held->MouseDrag(index++);
        }
    }
}

void CardPlayInterfaceController::Drop() {
    // A snapped target takes precedence over what lies under the pointer. It must be read before
    // press_ is reset.
    const Hit target = press_.Snap_snappingTo >= 0 ? DoSnapping() : RaycastToFindCard(*myCam);
    if (target && target->Card) target->Card->OnDrop();
    for (const auto& held : HeldCards()) held->MouseUp();

    // The card and its followers are taken out first because the reset empties press_. The press
    // is thus over before the move or the event reaches other code.
    const CardPtr card = press_.CardBeingDragged->Card();
    CardPlayerInterface::Run carried = std::move(press_.otherCardsBeingDragged);
    IgnoreRestOfPress();

    if (const auto place = target ? DropPlaceOf(*target) : std::nullopt) {
        Table().MoveCardTo(card, *place, /*Force=*/false, /*DoChecks=*/true);
        return;
    }
    GEvent_Game_IllegalMove_BlankSpace event;
    event.Description = "GE Illegal Move Ocurred";
    event.originalCardMoved = card;
    event.otherCardsBeingDragged = std::move(carried);
    event.illegalPosition_mousePos = {Input::PointerPosition(), 0};
    event.FireEvent();
}

CardPlayInterfaceController::Hit CardPlayInterfaceController::DoSnapping() const {
    const PokerCardPosition place = press_.Snap_ValidPositions.at(press_.Snap_snappingTo);
    CardPlayerInterface_Info hit{
        .DetectedType = convert_PokerPositionToRayCastDetect(place.PokerPosition_Deck),
        .MultiDeckIndex = place.Deck_Index};
    GEvent_Get_CardPlayerInterface query;
    query.Description = "GE Finding CardPlayerInterface";
    // The place is where the card would land, so the card beneath is sought: place index 5 asks
    // for index 4, and DropPlaceOf later adds the 1 again. With no card there, the hit on the bare
    // pile stands.
    query.card = Table().GetCardAt(place.Above(-1));
    // The callback writes to the local hit, so an answer counts only while FireEvent is running.
    query.result = [&hit](CardPlayerInterface& found, bool) { hit = {RayCastDetectedPoker::Card, found}; };
    if (query.card) query.FireEvent();
    return hit;
}

void CardPlayInterfaceController::Click() {
    const Hit hit = RaycastToFindCard(*myCam);
    if (!hit) return;
    if (hit->Card) {
        ClickUpOnCard(*hit->Card);
    } else if (hit->DetectedType == RayCastDetectedPoker::MainDeck) {
        // No card was hit on the stock's place, so this click gets the longer cool-down.
        CicleCards(kRecycleCoolDown);
    }
}

void CardPlayInterfaceController::ClickUpOnCard(CardPlayerInterface& clicked) {
    const PokerCardPosition place = clicked.Card()->Position;
    // A click that turns a card is used up by that and does not also send the card away.
    if (place.InColumn() && Table().TurnACard(place, /*automatic=*/false, /*Force=*/false)) return;
    if (place.InStock()) {
        CicleCards(0);
    } else if (Config().ClickToSend && IsPlayable(*clicked.Card())) {
        ClickUpToSend(clicked);
    }
}

void CardPlayInterfaceController::ClickUpToSend(CardPlayerInterface& clicked) {
    const CardPtr& card = clicked.Card();
    // Takes the first target that is worth a click, so the order of the valid positions decides.
    // Unless ClickSendToColumns is set, only foundations are asked for.
    for (const PokerCardPosition& target :
         Table().GiveMeValidPositions(card, /*AddItself=*/false, !Config().ClickSendToColumns)) {
        if (!IsWorthAClick(card->Position, target)) continue;
        Table().MoveCardTo(card, target, /*Force=*/false, /*DoChecks=*/true);
        return;
    }
    Fire<GEvent_Game_ClickError>("Click To Send failed");
    clicked.myCardEntity->Shake(Config().ShakeType, Config().ShakeDuration);
}

void CardPlayInterfaceController::CicleCards(float addedCD) {
    // Taps during the cool-down are dropped, not queued.
    if (drawCoolDown_.Running()) return;
    Table().CicleCardsInMainDeck();
    // The action is empty because the handle serves as a timer, and only whether it is running
    // matters.
    drawCoolDown_ = After(addedCD + kDrawCoolDown, [] {});
}

void CardPlayInterfaceController::CompleteGesture() {
    const Vec2 start = *press_.GesturePos;
    // Too short a way fires no event, and it does not turn into a click either.
    if (!PointerHasLeft(start)) return;
    GEvent_Gesture event;
    event.direction = DirectionOf(Input::PointerPosition() - start);
    event.mousePos = {Input::PointerPosition(), 0};
    event.clickPos = {start, 0};
    event.Description = std::string("Gesture To ") + kDirectionNames[static_cast<int>(event.direction)];
    event.FireEvent();
}

void CardPlayInterfaceController::StopGesture() {
    // Forgets the gesture's start but not the press, so a pointer still held can begin another
    // gesture from where it is then.
    if (auto* input = Stored()) input->press_.GesturePos.reset();
}

}  // namespace game
