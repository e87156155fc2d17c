/*
 * Builds the table's five pop-ups as trees of objects. Each builder adds the pop-up's component to
 * the root, lets Frame put a panel around the content, then fills that content and ties the
 * buttons to methods of the component. The builders keep no state: whatever a component has to
 * reach later, such as a switch, a label or a whole section, is stored in one of its fields.
 * RegisterGamePopUps hands the builders over by alias, and AddSummary also serves other panels
 * that show a level's results.
 */
#include "screens/table/GamePopUps.h"

#include "engine/scene/Templates.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/PokerConfig.h"
#include "game/table/popups/AutoCompletePopUp.h"
#include "game/table/popups/GestureTutorialPopUp.h"
#include "game/table/popups/NewPopUpWin_AutoContinue.h"
#include "game/table/popups/RestartPopUp.h"
#include "game/table/popups/StartGamePopUp.h"
#include "game/table/popups/WinPopUp.h"
#include "game/toolkit/ui/SwitchPopUp.h"
#include "screens/kit/Confetti.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;
using table::kSideBarMargin, table::kSideBarWidth, table::kSideStrip;

/// In landscape the HUD's status box and bar flank the table: a wide panel keeps between them.
constexpr float kBesideBars = std::max(kSideStrip, kSideBarMargin + kSideBarWidth);
// The reference screen is upright, so its y is the length across in landscape. The wider of the
// two sides is taken off twice, because the panel stays centred and has to clear both.
constexpr PanelOptions kSpreading{.LandscapeWidth = kReference.y - 2 * (kBesideBars + kMargin)};
constexpr Vec2 kIllustration{240, 150};
constexpr Type kExplanation = kBody.In(kSlate).Sized(18);
constexpr float kSectionGap = 22;

// Needs the component to be on its object already, since the panel is built on the component's
// owner. All five pop-ups pass through here, so what is set below holds for each of them.
PopUpFrame Frame(TablePopUp& popUp, PanelOptions options = {}) {
    const PopUpFrame frame = MakePopUp(popUp.Owner(), options);
    // The panel shrinks to fit the room that the bars leave, on screens narrower than the reference.
    Object& room = *frame.Content.Parent()->Parent();
    // Both shapes write the width, so that a turn back to portrait undoes the narrowing. The
    // callback keeps a reference to the room, which therefore has to live as long as the callback
    // can run.
    OnShape(room, [&room](bool landscape) {
        // Narrowed evenly about its centre; its height is left to the enter and exit animations.
        room.SizeDelta.x = landscape ? -2 * kBesideBars : 0;
    });
    popUp.UIAnimPanel = frame.Animation;
    popUp.AndroidBackClosable = true;
    return frame;
}

// An empty `art` leaves the picture out, as the gesture pop-up does. The whole column is returned,
// so that a caller can keep it and treat picture, title and text as one.
Object& Header(Object& parent, std::string name, const std::string& art, const std::string& titleKey,
               const std::string& textKey) {
    Object& header = Column(parent, std::move(name), 6);
    if (!art.empty()) Art(header, art, kIllustration);
    Label(header, titleKey, kTitle);
    Wrapping(Label(header, textKey, kExplanation));
    return header;
}

// Returns the text of the value, not the tile: the caption is settled here by its key, while the
// value starts without content and is for the summary's owner to write.
Text& Tile(Object& row, std::string name, const std::string& captionKey) {
    Object& tile = Column(row, std::move(name), 0, Insets::Sides(8, 8));
    Box(tile, kSand);
    Text& value = ValueLabel(tile, "Value", kHeading.Sized(23));
    Label(tile, captionKey, {15, false, kSlate});
    return value;
}

