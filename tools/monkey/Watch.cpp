/*
 * Gathers evidence through hooks while the game runs, and judges it only when asked. The
 * constructor subscribes to the log, traces, scene changes, wins and steps; those callbacks just
 * queue a line or raise a count. `Check` and `CheckViews` then throw from the caller's side,
 * between steps, and not from inside a callback. Queued lines are shared under `linesLock_`.
 */
#include "Watch.h"

#include "game/foundation/core/Trace.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/hud/PausePanel.h"
#include "game/table/input/CardPlayInterfaceController.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "support/Journeys.h"
#include "support/TablePlayer.h"

namespace monkey {
namespace {

using namespace game;

/// Well above the wait for an ad, a deal or an autocomplete run.
constexpr int kLongestDeafFrames = 30 * 60;
// `CheckViews` gives moving cards 8 * 60 = 480 steps to reach their places.
constexpr int kLongestFlightFrames = 8 * 60;
constexpr std::size_t kLongestTallyLine = 100;

/// The game's own guards report what they catch as "<operation> Failed: <message>".
bool TellsOfAnException(std::string_view line) {
    const std::string_view signs[] = {Log::kUnhandled, "Followed a reference", "NullException",
                                      "LevelFinished Failed", "_Inner Failed"};
    return std::ranges::any_of(signs, [&](auto sign) { return line.find(sign) != line.npos; });
}

// The controller is asked for only in the "Game" scene, and may still be null there. Once this is
// true, `i()` can be dereferenced, which `TableTakesInput` and `Check` rely on.
bool InputIsOn() {
    const auto* input = Scenes::ActiveName() == "Game" ? CardPlayInterfaceController::i() : nullptr;
    return input && input->Active();
}

}  // namespace

Watch::Watch(app::Driver& game, Tally& tally) : game_(game), tally_(tally) {
    // The sink captures `this`, so the old one is kept for the destructor to put back.
    previousSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) Hear(line);
    });
    Trace::OnReport.Add(this, [this](Trace::Severity, const std::string& line) { Hear(line); });
    Scenes::OnActiveChanged.Add(this, [this](const std::string& name) { ++tally_["entered " + name]; });
    GEvent_Game_PlayerWin::RegisterListener(this, [this] { ++tally_["levels won"]; });
    // Only an unbroken stretch counts: one step with the table covered, or taking input, starts
    // again from 0.
    game.Desktop().Shell.OnStep.Add(
        this, [this] { deafFrames_ = TableIsInFront() && !TableTakesInput() ? deafFrames_ + 1 : 0; });
}

Watch::~Watch() {
    Log::SetSink(std::move(previousSink_));
}

bool Watch::TableIsInFront() const {
    const platform::Shell& shell = game_.Desktop().Shell;
    return game_.Running() && shell.Focused() && !shell.GameHeld() && !shell.Overlays.HoldsGame() &&
           Scenes::ActiveName() == "Game" && !PopUp_Template::IsAnyPopUpActive() &&
           !PausePanel::isPausePanelActive;
}

bool Watch::TableTakesInput() const {
    return TableIsInFront() && !LoadingScreenManager_Template::InLoadingScreen && InputIsOn() &&
           CardPlayInterfaceController::i()->DragAvalaible();
}

void Watch::Hear(std::string_view line) {
    const std::scoped_lock lock(linesLock_);
    lines_.emplace_back(line);
}

void Watch::Check() {
    CheckLog();
    // The cards are compared only while input is on; at other times the tableau is left alone.
    if (InputIsOn()) CheckCards();
    if (deafFrames_ > kLongestDeafFrames) throw Finding("the table takes no input, and nothing says why");
}

void Watch::CheckLog() {
    const std::scoped_lock lock(linesLock_);
    // The exchange empties the queue, so a line is judged once. The lock is held throughout and is
    // not recursive: nothing in this loop may log, or `Hear` would wait for it forever.
    for (const std::string& line : std::exchange(lines_, {})) {
        if (TellsOfAnException(line)) throw Finding(line);
        // Only the first line names the entry, cut to 100 characters, so that a long trace does
        // not break the one-line form of the tally. Without a newline `find` gives `npos`, and the
        // limit wins.
        ++tally_["logged " + line.substr(0, std::min(line.find('\n'), kLongestTallyLine))];
    }
}

void Watch::CheckCards() const {
    const Klondike_Tableau& tableau = CardEntityController::i()->Tableau();
    if (const auto consistent = IsConsistent(tableau); !consistent) throw Finding(consistent.message());
    if (!tableau.IsSound()) throw Finding("this game could not be resumed: " + Written(tableau));
}

void Watch::CheckViews() {
    // Steps the game itself until views and cards agree. If the table stops taking input
    // meanwhile, the loop ends with no verdict and no count.
    for (int frame = 0; TableTakesInput(); ++frame, game_.Step()) {
        const auto match = test::TablePlayer(game_).ViewsMatchCards();
        if (match) {
            ++tally_["checked the views at rest"];
            return;
        }
        if (frame == kLongestFlightFrames) throw Finding(match.message());
    }
}

}  // namespace monkey
