/*
 * Lays out the world of the table and adds the pool of card views and the input. Every pile has
 * anchors for portrait and landscape, tied to it by a shared name, and a mover that takes the pile
 * to them. The places are computed from a few pitches in world units, where a card is 1 wide and
 * 1.4 high. The controllers get the piles, the camera and the pool through their fields.
 */
#include "screens/table/Tabletop.h"

#include "engine/render/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "game/table/GameController.h"
#include "game/table/QueueController.h"
#include "game/table/SoundEffectorController.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CardPlayInterfaceController.h"
#include "game/table/input/GestureListenerController.h"
#include "game/table/layout/EmptySpaceImageChanger.h"
#include "game/table/layout/OrientationAnchor.h"
#include "game/table/layout/OrientationCameraBoundariesChanger.h"
#include "game/table/layout/OrientationMover.h"
#include "game/table/layout/PileControllers.h"
#include "screens/table/CardView.h"

namespace screens {
namespace {

constexpr const char* kCardTemplate = "Card";
/// Behind every card.
constexpr float kPlaceDepth = 1;

/// The centre of a pile's bottom card in each layout family, in world units. The top row is at y = 0.
/// The records of TableBoundaries.json frame these places and the longest column.
struct Place {
    Vec2 Portrait, Landscape;
};

// With cards 1 wide, this leaves 0.07 between columns, and the landscape pitch leaves 0.1.
constexpr float kPortraitPitch = 1.07f;
constexpr float kLandscapePitch = 1.1f;
// The outermost column reaches 3 * 1.1 + 0.5 = 3.8 from the middle and a side pile starts at 4.6 -
// 0.5 = 4.1, so 0.3 stays free between them. A wider pitch eats into that.
constexpr float kLandscapeSide = 4.6f;
constexpr float kLandscapeRow = 1.54f;

constexpr Place kStock{{3 * kPortraitPitch, 0}, {kLandscapeSide, 0}};
constexpr Place kWaste{{2 * kPortraitPitch, 0}, {kLandscapeSide, -1.62f}};
// In portrait this is 1.89 from the stock instead of 1.07, which leaves more room on the right for
// the drawn cards. In landscape both wastes share one place.
constexpr Place kWasteOfThree{{1.32f, 0}, kWaste.Landscape};

// Index 3 is the middle of seven columns and stands at x = 0. Index 0 comes to -3.21 in portrait
// and -3.3 in landscape. Another number of columns needs another middle.
Place ColumnPlace(int index) {
    const float fromMiddle = float(index - 3);
    return {{fromMiddle * kPortraitPitch, -1.7f}, {fromMiddle * kLandscapePitch, 0}};
}

// In portrait the foundations stand above the first columns, whose x they borrow. In landscape
// they run down the left side: index 3 is at y = -4.62.
Place FoundationPlace(int index) {
    return {{ColumnPlace(index).Portrait.x, 0}, {-kLandscapeSide, -float(index) * kLandscapeRow}};
}

// Both anchors carry the same id and differ in their orientation; only the object's name joins the
// two.
void AddAnchors(Object& anchors, const std::string& id, Place place) {
    for (const Orientation family : {Orientation::Portrait, Orientation::Landscape}) {
        Object& object = anchors.AddChild(id + NameOf(family));
        object.Position = {family == Orientation::Portrait ? place.Portrait : place.Landscape, kPlaceDepth};
        auto& anchor = object.Add<OrientationAnchor>();
        anchor.AnchorID = id;
        anchor.AnchorOrientation = family;
    }
}

/// A pile's place, which follows the anchors of its name.
template <class Mover = OrientationMover>
Object& AddPile(Object& piles, const std::string& name, PokerPosition_Deck_Enum kind, const char* tag) {
    Object& pile = piles.AddChild(name);
    pile.Tag = tag;
    pile.Add<SpriteRenderer>().Size = kCardSize;
    pile.Add<BoxCollider>().Size = kCardSize;
    pile.Add<EmptySpaceImageChanger>().PosType = kind;
    // Has to equal the id passed to AddAnchors, since the name is all that links a pile to its
    // places.
    pile.Add<Mover>().AnchorID = name;
    return pile;
}

void AddPiles(Object& root) {
    using enum PokerPosition_Deck_Enum;
    Object& anchors = root.AddChild("Anchors");
    Object& piles = root.AddChild("Piles");

    AddAnchors(anchors, "Stock", kStock);
    Object& stock = AddPile(piles, "Stock", MainDeck, tag::kStock);
    stock.Add<MainDeckController>().myParticles = AddShine(stock);

    AddAnchors(anchors, "Waste", kWaste);
    AddAnchors(anchors, "WasteOfThree", kWasteOfThree);
    Object& waste = AddPile<OrientationMover_DrawMode>(piles, "Waste", OutDeck, tag::kWaste);
    // The waste has a second pair of anchors, so this mover needs a second id.
    waste.Get<OrientationMover_DrawMode>()->AnchorID_Three = "WasteOfThree";
    waste.Add<OutDeckController>();

    auto& columns = piles.Add<ColumnsDeckController>();
    for (int index = 0; index < kColumnCount; ++index) {
        const std::string name = "Column" + std::to_string(index);
        AddAnchors(anchors, name, ColumnPlace(index));
        // Added in order of index, so a position in the list is also the column's number from the
        // left.
        columns.DecksPosition.emplace_back(AddPile(piles, name, Columns, tag::kColumn));
    }

    auto& foundations = piles.Add<FinalDecksController>();
    for (int index = 0; index < kFoundationCount; ++index) {
        const std::string name = "Foundation" + std::to_string(index);
        AddAnchors(anchors, name, FoundationPlace(index));
        foundations.DecksPosition.emplace_back(AddPile(piles, name, FinalDecks, tag::kFoundation));
    }
}

Camera& AddCamera(Object& root) {
    Object& object = root.AddChild("Camera");
    auto& camera = object.Add<Camera>();
    object.Add<CameraBounds>();
    object.Add<OrientationCameraBoundariesChanger>().BoundDict =
        Resources::Load<BoundariesDictionary>("TableBoundaries");
    return camera;
}

void AddCardPool(Object& cards) {
    // Comes before the loop, which instantiates the template by this name.
    Templates::Register(kCardTemplate, BuildCardView);
    auto& views = cards.Add<CardEntityController>();
    views.OriginalCard_Pool = kCardTemplate;
    views.SpawnTo_Pool = cards;
    // One view for each card of the deck is made up front. BuildCardView has to put a CardEntity
    // on the root, as that is what the pool keeps.
    for (int count = 0; count < kCardsInDeck; ++count)
        views.Pool.emplace_back(Templates::Instantiate(kCardTemplate, cards, false)->Get<CardEntity>());
}

}  // namespace

void BuildTabletop(Object& root, GameController& game, QueueController& undo) {
    // The piles come first: the camera's choice of layout has to be the last that they hear at the start.
    AddPiles(root);
    Camera& camera = AddCamera(root);

    Object& cards = root.AddChild("Cards");
    AddCardPool(cards);
    // Needs the camera, which is why the cards and their input are built after it.
    cards.Add<CardPlayInterfaceController>().myCam = camera;
    auto& gestures = cards.Add<GestureListenerController>();
    gestures.myGameController = game;
    gestures.myQueueController = undo;
    cards.Add<SoundEffectorController>();
}

}  // namespace screens