void BuildStart(Object& root) {
    auto& popUp = root.Add<StartGamePopUp>();
    Object& content = Frame(popUp, {.LandscapeWidth = 500}).Content;
    // Replaces the panel's own spacing between the title, the two choices and the button.
    content.Get<LinearLayout>()->Spacing = kSectionGap;
    Title(content, "<NEW_GAME>");
    popUp.GameModeSwitch = Choice(content, "DrawMode", "<DRAW_MODE>",
                                  {{"DrawOne", "<GAME_MODE1>"}, {"DrawThree", "<GAME_MODE3>"}});
    popUp.DifficultySwitch = Choice(content, "Difficulty", "<DIFFICULTY>",
                                    {{"Easy", "<EASY>"}, {"Medium", "<MEDIUM>"}, {"Hard", "<HARD>"}});
    // The column around the button exists for its padding: 10 on top of the section gap of 22 sets
    // the button 32 below the difficulty.
    TextButton(Column(content, "Actions", 0, {.top = 10}), "StartGame", "<PLAY>", look::kPrimary)
        .OnClick(&popUp, &StartGamePopUp::Start_Button);
    popUp.closeBtn = CloseButton(content).OnClick(&popUp, &StartGamePopUp::CloseClick).Root;
}

// Makes two buttons with the same action, a plain one and one that counts down. The countdown
// component sits on the second and knows the first as the button to hide, so the two can trade
// places.
void AddContinue(Object& parent, WinPopUp& popUp) {
    const auto button = [&](std::string name, const std::string& key) {
        return TextButton(parent, std::move(name), key, look::kPrimary).OnClick(&popUp, &WinPopUp::PlayClick);
    };
    const Button plain = button("NextLevel", "<CONTINUE>");
    // Gets no key, because its caption is handed to the countdown as the text to write.
    const Button counting = button("Countdown", {});
    // Switched off before the countdown is added, so that the component joins an inactive object
    // and only the plain button shows at first.
    counting.Root.SetActive(false);
    auto& countdown = counting.Root.Add<NewPopUpWin_AutoContinue>();
    countdown.autoText = counting.Caption;
    countdown.buttonToHide = plain.Root;
    // The automatic click ends in the same method as a tap on either button, so a change to
    // PlayClick covers all three ways on.
    countdown.autoClickEvent.Add(&popUp, &WinPopUp::PlayClick);
    popUp.AutoContinue = countdown;
}

void AddTrophy(Object& parent) {
    constexpr float kDelay = 0.1f, kSeconds = 0.55f;
    Object& trophy = Art(parent, "brand/win", {336, 210}).Owner();
    // Grows from 0.3 of the full size at 0.1 s to the full size at 0.55 s. OutBack carries the
    // scale a little past 1 before it settles, and the state has no loop, so this plays once.
    const Curve pop{{kDelay, 0.3f}, {kSeconds, 1, Ease::OutBack}};
    trophy.Add<Animator>().Layers = {{.States = {{"pop", kSeconds, {Track::Scale(trophy, pop)}}}}};
}

void BuildWin(Object& root) {
    auto& popUp = root.Add<WinPopUp>();
    Object& halves = TurningColumn(Frame(popUp, kSpreading).Content, "Halves", kSectionGap);
    Object& cheer = Column(halves, "Cheer", 0);
    AddTrophy(cheer);
    Label(cheer, "<YOU_WON>", kTitle.Sized(42).In(kGreen));

    Object& result = Column(halves, "Result", kSectionGap);
    // WinPopUp is itself a LevelSummary, so the four value texts land directly in its fields.
    AddSummary(result, popUp);
    Object& actions = Column(result, "Actions", 10);
    AddContinue(actions, popUp);
    Object& more = Row(actions, "More", 10);
    // Takes the width that the share button leaves in the row.
    Flexible(TextButton(more, "ChangeMode", "<CHANGE_MODE>", look::kSecondary)
                 .OnClick(&popUp, &WinPopUp::ConfigureGame)
                 .Root);
    IconButton(more, "Share", "share", look::kSecondary, kButtonHeight)
        .OnClick(&popUp, &WinPopUp::ShareButton);
    // Thrown behind the panel, so that it never hides the results.
    Confetti(root).SetSiblingIndex(root.Child("Outside")->SiblingIndex() + 1);
}

