// The flow controller's start-up, scenes and application events.

#include "game/progression/GameFlow/GameFlow_Template.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/Klondike/KlondikeEvents.h"
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/SaveWriter.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/Canvas_Template.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/progression/GameFlow/LoadingScreenManager_Template.h"
#include "game/progression/GameFlow/MenuController_Template.h"
#include "game/progression/GameFlow/SaveNotices.h"
#include "game/table/GameControllerEvents.h"
#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {
namespace {

// Also the lowest version from which `CheckVersion` starts counting.
constexpr int kNeverMigrate = -1;
/// From an action to the look for what it changed, and to the last look, in real seconds.
constexpr double kSaveDelay = 0.25;
constexpr double kLastSaveDelay = 0.9;
/// How long leaving the app may wait for the writes. Long enough for a slow disk; short enough that closing
/// the game ends it at once whatever the disk does.
constexpr std::chrono::milliseconds kLongestWaitForSaves{500};

// Walks the scene indices from 0 until one has no name, so a saved level can be checked before its
// scene is loaded.
bool SceneExists(const std::string& name) {
    for (int index = 0; const auto known = Scenes::NameAt(index); ++index) {
        if (*known == name) return true;
    }
    return false;
}

/// A run that is cut off between recording a level and deleting its files leaves such a session.
bool IsInHistory(const LevelSession& session, const Profile& profile) {
    // A new session has nothing to compare, and the search below reads `Parameters`, which may be
    // null.
    if (session.NewSession || !session.Parameters) return false;
    return std::ranges::any_of(profile.LevelHistory, [&](const LevelProfile& entry) {
        // The level's ID alone would also match an earlier game of the same level; the start time
        // tells the two apart.
        return entry.LevelStarted == session.LevelStarted && entry.Parameters.ID == session.Parameters->ID;
    });
}

void ApplyFirstRunDefaults(Profile& profile) {
    const auto defaults = RemoteConfigManager::GamePlaySettings();
    // The volume goes both into the profile, which is saved, and to the running sound system, if
    // there is one, so that the choice is heard in this run too.
    const float volume = defaults->SoundsOnByDefault() ? 1 : 0;
    profile.GestureActive = defaults->GestureOnByDefault();
    profile.Settings.SetMasterSoundVolume(volume);
    if (auto* sound = SoundSystem::i()) sound->SetMasterSoundVolume(volume);
    profile.SetAutoCompleteActive(defaults->AutoCompleteOnByDefault());
    profile.timeActive = defaults->TimeCounterOnByDefault();
    profile.Settings.UseNotifications = defaults->NotificationsOnByDefault();
}

}  // namespace

void GameFlow_Template::OnCreate() {
    ClaimForTheRun(this);
    // What the player does on the table, also where a card moves by itself in consequence.
    GEvent_Game_CardMoved::RegisterListener(this, &GameFlow_Template::SaveSoon);
    GEvent_Game_DrawCycle::RegisterListener(this, &GameFlow_Template::SaveSoon);
    GEvent_Game_DrawCycle_UnDo::RegisterListener(this, &GameFlow_Template::SaveSoon);
    GEvent_Game_Turn::RegisterListener(this, &GameFlow_Template::SaveSoon);
    GEvent_Game_UnDo::RegisterListener(this, &GameFlow_Template::SaveSoon);
    GEvent_Game_PlayHint::RegisterListener(this, &GameFlow_Template::SaveSoon);
}

void GameFlow_Template::OnDestroy() {
    // Destroying an instance that is not the stored one must not mark the application as quitting.
    if (Stored() == this) ApplicationIsQuitting = true;
}

