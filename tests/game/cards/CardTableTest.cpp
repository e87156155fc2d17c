/*
 * Plays the card table through pointer input and checks both the rules' state (the piles and the
 * move count) and the views (positions, pictures, shadows, shines and sounds). A test lays out a
 * position with Player.StartAt, acts through Tap, Drag, Hold or Swipe, lets the views come to rest
 * with Player.Settle and then reads the piles back as text. Settings that affect the start, such
 * as Options.Size or a listener for the initialization, must be in place before StartAt. Some
 * tests fire game events directly where input would be a detour, and those about timing wait for
 * set times instead of settling.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "game/Klondike/PokerConfig.h"
#include "game/presentation/SoundFrameWork/SoundSource.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CancelDrag.h"
#include "game/table/input/CardPlayInterfaceController.h"
#include "game/table/layout/PileControllers.h"
#include "support/GameTest.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

using Place = PokerCardPosition;
using testing::ElementsAre;

// Lower case means face down, upper case face up, and the last card of a pile is its top. Columns
// count from 0 between the bars: 3 is the empty one and 5 holds 5d KS. Many tests rely on 8H 7S 6D
// fitting on 9S.
const Layout kMidGame{.Stock = "3c 4c 5c 6c",
                      .Waste = "2H 9D AH",
                      .Columns = "kd 8H 7S 6D | 2d 9S | 3d 8D | | 4d 2C | 5d KS",
                      .Foundations = "AC"};

class CardTableTest : public test::GameTest {
protected:
    std::string Column(int index) const { return Written(Player.Tableau().ColumnsDeck[index].Cards); }
    int Moves() const { return Player.Tableau().MoveIndex; }
    // Must lie over no card in the layouts used here, since drops at this point are expected to
    // count as blank space.
    Vec2 BareFelt() const { return Screen::Size() * Vec2(0.5f, 0.35f); }

    // Leaves the pointer pressed, so the caller decides how the drag ends. A failed ASSERT returns
    // from this helper only; the test itself runs on.
    void Hold(const std::string& card, Vec2 over) {
        Press(Player.PointOf(card));
        MoveTo(over, 0.2f);
        ASSERT_TRUE(CardPlayInterfaceController::i()->Dragging());
    }

    // Expects a direction of length 1: {0, -1} drags from the bare felt to a point 90 further
    // along negative y.
    void Swipe(Vec2 way) {
        Drag(BareFelt(), BareFelt() + way * 90.f);
        Player.Settle();
    }

    // Changes a copy and hands that to the table, so the config object that was in use keeps its
    // values.
    void Tune(const std::function<void(PokerConfig&)>& change) const {
        auto config = std::make_shared<PokerConfig>(Player.Tableau().PokerConfig());
        change(*config);
        Player.Tableau().SetPokerConfig(config);
    }

    /// The aliases that `action` plays, in order.
    std::vector<std::string> SoundsOf(const Action& action) {
        // Lets the sounds and movements of earlier steps finish, so that they are not counted for
        // this action.
        Wait(2);
        const auto& channels = SoundSystem::i()->sources;
        // After the reset, a channel has a clip only if it played one during the action.
        for (SoundSource* channel : channels) channel->LastClipPlayed.reset();
        action();
        std::vector<std::string> aliases;
        // The result follows the order of the channels, and each gives its last clip only. Two
        // clips on one channel would appear as one, and sounds that start after the action returns
        // are missed.
        for (const SoundSource* channel : channels) {
            if (channel->LastClipPlayed) aliases.push_back(channel->LastClipPlayed->Alias);
        }
        return aliases;
    }

    test::TablePlayer Player{*this};
};

TEST_F(CardTableTest, ARunSnapsToItsTargetAndComesBackFromAnywhereElse) {
    Player.StartAt(kMidGame);
    const Heard<GEvent_Game_IllegalMove_BlankSpace> blanks;
    const Heard<GEvent_Game_IllegalMove> refusals;
    Drag(Player.PointOf("8H"), BareFelt());
    Player.Settle();
    Drag(Player.PointOf("8H"), Player.PointOf("KS"));
    Player.Settle();
    // 8H is the card that is held, so the others dragged with it are 7S and 6D. The second drag,
    // on to KS, meets a card of the wrong rank and counts as a plain refusal instead.
    EXPECT_EQ(blanks.at(0).otherCardsBeingDragged.size(), 2u);
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_EQ(Moves(), 0);

    // The pointer ends beside the column, over no card.
    Drag(Player.PointOf("8H"), Player.PointOf(Place::Column(1, 2)) + Vec2(-16, -20));
    Player.Settle();
    EXPECT_EQ(Column(1), "2d 9S 8H 7S 6D");
    // Taking the run away uncovers kd, which turns face up by itself.
    EXPECT_EQ(Column(0), "KD");
}

TEST_F(CardTableTest, ACarriedRunIsDrawnAsOneGroupUntilItIsDropped) {
    Player.StartAt(kMidGame);
    // The faces that the frame draws inside groups on whole pixels, in order, and those that it draws apart.
    const auto faces = [&] {
        DrawList list;
        ComposeFrame(list);
        std::vector<std::vector<std::string>> groups;
        std::vector<std::string> apart;
        // Recognizes a card by its picture. Anything other than these four cards gives nullopt and
        // is left out of the result.
        const auto face = [&](const DrawList::Item& item) -> std::optional<std::string> {
            const auto* sprite = std::get_if<DrawList::SpriteItem>(&item.What);
            for (const char* card : {"8H", "7S", "6D", "KS"}) {
                if (sprite && sprite->Picture == Player.View(card).mySprite) return card;
            }
            return std::nullopt;
        };
        for (const DrawList::Item& item : list.Items()) {
            const auto* group = std::get_if<DrawList::GroupItem>(&item.What);
            // A group that is not on whole pixels falls through to the branch below, where it is
            // no sprite and so is ignored together with its contents.
            if (group && group->OnWholePixels) {
                groups.emplace_back();
                for (const DrawList::Item& inside : group->Contents->Items()) {
                    if (const auto card = face(inside)) groups.back().push_back(*card);
                }
            } else if (const auto card = face(item)) {
                apart.push_back(*card);
            }
        }
        // The draw order of the loose cards does not matter here, so they are sorted to compare.
        // The order inside a group is kept, because a run must be drawn from 8H up to 6D.
        std::ranges::sort(apart);
        return std::pair(groups, apart);
    };
    using Faces = std::pair<std::vector<std::vector<std::string>>, std::vector<std::string>>;
    EXPECT_EQ(faces(), (Faces{{}, {"6D", "7S", "8H", "KS"}}));
    Hold("8H", BareFelt());
    EXPECT_EQ(faces(), (Faces{{{"8H", "7S", "6D"}}, {"KS"}}));
    Release();
    Player.Settle();
    EXPECT_EQ(faces(), (Faces{{}, {"6D", "7S", "8H", "KS"}}));
}

TEST_F(CardTableTest, AClickSendsACardOnlyWhereThatHelps) {
    Player.StartAt(kMidGame);
    const Heard<GEvent_Game_ClickError> errors;
    // 7S could legally lie on 8D, but it already lies on 8H, which is face up, so the move would
    // gain nothing. AC is on its foundation already.
    for (const char* pointless : {"7S", "AC"}) {
        Tap(Player.PointOf(pointless));
        Wait(0.05f);
        // Looks 0.05 s into the shake, while the view is away from its card's place. The longer
        // wait below lets the shake end before the next tap.
        EXPECT_FALSE(Player.ViewsMatchCards()) << "it shakes";
        Wait(0.4f);
    }
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Moves(), 0);

    // The position is looked up anew for each card, after the moves before it. 2C goes on AC, AH
    // opens a foundation, and KS takes the empty column 3.
    for (const char* useful : {"AH", "2C", "KS"}) Player.Click(CardOf(Player.Tableau(), useful)->Position);
    EXPECT_EQ(Written(Player.Tableau().FinalDecks[0].Cards), "AC 2C");
    EXPECT_EQ(Written(Player.Tableau().FinalDecks[1].Cards), "AH");
    EXPECT_EQ(Column(3), "KS");
}

TEST_F(CardTableTest, OnlyTheTopOfTheWasteIsOfferedAndTheStockHasACoolDown) {
    Layout layout = kMidGame;
    // AH now lies under 9D. On top it could go to a foundation, so the move count of 0 below comes
    // from its being covered.
    layout.Waste = "2H AH 9D";
    layout.Draw = DrawModeEnum::Three;
    Player.StartAt(layout);
    Player.Click(Place::Waste(1));
    Drag(Player.PointOf("AH"), Player.PointOf(Place::Foundation(1, 0)));
    EXPECT_EQ(Moves(), 0);

    Tap(Player.PointOf(Place::Stock(0)));
    // Falls within the cool-down of the first tap, so two taps make one move.
    Tap(Player.PointOf(Place::Stock(0)));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(CardTableTest, RotatingDuringADragPutsTheCardsBack) {
    Player.StartAt(kMidGame);
    Hold("8H", Player.PointOf("9S"));
    // The resize ends the drag. The pointer then moves on to 9S, where a drop of 8H would be
    // legal, so a drag that was still alive would show up as a move.
    Resize(960, 540);
    Step(3);
    MoveTo(Player.PointOf("9S"), 0.1f);
    Release();
    Player.Settle();
    EXPECT_EQ(Moves(), 0);
    // The same move made afresh must work at once, which shows that the broken-off drag has not
    // blocked the input.
    Player.Drag(Place::Column(0, 1), Place::Column(1, 2));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(CardTableTest, PausingDuringADragPutsTheCardsBackAndResumingClicksNothing) {
    Player.StartAt(kMidGame);
    Hold("8H", Player.PointOf("9S"));
    SetFocus(false);
    SetFocus(true);
    Release();
    Player.Settle();

    // Slides the table until the stock lies under the button.
    WaitFor("Resume");
    Camera& camera = *Camera::Main();
    const Vec2 underButton = camera.ScreenToWorld(AreaOf("Resume").Center());
    // Moves the camera by the gap between the two points. With the button over (1, 2) and the
    // stock at (4, 5), it moves by (3, 3), and the button then covers (4, 5).
    camera.Owner().Position += Vec3(Vec2(MainDeckController::i()->Owner().Position) - underButton, 0);
    Tap("Resume");
    WaitUntilGone("Resume");
    // A tap that went through the button would have drawn from the stock and made this 1. The draw
    // below shows that the stock does react once the game is resumed.
    EXPECT_EQ(Moves(), 0);
    Player.Draw();
    EXPECT_EQ(Moves(), 1);
}

TEST_F(CardTableTest, AForcedDropHappensOnceAndEndsTheDrag) {
    Player.StartAt(kMidGame);
    const Heard<GEvent_Game_IllegalMove_BlankSpace> blanks;
    Hold("8H", BareFelt());
    Find("Bar").Get<CancelDrag>()->CancelUserDrag();
    Step(5);
    EXPECT_FALSE(CardPlayInterfaceController::i()->Dragging());

    CancelDrag::ClickedInstance = nullptr;
    // The pointer is still pressed after the forced drop. Moving and releasing it must not cause a
    // second one, so blanks stays at 1.
    MoveTo(Player.PointOf("AH"), 0.1f);
    Release();
    Player.Settle();
    EXPECT_EQ(blanks.size(), 1u);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(CardTableTest, WithoutTheAidsThePlayerAimsAndTurnsCardsByHand) {
    Player.StartAt(kMidGame);
    Tune([](PokerConfig& config) { config.UseSnap = config.AutoTurn = config.ClickToSend = false; });
    CardPlayInterfaceController::i()->UseFrameRoutine = true;
    CardEntityController::i()->FireInitializePlayerInterface();

    // AH is the top of the waste and could go to a foundation, but without ClickToSend a click
    // leaves it where it is.
    Player.Click(Place::Waste(2));
    // The same drop beside the column that snaps into place in the first test. Without UseSnap it
    // makes no move, and the run has to be dropped on 9S itself.
    Drag(Player.PointOf("8H"), Player.PointOf(Place::Column(1, 2)) + Vec2(-16, -20));
    Player.Settle();
    EXPECT_EQ(Moves(), 0);
    Player.Drag(Place::Column(0, 1), Place::Column(1, 1));
    EXPECT_EQ(Column(0), "kd");
    // With AutoTurn off the uncovered card stays face down, so it takes this click to turn it.
    Player.Click(Place::Column(0, 0));
    EXPECT_EQ(Column(0), "KD");
}

TEST_F(CardTableTest, EachActionHasItsSoundAndARunSoundsOnce) {
    Layout layout = kMidGame;
    // With a single card in the stock, the first tap on it further down turns that card and the
    // second already recycles the waste, each with its own sound.
    layout.Stock = "3c";
    Player.StartAt(layout);
    const auto tap = [&](const Target& target) { return SoundsOf([&] { Tap(target); }); };
    EXPECT_THAT(tap("Undo"), ElementsAre("click", "noclick"));
    EXPECT_THAT(tap("Hint"), ElementsAre("click", "hint"));
    EXPECT_THAT(tap(Player.PointOf("7S")), ElementsAre("cardnomove"));
    // Three cards are lifted but one sound is heard. Lifting and dropping are measured apart, so
    // that each sound belongs to one of them.
    EXPECT_THAT(SoundsOf([&] { Hold("8H", BareFelt()); }), ElementsAre("dragCard"));
    EXPECT_THAT(SoundsOf([&] { Release(); }), ElementsAre("cardnomove"));
    EXPECT_THAT(tap(Player.PointOf("8H")), ElementsAre("cardmove"));
    EXPECT_THAT(tap("Undo"), ElementsAre("click", "undo"));
    EXPECT_THAT(tap(Player.PointOf("AH")), ElementsAre("cardmove_base"));
    EXPECT_THAT(tap(Player.PointOf(Place::Stock(0))), ElementsAre("mainDeck_flip"));
    EXPECT_THAT(tap(Player.PointOf(Place::Stock(0))), ElementsAre("mainDeck"));

    const auto takeFromStock = [&] {
        // The recycle above has put 2H into the stock, and AH has gone to foundation 1. This move
        // therefore runs from the stock to a foundation and is heard as both.
        Player.Tableau().MoveCardTo(CardOf(Player.Tableau(), "2H"), Place::Foundation(1, 1), true, false);
    };
    EXPECT_THAT(SoundsOf(takeFromStock), ElementsAre("cardmove_frommainDeck", "cardmove_base"));
    // A win may set off other sounds as well, so the list only has to contain this one.
    EXPECT_THAT(SoundsOf([] { GEVent_Game_Win().FireEvent(); }), testing::Contains("win"));
}

TEST_F(CardTableTest, NewSpritesKeepEachCardsSideAndBringTheirShadowMode) {
    Player.StartAt(kMidGame);
    const Sprite face = Player.View("AH").mySprite, back = Player.View("KS").mySprite;
    // A copy, so that the deck store shared by the views keeps its pictures. Every card in it gets
    // the same face, which makes one comparison enough to tell a front from a back.
    const auto faces = std::make_shared<PokerDeckStore>(*Player.View("AH").parameters.deckStore);
    for (PokerCardStore& card : faces->Deck) card.Sprite = face;
    const auto shadowsIn = [&](CardShadowModeEnum mode) {
        faces->ShadowMode = mode;
        GEvent_Game_ChangedSprites change;
        change.NewAnversos = faces;
        change.NewReverso = back;
        change.FireEvent();
        // Gives the shadows time to reach their new state before they are read.
        Wait(0.5f);
        std::string cast;
        for (const char* card : {"3C", "6C", "2H", "9D", "AH"})
            cast += Player.View(card).shadowState() ? 'x' : '-';
        return cast;
    };
    EXPECT_EQ(shadowsIn(CardShadowModeEnum::None), "-----");
    EXPECT_EQ(shadowsIn(CardShadowModeEnum::FullShadows), "xxxxx");
    // The letters follow the list above: 3C and 6C are the bottom and top of the stock, then comes
    // the waste from 2H to AH. In this mode 3C, 2H and AH cast a shadow, while 6C and 9D do not.
    EXPECT_EQ(shadowsIn(CardShadowModeEnum::Smart), "x-x-x");
    // 8H lies face up and shows the new face; KD lies face down and shows the new back.
    EXPECT_EQ(Player.View("8H").mySpriteRenderer->Picture, face);
    EXPECT_EQ(Player.View("KD").mySpriteRenderer->Picture, back);
}

TEST_F(CardTableTest, EachShadowInAColumnEndsUnderTheNextCardThatCastsOne) {
    Player.StartAt(kMidGame);
    const auto height = [&](const char* card) { return Player.View(card).Owner().Position.y; };
    const auto coveredFrom = [&](const char* card) {
        return Player.View(card).myShadowRenderer->CoveredFrom;
    };
    for (const char* card : {"KD", "8H", "7S", "6D"})
        Player.View(card).SetShadowState(true, /*instant=*/true);
    // Leaves a gap in the middle of the run, so that the search for the next card with a shadow
    // has one to skip.
    Player.View("7S").SetShadowState(false, /*instant=*/true);
    Wait(0.1f);
    // The shadow under 8H reaches to 6D, the next card up that casts one.
    EXPECT_THAT(coveredFrom("KD"), testing::Optional(testing::FloatEq(height("KD") - height("8H"))));
    EXPECT_THAT(coveredFrom("8H"), testing::Optional(testing::FloatEq(height("8H") - height("6D"))));
    // 7S casts no shadow, and 6D has no card on it to end one, so neither has a value.
    EXPECT_EQ(coveredFrom("7S"), std::nullopt);
    EXPECT_EQ(coveredFrom("6D"), std::nullopt);
}

