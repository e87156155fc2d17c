#pragma once

#include "engine/resources/Resources.h"
#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "support/DesktopTest.h"

namespace test {

/// For tests that need a profile and sessions but no screens: the real flow controller, level table and
/// currency manager among empty scenes. A new player has 100 coins.
class FlowTest : public DesktopTest {
protected:
    static constexpr int kStartingCoins = 100;

    FlowTest() {
        for (const char* name : {"Splash", "Menu", "LevelsMenu", "Game", "LoadingScene"}) {
            engine::Scenes::Register(name, [](engine::Object&) {});
        }
        for (game::LoadingMode* mode : {&Rules.SplashToMenu_LoadingScreen, &Rules.SplashToGame_LoadingScreen,
                                        &Rules.MenuToGame_LoadingScreen, &Rules.GameToMenu_LoadingScreen,
                                        &Rules.GameToGame_LoadingScreen}) {
            *mode = game::LoadingMode::Sync;
        }
        game::BBDDManager::Initialize(engine::Resources::Load<game::ScriptableBBDD>("BBDD/BBDD"));
    }

    /// Start-up as far as the loaded profile and session.
    void LoadData() {
        engine::Scenes::Load("Splash");
        RunFrames();
        engine::Object& host = engine::Scenes::PersistentRoot().AddChild("Managers");
        host.Add<game::CurrencyManager>().Initialize(std::make_shared<game::CurrencySettings>(
            game::CurrencySettings{.InitialCurrencies = {{"Money", kStartingCoins}, {"Power", 0}}}));
        Flow = host.Add<game::GameFlow>();
        Flow->Initialize(rules_);
    }

    /// Start-up as far as the scene that follows the splash.
    void Boot() {
        LoadData();
        Flow->StartGame();
        RunFrames(2);
    }

    game::Profile& Player() { return *Flow->Profile; }
    game::LevelSession& Session() { return *Flow->CurrentSession; }

    /// Enters a level the way the card table does when the flow leaves the start to it.
    void StartLevel(int level = game::GoToGameParameters::kNextLevel) {
        const auto to = Flow->CalculateGoToParameters({.LevelToGoTo = level});
        Session().StartSession(to.LevelToGoTo, to.RelativeLevel, to.Tile, to.FinalLevel);
        Session().Save();
    }

    void WinLevel() {
        Session().FinishedSession = true;
        Flow->FinishSession(false);
    }

    /// Enters wins in the history without playing them.
    void RecordWins(const std::vector<int>& levels) {
        for (const int id : levels) {
            const game::LevelPlace place = game::DBReader::GetRelativeLevelAndTile(id).value();
            Player().AddToHistory(
                {1, *game::DBReader::GetLevelParameters(id), place.RelativeLevel, place.Tile});
        }
    }

    std::vector<int> HistoryLevels() {
        std::vector<int> levels;
        for (const game::LevelProfile& entry : Player().LevelHistory) levels.push_back(entry.Parameters.ID);
        return levels;
    }

private:
    std::shared_ptr<game::GameBehaviour> rules_ =
        engine::Resources::Load<game::GameBehaviour>("GameBehaviour");

protected:
    /// The shipped settings, but without a loading screen. A test may change them at any time.
    game::GameBehaviour& Rules = *rules_;
    engine::Ref<game::GameFlow> Flow;
};

}  // namespace test