void BuildRestart(Object& root) {
    auto& popUp = root.Add<RestartPopUp>();
    const PopUpFrame frame = Frame(popUp, kSpreading);
    // A tap beside the panel does the same as "KeepPlaying" below.
    frame.Outside.OnClick.Add(&popUp, &RestartPopUp::CloseClick);
    Object& halves = TurningColumn(frame.Content, "Halves", kSectionGap);
    // Both headers are built into the same column and both are handed to the component. Nothing
    // here hides either, so the choice between them is left to RestartPopUp.
    popUp.RestartGO = Header(halves, "RestartHeader", "brand/welcome", "<RESTART_TITLE>", "<RESTART_TEXT>");
    popUp.NoMoreMovesGO =
        Header(halves, "NoMoreMoves", "brand/stuck", "<NO_MORE_MOVES>", "<NO_MORE_MOVES_TEXT>");

    Object& actions = Column(halves, "Actions", 10);
    TextButton(actions, "Restart", "<NEW_DEAL>", look::kPrimary, "restart")
        .OnClick(&popUp, &RestartPopUp::RestartClick);
    TextButton(actions, "ChangeMode", "<CHANGE_MODE>", look::kSecondary)
        .OnClick(&popUp, &RestartPopUp::ConfigureGame);
    TextButton(actions, "KeepPlaying", "<KEEP_PLAYING>", look::kQuiet)
        .OnClick(&popUp, &RestartPopUp::CloseClick);
}

void BuildAutoComplete(Object& root) {
    auto& popUp = root.Add<AutoCompletePopUp>();
    Object& content = Frame(popUp, {.LandscapeWidth = 560}).Content;
    Header(content, "Offer", "brand/autocomplete", "<AUTOCOMPLETE_TITLE>", "<AUTOCOMPLETE_TEXT>");

    // The whole row is the button, at the height of a touch target: the box of 26 units would be
    // hard to hit alone, and a tap on the words counts too.
    Object& never = Sized(Row(content, "DontShowAgain", 10), {}, kTouchTarget);
    MakeButton(never).OnClick(&popUp, &AutoCompletePopUp::DontShowAgain);
    Object& box = Sized(never.AddChild("Box"), 26, 26);
    Box(box, kSlate, 7, 2);
    // The field holds the tick with its green fill, not the row. It covers the empty box with the
    // same corner radius, so showing or hiding this one object is enough to change the state.
    popUp.DontShowAgainGO = box.AddChild("Ticked").Stretch();
    Box(*popUp.DontShowAgainGO, kGreen, 7);
    Icon(*popUp.DontShowAgainGO, "check", kWhite, 20);
    Label(never, "<DONT_ASK_AGAIN>", kExplanation);

    Object& answers = EvenRow(content, "Answers");
    TextButton(answers, "Decline", "<NO>", look::kSecondary).OnClick(&popUp, &AutoCompletePopUp::NoClick);
    TextButton(answers, "Finish", "<YES>", look::kPrimary).OnClick(&popUp, &AutoCompletePopUp::YesClick);
}

// Has no default case, so that a compiler can warn when a new action lacks a text.
const char* KeyOf(GestureAction action) {
    switch (action) {
        case GestureAction::Draw: return "<GESTURE_DRAW>";
        case GestureAction::SendToFinal: return "<GESTURE_TO_FOUNDATION>";
        case GestureAction::Hint: return "<HINT>";
        case GestureAction::OutToColumns: return "<GESTURE_TO_COLUMN>";
        case GestureAction::UnDo: return "<UNDO>";
    }
    // Reached only by a value outside the cases above, whose tile then gets an empty key.
    return "";
}