TEST_F(CardTableTest, ARotatingShakeSwingsBothWaysAndIgnoresASecondOne) {
    Player.StartAt(kMidGame);
    CardEntity& view = Player.View("6D");
    std::vector<int> ended;
    // The second call comes while the first shake is running. It is dropped along with its
    // callback, which is why only 1 is in the list at the end.
    for (const int shake : {1, 2})
        view.Shake(CardEntityShakeType::Rotate, 2, [&, shake] { ended.push_back(shake); });
    Wait(0.5f);
    // The shake lasts 2 s and swings once each way: near 40 degrees after 0.5 s, near -40 after
    // 1.5 s, and back at exactly 0 by 2.1 s.
    EXPECT_NEAR(view.Owner().Rotation, 40, 2);
    Wait(1);
    EXPECT_NEAR(view.Owner().Rotation, -40, 2);
    Wait(0.6f);
    EXPECT_EQ(view.Owner().Rotation, 0);
    EXPECT_THAT(ended, ElementsAre(1));
}

TEST_F(CardTableTest, APoolThatRunsOutClonesViewsThatCanBePlayed) {
    const Tracked owner;
    // Registered before StartAt, so that the pool is cut to two views during the initialization.
    // The layout needs far more than that.
    GEvent_Game_Initialize1::RegisterListener(&owner, [] { CardEntityController::i()->Pool.resize(2); });
    Player.StartAt(kMidGame);
    Player.Drag(Place::Column(0, 1), Place::Column(1, 2));
    EXPECT_EQ(Column(1), "2d 9S 8H 7S 6D");
    // The cloned views are not added to the pool.
    EXPECT_EQ(CardEntityController::i()->Pool.size(), 2u);
}

