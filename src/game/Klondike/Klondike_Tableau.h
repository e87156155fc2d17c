#pragma once

#include <array>

#include "game/Klondike/Hint.h"
#include "game/Klondike/PokerDeck.h"
#include "game/Klondike/QueueAction.h"

namespace engine {
class Sprite;
}

namespace game {

class ShuffleAlgorithm;
struct ColumnUnTurnedParity;
struct PokerConfig;
struct PokerDeckStore;

/// One dealt game and its rules: the only place where cards change pile. It announces what happens through
/// the events of KlondikeEvents.h. Recording undo records and turning the card that a move exposes are left
/// to the listeners of those.
class Klondike_Tableau : public Tableau {
public:
    /// The stock; its top card is drawn next.
    PokerDeck MainDeck;
    /// The waste.
    PokerDeck OutDeck;
    std::array<PokerDeck, kColumnCount> ColumnsDeck;
    std::array<PokerDeckFinal, kFoundationCount> FinalDecks;
    DrawModeEnum DrawMode = DrawModeEnum::One;
    /// The undo records, oldest first.
    std::vector<QueueAction> Queue;
    int MoveIndex = 0;
    /// Moves made before the undo records began.
    int MovesNotRegistered = 0;
    /// Fires no event and runs no end check: for the copies that searches play on.
    bool NoEvents = false;

    /// An empty table, to read a stored game into.
    Klondike_Tableau() = default;
    /// A new deal from copies of the cards of `tdeck`. A null `config` stands for the shipped one.
    Klondike_Tableau(const PokerDeck& tdeck, DrawModeEnum draw,
                     std::shared_ptr<const game::PokerConfig> config, const ShuffleAlgorithm& shuffle);
    /// The same position with cards of its own; its counters start at 0.
    Klondike_Tableau(const Klondike_Tableau& o, bool copyQueue);
    Klondike_Tableau(Klondike_Tableau&&) = default;
    Klondike_Tableau& operator=(Klondike_Tableau&&) = default;

    const game::PokerConfig& PokerConfig() const;
    void SetPokerConfig(std::shared_ptr<const game::PokerConfig> config);
    /// The number shown to the player.
    int TotalMoves() const { return MoveIndex + MovesNotRegistered; }

    // Looking. A card that is not there is null.

    CardPtr GetCardAt(PokerCardPosition pos) const;
    /// Bottom first. Only a card in a column or in the waste has any.
    CardList GiveMeCardsOverThisCard(const CardPtr& card) const;
    /// The legal targets: the foundations, then the columns, then on request the card's own place.
    std::vector<PokerCardPosition> GiveMeValidPositions(const CardPtr& card, bool AddItself,
                                                        bool onlyFinalDeck) const;
    std::vector<PokerCardPosition> GiveMeValidPositions(PokerCardPosition pos, bool AddItself,
                                                        bool onlyFinalDeck) const;
    /// That of the waste's top card; its first place when it is empty.
    PokerCardPosition GetLastOutDeckPosition() const;
    /// -1 when there is no such pile.
    int GetAmountOfCardOnDeck(PokerPosition_Deck_Enum deckType, int deckIndex) const;
    int GetAmountOfCardOnDeck(PokerCardPosition pos) const;
    std::vector<bool> GetArrayOfShownBoolsFromColumn(int columnIndex) const;
    /// The face-up cards of each column, bottom first.
    std::array<CardList, kColumnCount> GetUnturnedColumns() const;
    std::array<ColumnUnTurnedParity, kColumnCount> GetUnturnParities() const;
    /// An absent argument matches any card.
    CardPtr LookForCard(std::optional<PokerCard_Number_Enum> number,
                        std::optional<PokerCard_Suit_Enum> suit) const;
    CardPtr LookForNotInFinalCard(std::optional<PokerCard_Number_Enum> number,
                                  std::optional<PokerCard_Suit_Enum> suit) const;
    /// The first empty foundation, or -1.
    int GiveUnusedFinalSpot() const;
    /// Whether all four aces are home.
    bool AcesInFinal() const;

    // Playing. A refused request fires its "illegal" event and changes nothing.

    /// `newPos` must be the slot just above its pile's top card. Faces are not looked at.
    bool checkLegalMove(const CardPtr& cardToMove, PokerCardPosition newPos) const;
    bool checkLegalMove(PokerCard_Number_Enum number, PokerCard_Suit_Enum suit, PokerCardPosition origin,
                        PokerCardPosition newPos) const;
    /// The same for a supposed card under the slot: the one named when `isLastCard`, none when that is false,
    /// and the real one when it is absent. A supposed slot may lie higher than the pile's next one.
    bool checkLegalMove(PokerCard_Number_Enum number, PokerCard_Suit_Enum suit, PokerCardPosition origin,
                        PokerCardPosition newPos, std::optional<bool> isLastCard,
                        PokerCard_Number_Enum lastCard_number, PokerCard_Suit_Enum lastCard_suit) const;
    /// Moves the card with those above it in its column, and counts the move. `Force` skips the rules and
    /// takes the card alone; `DoChecks` runs the end checks afterwards.
    bool MoveCardTo(CardPtr cardToMove, PokerCardPosition newPos, bool Force, bool DoChecks);
    /// Draws, or turns the waste back into an empty stock, and counts the move.
    void CicleCardsInMainDeck();
    /// Only a column's face-down top card may be turned.
    bool checkIfTurnIsLegal(PokerCardPosition pos) const;
    /// Turns a card face up. An `automatic` turn is part of the move under way and is not counted.
    bool TurnACard(PokerCardPosition pos, bool automatic, bool Force);

