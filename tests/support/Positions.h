#pragma once

#include <gmock/gmock.h>

#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"

// Positions are written as text. A card is its rank (A 2-9 T J Q K) and its suit (C D H S), in lower case
// when it lies face down. A pile lists its cards from the bottom, and "|" separates piles.
namespace game {

struct Layout {
    std::string Stock, Waste, Columns, Foundations;
    DrawModeEnum Draw = DrawModeEnum::One;
};

Klondike_Tableau Position(const Layout& layout);
/// A new game of a shipped deal.
Klondike_Tableau Deal(const std::string& name, DrawModeEnum draw = DrawModeEnum::One);

std::string Written(const CardList& cards);
/// Every pile of the table.
std::string Written(const Klondike_Tableau& tableau);
CardPtr CardOf(const Klondike_Tableau& tableau, const std::string& name);
/// Whether the piles hold exactly the cards of the deal, each where its position says.
testing::AssertionResult IsConsistent(const Klondike_Tableau& tableau);

/// Keeps the events of one class while it lives.
template <class Event>
struct Heard : Tracked, std::vector<Event> {
    Heard() {
        Event::RegisterListener(this, [this](const Event& event) { this->push_back(event); });
    }
};

/// Does what the table does for a tableau: keeps its undo records and turns the cards that moves expose.
class Attendant : public Tracked {
public:
    explicit Attendant(Klondike_Tableau& tableau);
};

}  // namespace game
