#pragma once

#include "game/Klondike/PokerConfig.h"

namespace game {

class CardEntityController;
class CardPlayInterfaceController;
class GameController;
class QueueController;
struct GEvent_Gesture;
struct PokerDeck;

/// Carries out the action that `PokerConfig` binds to a swipe's direction. It shares its object with the
/// card input and the card views' controller.
class GestureListenerController : public Component {
public:
    Ref<GameController> myGameController;
    Ref<QueueController> myQueueController;

    /// Does nothing while the table is laid out in landscape.
    void TakeAction(GestureAction action);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GestureListener(const GEvent_Gesture& event);
    void ActionSendToFinal();
    /// Whether the top card of `pile` went to a pile of that kind.
    bool SendTopCard(const PokerDeck& pile, PokerPosition_Deck_Enum kind);

    Ref<CardPlayInterfaceController> input_;
    Ref<CardEntityController> views_;
};

}  // namespace game