    // Renumbering. `checkTurn` also sets each card, with an automatic turn event, to the face that its place
    // calls for: down in the stock and below a column's top, up everywhere else.

    /// Makes the positions of the cards in the pile of `pile` true again.
    void FixPositionsInDeck(PokerCardPosition pile, bool checkTurn = false);
    /// The same for every pile of one kind, from the left.
    void FixPositionInMultiDeck(PokerPosition_Deck_Enum DeckPos, bool checkTurn = false);

    // Undoing.

    /// Whether the newest record belongs to the current move number.
    bool CheckQueue() const;
    /// Lowers `MoveIndex` and takes that move's records off the queue and reverts them: the turns first,
    /// then the others, oldest first. False when the queue is empty or a record did not fit.
    bool UndoLastMove();
    /// The card alone goes back on top of the pile of `oldPos`.
    void MoveCardTo_UnDo(CardPtr cardToMove, PokerCardPosition oldPos);
    /// Takes back `cardsDrawn` cards, by default a full draw; with an empty waste, the recycling.
    void CicleCardsInMainDeck_UnDo(std::optional<int> cardsDrawn = {});
    void TurnACard_UNDO(PokerCardPosition pos);

    // The end of the game.

    /// Fires the first that holds of won, finishable and no more moves. No more moves takes two searches to
    /// agree, and the second may answer in a later frame, while the position is still the same.
    void RunGameChecks() const;
    bool WinCheck() const;
    /// Whether autocomplete may finish the game.
    bool finishableCheck() const;
    /// Whether every column card is face up.
    bool AllColumnsCardsUnTurn() const;
    /// Whether a bounded search, played on copies, finds no useful move.
    bool noMovesCheck() const;

    // Hints. `mergeAlone` also lists the kinds that are otherwise offered only when there is no other.

    /// A copy of the cached set, which lasts until the position changes. To keep the cursor of the copy,
    /// hand it back to `SetHints`.
    HintSet GetHints(bool mergeAlone);
    void SetHints(HintSet value) { hints_ = std::move(value); }
    void ResetHints() { hints_.reset(); }
    HintSet GetHints_NoMoreMoves(bool mergeAlone) const;
    std::vector<Hint> GenerateHints(bool noMoreMovesConfig, bool mergeAlone) const;

    /// Tells the card views to show other faces and another back.
    void ChangeSprites(std::shared_ptr<PokerDeckStore> Anversos, const Sprite& Reverso) const;

    // Storing. The piles are not written; reading rebuilds them from the positions of the cards.

    void Fields(Archive& ar);
    /// Whether a game that was read may be played: the 52 cards each in a place of its own, foundations in
    /// order, a known draw mode, and undo records that can all be taken back.
    bool IsSound() const;
    /// Logs an error when cards are missing.
    void IntegrityCheck() const;

private:
    /// Null when there is no such pile.
    const PokerDeck* PileAt(PokerCardPosition pos) const;
    PokerDeck* PileAt(PokerCardPosition pos);
    bool FitsOn(const PokerCard& card, PokerCardPosition origin, PokerCardPosition newPos,
                const PokerCard* below) const;
    bool CanLay(const CardPtr& card, PokerCardPosition target) const;
    void MoveCard(const CardPtr& cardToMove, PokerCardPosition newPos, bool avoidMultiMove, bool UnDo);
    void Draw_Cicle();
    void Draw_Cicle_UnDo(int cardsDrawn);
    bool RefuseEmptyDraw() const;
    void SettleStockAndWaste();
    void TurnCard(PokerCardPosition pos, bool AutoEvent);
    void UnTurnCard(PokerCardPosition pos, bool AutoEvent);
    void SetFace(PokerCardPosition pos, bool shown, bool AutoEvent);
    void OnAfterDeserialize();
    /// After every change of the position. Turning the stock, or the faces in stock and waste, is
    /// `withinTheStocksCycle`: it leaves what the position can still come to as it was.
    void Changed(bool withinTheStocksCycle = false);
    bool CanUndoEverything() const;

    /// Calls `visit(pile, its bottom position)` for the stock, the waste, the columns and the foundations.
    void ForEachPile(const std::function<void(PokerDeck&, PokerCardPosition)>& visit);

    mutable std::shared_ptr<const game::PokerConfig> config_;
    std::optional<HintSet> hints_;
    /// Counts the changes of the position once an end check has needed it; a copy counts its own.
    mutable std::shared_ptr<int> changes_;
    /// Reading met a card that is impossible, or whose place is.
    bool readMisplacedCard_ = false;
};

}  // namespace game