// The order matters. The session is loaded before the profile because migrating the profile may
// also change the session, and the history check needs both. The callback runs last, before this
// method returns, so whatever it starts finds both in place.
void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback) {
    gameBehaviour = myBehaviour ? std::move(myBehaviour)
                                : Resources::Load<GameBehaviour>(GameBehaviour_ResourcesLocation());
    // Start-up goes on regardless; the getters then answer with default values.
    if (!gameBehaviour) Trace::LogError("GameFlow: The settings record is missing");
    Scenes::Load(loadingSceneName(), SceneMode::Additive);
    Trace::Log("GF: Initialize...");
    Scenes::OnActiveChanged.AddUnique(this, &GameFlow_Template::SceneChanged);
    SaveNotices::Listen(*this);
    LoadSession();
    LoadProfile();
    // A level already in the history must go now, or `FinishSplash` could resume it.
    if (IsInHistory(*CurrentSession, *Profile)) SessionDiscard(false);
    if (auto* splash = Canvas_Template::i()) splash->StartSplashAnimation();
    Call(callback);
}

void GameFlow_Template::LoadSession() {
    // `Load` is called on a session object, so an empty one has to be there first. It also remains
    // as the session when a new one is forced.
    HoldEmptySession();
    if (!ForceNewSession()) CurrentSession = CurrentSession->Load();
    if (!CurrentSession->FirstSave) CurrentSession->SaveInBackground();
}

void GameFlow_Template::LoadProfile() {
    Profile = std::make_shared<game::Profile>(VersionCode());
    // Set before loading, so that a profile that stays fresh starts with the initial balances.
    if (auto* currency = CurrencyManager_Template::i())
        Profile->Currency = currency->GetInitalCurrency_Dictionary();
    if (ForceNewProfile()) {
        Profile->UpdateBD = true;
    } else {
        // Getting the same object back from `Load` is taken to mean that no save could be used.
        // Only together with files set aside is that lost progress; without them it is simply a
        // first start.
        const auto fresh = Profile;
        Profile = Profile->Load();
        // The player's main file is named first; the twin's copy holds the same save.
        if (Profile == fresh && !Profile->SetAsideFiles.empty())
            SaveNotices::TellProgressLost(Profile->SetAsideFiles.front());
    }
    // A profile newer than the build comes through here too. The loop in `CheckVersion` then runs
    // no step and the profile keeps its higher number.
    if (VersionCode() != kNeverMigrate && VersionCode() != Profile->VersionCode) CheckVersion();
    if (!Profile->FirstSave) Profile->SaveInBackground();
}

void GameFlow_Template::CheckVersion() {
    Profile->UpdateBD = true;
    Trace::Log("GF: Se encontró discordancia de versiones");
    // No migration leads to a version below 0, so a damaged number need not be counted up from.
    for (int version = std::max(Profile->VersionCode, kNeverMigrate); version < VersionCode(); ++version) {
        Trace::LogFormat("GF: Adaptando Perfil: {0} -> {1}", version, version + 1);
        // Runs one step at a time, so a step may rely on the earlier ones. From version 2 to 4
        // this calls `AdaptGame(3)` and then `AdaptGame(4)`, and the profile's number rises after
        // each.
        AdaptGame(version + 1);
        Profile->VersionCode = version + 1;
    }
    // Both are saved, and only after the last step, because a step may change the session as well
    // as the profile.
    Profile->Save();
    CurrentSession->Save();
}

void GameFlow_Template::StartGame() {
    CheckDiscrepancy();
    StartRoutine(_StartGame());
}

Routine GameFlow_Template::_StartGame() {
    // Leaves the rest to a later frame, so `StartGame` returns to its caller before any scene
    // change begins.
    co_await NextFrame();
    if (Profile->NewProfile) WelcomeNewUser();
    FinishSplash();
}

void GameFlow_Template::WelcomeNewUser() {
    GEvent_GF_NewUser event;
    event.Description = "GE: New User Registered";
    event.lang = ToShort(Localization::SelectedLanguage()).front();
    // Fired before the defaults are applied and while the profile is still marked as new.
    event.FireEvent();
    ApplyFirstRunDefaults(*Profile);
    Profile->NewProfile = false;
}

