/*
 * Plays a table through taps and drags, and holds the test back until the views agree with the
 * cards. Places are turned into screen points through the card controller and the main camera, and
 * the driver then acts on those points. Each action ends by stepping frames until the views match,
 * so the next one never aims at a card in flight.
 */
#include "support/TablePlayer.h"

#include "engine/render/Camera.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "support/Journeys.h"

namespace test {

using namespace game;

void TablePlayer::StartAt(const Layout& layout) {
    // The draw mode is the profile's until the deal, and the waste's place follows it.
    const Tracked owner;
    // Has to be registered before the game starts, because the deal it replaces happens on the way
    // to the table. The owner is local, so the listener is meant for this one start.
    GEvent_Game_Initialize1::RegisterListener(&owner, [&](const GEvent_Game_Initialize1& event) {
        *event.tableau = Position(layout);
        GEvent_Game_Initialize_OrientationMovers movers;
        movers.DrawMode = layout.Draw;
        movers.FireEvent();
    });
    StartAtTable(game_);
    Settle();
}

Klondike_Tableau& TablePlayer::Tableau() const {
    return CardEntityController::i()->Tableau();
}

CardEntity& TablePlayer::View(const std::string& card) const {
    return *Ref(CardEntity::getOtherCardEntity(CardOf(Tableau(), card)));
}

Vec2 TablePlayer::PointOf(PokerCardPosition place) const {
    // An offset in world units, to the left of and above the card's centre, as the centre may be
    // covered by the next card of a fan.
    constexpr Vec2 kIndexCorner{-0.3f, 0.55f};
    const Vec2 center = CardEntityController::i()->GetPosition_Card(place).value();
    return Camera::Main()->WorldToScreen(center + kIndexCorner);
}

Vec2 TablePlayer::PointOf(const std::string& card) const {
    return PointOf(CardOf(Tableau(), card)->Position);
}

void TablePlayer::Click(PokerCardPosition place) {
    game_.Tap(PointOf(place));
    Settle();
}

void TablePlayer::Drag(PokerCardPosition from, PokerCardPosition to) {
    game_.Drag(PointOf(from), PointOf(to), 0.1f);
    Settle();
}

void TablePlayer::Draw() {
    // Must be read before the click, which changes the stock. An empty stock means that the click
    // turns the waste over, and that gets half a second more.
    const bool recycles = Tableau().MainDeck.Empty();
    Click(PokerCardPosition::Stock(0));
    if (recycles) game_.Wait(0.5f);
}

void TablePlayer::Play(const Hint& hint) {
    switch (hint.Type) {
        case HintType::NullType: throw app::DriverError("there is no move to play");
        case HintType::Draw: return Draw();
        case HintType::TurnOnColumn: return Click(hint.From);
        default: return Drag(hint.From, hint.To);
    }
}

// Steps no frame if all is at rest already, and gives up after 120. The second check supplies the
// message that names the first card at fault.
void TablePlayer::Settle() {
    for (int frame = 0; frame < 120 && !ViewsMatchCards(); ++frame) game_.Step();
    if (const auto match = ViewsMatchCards(); !match) throw app::DriverError(match.message());
}

testing::AssertionResult TablePlayer::ViewsMatchCards() const {
    const CardEntityController& views = *CardEntityController::i();
    for (const CardPtr& card : Tableau().AllCardsDeck.Cards) {
        const CardEntity* view = CardEntity::getOtherCardEntity(card);
        const auto failure = [&] {
            return testing::AssertionFailure() << card->ToString() << " at " << card->Position.ToString();
        };
        if (!view) return failure() << " has no view";
        if (glm::distance(view->Owner().Position, views.GetPosition_Card(card->Position).value()) > 1e-4f)
            return failure() << " is shown elsewhere";
        // A horizontal scale other than 1 counts as unfinished even when the right sprite is
        // showing.
        if (view->isSpriteRevealed() != card->Shown || view->Owner().Scale.x != 1)
            return failure() << " does not show its side";
        // At rest, a shown card has sorting order 1 and a hidden one 0.
        if (view->sortingOrder() != int(card->Shown)) return failure() << " is drawn out of order";
    }
    return testing::AssertionSuccess();
}

}  // namespace test