TEST_F(CardTableTest, EachSwipeHasItsActionButOnlyInPortrait) {
    Layout layout = kMidGame;
    // AH can go to a foundation, and QH beneath it then fits on KS in column 5, so the first two
    // swipes each have a card to send.
    layout.Waste = "QH AH";
    Player.StartAt(layout);
    Swipe({0, 1});
    EXPECT_EQ(Written(Player.Tableau().FinalDecks[1].Cards), "AH");
    Swipe({0, -1});
    EXPECT_EQ(Column(5), "5d KS QH");
    Swipe({-1, 0});
    EXPECT_EQ(Column(5), "5d KS");
    Swipe({1, 0});
    EXPECT_EQ(Written(Player.Tableau().OutDeck.Cards), "QH 6C");

    Resize(960, 540);
    Step(3);
    Swipe({1, 0});
    // Two sends, one undo and one draw leave the count at 2. The last swipe, made in landscape,
    // would have raised it to 3.
    EXPECT_EQ(Moves(), 2);
}

TEST_F(CardTableTest, AHintShinesUntilTheNextMoveAndARecycleHintMarksTheStock) {
    Player.StartAt({.Waste = "5H 9D", .Columns = "kd AS | 2d 4C"});
    Tap("Hint");
    Wait(0.3f);
    EXPECT_TRUE(Player.View("AS").IsShining());
    EXPECT_FALSE(Player.View("4C").IsShining());
    Player.Settle();
    Tap(Player.PointOf("AS"));
    Step(2);
    EXPECT_FALSE(Player.View("AS").IsShining());

    const auto recycle = [] {
        GEvent_Game_PlayHint hint;
        // Fires the hint straight at the stock, without playing up to a position in which the game
        // would suggest it.
        hint.CurrentHint = {HintType::Draw, {PokerPosition_Deck_Enum::MainDeck, -1, -1}};
        hint.FireEvent();
    };
    const MainDeckController& stock = *MainDeckController::i();
    recycle();
    EXPECT_TRUE(stock.IsShining());
    Wait(2.2f);
    EXPECT_FALSE(stock.IsShining());

    // An event ends the shine at once, but not the particles' fading second after it.
    const auto interrupt = [this] { Player.Tableau().CicleCardsInMainDeck(); };
    recycle();
    Wait(0.5f);
    interrupt();
    Step(2);
    EXPECT_FALSE(stock.IsShining());
    recycle();
    // This time the interruption comes when the shine itself is over and the particles are fading.
    // They run on regardless: still there at 1.8 s, gone by 2.2 s.
    Wait(1.3f);
    interrupt();
    Wait(0.5f);
    EXPECT_TRUE(stock.IsShining());
    Wait(0.4f);
    EXPECT_FALSE(stock.IsShining());
}

