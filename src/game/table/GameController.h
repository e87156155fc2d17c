#pragma once

#include "game/table/GameController_Template.h"

namespace game {

class FadePopUp;
struct PokerDeckStore;
enum class RestartPoUpResponseEnum;

/// The controller of the card table: it leads into a level, gives hints, and leads out of the level by a win
/// or a restart.
class GameController : public GameController_Template {
public:
    /// The next level starts with the profile's draw mode and difficulty, without asking.
    static inline bool KeepConfiguration = false;
    /// Raised when the animations end. Every `SetRunningAnimation` empties it.
    static inline Signal<> OnRunningAnimationsEnd;

    /// Covers the whole table.
    Ref<FadePopUp> EnterAnimFade;
    /// The session's faces.
    std::shared_ptr<PokerDeckStore> DeckStore;

    /// A deal or an autocomplete run is playing. Meanwhile the screen does not turn.
    static bool RunningAnimation() { return runningAnimations_; }
    static void SetRunningAnimation(bool running);
    /// The current session has been started.
    static bool IsSessionOK();

    /// Shows the next hint of the position.
    void Hint();

    /// Also shows the win pop-up.
    void LevelFinished() override;
    /// Asks whether to restart. For want of moves it asks only once in a session.
    void RestartLevel(bool noMoreMoves);
    /// Offers a new game with another draw mode or difficulty.
    void ShowStartPopUpMidGame();
    /// Drops the session and enters its level again.
    void RestartLevel_Inner();
    void FireRestartEvent(int levelID);

    void FireAdInterstitialCheck();
    /// A step that waits for the level's interstitial however long it takes; the shipped list has `AdCheck`.
    void GC_WaitsInterstitial(GCCheckParameters parameters);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void GameStart(GCCheckParameters parameters) override;

private:
    void InitializePosition();
    void BuildCheckList();

    void AdCheck(GCCheckParameters parameters);
    void intClosed_listener();
    void GiveUpInterstitial() { ReportAdCheck(false); }
    void ReportAdCheck(bool happened);
    void StopHearingInterstitial();
    Routine WaitForInterstitial(GCCheckParameters parameters);
    void EnterAnimation(GCCheckParameters parameters);
    void Level1Choice(GCCheckParameters parameters);
    void CheckSession(GCCheckParameters parameters);
    void StartNewSession();
    void ShowGesturesTutorial(GCCheckParameters parameters);
    void OnGestureTutorialClose();

    void ShowWin();
    void WinCloseClicked_Listener();
    void WinClose_Listener(bool continuar);
    void RestartClose_Listener(RestartPoUpResponseEnum answer);
    void AfterStartPopup(bool Play);
    void FadeOutAndRestart();
    void CoverTable(float seconds, Action after = {});

    static inline bool runningAnimations_ = false;

    /// The steps that are waiting to report.
    std::optional<GCCheckParameters> adCheck_;
    GCCheckParameters tutorialIniCheckParameters;
    RoutineHandle adTimeoutCor, FadeAwayCor;
    bool doFade = true;
    bool _bannerOnStartPopUpMidGame = false;
};

}  // namespace game
