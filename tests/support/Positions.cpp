/*
 * Turns written positions into tableaus and tableaus back into text, and checks that a tableau
 * agrees with itself. Text is parsed card by card into the full deck, each card carrying its
 * position, and a trip through JSON then yields the finished tableau. The writing and the checking
 * walk the piles in one shared order: stock, waste, columns, foundations.
 */
#include "support/Positions.h"

#include <sstream>

#include "game/Klondike/Klondike.h"

namespace game {
namespace {

// A rank's index here is its number: A is 1, T is 10, K is 13. The "?" only fills index 0.
constexpr std::string_view kRankLetters = "?A23456789TJQK";
// Must keep the order of kSuits, which is indexed by the place found here.
constexpr std::string_view kSuitLetters = "CDHS";

PokerCard Parse(const std::string& name) {
    // The case of the suit letter alone decides the side, since digits have none: "7D" lies face
    // up, "7d" face down.
    return {static_cast<int>(kRankLetters.find(std::toupper(name[0]))),
            kSuits[kSuitLetters.find(std::toupper(name[1]))], std::isupper(name[1]) != 0};
}

void Lay(PokerDeck& all, const std::string& piles, PokerCardPosition place) {
    std::istringstream words(piles);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The next pile starts again at height 0, so two bars in a row leave an empty pile
            // between them.
            place = {place.PokerPosition_Deck, place.Deck_Index + 1, 0};
            continue;
        }
        all.Cards.push_back(std::make_shared<PokerCard>(Parse(word)));
        // The card takes the current place, and `place` moves one up for the next card of the
        // pile.
        all.Cards.back()->Position = std::exchange(place, place.Above(1));
    }
}

std::vector<const PokerDeck*> PilesOf(const Klondike_Tableau& tableau) {
    std::vector<const PokerDeck*> piles{&tableau.MainDeck, &tableau.OutDeck};
    for (const PokerDeck& pile : tableau.ColumnsDeck) piles.push_back(&pile);
    for (const PokerDeck& pile : tableau.FinalDecks) piles.push_back(&pile);
    return piles;
}

}  // namespace

Klondike_Tableau Position(const Layout& layout) {
    // Only the draw mode and the full deck are filled in here. The piles are left to the reading
    // back from JSON.
    Klondike_Tableau cardsOnly;
    cardsOnly.DrawMode = layout.Draw;
    Lay(cardsOnly.AllCardsDeck, layout.Stock, PokerCardPosition::Stock(0));
    Lay(cardsOnly.AllCardsDeck, layout.Waste, PokerCardPosition::Waste(0));
    Lay(cardsOnly.AllCardsDeck, layout.Columns, PokerCardPosition::Column(0, 0));
    Lay(cardsOnly.AllCardsDeck, layout.Foundations, PokerCardPosition::Foundation(0, 0));
    return FromJson<Klondike_Tableau>(ToJson(cardsOnly));
}

Klondike_Tableau Deal(const std::string& name, DrawModeEnum draw) {
    return {PokerDeck::DefaultPokerKlondikeDeck(), draw, nullptr, *Klondike::GetShuffle(name)};
}

std::string Written(const CardList& cards) {
    std::string text;
    for (const CardPtr& card : cards) {
        if (!text.empty()) text += ' ';
        // Both letters of a hidden card are lowered, so a shown Ten of hearts gives "TH" and a
        // hidden one "th".
        for (const char letter : {kRankLetters[card->Number_int()], NameOf(card->Suit)[0]})
            text += card->Shown ? letter : static_cast<char>(std::tolower(letter));
    }
    return text;
}

std::string Written(const Klondike_Tableau& tableau) {
    std::string text;
    for (const PokerDeck* pile : PilesOf(tableau)) text += Written(pile->Cards) + " | ";
    return text;
}

CardPtr CardOf(const Klondike_Tableau& tableau, const std::string& name) {
    const PokerCard card = Parse(name);
    return tableau.LookForCard(card.Number, card.Suit);
}

testing::AssertionResult IsConsistent(const Klondike_Tableau& tableau) {
    for (const CardPtr& card : tableau.AllCardsDeck.Cards) {
        if (tableau.GetCardAt(card->Position) != card)
            return testing::AssertionFailure()
                   << card->ToString() << " is not at " << card->Position.ToString();
    }
    // The loop above finds misplaced cards but not surplus ones, such as a card left behind in a
    // second pile. Comparing the totals catches those.
    int inPiles = 0;
    for (const PokerDeck* pile : PilesOf(tableau)) inPiles += pile->Count();
    return testing::AssertionResult(inPiles == tableau.AllCardsDeck.Count())
           << inPiles << " cards in the piles";
}

Attendant::Attendant(Klondike_Tableau& tableau) {
    const auto record = [&tableau](const auto& event) {
        // Moves that are not marked as the user's leave no undo record.
        if (event.UserEvent) tableau.Queue.emplace_back(event);
    };
    GEvent_Game_CardMoved::RegisterListener(this, record);
    GEvent_Game_DrawCycle::RegisterListener(this, record);
    GEvent_Game_Turn::RegisterListener(this, record);
    GEvent_Game_CardMoved::RegisterListener(this, [&tableau](const GEvent_Game_CardMoved& event) {
        // The place below the one just left: a card that moves away from height 3 exposes the card
        // at height 2.
        if (event.oldPosition.InColumn()) tableau.TurnACard(event.oldPosition.Above(-1), true, false);
    });
}

}  // namespace game