TEST_F(CardTableTest, NoCardShowsThroughOneThatLiesOnIt) {
    const auto isInFront = [&](const std::string& upper, const std::string& lower) {
        // The sorting order decides first and z only breaks a tie, where the smaller z is nearer:
        // at equal order, a view at z -0.2 is in front of one at 0.
        const auto key = [](CardEntity& view) {
            return std::pair(view.sortingOrder(), -view.Owner().Position.z);
        };
        return key(Player.View(upper)) > key(Player.View(lower));
    };
    // Has to be set before StartAt, so that the game begins in landscape.
    Options.Size = {960, 540};
    Player.StartAt({.Stock = "3c", .Waste = "2H 4H 5H 9D 6H", .Columns = "kd 9H 8S 7D | 2d 6C"});

    // The column closes up under a card that has snapped into its place already.
    Hold("6C", Player.PointOf(Place::Column(0, 4)));
    Wait(0.3f);
    Release();
    // Checks from the moment of the release and then after each step, because the wrong order
    // might last for a single frame while the column closes up.
    for (int frame = 0; frame < 30; ++frame, Step()) ASSERT_TRUE(isInFront("6C", "7D")) << frame;

    Player.Draw();
    // The undo sends 3C from the top of the waste back to the stock, and on its way it must stay
    // in front of 6H, which it lay on.
    Tap("Undo");
    for (int frame = 0; frame < 10; ++frame, Step()) ASSERT_TRUE(isInFront("3C", "6H")) << frame;
}

