/*
 * Drives a game scene from its start-up steps to the way out of a finished level. The check list
 * is a chain: each step is handed `LaunchCheckList` as its callback, and its report starts the
 * next one. When a level ends, `LevelFinished` copies what it needs from the session, closes that
 * session, and lets `RouteWin` or `RouteLoss` pick a continuation from the flow's settings. The
 * continuation is stored by `ContinueWith` and run by `Post_LevelFinished`, so it must rely on the
 * `temporal_` fields and not on the closed session.
 */
#include "game/table/GameController_Template.h"

#include "engine/App.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/hud/PausePanel.h"
#include "game/toolkit/Toasts/Toast.h"

namespace game {
namespace {

constexpr int kNextLevel = GoToGameParameters::kNextLevel;
constexpr int kNoTile = -1;

GameFlow_Template& Flow() {
    return *Ref(GameFlow_Template::i());
}

bool LossKeepsGains() {
    return Flow().GB_MergeWhenLoseBehaviour() == MergeWhenLoseGameBehaviourEnum::MergeBenefits;
}

// The last tile has no successor, and neither has a level without a place. With a highest tile of
// 5, a level on tile 4 gives 5, and a level on tile 5 gives `kNoTile`.
int TileUnlockedBy(int levelID) {
    const auto place = DBReader::GetRelativeLevelAndTile(levelID);
    return place && place->Tile < DBReader::GetMaxTile() ? place->Tile + 1 : kNoTile;
}

bool MapIsRetired() {
    return Flow().Profile->GameBeated() && Flow().GB_EndGame_RemoveMapButton() &&
           Flow().GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0;
}

}  // namespace

GameController* GameController_Template::i() {
    return dynamic_cast<GameController*>(Instance::i());
}

// The session is looked up on each call because the flow replaces it. A caller that needs one
// session across a change must keep the returned pointer, as `LevelFinished` does.
std::shared_ptr<LevelSession> GameController_Template::currentSession() {
    GameFlow_Template* flow = GameFlow_Template::i();
    if (!flow) return nullptr;
    if (!flow->CurrentSession) {
        Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
        flow->LoadSession();
    }
    return flow->CurrentSession;
}

// Without a session or its parameters the profile's total decides: a total of 12 gives 13.
int GameController_Template::LevelIDOf(const LevelSession* session) {
    return session && session->Parameters ? session->Parameters->ID : Profile::TotalLevelID() + 1;
}

// `RememberLevel` may have set this when the previous level closed its tile, so the mark lasts
// until a game scene starts again.
void GameController_Template::OnStart() {
    Flow().Profile->UnlockTileAnimation = kNoTile;
}

void GameController_Template::OnEnable() {
    Localization::Test_Language = Test_Language;
    if (auto* flow = GameFlow_Template::i())
        flow->OnAndroidBackButtonPress.Add(this, &GameController_Template::AndroidBackButtonPressed);
}

void GameController_Template::OnDisable() {
    Localization::Test_Language = DeviceLanguage::Unknown;
    if (auto* flow = GameFlow_Template::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
    // The routine that would clear it ends with the scene.
    BackToExit_firstClick = false;
}

// With a list of three steps, -1 marks nothing and runs step 0, while the report of step 2 is
// noted and ends the chain. `GameStart` is called from here only when there is no list.
void GameController_Template::LaunchCheckList(bool happened, int id) {
    if (!InitializeCheckList) return GameStart(ParametersFor(id));
    std::vector<GCCheckListItem>& steps = *InitializeCheckList;
    if (id >= 0 && id < std::ssize(steps)) {
        steps[id].Checked = true;
        steps[id].Happened = happened;
    }
    if (++id < 0 || id >= std::ssize(steps)) return;

    const GCCheckListItem& step = steps[id];
    // A skipped step is passed on as a report of "did not happen", so it is marked as checked but
    // does not block later steps that avoid it.
    if (!PassCheckOthers(step)) return LaunchCheckList(false, id);
    // The checker is copied, but its parameters are built only when the step runs. A delayed step
    // therefore sees the session and the next level as they are after the wait.
    const auto run = [this, id, checker = step.Checker] { Call(checker, ParametersFor(id)); };
    if (step.Delay > 0) {
        After(step.Delay, run);
    } else {
        run();
    }
}

GCCheckParameters GameController_Template::ParametersFor(int id) {
    GCCheckParameters parameters{.LevelID = Flow().CalculateGoToParameters({}).LevelToGoTo,
                                 .ID = id,
                                 .CheckList = InitializeCheckList,
                                 .IsGameSceneStarted = !currentSession()->NewSession};
    if (InitializeCheckList)
        parameters.Callback =
            WhileAlive(this, std::bind_front(&GameController_Template::LaunchCheckList, this));
    return parameters;
}

// Only a step that has both reported and happened blocks this one. A name that is not in the list,
// or whose step has not reported yet, blocks nothing, so the order of the list matters.
bool GameController_Template::PassCheckOthers(const GCCheckListItem& step) const {
    return std::ranges::none_of(step.AvoidOtherChecks, [this](const std::string& name) {
        const auto other = std::ranges::find(*InitializeCheckList, name, &GCCheckListItem::Name);
        return other != InitializeCheckList->end() && other->Checked && other->Happened;
    });
}

void GameController_Template::LevelFinished() {
    if (AfterLevel_Callback && Flow().GB_AutoLevelFinished()) {
        return Trace::LogWarning(
            "GC: LevelFinished ha sido llamado dos veces! Hay que llamar a Post_LevelFinished despues!");
    }
    isLevelFinished = true;
    // This pointer keeps the session alive while the flow lets go of it below. The result and the
    // level's place have to be read before that.
    const auto session = currentSession();
    const bool won = session->PlayerWon();
    session->FinishedSession = true;
    RememberLevel(*session);

    if (session->NewSession) {
        Trace::LogError(
            "GC: La session está sin estrenar!\nFue generada durante esta Escena por un agente externo!");
        Flow().SessionDiscard(false);
    } else if (won || LossKeepsGains()) {
        Flow().FinishSession(false);
    } else {
        Flow().SessionDiscard(true);
    }
    won ? RouteWin() : RouteLoss();
}

void GameController_Template::RememberLevel(const LevelSession& session) {
    temporal_myLevelID = LastIDLevel = LevelIDOf(&session);
    temporal_LastLevelOnTile = session.LastLevelOnTile;
    temporal_Level = session.Level();
    temporal_tile = session.Tile();
    if (session.LastLevelOnTile) Flow().Profile->UnlockTileAnimation = TileUnlockedBy(LastIDLevel);
}

// Without the levels menu a separate setting decides, and the early return keeps the menu's
// setting from being consulted as well.
void GameController_Template::RouteWin() {
    if (!Flow().GB_UseLevelsMenu()) {
        switch (Flow().GB_WinGameBehaviour()) {
            case WinGameBehaviourEnum::ContinueToNextLevel: return PlayerWon_NoLevelsMenu_GoToNextLevel();
            case WinGameBehaviourEnum::BackToMenuAfterLevel: return PlayerWon_NoLevelsMenu_BackToMenu();
        }
        return;
    }
    switch (Flow().GB_WinGameBehaviourMenuLevels()) {
        using enum WinGameBehaviourMenuLevelsEnum;
        case BackToMenuAfterLevel: return PlayerWon_LevelsMenu_BackToMenu();
        case ContinueToNextLevel: return PlayerWon_LevelsMenu_GoToNextLevel();
        case ContinueUntilTileCompleted:
            return temporal_LastLevelOnTile ? PlayerWon_LevelsMenu_BackToMenu()
                                            : PlayerWon_LevelsMenu_GoToNextLevel();
    }
}

void GameController_Template::RouteLoss() {
    const bool map = Flow().GB_UseLevelsMenu();
    switch (Flow().GB_LoseGameBehaviour()) {
        case LoseGameBehaviourEnum::BackToMenu:
            return map ? PlayerLost_LevelsMenu_BackToMenu() : PlayerLost_NoLevelsMenu_BackToMenu();
        case LoseGameBehaviourEnum::RestartLevel:
            return map ? PlayerLost_LevelsMenu_RestartLevel() : PlayerLost_NoLevelsMenu_RestartLevel();
        // This way on has no variant for the map, so it is taken with or without one.
        case LoseGameBehaviourEnum::GoToNextLevel: return PlayerLost_NoLevelsMenu_GoToNextLevel();
    }
}

// The continuation is stored before `Post_LevelFinished` is called, since that method finds it in
// the field. Without the automatic setting it waits there until someone else makes the call.
void GameController_Template::ContinueWith(Action continuation) {
    AfterLevel_Callback = std::move(continuation);
    if (Flow().GB_AutoLevelFinished()) Post_LevelFinished();
}

void GameController_Template::Post_LevelFinished() {
    if (AfterLevel_Callback) return AfterLevel_Callback();
    Trace::LogWarning(
        "GC: Post_LevelFinished ha sido llamado antes de que LevelFinished sea llamado... debes llamar a "
        "LevelFinished antes!");
}

void GameController_Template::PlayerWon_NoLevelsMenu_GoToNextLevel() {
    ContinueWith([] { Flow().GoToGame(kNextLevel); });
}

void GameController_Template::PlayerWon_LevelsMenu_GoToNextLevel() {
    ContinueWith([this] { GoToNextLevelOnMap(); });
}

void GameController_Template::PlayerWon_NoLevelsMenu_BackToMenu() {
    ContinueWith([] { Flow().BackToMenu(); });
}

void GameController_Template::PlayerWon_LevelsMenu_BackToMenu() {
    ContinueWith([] { Flow().BackToLevelsMenu(); });
}

void GameController_Template::PlayerLost_NoLevelsMenu_BackToMenu() {
    ContinueWith([] { Flow().BackToMenu(); });
}

void GameController_Template::PlayerLost_LevelsMenu_BackToMenu() {
    ContinueWith([] { Flow().BackToLevelsMenu(); });
}

void GameController_Template::PlayerLost_NoLevelsMenu_RestartLevel() {
    ContinueWith([this] { Flow().GoToGame_Internal(temporal_myLevelID, false, 0, 0, false); });
}

// The flow is given the saved level, place, tile and end-of-tile flag, so the retry is the same
// spot on the map. Without a map the last three are passed as 0, 0 and false.
void GameController_Template::PlayerLost_LevelsMenu_RestartLevel() {
    ContinueWith([this] {
        Flow().GoToGame_Internal(temporal_myLevelID, false, temporal_Level, temporal_tile,
                                 temporal_LastLevelOnTile);
    });
}

void GameController_Template::PlayerLost_NoLevelsMenu_GoToNextLevel() {
    ContinueWith([] { Flow().GoToGame_Internal(kNextLevel, false, 0, 0, false); });
}

// If level 12 is place 4 of tile 2 and does not end it, the next is level 13 at place 5 of tile 2.
// If it does end it, level 13 is place 1 of tile 3.
void GameController_Template::GoToNextLevelOnMap() {
    const int level = temporal_myLevelID + 1;
    const int tile = temporal_LastLevelOnTile ? temporal_tile + 1 : temporal_tile;
    const int place = temporal_LastLevelOnTile ? 1 : temporal_Level + 1;
    if (temporal_LastLevelOnTile && tile > DBReader::GetMaxTile()) return Flow().BackToLevelsMenu();
    if (level <= Flow().NumberOfLevels()) {
        // Places count from 1, so the last place on a tile equals the number of its levels.
        const bool endsTile = place == std::ssize(DBReader::GetLevelsAtTile(tile));
        return Flow().GoToGame_Internal(level, false, place, tile, endsTile);
    }
    if (currentSession()->FinishedSession) {
        std::optional<Vec2> coinsFrom;
        if (WinButton_Transform) coinsFrom = Vec2(WinButton_Transform->WorldPosition());
        Flow().FinishSession(false, coinsFrom);
    }
    // Beyond the highest numbered level no place can be worked out here, so the choice is left to
    // the flow.
    Flow().GoToGame(kNextLevel);
}

void GameController_Template::PlayerBackToMenu() {
    GameFlow_Template& flow = Flow();
    const bool endsSession = !flow.GB_SessionPersists() || flow.GB_BackFromGameDiscardsSession();
    if (endsSession && !LossKeepsGains()) flow.SessionDiscard(true);
    // The map is passed over when it is not in use, when the back button is set to lead to the
    // menu, or when the finished game has removed it.
    if (!flow.GB_UseLevelsMenu() || flow.GB_BackButtonTakesToMenu() || MapIsRetired()) {
        flow.BackToMenu();
    } else {
        flow.BackToLevelsMenu();
    }
}

void GameController_Template::AndroidBackButtonPressed(bool HayPopUp) {
    if (HayPopUp || PausePanel::IsPause) return;
    // The exchange sets the flag and returns its former value: the first press gets false and goes
    // on to the toast, and a second press before the timer clears the flag gets true and quits.
    if (std::exchange(BackToExit_firstClick, true)) return App::Quit();
    After(
        BackToExit_Time, [] { BackToExit_firstClick = false; }, Clock::Real);
    Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

// This only announces the result. Closing the session and choosing the way on belong to
// `LevelFinished`.
void GameController_Template::FireLevelFinished(bool won) {
    GEvent_LevelFinished event;
    event.Description = won ? "GE: LevelFinished, Player win" : "GE: LevelFinished, Player did not win";
    event.PlayerWon = won;
    event.FireEvent();
}

}  // namespace game
