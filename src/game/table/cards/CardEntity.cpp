// A card view's set-up, its sides and its shadow.
#include "game/table/cards/CardEntity.h"

#include <unordered_map>

#include "game/foundation/core/Trace.h"
#include "game/table/input/CardPlayerInterface.h"

namespace game {
namespace {

// Each step of the fade covers a fraction of what is left and so never quite arrives. Within this
// distance the fade ends and the exact value is set.
constexpr float kShadowFadeEnd = 0.05f;

// Finds a view by its card's address without owning the card. A view must remove its entry when it
// is destroyed.
std::unordered_map<const PokerCard*, Ref<CardEntity>> parityDictionary;

}  // namespace

CardEntity* CardEntity::getOtherCardEntity(const CardPtr& card) {
    const auto found = parityDictionary.find(card.get());
    return found == parityDictionary.end() ? nullptr : found->second.Get();
}

void CardEntity::Initialize(CardPtr card, CardEntityParameters cardParameters) {
    if (!mySpriteRenderer) mySpriteRenderer = Owner().Get<SpriteRenderer>();
    if (!myCardPlayerInterface) myCardPlayerInterface = Owner().Get<CardPlayerInterface>();
    if (!myShadowRenderer) myShadowRenderer = Owner().GetInChildren<CardShadow>(/*includeInactive=*/true);

    parameters = std::move(cardParameters);
    myCard = std::move(card);
    // The sprites must be taken before a side is shown, because `ShowSide` copies the current face
    // or back into the renderer.
    TakeSprites();
    ShowSide(false);

    target_ = travelPoint_ = Owner().Position;
    RestartRoutine(mover_, Mover());
    // The first view of a card keeps the entry. A further view of the same card stays
    // unregistered, which is why `OnDestroy` checks whose entry it is before erasing.
    if (!getOtherCardEntity(myCard)) parityDictionary[myCard.get()] = this;
    SetShadowState(false, /*instant=*/true);
}

void CardEntity::OnDisable() {
    Listen(false);
    StopAllRoutines();
}

void CardEntity::OnDestroy() {
    if (getOtherCardEntity(myCard) == this) parityDictionary.erase(myCard.get());
}

void CardEntity::TakeSprites() {
    const PokerDeckStore* faces = parameters.deckStore.get();
    const PokerCardStore* face = faces ? faces->GetCard(myCard->Suit, myCard->Number) : nullptr;
    // A missing face is logged but not fatal: the card goes on with an empty sprite.
    if (!face) {
        Trace::LogError(std::string("No sprite on Card: ") + NameOf(myCard->Suit) + " " +
                        NameOf(myCard->Number));
    }
    mySprite = face ? face->Sprite : Sprite();
    myShadowRenderer->Picture = faces ? faces->Shadow : Sprite();
}

void CardEntity::OnChangedSprites(const GEvent_Game_ChangedSprites& event) {
    // This has to be read first. The side is known only by comparing the shown picture with
    // `mySprite`, which `TakeSprites` replaces.
    const bool revealed = isSpriteRevealed();
    parameters.backSprite = event.NewReverso;
    parameters.deckStore = event.NewAnversos;
    TakeSprites();
    ShowSide(revealed);
    UpdateShadowState(false);
}

int CardEntity::getMaxDeck() const {
    return parameters.GetMaxDeck(myCard->Position.PokerPosition_Deck, myCard->Position.Deck_Index);
}

bool CardEntity::InDrawThreeWaste() const {
    return parameters.mode == DrawModeEnum::Three && myCard->Position.InWaste();
}

void CardEntity::SetSortingOrder(int order) {
    mySpriteRenderer->SortingOrder = order;
    for (const auto& renderer : ExtraSortingOrderRenderers) renderer->SortingOrder = order;
}

void CardEntity::DrawWith(Object* lead) {
    mySpriteRenderer->DrawnWith = lead;
    for (const auto& renderer : ExtraSortingOrderRenderers) renderer->DrawnWith = lead;
}

void CardEntity::PlayShine(float time) {
    abortEmiting = false;
    if (!IsShining()) StartRoutine(Shining(time));
}

bool CardEntity::shadowState() const {
    return myShadowRenderer->Tint.a > 0 && myShadowRenderer->Owner().ActiveSelf();
}

void CardEntity::SetShadowState(bool value, bool instant) {
    nextShadowChangeIsInstant = instant;
    SetShadowState(value);
}

void CardEntity::SetShadowState(bool value) {
    // A shadow that is fading out still reads as on, so a fade is judged by where it is heading.
    if (value == (shadowFade_.Running() ? shadowFadesIn_ : shadowState())) return;
    // The old fade is stopped first, or two routines would write the same alpha.
    shadowFade_.Stop();
    shadowFadesIn_ = value;
    if (std::exchange(nextShadowChangeIsInstant, false)) {
        myShadowRenderer->Owner().SetActive(value);
        myShadowRenderer->Tint.a = value ? 1 : 0;
    } else {
        shadowFade_ = StartRoutine(FadeShadow(value ? 1 : 0));
    }
}

Routine CardEntity::FadeShadow(float to) {
    myShadowRenderer->Owner().SetActive(true);
    // The fade starts from the opposite end, so fading in begins at 0. With a step of 0.2 the gap
    // shrinks from 1 to 0.8 and 0.64, and drops below the limit after fourteen frames.
    for (float alpha = 1 - to; std::abs(alpha - to) > kShadowFadeEnd;) {
        myShadowRenderer->Tint.a = alpha;
        co_await NextFrame();
        alpha = Lerp(alpha, to, Time::Delta() * parameters.moveSpeed * move_.speedMultiplier * 2);
    }
    myShadowRenderer->Tint.a = to;
    // The object is switched off only now, since it has to stay active to be seen fading out.
    myShadowRenderer->Owner().SetActive(to > 0);
}

void CardEntity::UpdateShadowState(bool instant) {
    switch (parameters.deckStore ? parameters.deckStore->ShadowMode : CardShadowModeEnum::None) {
        case CardShadowModeEnum::None: return SetShadowState(false);
        case CardShadowModeEnum::FullShadows: return SetShadowState(true);
        case CardShadowModeEnum::Smart: return UpdateSmartShadow(instant);
    }
}

void CardEntity::UpdateSmartShadow(bool instant) {
    const PokerCardPosition now = myCard->Position;
    // The place is stored before any return, so the next call compares with this one. On the first
    // call there is no earlier place and nothing is skipped.
    const auto before = std::exchange(lastShadowCardPosition_, now);
    // Only in a column does an unmoved card keep its shadow unexamined. In the other piles, cards
    // laid on top can change the answer.
    if (now.InColumn() && before == now) return;

    // Index 0 is the bottom of the pile: in a pile of 24, the card at index 21 has 2 on top.
    const int cardsOnTop = getMaxDeck() - 1 - now.Card_Index;
    bool wanted = true;
    if (now.InStock()) wanted = now.Card_Index == 0;
    // The draw mode's numeric value is used as a count: with a value of 3, the cards with 0, 1 or
    // 2 on top keep a shadow, as does the bottom one.
    if (now.InWaste()) wanted = now.Card_Index == 0 || cardsOnTop < static_cast<int>(parameters.mode);
    if (now.InFoundation()) wanted = cardsOnTop == 0;

    const bool cycled =
        before && ((now.InStock() && before->InWaste()) || (now.InWaste() && before->InStock()));
    // A card passing between stock and waste switches its shadow without a fade, but the flag is
    // raised only if the shadow would change, so it is not left over for a later one.
    if (instant || (cycled && wanted != shadowState())) nextShadowChangeIsInstant = true;
    SetShadowState(wanted);
}

}  // namespace game