void GameFlow_Template::FinishSplash() {
    Trace::Log("GF: Comprobación de Session...");
    // Must come before the running session is used: the branch below reads its `Parameters` and
    // loads its scene, and the check discards sessions for which that cannot work.
    SessionCheck();
    if (CurrentSession->IsRunning()) {
        Trace::Log("GF: Hay una Sesion empezada, la retomamos...");
        // A resumed level goes straight to its own scene and skips the after-splash event.
        return ChangeScene(CurrentSession->Parameters->SceneName, SplashToGame_LoadingScreen());
    }
    Fire<GEvent_GF_AfterSplash>("GameFlow: Finished Splash");
    if (GB_AvoidMenuScene()) {
        Trace::Log("GF: Vamos a GAME");
        GoToGame(GoToGameParameters::kNextLevel);
    } else {
        Trace::Log("GF: No hay Sesión, vamos al Menu...");
        ChangeScene(menuSceneName(), SplashToMenu_LoadingScreen());
    }
}

bool GameFlow_Template::SessionIsBroken() const {
    if (CurrentSession->NewSession) return false;
    // `IsBroken` is asked first; only a session that passes it has its `Parameters` read for the
    // scene name. A level whose scene is no longer in the build counts as broken too.
    return CurrentSession->IsBroken() || !SceneExists(CurrentSession->Parameters->SceneName);
}

void GameFlow_Template::SessionCheck() {
    if (!SessionIsBroken()) return;
    Trace::LogWarning("GameFlow: Session was broken, discarding...");
    SessionDiscard(true);
}

bool GameFlow_Template::IsGameScene(const std::string& sceneName) const {
    if (sceneName == gameSceneName()) return true;
    // A level may name a scene of its own, so the running level's scene counts as a game scene
    // besides the standard one.
    return CurrentSession && CurrentSession->IsRunning() && CurrentSession->Parameters &&
           CurrentSession->Parameters->SceneName == sceneName;
}

bool GameFlow_Template::IsOtherScene(const std::string& sceneName) const {
    // The loading scene and the market scene are not in this list and so count as other scenes.
    return sceneName != splashSceneName() && sceneName != menuSceneName() && sceneName != gameSceneName() &&
           sceneName != levelsMenuSceneName();
}

void GameFlow_Template::ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback) {
    if (Mode == LoadingMode::LoadingScreen) {
        Trace::LogFormat("GF: Cargando Escena: {0} con Loading Scene", sceneName);
        // The loading screen takes charge of the callback here; in the direct modes this
        // controller keeps it until the active scene changes.
        LoadingScreenManager_Template::LoadScene(loadingSceneName(), sceneName, std::move(callback));
    } else {
        Trace::LogFormat("GF: Cargando Escena: {0}", sceneName);
        Mode == LoadingMode::ASync ? Scenes::LoadAsync(sceneName) : Scenes::Load(sceneName);
        // Replaces a callback still waiting from an earlier direct change, even when the new one
        // is empty.
        sceneChangedCallback_ = std::move(callback);
    }
    GEvent_GF_SceneChange event;
    event.Description = "GameFlow: Changing Scene";
    event.sceneName = sceneName;
    event.FireEvent();
}

void GameFlow_Template::ChangeScene(int sceneIndex, LoadingMode Mode, Action callback) {
    const auto name = Scenes::NameAt(sceneIndex);
    // An unknown index leaves the current scene in place, and the callback is never called.
    if (!name) return Trace::LogErrorFormat("GameFlow: There is no scene {0}", sceneIndex);
    ChangeScene(*name, Mode, std::move(callback));
}

void GameFlow_Template::SceneChanged() {
    // This runs at changes of the active scene in general, so often no callback is waiting.
    CallOnce(sceneChangedCallback_);
}

void GameFlow_Template::MenuLoaded() {
    // The profile and the leftover session are dealt with before listeners are told that the menu
    // is there.
    CheckIfNewProfile();
    CheckForDisposseSession_InMenu();
    FireOnMenuSceneLoaded();
}

void GameFlow_Template::CheckIfNewProfile() {
    if (!Profile->NewProfile) return;
    Trace::Log("GF: Se encontró un nuevo Profile al entrar al Menú...");
    // Cleared and saved before the panel is considered, so the profile stops being new even when
    // the panel is turned off.
    Profile->NewProfile = false;
    SaveChangedProfile();
    if (!NewProfilePanel()) return;
    After(0, [this] {
        // The menu is looked up only when the delayed call runs, since it may not be there by
        // then.
        if (auto* menu = MenuController_Template::i()) menu->ShowNewProfile(*Profile);
    });
}

