/*
 * Plays the game at random, to find states that break a rule or lead nowhere. Play boots it and
 * calls Act until the frames are used up or the game quits; Act draws a weighted action, lets some
 * frames pass and has the watch check the result. All choices come from one dice, so adding or
 * reordering draws changes what a seed plays. Note counts the actions in the tally, which
 * ChooseControl reads to favour controls that were seldom tapped.
 */
#include "Monkey.h"

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/ui/Pointer.h"
#include "support/TablePlayer.h"

namespace monkey {
namespace {

namespace Time = engine::Time;
using engine::Vec2;

// Besides common shapes there are a square, a very narrow and a very flat screen. Both the start
// and Resize pick from these.
constexpr glm::ivec2 kSizes[] = {{540, 960}, {960, 540},  {360, 640}, {640, 360},
                                 {700, 700}, {1024, 768}, {300, 900}, {1280, 400}};
constexpr int kFramesBetweenBacks = 200;
// Each try waits 0.3 s, so 400 tries give the game at least 120 s of its own time.
constexpr int kTriesForAWayOn = 400;
/// They lead towards a table that takes input, wherever they are seen.
constexpr std::string_view kWaysOn[] = {"Play",        "Resume", "StartGame", "Continue",
                                        "KeepPlaying", "Close",  "GotIt",     "Back"};

}  // namespace

// OnAnyPhone already rolls the dice while game_ is being initialised, so dice_ must be declared
// before game_ in the class, whatever the order written here.
Monkey::Monkey(app::Driver& game, std::uint32_t seed, Habits habits, Tally& tally)
    : dice_(seed), game_(OnAnyPhone(game, dice_)), habits_(habits), tally_(tally), watch_(game, tally) {
    game_.Seed = seed;
}

// Sets up the device, which has to happen before Boot, and returns the same game so that it fits
// into the initialiser list.
app::Driver& Monkey::OnAnyPhone(app::Driver& game, test::Dice& dice) {
    game.Options.Size = dice.Pick(kSizes);
    game.Options.Locale = dice.OneOf({"en_US", "de_DE", "ru_RU", "ja_JP", "ar_EG", "C"});
    return game;
}

// The limit is looked at between actions, so a long action can carry the run past it.
void Monkey::Play(std::uint64_t frames) {
    // Faults are set before Boot, so that the start meets them too. Half of the runs start with
    // none.
    SetFaults(dice_.OneIn(2));
    game_.Boot();
    try {
        while (game_.Running() && Time::Frame() < frames) Act();
    } catch (const app::DriverError&) {
        // The game may quit in the middle of an action.
        if (game_.Running()) throw;
    }
    // A quit in the middle of an action skips the check that follows it, so the last state is
    // checked here.
    watch_.Check();
}

void Monkey::Act() {
    struct Action {
        void (Monkey::*Do)();
        /// Its weight at a table that takes input, and elsewhere.
        int AtTable, Elsewhere;
    };
    static constexpr Action kActions[] = {
        {&Monkey::TapControl, 12, 90}, {&Monkey::TapAnywhere, 10, 10}, {&Monkey::Hammer, 6, 8},
        {&Monkey::DragAnywhere, 8, 8}, {&Monkey::DragCard, 20, 0},     {&Monkey::InterruptPress, 8, 4},
        {&Monkey::PlayHints, 8, 0},    {&Monkey::PressBack, 1, 8},     {&Monkey::TurnWheel, 1, 3},
        {&Monkey::Type, 1, 2},         {&Monkey::Resize, 3, 3},        {&Monkey::LeaveAndReturn, 2, 3},
        {&Monkey::Linger, 2, 4},       {&Monkey::UpsetServices, 2, 2}, {&Monkey::FindWayOn, 1, 1},
    };
    // The column of weights is chosen once, so that the total and the search below use the same
    // one.
    const auto weight = watch_.TableTakesInput() ? &Action::AtTable : &Action::Elsewhere;
    int total = 0;
    for (const Action& action : kActions) total += action.*weight;
    // The weights are taken off the roll until nothing is left. At a table the total is 85, and a
    // roll of 25 goes to 13, 3 and then -3, which picks Hammer. Starting at 1 keeps the roll above
    // zero until a weight is taken off, so an action of weight 0 is not chosen.
    int roll = dice_.Between(1, total);
    const auto chosen =
        std::ranges::find_if(kActions, [&](const Action& a) { return (roll -= a.*weight) <= 0; });
    (this->*chosen->Do)();
    // Often the next action comes while things still move.
    game_.Step(dice_.OneOf({0, 0, 2, 6, 15, 30}));
    if (dice_.OneIn(8)) watch_.CheckViews();
    AfterAction();
}

// PlayHints and FindWayOn call this too after each of their steps, since they run long and a fault
// should be found close to its cause.
void Monkey::AfterAction() {
    watch_.Check();
    // A DrawEvery of 0 turns drawing off; otherwise at least that many frames lie between two
    // pictures.
    if (habits_.DrawEvery == 0 || Time::Frame() < nextDrawing_ || !game_.Running()) return;
    nextDrawing_ = Time::Frame() + habits_.DrawEvery;
    game_.Screenshot();
    ++tally_["drew the screen"];
}

// The text is also the key in the tally. ChooseControl looks up "tapped " and the name, so that
// wording must stay the same in both places.
void Monkey::Note(const std::string& action) {
    ++tally_[action];
    if (habits_.Verbose) fmt::print("{} {}: {}\n", Time::Frame(), engine::Scenes::ActiveName(), action);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{dice_.Share(), dice_.Share()} * Vec2(engine::Screen::Size());
}

Vec2 Monkey::AnyCardPoint() {
    // Without a table that takes input there are no cards to aim at, so any point will do.
    if (!watch_.TableTakesInput()) return AnyPoint();
    const test::TablePlayer player(game_);
    return player.PointOf(dice_.Pick(player.Tableau().AllCardsDeck.Cards)->Position);
}

// Gives each thing on screen a random turn, which grows with the root of its taps, and returns the
// first in turn that can be tapped. After 99 taps the factor is 10, so a share of 0.5 becomes 5,
// behind an untapped control with the same share at 0.5. Gives nothing if no control can be
// reached.
std::optional<Monkey::Control> Monkey::ChooseControl() {
    const app::Sight sight = game_.Look();
    std::multimap<float, const app::Sight::Thing*> byTurn;
    for (const app::Sight::Thing& thing : sight.Things()) {
        // Objects without a pointer handler cannot be tapped. Things without an object stay in,
        // and are judged below by whether an overlay has a button at the point.
        if (thing.Object && !thing.Object->Get<engine::PointerHandler>()) continue;
        const auto taps = tally_.find("tapped " + thing.Name);
        byTurn.emplace(dice_.Share() * std::sqrt(taps == tally_.end() ? 1.f : 1.f + taps->second), &thing);
    }
    for (const auto& [turn, thing] : byTurn) {
        const Vec2 point = thing->Area.Min() + thing->Area.Size() * Vec2{dice_.Share(), dice_.Share()};
        const bool isControl = thing->Object || game_.Desktop().Shell.Overlays.ButtonAt(point);
        // The chosen point itself must be free, so a partly covered control can lose its turn to
        // the next one.
        if (isControl && !sight.Obstacle(*thing, point)) return Control{thing->Name, point};
    }
    return std::nullopt;
}

void Monkey::TapControl() {
    const auto control = ChooseControl();
    if (!control) return TapAnywhere();
    Note("tapped " + control->Name);
    game_.Tap(control->Point);
}

void Monkey::TapAnywhere() {
    Note("did tap anywhere");
    game_.Tap(dice_.OneIn(2) ? AnyCardPoint() : AnyPoint());
}

void Monkey::Hammer() {
    const auto control = dice_.OneIn(4) ? std::nullopt : ChooseControl();
    const Vec2 point = control ? control->Point : AnyCardPoint();
    Note(control ? "tapped " + control->Name : "did hammer anywhere");
    // The point stays the same while the screen may change after the first tap, so the later ones
    // can hit whatever opens there.
    for (int taps = dice_.Between(2, 5); taps > 0; --taps) game_.Tap(point);
}

void Monkey::DragAnywhere() {
    Note("did drag anywhere");
    const Vec2 from = AnyPoint();
    // The end may lie off the screen: at a width of 540 it falls between -40 and 608.
    const Vec2 to = AnyPoint() * 1.2f - Vec2(40);
    game_.Drag(from, to, dice_.Share() * 0.2f);
}

void Monkey::DragCard() {
    Note("did drag a card");
    const Vec2 from = AnyCardPoint();
    const Vec2 to = AnyCardPoint();
    game_.Drag(from, to, dice_.Share() * 0.2f);
}

// Holds a press while the game goes back, changes size or loses the focus, and releases it only
// afterwards, perhaps somewhere else.
void Monkey::InterruptPress() {
    Note("did interrupt a press");
    const auto control = dice_.OneIn(3) ? ChooseControl() : std::nullopt;
    game_.Press(control ? control->Point : AnyCardPoint());
    if (!control) game_.MoveTo(AnyCardPoint(), 0.05f);
    (this->*dice_.OneOf({&Monkey::PressBack, &Monkey::Resize, &Monkey::LeaveAndReturn}))();
    if (dice_.OneIn(2)) game_.MoveTo(AnyCardPoint(), 0.05f);
    game_.Release();
}

// Carries out one hint by tap or drag, and tells whether the count of moves grew. Without `any` it
// takes the first hint, with it a random one. The callers make sure beforehand that the table
// takes input.
bool Monkey::PlayHint(bool any) {
    const test::TablePlayer player(game_);
    const std::vector<game::Hint> hints = player.Tableau().GenerateHints(false, any);
    if (hints.empty()) return false;
    const game::Hint hint = any ? dice_.Pick(hints) : hints.front();
    const int movesBefore = player.Tableau().TotalMoves();
    if (hint.Type == game::HintType::Draw) {
        game_.Tap(player.PointOf(game::PokerCardPosition::Stock(0)));
    } else {
        game_.Drag(player.PointOf(hint.From), player.PointOf(hint.To), 0.05f);
    }
    // The table is asked first, since the move may have brought up something else. Such a move
    // counts as not made.
    const bool moved = watch_.TableTakesInput() && player.Tableau().TotalMoves() > movesBefore;
    if (moved) Note("hinted moves made");
    return moved;
}

void Monkey::PlayHints() {
    // Ends early when the table stops taking input, as after a win. A hint that fails only uses up
    // one of the moves.
    for (int moves = dice_.OneOf({3, 10, 30, 200}); moves > 0 && watch_.TableTakesInput(); --moves) {
        PlayHint(dice_.OneIn(30));
        game_.Step(dice_.Between(4, 12));
        AfterAction();
    }
}

void Monkey::PressBack() {
    // A second press soon after the first may quit, which would keep every run short.
    if (Time::Frame() < nextBack_ && !dice_.OneIn(20)) return;
    nextBack_ = Time::Frame() + kFramesBetweenBacks;
    Note("did press back");
    game_.Back();
}

void Monkey::TurnWheel() {
    Note("did turn the wheel");
    game_.Wheel(static_cast<float>(dice_.Between(-8, 8)));
}

void Monkey::Type() {
    Note("did type");
    // Among these are a negative number, one too large for 32 bits, markup, mixed scripts and a
    // lone space.
    game_.Type(dice_.OneOf({"7", "-1", "99999999999", "<b>", "ñ漢ع", " "}));
}

void Monkey::Resize() {
    Note("did resize");
    const glm::ivec2 size = dice_.Pick(kSizes);
    game_.Resize(size.x, size.y);
    // Set with each new size, so that an old notch does not outlive the screen it belonged to.
    game_.SetSafeArea(dice_.OneIn(3) ? engine::Insets{48, 0, 24, 16} : engine::Insets{});
}

void Monkey::LeaveAndReturn() {
    Note("did leave and return");
    game_.SetFocus(false);
    game_.Step(dice_.Between(0, 3));
    // The clock jumps while the game is out of focus: 90000 s is 25 hours, which passes a day, and
    // -4000 s sets it back by more than an hour.
    game_.SkipWallClock(std::chrono::seconds(dice_.OneOf({0, 5, 90, 4000, 90000, -4000})));
    game_.SetFocus(true);
}

void Monkey::Linger() {
    Note("did linger");
    game_.Wait(dice_.Share() * 3);
}

void Monkey::UpsetServices() {
    Note("did upset the services");
    SetFaults(!dice_.OneIn(3));
}

// Rolls anew for each service and overwrites what was set before, so a call with false puts them
// all in order. With faults allowed here and in the habits, each kind has a chance of one in
// three.
void Monkey::SetFaults(bool allowed) {
    const auto goesWrong = [&] { return allowed && habits_.Faults && dice_.OneIn(3); };
    platform::Desktop& desktop = game_.Desktop();
    for (platform::Faults* service : std::initializer_list<platform::Faults*>{
             &desktop.Http, &desktop.ServiceCheck, &desktop.Social, &desktop.Store, &desktop.RemoteConfig,
             &desktop.Ads, &desktop.Bidder}) {
        service->Fail = goesWrong();
        service->Delay = goesWrong() ? dice_.OneOf({0.1f, 1.f, 4.f, 12.f}) : 0;
    }
    desktop.Ads.FailsToShow = goesWrong();
    desktop.Device.Online = !goesWrong();
    desktop.Bridge.Fail = goesWrong();
    desktop.ShareSheet.Fail = goesWrong();
    desktop.Store.Refusal =
        goesWrong() ? std::optional(platform::PurchaseFailureReason::Unknown) : std::nullopt;
    desktop.Store.Defers = goesWrong();
    // Purchases put off earlier are settled as soon as the store no longer defers, so that they do
    // not stay open for the rest of the run.
    if (!desktop.Store.Defers) desktop.Store.ResolveDeferred();
}

// Shows that play can go on from wherever the game is: it must reach a table and make a hinted
// move there within the tries. Faults are cleared first, so that a dead end cannot be put down to
// a failing service, and they stay cleared until the next upset.
void Monkey::FindWayOn() {
    SetFaults(false);
    for (int tries = 0; tries < kTriesForAWayOn; ++tries) {
        if (watch_.TableTakesInput() && PlayHint(true)) return Note("found a way on");
        const auto way = std::string(dice_.Pick(kWaysOn));
        if (game_.CanTap(way)) {
            Note("tapped " + way);
            game_.Tap(way);
        } else if (!watch_.TableIsInFront() || watch_.TableTakesInput()) {
            TapControl();  // A table that is still dealing only needs time.
        }
        game_.Wait(0.3f);
        AfterAction();
    }
    // The tree of the screen goes into the message, to show where the game was stuck.
    throw Finding("there is no way on from\n" + game_.Tree());
}

}  // namespace monkey
