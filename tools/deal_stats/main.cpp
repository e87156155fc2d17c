// Measures how easy the shipped deals are, by playing them with the first hint every time.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/Boot.h"
#include "engine/resources/Resources.h"
#include "game/Klondike/FirstHintPlayer.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"

namespace {

using namespace game;

/// Chooses the deals as a game does that has never reached the configuration service.
void UseShippedDifficulties() {
    using namespace RemoteConfig;
    // The defaults are a resource, so the content must have been loaded before this is called.
    const auto settings = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    if (!settings) throw std::runtime_error("the remote configuration's defaults are missing");
    // The setting is kept as JSON text under its key, and is parsed below into the object that
    // replaces the current setting.
    const std::string& model =
        settings->DefaultsDictionary.At(std::string(Diff_RCSettings::RC_KEY)).StringValue;
    RemoteConfigManager::SetSetting(std::make_shared<Diff_RCSettings>(FromJson<Diff_RCSettings>(model)));
}

// Plays one kind of deal `games` times and prints one row, whose columns must stay in the order of
// the heading that main prints.
void PrintRow(DrawModeEnum draw, DifficultyEnum difficulty, int games) {
    const auto deal = Klondike::GetShuffleByDifficulty(difficulty, draw);
    if (!deal) throw std::runtime_error("the deals are missing");
    const PokerDeck deck = PokerDeck::DefaultPokerKlondikeDeck();
    int won = 0, noMoveAtAll = 0;
    for (int played = 0; played < games; ++played) {
        // Each game gets a new tableau, so no cards or moves carry over from the last.
        Klondike_Tableau tableau(deck, draw, Klondike::DefaultPokerConfig(), *deal);
        tableau.NoEvents = true;
        const FirstHintPlayer::Outcome outcome = FirstHintPlayer::PlayOut(tableau);
        // The outcomes are booleans and add 0 or 1, so 3 wins in 10 games print as 3.
        won += outcome.Won;
        noMoveAtAll += outcome.NoMoveAtAll;
    }
    fmt::print("{},{},{},{},{}\n", static_cast<int>(draw), NameOf(difficulty), games, won, noMoveAtAll);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App flags("Plays each draw mode and difficulty by its hints, and prints the results as CSV.");
    int games = 0;
    // Zero and negative numbers are refused here, so each row covers at least one game.
    flags.add_option("games", games, "Games for each row")->required()->check(CLI::PositiveNumber);
    // The macro returns from main by itself on --help or wrong arguments, before any content is
    // loaded.
    CLI11_PARSE(flags, argc, argv);

    app::LoadContent();
    // Must follow the loading of the content and precede the first row, whose deals are chosen by
    // these settings.
    UseShippedDifficulties();
    fmt::print("draw,difficulty,games,won,no_move_at_all\n");
    // Two draw modes and three difficulties give six rows below the heading.
    for (const auto draw : {DrawModeEnum::One, DrawModeEnum::Three}) {
        for (const auto difficulty : {DifficultyEnum::Easy, DifficultyEnum::Medium, DifficultyEnum::Hard})
            PrintRow(draw, difficulty, games);
    }
} catch (const std::exception& failure) {
    // Failures go to stderr, so that the CSV on stdout holds nothing but rows. Those printed
    // before the failure remain, and the exit status tells that the table is incomplete.
    fmt::print(stderr, "deal_stats: {}\n", failure.what());
    return 1;
}
