#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/table/input/CardPlayerInterface.h"
#include "game/table/input/CardPlayerInterface_Info.h"

namespace game {

/// Turns the pointer into drags, clicks and swipes, and asks the tableau to carry them out. It works from
/// the end of the deal until an autocomplete run starts.
class CardPlayInterfaceController : public SingletonNonPersistant<CardPlayInterfaceController> {
public:
    using Hit = std::optional<CardPlayerInterface_Info>;

    Ref<Camera> myCam;
    /// Steps among the routines instead of the per-frame hooks.
    bool UseFrameRoutine = false;

    bool Active() const { return active_; }
    bool Dragging() const { return press_.CardBeingDragged != nullptr; }
    bool Gesture() const { return press_.GesturePos.has_value(); }
    /// Whether the player may drag and click just now.
    bool DragAvalaible() const;
    /// No card is held, and the pointer is over a face-up one.
    bool calculateIfWeWaitForDoubleClick() const;

    /// Draws or recycles, and then ignores draws for 0.2 s plus `addedCD`.
    void CicleCards(float addedCD);
    /// Forgets a swipe that has begun.
    static void StopGesture();
    /// The nearest thing under the pointer; held cards do not count.
    static Hit RaycastToFindCard(const Camera& camera);
    /// One frame's work.
    void DoUpdate();

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppFocus(bool focused) override { hasFocus_ = focused; }

private:
    /// All that lasts from a press to its release.
    struct Press {
        /// In screen pixels.
        Vec2 mousePosWhenMouseDown{0};
        /// The card that was pressed.
        Hit temp_clicked;
        bool NoDrag = false;
        /// It does nothing more, not even at its release.
        bool avoidThisUp = false;
        /// Where a swipe started, in screen pixels.
        std::optional<Vec2> GesturePos;

        Ref<CardPlayerInterface> CardBeingDragged;
        CardPlayerInterface::Run otherCardsBeingDragged;
        /// The held card's legal targets, their world points, and the one that it last snapped to.
        std::vector<PokerCardPosition> Snap_ValidPositions;
        std::vector<Vec3> Snap_ValidPositions_V3;
        int Snap_snappingTo = CardPlayerInterface::kFindTarget;
    };

    void Listen(bool on);
    void init_Listener();
    void finish_Listener();
    Routine FrameRoutine();

    void OnPress();
    void OnHold();
    void OnRelease();
    /// Sends held cards back to their places, and ignores the rest of the press.
    void AbandonPress();
    void IgnoreRestOfPress();

    void TryStartDrag();
    void PickUp(const CardPlayerInterface_Info& hit);
    void Follow();
    void Drop();
    Hit DoSnapping() const;
    CardPlayerInterface::Run HeldCards() const;
    void Click();
    void ClickUpOnCard(CardPlayerInterface& clicked);
    void ClickUpToSend(CardPlayerInterface& clicked);
    void CompleteGesture();

    Press press_;
    bool active_ = false;
    bool hasFocus_ = true;
    RoutineHandle frames_, drawCoolDown_;
};

}  // namespace game
