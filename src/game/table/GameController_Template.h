#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

class GameController;
class LevelSession;

/// What the controller of any game's scene does: it runs the start-up check list, closes the session and
/// picks the way on when the level ends, and answers the back key.
class GameController_Template : public SingletonNonPersistant<GameController_Template> {
public:
    struct GCCheckListItem;

    /// What a step of the check list receives. The list moves on when the step reports, which it does once.
    struct GCCheckParameters {
        /// The level that is to be played next.
        int LevelID = 0;
        /// Takes whether the step happened, and its `ID`. Safe to call after the scene has ended.
        std::function<void(bool, int)> Callback;
        int ID = 0;
        std::shared_ptr<const std::vector<GCCheckListItem>> CheckList;
        /// The session is no longer new.
        bool IsGameSceneStarted = false;

        void Report(bool happened) const { Call(Callback, happened, ID); }
    };

    using GCCheckListDelegate = std::function<void(GCCheckParameters)>;

    struct GCCheckListItem {
        std::string Name;
        GCCheckListDelegate Checker;
        /// Seconds of game time before the step runs.
        float Delay = 0;
        /// The step is skipped when one of these has happened.
        std::vector<std::string> AvoidOtherChecks;
        bool Happened = false;
        bool Checked = false;
    };

    static constexpr const char* BackToExit_Localization_Key = "<BACKTOEXIT>";
    /// Seconds of real time within which a second press of the back key quits.
    static constexpr float BackToExit_Time = 3;

    /// The level that was finished last.
    static inline int LastIDLevel = 0;
    static inline bool BackToExit_firstClick = false;

    /// Where the coins of a finished level start their flight; optional.
    Ref<Object> WinButton_Transform;
    /// For a game scene that runs without the earlier ones.
    int Test_Level = 1;
    DeviceLanguage Test_Language = DeviceLanguage::English;

    /// Without a list the game starts at once.
    std::shared_ptr<std::vector<GCCheckListItem>> InitializeCheckList;
    bool isLevelFinished = false;
    /// The way on that `LevelFinished` chose.
    Action AfterLevel_Callback;

    /// Null outside the game scene.
    static GameController* i();
    /// The flow's session, which is loaded if need be; null without a flow. Once a level has ended or been
    /// restarted this is an empty session, which has no tableau.
    static std::shared_ptr<LevelSession> currentSession();

    /// Notes the report of step `id` and runs the next step; -1 begins the list.
    void LaunchCheckList(bool happened, int id);

    /// Closes the session and chooses the way on, which is taken at once only with `AutoLevelFinished`.
    virtual void LevelFinished();
    /// Takes the chosen way on.
    virtual void Post_LevelFinished();
    virtual void PlayerBackToMenu();
    void AndroidBackButtonPressed(bool HayPopUp);
    void FireLevelFinished(bool won);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void GameStart(GCCheckParameters) {}

    // The ways on. Each sets `AfterLevel_Callback`.
    virtual void PlayerWon_NoLevelsMenu_GoToNextLevel();
    virtual void PlayerWon_LevelsMenu_GoToNextLevel();
    virtual void PlayerWon_NoLevelsMenu_BackToMenu();
    virtual void PlayerWon_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_BackToMenu();
    virtual void PlayerLost_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_RestartLevel();
    virtual void PlayerLost_LevelsMenu_RestartLevel();
    virtual void PlayerLost_NoLevelsMenu_GoToNextLevel();

    /// The id of the session's level; without one, the level after those that have been won.
    static int LevelIDOf(const LevelSession* session);

private:
    GCCheckParameters ParametersFor(int id);
    bool PassCheckOthers(const GCCheckListItem& step) const;

    void RememberLevel(const LevelSession& session);
    void RouteWin();
    void RouteLoss();
    void ContinueWith(Action continuation);
    void GoToNextLevelOnMap();

    // Of the finished session, which the flow no longer holds when the way on is taken.
    int temporal_myLevelID = 1;
    int temporal_Level = 0;
    int temporal_tile = 0;
    bool temporal_LastLevelOnTile = false;
};

using GCCheckParameters = GameController_Template::GCCheckParameters;

}  // namespace game