/// A patch of felt on which a hand swipes along an arrow, above what that does.
void AddSwipe(Object& row, const std::string& direction, Vec2 way, GestureAction action) {
    constexpr float kReach = 20, kStart = 0.3f, kEnd = 1.1f, kLoop = 1.8f;
    Object& tile = Column(row, direction, 6);
    // Captions may wrap to different heights; aligned to the top, the felts of a row still stand
    // level.
    tile.Get<LinearLayout>()->Alignment = anchor::Top;
    Object& felt = Sized(tile.AddChild("Felt"), {}, 112);
    Box(felt, kGreen);
    // Keeps hand and arrow apart, across the line of the swipe. For a sideways swipe the hand runs
    // 22 below the middle and the arrow lies 22 above; for an upright one they are 26 to the right
    // and left.
    const Vec2 aside = way.x == 0 ? Vec2(26, 0) : Vec2(0, -22);
    // `direction` also completes the icon's name, so it has to be one for which an arrow icon
    // exists.
    Icon(felt, "arrow_" + direction, kGold, 56).Owner().Position = {-aside, 0};

    Object& hand = Icon(felt, "hand", kWhite, 48).Owner();
    // Axis 0 is x and 1 is y. For "right", x runs from -20 to 20 between 0.3 s and 1.1 s, while y
    // has -22 at both ends and so stays put.
    const auto along = [&](int axis) {
        return Curve{{kStart, aside[axis] - way[axis] * kReach},
                     {kEnd, aside[axis] + way[axis] * kReach, Ease::InOut}};
    };
    // Fades in by 0.15 s, before the hand moves, and out from 1.5 s to 1.8 s. The jump back to the
    // start thus falls where the hand is invisible.
    const Curve seen{{0, 0}, {kStart / 2, 1}, {kLoop - kStart, 1}, {kLoop, 0}};
    auto& animator = hand.Add<Animator>();
    // The hand glides two or three pixels a step at film's pace, which looks as smooth at a fraction of the
    // frames.
    animator.RestingStep = 1.0f / 24;
    animator.Layers = {
        {.States = {{.Name = "swipe",
                     .Length = kLoop,
                     .Tracks = {Track::X(hand, along(0)), Track::Y(hand, along(1)), Track::Alpha(hand, seen)},
                     .Loop = true}}}};
    Wrapping(Label(tile, KeyOf(action), kCaption.In(kInk).Sized(17)));
}

void BuildGestures(Object& root) {
    auto& popUp = root.Add<GestureTutorialPopUp>();
    Object& content = Frame(popUp, kSpreading).Content;
    content.Get<LinearLayout>()->Spacing = kSectionGap;
    Header(content, "Header", {}, "<GESTURES_TITLE>", "<GESTURES_TEXT>");

    // The captions follow the configured actions, so another action for a swipe changes its tile
    // without an edit here. The pictures depend on the direction alone.
    const auto config = Klondike::DefaultPokerConfig();
    Object& swipes = TurningColumn(content, "Swipes");
    Object& sideways = EvenRow(swipes, "Sideways");
    AddSwipe(sideways, "left", {-1, 0}, config->LeftGestureAction);
    AddSwipe(sideways, "right", {1, 0}, config->RightGestureAction);
    Object& upright = EvenRow(swipes, "Upright");
    AddSwipe(upright, "up", {0, 1}, config->UpGestureAction);
    AddSwipe(upright, "down", {0, -1}, config->DownGestureAction);

    const Button done = TextButton(Row(content, "Actions"), "GotIt", "<GOT_IT>", look::kPrimary);
    // This is the inner width of a portrait panel. The row around the button lets it keep that
    // width when the landscape panel is much wider.
    Sized(done.OnClick(&popUp, &GestureTutorialPopUp::CloseClick).Root, kPanelWidth - 2 * kPanelPadding,
          kButtonHeight);
}

}  // namespace

// Two rows of two tiles, with the same seam between the rows as between the tiles. It fills all
// four text fields of `summary`, so the owner can write to each of them afterwards.
void AddSummary(Object& parent, LevelSummary& summary) {
    constexpr float kSeam = 8;
    Object& tiles = Column(parent, "Summary", kSeam);
    Object& score = EvenRow(tiles, "Score", kSeam);
    summary._timeText = Tile(score, "TimeTaken", "<TIME>");
    summary._movesText = Tile(score, "MovesMade", "<MOVES>");
    Object& mode = EvenRow(tiles, "Mode", kSeam);
    summary._drawText = Tile(mode, "DrawMode", "<DRAW_MODE>");
    summary._diffText = Tile(mode, "Difficulty", "<DIFFICULTY>");
}

// Has to run before any of these pop-ups is asked for. The aliases belong to the pop-up classes,
// so that a name is written in one place only.
void RegisterGamePopUps() {
    Templates::Register(StartGamePopUp::kAlias, BuildStart);
    Templates::Register(WinPopUp::kAlias, BuildWin);
    Templates::Register(RestartPopUp::kAlias, BuildRestart);
    Templates::Register(AutoCompletePopUp::kAlias, BuildAutoComplete);
    Templates::Register(GestureTutorialPopUp::kAlias, BuildGestures);
}

}  // namespace screens