TEST_F(CardTableTest, LandscapeSqueezesColumnsAndSpreadsTheWasteDownwards) {
    Player.StartAt({.Waste = "2H 3H 4H 5H 6H", .Columns = "2c 3c 4c 9H 8S", .Draw = DrawModeEnum::Three});
    const PokerConfig& config = Player.Tableau().PokerConfig();
    // From 8S up to 2C there are four steps: three over the face-down cards 2c, 3c and 4c, and one
    // over the face-up 9H.
    const float hidden = 3 * config.ColumnsDeck_y_Offset_NotShown, shown = config.ColumnsDeck_y_Offset_Shown;
    const float spread = config.OutDeck_x_Offset_DrawThreeMode;
    const auto way = [&](const char* from, const char* to) {
        return Player.View(to).Owner().Position - Player.View(from).Owner().Position;
    };
    EXPECT_NEAR(way("8S", "2C").y, hidden + shown, 1e-4);
    EXPECT_NEAR(way("2H", "4H").x, 0, 1e-4);
    // Only the last three cards are fanned out. 2H and 3H lie at the same x as 4H, so 6H is two
    // steps from 2H, not four.
    EXPECT_NEAR(way("2H", "6H").x, 2 * spread, 1e-4);

    Resize(960, 540);
    Step(3);
    // Only the face-up step shrinks, by 1.5 %: a step of 0.4 would become 0.394, while the three
    // hidden ones keep their size.
    EXPECT_NEAR(way("8S", "2C").y, hidden + (1 - 0.015f) * shown, 1e-4);
    // The fan now runs along y, with 2H two steps above 6H.
    EXPECT_NEAR(way("6H", "2H").y, 2 * spread, 1e-4);
}

