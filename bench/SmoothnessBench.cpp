// The slowest frame of each scene, at 540 by 960 on the software renderer, the first time that a run comes
// to it. None should take more than 16.7 ms.
#include "DrawnGame.h"
#include "Scenes.h"
#include "game/table/GameController.h"
#include "support/Prizes.h"
#include "support/TableJourneys.h"
#include "support/TablePlayer.h"

namespace bench {
namespace {

using namespace test;

// Recording starts just before the tap, after the button has appeared and a further second has
// passed, so the frame that answers the tap is included.
void Press(DrawnGame& game, const std::string& button, float secondsAfter = 1.5f) {
    game.WaitFor(button);
    game.Wait(1);
    game.RecordFromNowOn();
    game.Tap(button);
    game.Wait(secondsAfter);
}

void PageTurn(DrawnGame& game) {
    StartAtMenu(game);
    TapWhenReady(game, "Map");
    ArriveAt(game, "LevelsMenu");
    for (int page = 1; page < 5; ++page) Press(game, "NextPage");
}

// The pop-up is opened before recording, as the Roulette scene covers that; ten seconds replace
// the usual 1.5 to follow the wheel for longer.
void Spin(DrawnGame& game) {
    StartAtMenu(game);
    TapWhenReady(game, "Roulette");
    Press(game, "RoulettePopUp/Spin", 10);
}

using Scene = std::function<void(DrawnGame&)>;

// Captures by copy, since the returned scene is called long after the parameters are gone.
Scene Opening(void (*start)(app::Driver&), std::string button) {
    return [=](DrawnGame& game) {
        start(game);
        Press(game, button);
    };
}

const std::pair<std::string, Scene> kScenes[] = {
    {"Deal", scenes::Deal},
    {"Drag", scenes::Drag},
    {"PageTurn", PageTurn},
    {"Spin", Spin},
    {"Win", scenes::Win},
    {"Settings", Opening(StartAtMenu, "Bar/Settings")},
    {"Backgrounds", Opening(StartAtMenu, "Bar/Backgrounds")},
    {"Shop", Opening(StartAtMenu, "Shop")},
    {"Roulette", Opening(StartAtMenu, "Roulette")},
    {"Restart", Opening(StartAtTable, "New")},
};

// Runs during static initialisation, after kScenes, which is defined above it. The reference to a
// scene stays valid because that array lives as long as the program. Each measurement builds a new
// DrawnGame, so no scene inherits another's game object.
[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& scene : kScenes) {
        const auto measure = [&scene] {
            DrawnGame game;
            scene.second(game);
            return game.SlowestFrame();
        };
        benchmark::RegisterBenchmark(("SlowestFrame/" + scene.first).c_str(), Report, measure)
            ->Apply(WholeGame);
    }
    return true;
}();

}  // namespace
}  // namespace bench