void GameFlow_Template::ModifyProfile(const game::Profile& modifiedProfile) {
    // Works on a copy, so later changes to the caller's object have no effect here. Anyone still
    // holding the old pointer keeps the old profile and must take the new one from
    // `OnProfileChanged`.
    Profile = std::make_shared<game::Profile>(modifiedProfile);
    SaveChangedProfile();
}

void GameFlow_Template::SaveChangedProfile() {
    Profile->Save();
    OnProfileChanged.Raise(*Profile);
}

void GameFlow_Template::OnUpdate() {
    if (Input::KeyPressed(Key::Back) && !NoAndroidBack)
        OnAndroidBackButtonPress.Raise(PopUp_Template::IsAnyPopUpActive());
    // Any answer, choice or purchase begins with one of these.
    if (Input::PointerReleased() || Input::KeyPressed(Key::Back)) SaveSoon();

    // One reading of the clock serves both deadlines. They are cleared before saving, and when
    // both have passed a single save covers them.
    const double now = Time::RealNow();
    const bool due = saveDue_ && now >= *saveDue_;
    const bool lastDue = lastSaveDue_ && now >= *lastSaveDue_;
    if (due) saveDue_.reset();
    if (lastDue) lastSaveDue_.reset();
    if (due || lastDue) SaveWhatChanged();
    // A screen at rest still wakes for the looks that are due.
    for (const auto& look : {saveDue_, lastSaveDue_}) {
        // Deadlines that have passed were cleared above, so the time left is positive.
        if (look) App::WakeIn(static_cast<float>(*look - now));
    }
    // Notices wait until no loading screen is up and the menu, the level map or a game scene is
    // showing.
    SaveNotices::ShowWhatWaits(!LoadingScreenManager_Template::InLoadingScreen &&
                               (IsMenuScene() || IsLevelsMenu() || isGameScene()));
}

void GameFlow_Template::SaveSoon() {
    const double now = Time::RealNow();
    // Never put off: a player who keeps moving still has each move on disk within a second.
    if (!saveDue_) saveDue_ = now + kSaveDelay;
    // Moves back with each action, unlike the first deadline. Actions at 10.0 and 10.1 seconds
    // give looks at 10.25 and 11.0; the later one catches what was still changing at the first.
    lastSaveDue_ = now + kLastSaveDelay;
    App::WakeIn(static_cast<float>(*saveDue_ - now));
}

void GameFlow_Template::SaveWhatChanged() {
    // A session that does not persist is never written here, while the profile is looked at either
    // way.
    if (CurrentSession && GB_SessionPersists()) CurrentSession->SaveInBackground();
    if (Profile) Profile->SaveInBackground();
}

void GameFlow_Template::OnAppPause(bool paused) {
    // Comes before the first notification is ignored, so that even a pause arriving first saves.
    // Only the log line and the event are skipped for it.
    if (paused) SaveAndQuit();
    if (std::exchange(ignoreFirstPause_, false)) return;
    Trace::Log("APP PAUSE");
    GEvent_GF_AppPause event;
    event.Description = paused ? "GF: App Pause: True" : "GF: App Pause: False";
    event.pause = paused;
    event.FireEvent();
}

void GameFlow_Template::OnAppQuit() {
    SaveAndQuit();
}

void GameFlow_Template::SaveAndQuit() {
    if (!Profile) return;  // Start-up has not loaded anything yet.
    if (CurrentSession && GB_SessionPersists()) {
        CurrentSession->SaveInBackground();
    } else if (CurrentSession) {
        // Runs on a pause as well as on quitting, so a level that does not persist ends when the
        // app goes to the background. The discard precedes the profile's save, which therefore
        // includes whatever it changed there.
        SessionDiscard(true);
    }
    Profile->SaveInBackground();
    // A write that takes longer is left to finish while the app is away, or to be cut off with the process;
    // the twins keep one whole copy either way.
    SaveWriter::Wait(kLongestWaitForSaves);
}

}  // namespace game
