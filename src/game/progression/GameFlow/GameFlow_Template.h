#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/progression/GameFlow/GameBehaviourView.h"
#include "game/progression/GameFlow/GoToGameParameters.h"

namespace game {

class LevelSession;
class Profile;

/// The flow controller: the one object that knows where the player is. It owns the profile and the current
/// session for the whole run, loads and saves both, and moves between the scenes.
class GameFlow_Template : public Component, public GameBehaviourView, private Instance<GameFlow_Template> {
public:
    using GenericHandler = Signal<>;
    using ProfileChangedHandler = Signal<game::Profile&>;

    /// Set once the run's controller is destroyed.
    static inline bool ApplicationIsQuitting = false;

    /// Neither is null after `Initialize`. The session is replaced whenever a level ends.
    std::shared_ptr<game::Profile> Profile;
    std::shared_ptr<LevelSession> CurrentSession;
    /// Makes the back key do nothing.
    bool NoAndroidBack = false;

    GenericHandler OnStartSession, OnBeforeSessionFinish, OnAfterSessionFinish;
    GenericHandler OnMenuLevelsSceneLoaded, OnMenuSceneLoaded;
    /// With whether a pop-up was open when the key went down.
    Signal<bool> OnAndroidBackButtonPress;
    /// The profile was replaced, or saved because a session ended.
    ProfileChangedHandler OnProfileChanged;

    /// Null before start-up has made the controller, and while the application is quitting.
    static GameFlow_Template* i() { return ApplicationIsQuitting ? nullptr : Instance::i(); }
    static GameFlow_Template* instance() { return i(); }
    /// Does not search the scenes.
    static bool isInstaceNull() { return Stored() == nullptr; }

    // Start-up and the end of the run.

    /// Loads the session and the profile. Without `myBehaviour` the settings are loaded by name.
    void Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback = {});
    void LoadSession();
    /// Leaves the splash a frame later, for the saved level if there is one.
    void StartGame();
    /// Saves the session, or discards it when sessions do not persist, and then the profile, and waits a
    /// little for the writes.
    void SaveAndQuit();
    /// Something that the player did changed the session or the profile: whatever changed is written within
    /// a second, off the main thread. A burst of actions is written together.
    void SaveSoon();
    /// The profile becomes a copy of `modifiedProfile`, and is saved.
    void ModifyProfile(const game::Profile& modifiedProfile);
    /// For a card table that runs without the earlier scenes: starts a session of its `Test_Level`, else
    /// of 1.
    virtual void ThisInstanceIsTest() = 0;

    // Scenes.

    virtual std::string splashSceneName() const = 0;
    virtual std::string menuSceneName() const = 0;
    virtual std::string loadingSceneName() const = 0;
    virtual std::string levelsMenuSceneName() const = 0;
    virtual std::string IAPMarketScene() const = 0;
    virtual std::string gameSceneName() const = 0;
    virtual std::string GameBehaviour_ResourcesLocation() const = 0;

    std::string CurrentScene() const { return Scenes::ActiveName(); }
    bool IsSplashScene() const { return CurrentScene() == splashSceneName(); }
    bool IsMenuScene() const { return CurrentScene() == menuSceneName(); }
    bool IsIAPMarketScene() const { return CurrentScene() == IAPMarketScene(); }
    bool IsLoadingScene() const { return CurrentScene() == loadingSceneName(); }
    bool IsLevelsMenu() const { return CurrentScene() == levelsMenuSceneName(); }
    bool isGameScene() const { return IsGameScene(CurrentScene()); }
    /// The game scene, or the scene of the running level.
    bool IsGameScene(const std::string& sceneName) const;
    bool isOtherScene() const { return IsOtherScene(CurrentScene()); }
    /// None of the splash, the menu, the game scene and the level map.
    bool IsOtherScene(const std::string& sceneName) const;

    /// `callback` runs when the scene changes. A second change before that replaces it.
    void ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback = {});
    void ChangeScene(int sceneIndex, LoadingMode Mode, Action callback = {});

    /// The menu calls this when it wakes.
    void MenuLoaded();
    void FireOnMenuSceneLoaded() { OnMenuSceneLoaded.Raise(); }
    void FireOnMenuLevelsSceneLoaded() { OnMenuLevelsSceneLoaded.Raise(); }

    // Levels. A level number is a level's id or one of the constants of `GoToGameParameters`.

    /// The rows of the level table; -1 without one.
    int NumberOfLevels() const;
    void GoToGame(int level_id);
    /// Resolves the next level, and fills in the level's place on the map.
    GoToGameParameters CalculateGoToParameters(GoToGameParameters par);
    void GoToGame_Internal(GoToGameParameters gotoParams);
    void GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile,
                           bool finalLevel);
    /// Resumes the held session when it is of this level; otherwise ends it and starts a new one.
    void HandleLevelSession(int levelToGoTo, bool discardOldSession, int level_relative, int tile,
                            bool finalLevel);
    void GoToGame_ChangeScene(int levelToGoTo);
    /// Both leave a level, closing its session unless that is to be resumed.
    void BackToMenu(bool Discard = false);
    void BackToLevelsMenu(bool Discard = false);

    // Sessions. The first four leave an empty session in the held one's place.

    /// Announces a finished session and then discards or disposes of it; a running one is dropped. Coins fly
    /// from the position when there is one.
    void FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Merges the session's gains into the profile, records it and saves the profile.
    void SessionDispose(bool noUI, bool fromMenu, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Drops the session's gains. With `Store` it is still recorded, and the profile saved.
    void SessionDiscard(bool Store);
    /// Records the session when the history takes it. The caller saves the profile.
    void StoreSession();
    void FireOnStartSession() { OnStartSession.Raise(); }

    /// Applies the settings' remedy when the running level does not fit the profile's progress.
    void CheckDiscrepancy();
    void FixDiscrepancy_MatchProfile(int session_ID, int profile_ID);

    /// Both take a file name of the data folder. The first answers whether there was a file to delete.
    static bool DeleteSavedFile(const std::string& SAVE_FILE);
    static bool CheckIfSavedFile(const std::string& SAVE_FILE);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// Migrates the saved data from the version before `version`.
    virtual void AdaptGame(int version) = 0;
    /// Discards a saved session that cannot be played.
    void SessionCheck();
    void HoldEmptySession();

private:
    friend class Instance<GameFlow_Template>;

    void LoadProfile();
    void CheckVersion();
    Routine _StartGame();
    void WelcomeNewUser();
    void FinishSplash();
    void SceneChanged();
    void CheckIfNewProfile();
    void CheckForDisposseSession_InMenu();

    GoToGameParameters RandomOnceBeaten(GoToGameParameters par) const;
    bool KeepsRunningSession() const { return GB_SessionPersists() && !GB_BackFromGameDiscardsSession(); }
    void CloseSession();
    void AnnounceFinishedSession();
    void DeleteSessionFiles();
    void SaveChangedProfile();
    bool SessionIsBroken() const;
    bool SessionFitsProfile(int nextLevel) const;
    void ForgetLevels(int first, int last);
    void RecordLevelsAsWon(int first, int last);

    void SaveWhatChanged();

    Action sceneChangedCallback_;
    bool ignoreFirstPause_ = true;
    /// Real times of the next look for changes, and of the one after the last action, which catches what an
    /// action's animation or a button's delay changed later.
    std::optional<double> saveDue_, lastSaveDue_;
};

}  // namespace game