TEST_F(CardTableTest, TheLongestColumnFitsWindowsOfEveryShape) {
    struct Shape {
        int Width, Height;
        Insets Notch{};
    };
    Player.StartAt(test::kLongestColumn);
    // Goes from very tall to very wide, with 900x900 and 910x900 on either side of the change from
    // square to landscape.
    const Shape shapes[] = {{360, 640},
                            {540, 1260},
                            {300, 1200},
                            {590, 1000},
                            {680, 1000},
                            {1536, 2048},
                            {900, 900},
                            {910, 900},
                            {2048, 1536},
                            {1700, 1000},
                            {2560, 1440},
                            {1260, 540},
                            {2000, 400},
                            {1080, 2400, {110, 0, 60, 0}},
                            {2400, 1080, {0, 60, 0, 110}},
                            {2400, 1080, {0, 110, 60, 110}},
                            {1920, 1080, {50, 0, 60, 0}},
                            {1080, 2400, {0, 40, 0, 40}}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.Width, shape.Height));
        Resize(shape.Width, shape.Height);
        // Set for every shape, including those without a notch, so that the insets of one do not
        // carry over to the next.
        SetSafeArea(shape.Notch);
        Step(4);
        EXPECT_TRUE(Player.ViewsMatchCards());
        const Rect room = AreaOf("AboveBanner"), bar = AreaOf("Bar"), status = AreaOf("Status");
        for (const CardPtr& card : Player.Tableau().AllCardsDeck.Cards) {
            const Vec2 center = CardEntity::getOtherCardEntity(card)->Owner().Position;
            // Takes a card as 1 by 1.4 world units and turns that into its area on the screen,
            // where the interface's areas are measured.
            const Rect area = Camera::Main()->WorldToScreen().Bounds(Rect::Around(center, {1, 1.4f}));
            // Both areas are upright rectangles, so two opposite corners inside the room mean that
            // the whole card is inside. It must also not overlap the bar or the status line.
            EXPECT_TRUE(room.Contains(area.Min()) && room.Contains(area.Max()) &&
                        area.Intersection(bar).Empty() && area.Intersection(status).Empty())
                << card->ToString();
        }
    }
}

}  // namespace
}  // namespace game
