// Construction, looking at the table, and the rule of a legal move.
#include "game/Klondike/Klondike_Tableau.h"

#include <algorithm>
#include <utility>

#include "game/Klondike/ColumnUnTurnedParity.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/deals/ShuffleAlgorithm.h"

namespace game {
namespace {

// An absent filter takes the card's own value and so compares equal: with neither given, every
// card matches.
bool Matches(const PokerCard& card, std::optional<PokerCard_Number_Enum> number,
             std::optional<PokerCard_Suit_Enum> suit) {
    return card.Number == number.value_or(card.Number) && card.Suit == suit.value_or(card.Suit);
}

// Copies the two ends of the face-up part. With two hidden cards and then 9, 8, 7, `FirstCard` is
// the 9, `LastCard` the 7 and the type `Both`; a lone face-up card on top gives `OnlyFirst`. A
// column with none returns the run as constructed.
ColumnUnTurnedParity EndsOfRun(const PokerDeck& column) {
    ColumnUnTurnedParity run;
    const auto first = std::ranges::find_if(column.Cards, &Card::Shown);
    if (first == column.Cards.end()) return run;
    const bool twoEnds = first->get() != column.Top() && column.Top()->Shown;
    run.Type = twoEnds ? ColumnUnTurnedType::Both : ColumnUnTurnedType::OnlyFirst;
    run.FirstCard = **first;
    if (twoEnds) run.LastCard = *column.Top();
    return run;
}

}  // namespace

Klondike_Tableau::Klondike_Tableau(const PokerDeck& tdeck, DrawModeEnum draw,
                                   std::shared_ptr<const game::PokerConfig> config,
                                   const ShuffleAlgorithm& shuffle)
    : DrawMode(draw), config_(std::move(config)) {
    shuffle.Shuffle(tdeck, *this);
}

Klondike_Tableau::Klondike_Tableau(const Klondike_Tableau& o, bool copyQueue)
    : MainDeck(o.MainDeck.HardCopy()),
      OutDeck(o.OutDeck.HardCopy()),
      DrawMode(o.DrawMode),
      config_(o.config_) {
    std::ranges::transform(o.ColumnsDeck, ColumnsDeck.begin(), &PokerDeck::HardCopy);
    std::ranges::transform(o.FinalDecks, FinalDecks.begin(), &PokerDeckFinal::HardCopy);
    // The list of all cards is rebuilt from the copied piles so that it shares its cards with
    // them; copying `o.AllCardsDeck` would tie it to the other table. Its order becomes that of
    // the piles, so a search with several matches may answer differently here than in the
    // original.
    ForEachPile([this](PokerDeck& pile, PokerCardPosition bottom) {
        AllCardsDeck.Cards.insert(AllCardsDeck.Cards.end(), pile.Cards.begin(), pile.Cards.end());
        FixPositionsInDeck(bottom);
    });
    if (copyQueue) Queue = o.Queue;
}

const PokerConfig& Klondike_Tableau::PokerConfig() const {
    // Filled in on the first read, so a null from the constructor or `SetPokerConfig` means the
    // default. Don't keep the returned reference across `SetPokerConfig`, which may release the
    // record.
    if (!config_) config_ = Klondike::DefaultPokerConfig();
    return *config_;
}

void Klondike_Tableau::SetPokerConfig(std::shared_ptr<const game::PokerConfig> config) {
    config_ = std::move(config);
}

const PokerDeck* Klondike_Tableau::PileAt(PokerCardPosition pos) const {
    // A negative index becomes a huge unsigned one and fails the same test as one that is too
    // high. The stock and the waste ignore the index, so the -1 of a recycling draw still finds
    // its pile.
    const auto pick = [index = static_cast<std::size_t>(pos.Deck_Index)](const auto& piles) {
        return index < piles.size() ? &piles[index] : nullptr;
    };
    switch (pos.PokerPosition_Deck) {
        case PokerPosition_Deck_Enum::MainDeck: return &MainDeck;
        case PokerPosition_Deck_Enum::OutDeck: return &OutDeck;
        case PokerPosition_Deck_Enum::Columns: return pick(ColumnsDeck);
        case PokerPosition_Deck_Enum::FinalDecks: return pick(FinalDecks);
    }
    return nullptr;
}

PokerDeck* Klondike_Tableau::PileAt(PokerCardPosition pos) {
    return const_cast<PokerDeck*>(std::as_const(*this).PileAt(pos));
}

// Visits the piles in a fixed order, each with the position of its bottom slot. That order decides
// how a copied tableau lists its cards.
void Klondike_Tableau::ForEachPile(const std::function<void(PokerDeck&, PokerCardPosition)>& visit) {
    visit(MainDeck, PokerCardPosition::Stock(0));
    visit(OutDeck, PokerCardPosition::Waste(0));
    for (int index = 0; index < kColumnCount; ++index)
        visit(ColumnsDeck[index], PokerCardPosition::Column(index, 0));
    for (int index = 0; index < kFoundationCount; ++index)
        visit(FinalDecks[index], PokerCardPosition::Foundation(index, 0));
}

void Klondike_Tableau::FixPositionsInDeck(PokerCardPosition pile, bool checkTurn) {
    // An unknown pile counts -1, so neither loop runs and the null `deck` is not touched.
    const int count = GetAmountOfCardOnDeck(pile);
    const PokerDeck* deck = PileAt(pile);
    for (pile.Card_Index = 0; pile.Card_Index < count; ++pile.Card_Index)
        deck->Cards[pile.Card_Index]->Position = pile;
    if (!checkTurn) return;
    // A second loop, so that the whole pile is renumbered before the first call of `SetFace`.
    for (pile.Card_Index = 0; pile.Card_Index < count; ++pile.Card_Index) {
        // These are the faces of a fresh deal: in a column of four, 0 to 2 are hidden and 3 is
        // shown. On a column in play this would turn its run face down again, except for the top
        // card.
        const bool hidden = pile.InStock() || (pile.InColumn() && pile.Card_Index < count - 1);
        SetFace(pile, !hidden, /*AutoEvent=*/true);
    }
}

void Klondike_Tableau::FixPositionInMultiDeck(PokerPosition_Deck_Enum DeckPos, bool checkTurn) {
    ForEachPile([&](PokerDeck&, PokerCardPosition bottom) {
        if (bottom.PokerPosition_Deck == DeckPos) FixPositionsInDeck(bottom, checkTurn);
    });
}

CardPtr Klondike_Tableau::GetCardAt(PokerCardPosition pos) const {
    const PokerDeck* pile = PileAt(pos);
    if (!pile || pos.Card_Index < 0 || pos.Card_Index >= pile->Count()) return nullptr;
    return pile->Cards[pos.Card_Index];
}

CardList Klondike_Tableau::GiveMeCardsOverThisCard(const CardPtr& card) const {
    if (!card || !GetCardAt(card->Position)) return {};
    if (!card->Position.InColumn() && !card->Position.InWaste()) return {};
    const CardList& pile = PileAt(card->Position)->Cards;
    // From index 4 in a pile of seven this takes 5 and 6; the top card gives an empty list. The
    // card's `Position` must be up to date.
    return {pile.begin() + card->Position.Card_Index + 1, pile.end()};
}

// Tries the first free slot of each pile, foundations before columns. An ace gets every empty
// foundation, unlike in the hints. The card's own place comes last and isn't checked.
std::vector<PokerCardPosition> Klondike_Tableau::GiveMeValidPositions(const CardPtr& card, bool AddItself,
                                                                      bool onlyFinalDeck) const {
    if (!card) return {};
    std::vector<PokerCardPosition> targets;
    const auto offer = [&](PokerCardPosition target) {
        if (checkLegalMove(card, target)) targets.push_back(target);
    };
    for (int index = 0; index < kFoundationCount; ++index)
        offer(PokerCardPosition::Foundation(index, FinalDecks[index].Count()));
    for (int index = 0; index < kColumnCount && !onlyFinalDeck; ++index)
        offer(PokerCardPosition::Column(index, ColumnsDeck[index].Count()));
    if (AddItself) targets.push_back(card->Position);
    return targets;
}

std::vector<PokerCardPosition> Klondike_Tableau::GiveMeValidPositions(PokerCardPosition pos, bool AddItself,
                                                                      bool onlyFinalDeck) const {
    return GiveMeValidPositions(GetCardAt(pos), AddItself, onlyFinalDeck);
}

// Slot 0 stands for an empty waste as well as for a single card; `OutDeck.Empty()` tells them
// apart.
PokerCardPosition Klondike_Tableau::GetLastOutDeckPosition() const {
    return OutDeck.Empty() ? PokerCardPosition::Waste(0) : OutDeck.Top()->Position;
}

int Klondike_Tableau::GetAmountOfCardOnDeck(PokerPosition_Deck_Enum deckType, int deckIndex) const {
    return GetAmountOfCardOnDeck({deckType, deckIndex, 0});
}

int Klondike_Tableau::GetAmountOfCardOnDeck(PokerCardPosition pos) const {
    const PokerDeck* pile = PileAt(pos);
    return pile ? pile->Count() : -1;
}

std::vector<bool> Klondike_Tableau::GetArrayOfShownBoolsFromColumn(int columnIndex) const {
    std::vector<bool> shown;
    // `at` throws for a column out of range, where `PileAt` would give null.
    for (const CardPtr& card : ColumnsDeck.at(columnIndex).Cards) shown.push_back(card->Shown);
    return shown;
}

// Each entry has the index of its column and is empty for one without face-up cards. The cards are
// shared with the table, not copied.
std::array<CardList, kColumnCount> Klondike_Tableau::GetUnturnedColumns() const {
    std::array<CardList, kColumnCount> faceUp;
    for (int index = 0; index < kColumnCount; ++index)
        std::ranges::copy_if(ColumnsDeck[index].Cards, std::back_inserter(faceUp[index]), &Card::Shown);
    return faceUp;
}

std::array<ColumnUnTurnedParity, kColumnCount> Klondike_Tableau::GetUnturnParities() const {
    std::array<ColumnUnTurnedParity, kColumnCount> runs;
    std::ranges::transform(ColumnsDeck, runs.begin(), EndsOfRun);
    return runs;
}

CardPtr Klondike_Tableau::LookForCard(std::optional<PokerCard_Number_Enum> number,
                                      std::optional<PokerCard_Suit_Enum> suit) const {
    for (const CardPtr& card : AllCardsDeck.Cards) {
        if (Matches(*card, number, suit)) return card;
    }
    return nullptr;
}

CardPtr Klondike_Tableau::LookForNotInFinalCard(std::optional<PokerCard_Number_Enum> number,
                                                std::optional<PokerCard_Suit_Enum> suit) const {
    for (const CardPtr& card : AllCardsDeck.Cards) {
        // The card's `Position` decides, so the answer is right only once the piles have been
        // renumbered.
        if (!card->Position.InFoundation() && Matches(*card, number, suit)) return card;
    }
    return nullptr;
}

int Klondike_Tableau::GiveUnusedFinalSpot() const {
    const auto empty = std::ranges::find_if(FinalDecks, &PokerDeck::Empty);
    return empty == FinalDecks.end() ? -1 : static_cast<int>(empty - FinalDecks.begin());
}

bool Klondike_Tableau::AcesInFinal() const {
    return std::ranges::count_if(AllCardsDeck.Cards, [](const CardPtr& card) {
               return card->Number == PokerCard_Number_Enum::Ace && card->Position.InFoundation();
           }) >= kFoundationCount;
}

bool Klondike_Tableau::checkLegalMove(const CardPtr& cardToMove, PokerCardPosition newPos) const {
    return cardToMove && checkLegalMove(cardToMove->Number, cardToMove->Suit, cardToMove->Position, newPos);
}

bool Klondike_Tableau::checkLegalMove(PokerCard_Number_Enum number, PokerCard_Suit_Enum suit,
                                      PokerCardPosition origin, PokerCardPosition newPos) const {
    const PokerDeck* target = PileAt(newPos);
    // Only the first free slot will do: a pile of three takes index 3, not 2 or 4. An empty pile
    // passes null as the card below.
    return target && newPos.Card_Index == target->Count() &&
           FitsOn({number, suit}, origin, newPos, target->Top());
}

// Lets a caller suppose what the target ends with: no `isLastCard` asks the real table, true uses
// the card given, false supposes an empty pile.
bool Klondike_Tableau::checkLegalMove(PokerCard_Number_Enum number, PokerCard_Suit_Enum suit,
                                      PokerCardPosition origin, PokerCardPosition newPos,
                                      std::optional<bool> isLastCard, PokerCard_Number_Enum lastCard_number,
                                      PokerCard_Suit_Enum lastCard_suit) const {
    if (!isLastCard) return checkLegalMove(number, suit, origin, newPos);
    const PokerDeck* target = PileAt(newPos);
    const PokerCard below(lastCard_number, lastCard_suit);
    // The test is `>=` because the supposed pile may be higher than the real one: with three cards
    // lying there, slot 5 is accepted too.
    return target && newPos.Card_Index >= target->Count() &&
           FitsOn({number, suit}, origin, newPos, *isLastCard ? &below : nullptr);
}

bool Klondike_Tableau::FitsOn(const PokerCard& card, PokerCardPosition origin, PokerCardPosition newPos,
                              const PokerCard* below) const {
    if (newPos.InColumn()) return card.FitsInColumnOn(below);
    if (!newPos.InFoundation()) return false;
    // A foundation takes single cards, so one from a column of six must lie at index 5. Column
    // targets skip this test, since a card may bring along those above it.
    const bool covered =
        (origin.InWaste() || origin.InColumn()) && origin.Card_Index != GetAmountOfCardOnDeck(origin) - 1;
    return !covered && card.FitsInFoundationOn(below);
}

}  // namespace game
