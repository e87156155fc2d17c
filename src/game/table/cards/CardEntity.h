#pragma once

#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/PokerConfig.h"
#include "game/table/cards/CardEntityParameters.h"
#include "game/table/cards/CardShadow.h"
#include "game/table/cards/Shine.h"

namespace game {

class CardEntity;
class CardPlayerInterface;
struct GEvent_Game_IllegalMove_BlankSpace;
struct GEvent_Game_PlayHint;

/// How a card view travels.
struct CardMove {
    zModeCardEntityEnum zMode = zModeCardEntityEnum::Normal;
    int amountOfCardInMainDeck = 0;
    float speedMultiplier = 1;
    /// Called on arrival, unless another move comes first.
    Action callback{};
    /// The card is not lifted.
    bool MainTainZ = false;
    /// The card lands only once that one has.
    Ref<CardEntity> waitForOtherCardZ{};
    /// Lifts it so much nearer than other travelling cards.
    float extraZ = 0;
};

/// The view of one card. It decides nothing: it hears what the tableau did, and moves, turns, shakes and
/// shines accordingly, on game time. Its parent lies at the world's origin.
class CardEntity : public Component, public Shine {
public:
    // Where these are not set, `Initialize` takes the first that it finds.
    Ref<SpriteRenderer> mySpriteRenderer;
    Ref<CardPlayerInterface> myCardPlayerInterface;
    /// Its object is inactive while the shadow is off.
    Ref<CardShadow> myShadowRenderer;
    /// These share the card's sorting order.
    std::vector<Ref<Drawable>> ExtraSortingOrderRenderers;

    CardPtr myCard;
    /// The card's face.
    Sprite mySprite;
    CardEntityParameters parameters;
    bool nextShadowChangeIsInstant = false;

    /// Null when the card has no view.
    static CardEntity* getOtherCardEntity(const CardPtr& card);

    /// The view starts face down, without a shadow.
    void Initialize(CardPtr card, CardEntityParameters cardParameters);

    /// Approaches `position`, lifted above the resting cards, and lands there.
    void MoveTo(Vec3 position, CardMove move = {});
    void MoveToInstant(Vec3 position);
    /// Moves to where the card lies in the tableau.
    void ReturnHome(CardMove move = {});
    bool moving() const { return moving_; }
    /// For this frame, keeps the view in front of the one beneath it in its pile, which may be lifted.
    void StayAbove(const CardEntity& beneath);

    /// Shows the face or the back; by default the side that the card has up.
    void RevealOrTurn(std::optional<bool> reveal = {}, bool instant = false);
    bool isSpriteRevealed() const { return mySpriteRenderer->Picture == mySprite; }
    /// 1 for a card that is face up or in the air, else 0.
    int sortingOrder() const { return mySpriteRenderer->SortingOrder; }
    void SetSortingOrder(int order);
    /// Has the view drawn as one with the others that name the same object, as a carried stack is, so that it
    /// costs the pixels of one picture; null ends it.
    void DrawWith(Object* lead);

    /// Ignored while a shake runs. A move ends a sideways shake, whose callback is then dropped.
    void Shake(CardEntityShakeType type, float ShakeDuration, Action callback = {});
    /// A shine that is running goes on instead.
    void PlayShine(float time);

    bool shadowState() const;
    void SetShadowState(bool value);
    void SetShadowState(bool value, bool instant);
    /// Gives the card the shadow that the face set's mode asks for at its place.
    void UpdateShadowState(bool instant);

    /// The number of cards on this card's pile.
    int getMaxDeck() const;

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSide(bool face) { mySpriteRenderer->Picture = face ? mySprite : parameters.backSprite; }
    void TakeSprites();
    bool InDrawThreeWaste() const;

    // Moving.
    void StartMove(Vec3 position, CardMove move);
    bool IsWithin(float distance, Vec3 point) const;
    bool HasArrived() const;
    Routine Mover();
    void Approach();
    void Land();
    Routine Turner(bool reveal);
    Routine Flatten(float width);
    Routine ShakeByRotating(float step, Action callback);
    Routine ShakeByMoving(float step, Action callback);
    Routine FadeShadow(float to);
    void UpdateSmartShadow(bool instant);

    // Listening.
    void Listen(bool on);
    void OnCardMoved(const GEvent_Game_CardMoved& event);
    void OnIllegalMove(const GEvent_Game_IllegalMove& event);
    void OnBlankSpace(const GEvent_Game_IllegalMove_BlankSpace& event);
    void OnTurn(const GEvent_Game_Turn& event);
    void OnDraw(const GEvent_Game_DrawCycle& event);
    void OnDrawUndone(const GEvent_Game_DrawCycle_UnDo& event);
    void OnHint(const GEvent_Game_PlayHint& event);
    void OnChangedSprites(const GEvent_Game_ChangedSprites& event);
    void OnUpdateShadows() { UpdateShadowState(false); }
    void JumpHome();
    void GoToHintAndBack(PokerCardPosition target);

    CardMove move_;
    /// Where the card will rest, and the same point at the depth at which it travels.
    Vec3 target_{0}, travelPoint_{0};
    bool moving_ = false;
    bool shadowFadesIn_ = false;
    RoutineHandle mover_, turner_, rotatingShake_, movingShake_, shadowFade_;
    std::optional<PokerCardPosition> lastShadowCardPosition_;
};

}  // namespace game
