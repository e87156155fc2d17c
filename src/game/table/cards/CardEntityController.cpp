// The card views: their pool, the deal, and their order in a pile.
#include "game/table/cards/CardEntityController.h"

#include "engine/scene/Templates.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/Listening.h"
#include "game/table/cards/CardEntity.h"

namespace game {
namespace {

// Passes before each dealt card sets off, so 28 cards take 1.4 seconds to leave.
constexpr float kDealInterval = 0.05f;
constexpr float kEmptyDealSeconds = 1;
/// Two cards lie in line while they are less than this apart sideways.
constexpr float kInLine = 0.03f;

CardList CardsOf(const auto& piles) {
    CardList cards;
    for (const PokerDeck& pile : piles) cards.insert(cards.end(), pile.Cards.begin(), pile.Cards.end());
    return cards;
}

/// Keeps a pile's views tidy in one pass, each card looked up once. The cards of a pile take off and land at
/// different times, and none may show through those on top of it (unless `keepInOrder` is false, as while
/// they are dealt). A shadow is cut short where the next card of the pile with a shadow lies in line on it.
void Tidy(const PokerDeck& pile, bool keepInOrder) {
    // The two pointers follow different chains. `beneath` turns null at a card without a view, so
    // the next card is held above nothing, while `shadowBeneath` skips cards without a shadow and
    // keeps the last one that had it.
    const CardEntity* beneath = nullptr;
    CardEntity* shadowBeneath = nullptr;
    for (const CardPtr& card : pile.Cards) {
        CardEntity* view = CardEntity::getOtherCardEntity(card);
        // Works only from the bottom card up: the view beneath has already been brought nearer in
        // this pass, so one lifted card pushes up all that follow it.
        if (keepInOrder && view && beneath) view->StayAbove(*beneath);
        beneath = view;
        if (!view) continue;
        view->myShadowRenderer->CoveredFrom.reset();
        if (!view->shadowState()) continue;
        if (shadowBeneath) {
            // Positive when the upper card lies lower on the screen. With the shadows' owners at y
            // 1.0 and 0.7 the gap is 0.3, and the lower shadow is drawn only that far down.
            const Vec3 gap = shadowBeneath->Owner().Position - view->Owner().Position;
            if (std::abs(gap.x) < kInLine && gap.y >= 0) shadowBeneath->myShadowRenderer->CoveredFrom = gap.y;
        }
        shadowBeneath = view;
    }
}

}  // namespace

void CardEntityController::Listen(bool on) {
    SetListening<GEvent_Game_Initialize2>(on, this, &CardEntityController::Initialized2_Listener);
    SetListening<GEvent_Game_CardMoved>(on, this, &CardEntityController::CardMoved_Listener);
}

Klondike_Tableau& CardEntityController::Tableau() const {
    if (!tableau_) throw std::logic_error("No game has been dealt");
    return *tableau_;
}

const PokerConfig& CardEntityController::Config() const {
    return Tableau().PokerConfig();
}

// Compares the cards' present positions, so the answer stays right after moves although
// `CardEntities` keeps the order of the deal.
CardEntity* CardEntityController::GetUICardAt(PokerCardPosition pos) const {
    const auto found =
        std::ranges::find(CardEntities, pos, [](const auto& view) { return view->myCard->Position; });
    return found == CardEntities.end() ? nullptr : found->Get();
}

CardEntity& CardEntityController::GiveMeCard() {
    for (const auto& view : Pool) {
        if (view->Owner().ActiveSelf()) continue;
        view->Owner().SetActive(true);
        return *view;
    }
    const Ref<Object> clone = Templates::Instantiate(OriginalCard_Pool, *SpawnTo_Pool);
    return *clone->Get<CardEntity>();
}

// Only deactivates the view. Being inactive is what marks it as free for `GiveMeCard`.
void CardEntityController::DestroyCard(CardEntity& view) {
    view.Owner().SetActive(false);
}

void CardEntityController::DestroyAllCards() {
    for (const auto& view : Pool) DestroyCard(*view);
}

// The tableau must be stored first, because `Config`, the stock's positions and `AddView` all read
// it.
void CardEntityController::Initialized2_Listener(const GEvent_Game_Initialize2& event) {
    tableau_ = event.tableau;
    CardEntities.clear();

    // The cards to deal wait on top of the stock, the first to leave nearest.
    std::vector<Ref<CardEntity>> toDeal;
    const Vec3 stockTop = GetPosition_MainDeck(tableau_->MainDeck.Count() - 1);
    // Counts down across all calls of `stack`. With 52 cards and 24 in the stock it starts at 28,
    // so the first card waits 28 half steps in front of the stock's top and the last one half
    // step.
    int waiting = tableau_->AllCardsDeck.Count() - tableau_->MainDeck.Count();
    const auto stack = [&](const CardList& cards) {
        for (const CardPtr& card : cards) {
            const Vec3 lift{0, 0, Config().MainDeck_z_Offset * -0.5f * float(waiting--)};
            toDeal.emplace_back(AddView(card, event, stockTop + lift));
        }
    };

    stack(CardsOf(tableau_->FinalDecks));
    if (!toDeal.empty()) toDeal.front()->SetShadowState(true, /*instant=*/true);
    stack(CardsOf(tableau_->ColumnsDeck));
    // Stock cards are put straight at their resting places and take no part in the animation.
    for (const CardPtr& card : tableau_->MainDeck.Cards)
        AddView(card, event, GetPosition_MainDeck(card->Position.Card_Index));
    stack(tableau_->OutDeck.Cards);
    RestartRoutine(deal_, DealAnimation(std::move(toDeal)));
}

CardEntity& CardEntityController::AddView(const CardPtr& card, const GEvent_Game_Initialize2& looks,
                                          Vec3 position) {
    // The lambda holds its own share of this deal's tableau, so a view goes on counting the piles
    // it was dealt from even when `tableau_` is replaced.
    const auto countCards = [tableau = tableau_](PokerPosition_Deck_Enum kind, int index) {
        return tableau->GetAmountOfCardOnDeck(kind, index);
    };
    CardEntity& view = GiveMeCard();
    view.Initialize(card, {.backSprite = looks.Back,
                           .deckStore = looks.NewPokerDeck,
                           .moveSpeed = Config().Card_Move_Speed,
                           .moveRadius = Config().Card_Min_Radius,
                           .turnSpeed = Config().Card_Turn_Speed,
                           .dragSpeedMultiplier = Config().Drag_Speed_Multiplier,
                           .mode = tableau_->DrawMode,
                           .getMaxDeckFunc = countCards});
    view.MoveToInstant(position);
    CardEntities.emplace_back(view);
    return view;
}

// The views are taken by value because the coroutine outlives the call that starts it and must
// keep the list in its own frame.
Routine CardEntityController::DealAnimation(std::vector<Ref<CardEntity>> views) {
    GameController::SetRunningAnimation(true);
    for (std::size_t index = 0; index < views.size(); ++index) {
        if (index % 2 == 1) SoundSystem::Play("startAnimCards");
        co_await Seconds(kDealInterval);
        views[index]->ReturnHome();
        views[index]->RevealOrTurn();
        views[index]->UpdateShadowState(false);
    }
    // Gives the last card time to travel before input opens; a speed of 10 waits 0.1 seconds. An
    // empty deal has no last view to ask, hence the fixed time.
    co_await Seconds(views.empty() ? kEmptyDealSeconds : 1 / views.back()->parameters.moveSpeed);
    GameController::SetRunningAnimation(false);
    FireInitializePlayerInterface();
}

void CardEntityController::FireInitializePlayerInterface() {
    GEvent_Game_CardEntities_UpdateShadows().FireEvent();
    Fire<GEvent_Game_Initialize_PlayerInterface>("Initialize PlayerInterface", /*userEvent=*/false);
}

// Turns the card that a move has uncovered: if index 5 leaves a column, index 4 is turned. Index 0
// leaves nothing beneath it. `tableau_` is tested first because `Config` throws before a deal.
void CardEntityController::CardMoved_Listener(const GEvent_Game_CardMoved& event) {
    if (tableau_ && Config().AutoTurn && event.oldPosition.InColumn() && event.oldPosition.Card_Index >= 1)
        tableau_->TurnACard(event.oldPosition.Above(-1), /*automatic=*/true, /*Force=*/false);
}

void CardEntityController::OnAnimate() {
    if (!tableau_) return;
    // Waiting cards are stacked with the first to leave nearest, which can be the reverse of their
    // order in a pile. Enforcing the pile's order during the deal would undo that.
    const bool keepInOrder = !deal_.Running();
    for (const PokerDeck& pile : tableau_->ColumnsDeck) Tidy(pile, keepInOrder);
    for (const PokerDeck& pile : tableau_->FinalDecks) Tidy(pile, keepInOrder);
    Tidy(tableau_->OutDeck, keepInOrder);
    // Cards returning to the stock reverse their depth while their faces still show, so the
    // stock's order is never enforced here; only its shadows are trimmed.
    Tidy(tableau_->MainDeck, /*keepInOrder=*/false);
}

}  // namespace game
