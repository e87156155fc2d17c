// Where a card rests.
#include "game/Klondike/Klondike_Tableau.h"
#include "game/Klondike/PokerConfig.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/layout/OrientationCameraBoundariesChanger.h"
#include "game/table/layout/PileControllers.h"

namespace game {
namespace {

// In landscape a face-up card's gap shrinks by this share for each face-up card above it.
constexpr float kSqueeze = 0.012f;
// Added to `kSqueeze` for each face-down card in the column: six of them make the share 0.018.
constexpr float kSqueezePerHiddenCard = 0.001f;
constexpr float kPortraitWasteSlope = 0.2f;

bool IsLandscape() {
    return OrientationCameraBoundariesChanger::ChosenOrientation == Orientation::Landscape;
}

// Turns distances from a pile's spot into a world point. Down lowers y and nearer lowers z; the
// spot's own depth is ignored, so depth depends on the card alone.
Vec3 From(const Object& spot, float right, float down, float nearer) {
    const Vec3 anchor = spot.WorldPosition();
    return {anchor.x + right, anchor.y - down, -nearer};
}

}  // namespace

std::optional<Vec3> CardEntityController::GetPosition_Card(PokerCardPosition pos) const {
    switch (pos.PokerPosition_Deck) {
        case PokerPosition_Deck_Enum::MainDeck: return GetPosition_MainDeck(pos.Card_Index);
        case PokerPosition_Deck_Enum::OutDeck: return GetPosition_OutDeck(pos.Card_Index);
        case PokerPosition_Deck_Enum::Columns: return GetPosition_ColumnsDeck(pos.Deck_Index, pos.Card_Index);
        case PokerPosition_Deck_Enum::FinalDecks:
            return GetPosition_FinalDeck(pos.Deck_Index, pos.Card_Index);
    }
    return std::nullopt;
}

// Places without a point are left out, so the result can be shorter than the input and its indices
// need not match.
std::vector<Vec3> CardEntityController::GetMultiplePositions(
    const std::vector<PokerCardPosition>& positions) const {
    std::vector<Vec3> points;
    for (const PokerCardPosition& pos : positions) {
        if (const auto point = GetPosition_Card(pos)) points.push_back(*point);
    }
    return points;
}

Vec3 CardEntityController::GetPosition_MainDeck(int index) const {
    const PokerConfig& config = Config();
    int steps = 0;
    if (config.MainDeck_StackMode == MainDeckStackMode::OldStack) steps = index;
    // With stacks of 3, index 7 lies two steps down. The lower bound of 1 prevents a division by
    // zero. Depth still grows with every card, whatever the mode.
    if (config.MainDeck_StackMode == MainDeckStackMode::ByStacks && index > 0)
        steps = index / std::max(config.MainDeck_StackAmount, 1);
    return From(MainDeckController::i()->Owner(), 0, config.MainDeck_y_Offset * float(steps),
                config.MainDeck_z_Offset * float(index));
}

// Fans out only the last three cards of the waste. With ten cards, index 7 has no offset, 8 has
// one and 9 has two; older cards stay at 0.
float CardEntityController::calculateDrawThreeOffset(int index) const {
    const int firstSpread = std::max(Tableau().OutDeck.Count() - 3, 0);
    return Config().OutDeck_x_Offset_DrawThreeMode * float(std::max(index - firstSpread, 0));
}

Vec3 CardEntityController::GetPosition_OutDeck(int index) const {
    const Object& spot = OutDeckController::i()->Owner();
    const bool three = Tableau().DrawMode == DrawModeEnum::Three;
    const float spread = three ? calculateDrawThreeOffset(index) : 0;
    const float slope = Config().OutDeck_y_Offset_DrawOneMode * float(index);
    const float nearer = Config().OutDeck_z_Offset * float(index);
    // The fan of draw-three mode runs down in landscape and to the right in portrait, where the
    // slope is also kept at a fifth.
    return IsLandscape() ? From(spot, 0, three ? spread : slope, nearer)
                         : From(spot, spread, slope * kPortraitWasteSlope, nearer);
}

Vec3 CardEntityController::GetPosition_ColumnsDeck(int column, int index) const {
    const PokerConfig& config = Config();
    std::vector<bool> shown = Tableau().GetArrayOfShownBoolsFromColumn(column);
    // Must come before the counting, so that the assumed cards squeeze the column too. An index
    // equal to the size needs no padding, since the loop reads only the cards below it.
    if (std::ssize(shown) < index) shown.resize(index, true);

    auto shownAbove = std::ranges::count(shown, true);
    const auto hidden = std::ssize(shown) - shownAbove;
    const float squeeze = IsLandscape() ? kSqueeze + kSqueezePerHiddenCard * float(hidden) : 0;
    float down = 0;
    // With two hidden cards, three shown and index 5 in landscape, the squeeze is 0.014. The shown
    // gaps are then 0.972, 0.986 and 1 times the full one, after two hidden gaps. The count covers
    // the whole column, so one more face-up card moves those above the first shown card as well.
    for (int card = 0; card < index; ++card) {
        down += shown[card] ? (1 - squeeze * float(--shownAbove)) * config.ColumnsDeck_y_Offset_Shown
                            : config.ColumnsDeck_y_Offset_NotShown;
    }
    return From(*ColumnsDeckController::i()->DecksPosition.at(column), 0, down,
                config.ColumnsDeck_z_Offset * float(index));
}

Vec3 CardEntityController::GetPosition_FinalDeck(int foundation, int index) const {
    return From(*FinalDecksController::i()->DecksPosition.at(foundation), 0, 0,
                Config().FinalDeck_z_Offset * float(index));
}

}  // namespace game
