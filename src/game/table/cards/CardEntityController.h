#pragma once

#include "game/Klondike/PokerCard.h"
#include "game/foundation/core/Singleton.h"

namespace game {

class CardEntity;
class Klondike_Tableau;
struct GEvent_Game_CardMoved;
struct GEvent_Game_Initialize2;
struct PokerConfig;
struct PokerDeck;

/// Owns the card views, deals them when the game starts, and knows where a card at any place rests.
class CardEntityController : public SingletonNonPersistant<CardEntityController> {
public:
    /// Views made in advance, inactive until used.
    std::vector<Ref<CardEntity>> Pool;
    /// The template of further views, and their parent.
    std::string OriginalCard_Pool;
    Ref<Object> SpawnTo_Pool;
    /// The views of this deal: the foundations', the columns', the stock's and the waste's.
    std::vector<Ref<CardEntity>> CardEntities;

    /// The game on the table, which stays here when its session has ended. Throws before the deal.
    Klondike_Tableau& Tableau() const;
    const PokerConfig& Config() const;

    /// The world point of a card at rest. Places above a column's top count as face up. Empty for an
    /// unknown kind of pile.
    std::optional<Vec3> GetPosition_Card(PokerCardPosition pos) const;
    std::vector<Vec3> GetMultiplePositions(const std::vector<PokerCardPosition>& positions) const;
    /// Null when no card lies there.
    CardEntity* GetUICardAt(PokerCardPosition pos) const;

    /// An active view, from the pool while that lasts.
    CardEntity& GiveMeCard();
    void DestroyCard(CardEntity& view);
    void DestroyAllCards();
    /// Brings the shadows up to date and switches the input on.
    void FireInitializePlayerInterface();

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void OnAnimate() override;

private:
    void Listen(bool on);
    void Initialized2_Listener(const GEvent_Game_Initialize2& event);
    void CardMoved_Listener(const GEvent_Game_CardMoved& event);
    CardEntity& AddView(const CardPtr& card, const GEvent_Game_Initialize2& looks, Vec3 position);
    Routine DealAnimation(std::vector<Ref<CardEntity>> views);

    Vec3 GetPosition_MainDeck(int index) const;
    Vec3 GetPosition_OutDeck(int index) const;
    Vec3 GetPosition_ColumnsDeck(int column, int index) const;
    Vec3 GetPosition_FinalDeck(int foundation, int index) const;
    float calculateDrawThreeOffset(int index) const;

    std::shared_ptr<Klondike_Tableau> tableau_;
    RoutineHandle deal_;
};

}  // namespace game
