#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/table/CardTableEvents.h"

namespace game {

/// On a pile's place: shows the picture of an empty pile of its kind.
class EmptySpaceImageChanger : public Component {
public:
    PokerPosition_Deck_Enum PosType = PokerPosition_Deck_Enum::MainDeck;
    /// The first on this object or below it, unless set.
    Ref<SpriteRenderer> mySpriteRenderer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowImage(const GEvent_Game_InitEmptySpaces& event);
};

}  // namespace game
