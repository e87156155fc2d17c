#pragma once

#include "app/Driver.h"
#include "support/Positions.h"

namespace game {
class CardEntity;
}

namespace test {

/// Six hidden cards under King to Ace, and a full fan of draw three.
inline const game::Layout kLongestColumn{.Stock = "3c 4c 5c 6c 7c 8c 9c tc jc",
                                         .Waste = "5D 6D TD JD QD",
                                         .Columns =
                                             "KH QC JH | 2d KC | | 3d 4d 9H 8S | 7d 8d 9d 5H | qs kd 3H | "
                                             "4s 6s ts 7h 2s ah KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS",
                                         .Foundations = "AC 2C | AD",
                                         .Draw = game::DrawModeEnum::Three};

/// Plays the cards of a dealt table by pointer alone. Cards are named as in Positions.h.
class TablePlayer {
public:
    explicit TablePlayer(app::Driver& game) : game_(game) {}

    /// Starts the game and goes to a table on which `layout` is dealt.
    void StartAt(const game::Layout& layout);

    game::Klondike_Tableau& Tableau() const;
    game::CardEntity& View(const std::string& card) const;
    /// In screen pixels: a point of the card at `place` that those on top of it leave free.
    engine::Vec2 PointOf(game::PokerCardPosition place) const;
    engine::Vec2 PointOf(const std::string& card) const;

    // These wait until the cards have come to rest.
    void Click(game::PokerCardPosition place);
    void Drag(game::PokerCardPosition from, game::PokerCardPosition to);
    void Draw();
    void Play(const game::Hint& hint);
    void Settle();

    /// Whether every view rests where its card lies, with the right side up.
    testing::AssertionResult ViewsMatchCards() const;

private:
    app::Driver& game_;
};

}  // namespace test
