// The controller's state, and the steps that lead into a level.

#include "game/table/GameController.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Trace.h"
#include "game/online/Rate/RateChecker.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/PokerBot.h"
#include "game/table/popups/GestureTutorialPopUp.h"
#include "game/table/popups/RestartPopUp.h"
#include "game/table/popups/StartGamePopUp.h"
#include "game/table/popups/WinPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "platform/Device.h"

namespace game {
namespace {

using Answer = Profile::SmallPopupResponseEnum;

constexpr const char* kRotationLockReason = "Animation";
// Seconds after which the level is entered without waiting further for the interstitial.
constexpr float kAdTimeOut = 8;
constexpr float kEnterFadeSeconds = 0.5f;
/// The gesture tutorial comes until so many levels have been won.
constexpr int kLevelsWithGestureTutorial = 2;

// Requires a live `GameFlow` that has a profile; neither is checked here.
Profile& Player() {
    return *GameFlow::i()->Profile;
}

// Depends on the stored answer to the first-play question, so that question has to come before the
// steps that read this.
RemoteConfig::GameConfig_RCSettings FirstLevelConfig() {
    return RemoteConfigManager::TutorialSettings()->GetGameConfig(Player().Level1Choice);
}

/// Sets the profile up for the very first level. Answers whether the player may still choose.
bool ApplyFirstLevelConfig() {
    // The configured difficulty counts from 1 and the enum from 0: 2 becomes 1, while 0 and 7 are
    // clamped to 0 and 2. Any draw mode other than 1 means three cards.
    const auto config = FirstLevelConfig();
    Player().DrawMode = config.DrawMode == 1 ? DrawModeEnum::One : DrawModeEnum::Three;
    Player().DiffMode = static_cast<DifficultyEnum>(std::clamp(config.DiffMode, 1, 3) - 1);
    return config.StartLevelPopUp;
}

// `None` is never returned, so a stored answer also marks the question as asked.
Answer AnswerOf(PopUpResponse response) {
    if (response == PopUpResponse::ClickOutside) return Answer::Cancel;
    return response == PopUpResponse::No ? Answer::No : Answer::Yes;
}

bool AskForInterstitial() {
    return AdManager::IntCheck_SetScene(AdManager::INTCHECK_GAMEPLAY, true);
}

// Wraps a step so that it reports false without running while the bot is active. The flag is read
// when the step's turn comes, not when the list is built.
GameController::GCCheckListDelegate ForPlayersOnly(GameController::GCCheckListDelegate step) {
    return [step = std::move(step)](const GCCheckParameters& parameters) {
        PokerBot::PokerBotIsACTIVE ? parameters.Report(false) : step(parameters);
    };
}

}  // namespace

// Listeners of `OnRunningAnimationsEnd` have to subscribe after the run has begun, because
// starting one empties the signal. The flag changes first, so those who hear the end already see
// `RunningAnimation` as false.
void GameController::SetRunningAnimation(bool running) {
    runningAnimations_ = running;
    if (running) {
        ResolutionChecker::LockRotationWithReason(kRotationLockReason);
        OnRunningAnimationsEnd.Clear();
    } else {
        ResolutionChecker::UnlockRotationWithReason(kRotationLockReason);
        OnRunningAnimationsEnd.RaiseAndClear();
    }
}

// A session object may exist before its level does; `NewSession` stays set until `StartNewSession`
// has dealt it.
bool GameController::IsSessionOK() {
    const auto session = currentSession();
    return session && !session->NewSession;
}

void GameController::OnEnable() {
    GameController_Template::OnEnable();
    GEVent_Game_Win::RegisterListener(this, &GameController::LevelFinished);
}

void GameController::OnDisable() {
    GameController_Template::OnDisable();
    UnregisterFrom<GEVent_Game_Win>(this);
    // The signals of the ads and pop-ups are static and outlive this component, so its handlers
    // have to be taken off here.
    StopHearingInterstitial();
    WinPopUp::OnClose.RemoveAll(this);
    WinPopUp::OnCloseClicked.RemoveAll(this);
    RestartPopUp::OnClose.RemoveAll(this);
    StartGamePopUp::OnClose.RemoveAll(this);
    // Neither a deal that was cut short nor the banner may outlast the table.
    SetRunningAnimation(false);
    AdManager::Banner_Hide();
}

void GameController::OnStart() {
    GameController_Template::OnStart();
    AdManager::Banner_Hide();
    // The satellites are initialised before `InitializePosition` fires its events, so they can be
    // ready to hear them.
    Fire<GEvent_GC_InitializeSatellites>("GC is Initializing it's Satellites", false);
    InitializePosition();
    EnterAnimFade->Owner().SetActive(true);
    // The cover is opaque from the start and hides the table until `EnterAnimation` fades it out.
    EnterAnimFade->SetAlpha(1);
    BuildCheckList();
    LaunchCheckList(false, -1);
}

// Runs on entry, and once more from `StartNewSession` when a new deal exists. A session object is
// required both times, but its tableau may be null.
void GameController::InitializePosition() {
    // A session that has not started has no deal yet: it will get the profile's choices.
    const auto session = currentSession();
    const auto& tableau = session->KlondikeTableau;
    DeckStore = tableau ? Klondike::GetAnverso(session->ThisSessionDeck) : Player().GetMyCurrentAnverso();

    GEvent_Game_InitEmptySpaces spaces;
    spaces.Description = "Init Empty Spaces Image Changers";
    spaces.UserEvent = false;
    spaces.EmptySprite = Klondike::GetAllEmptySprite();
    spaces.FireEvent();

    Fire<GEvent_Game_Initialize_OrientationAnchors>("GE: Game Initializing: Anchors Awaking now");
    GEvent_Game_Initialize_OrientationMovers movers;
    movers.Description = "GE: Game Initializing: Anchor-Movers Awaking now";
    movers.DrawMode = tableau ? tableau->DrawMode : Player().DrawMode;
    movers.FireEvent();
}

void GameController::BuildCheckList() {
    const auto own = [this](auto step) { return std::bind_front(step, this); };
    // The order matters. `AdCheck` decides whether the entry fades, the `Level1Choice` answer
    // selects the configuration that `CheckSession` and `GestureTutorial` read, and `Game` hands
    // out the tableau that `CheckSession` has dealt if there was none.
    InitializeCheckList = std::make_shared<std::vector<GCCheckListItem>>(std::vector<GCCheckListItem>{
        {"AdCheck", own(&GameController::AdCheck)},
        {"Anim", own(&GameController::EnterAnimation)},
        {"Level1Choice", own(&GameController::Level1Choice)},
        {"Rate", ForPlayersOnly(&RateChecker::CheckRatePopup)},
        {"CheckSession", ForPlayersOnly(own(&GameController::CheckSession))},
        {"GestureTutorial", ForPlayersOnly(own(&GameController::ShowGesturesTutorial))},
        {"Game", own(&GameController::GameStart)},
    });
}

// Ends in one of several ways: the ad closes, which reports true, or it fails, is refused, times
// out or has no connection, which reports false.
void GameController::AdCheck(GCCheckParameters parameters) {
    doFade = true;
    if (!platform::Get<platform::Device>().InternetReachable()) return parameters.Report(false);
    adCheck_ = std::move(parameters);
    // The listeners and the stored step are in place before the ad is requested, so an answer that
    // arrives during the request still finds them.
    AdManager::OnInterstitialClosed.Add(this, &GameController::intClosed_listener);
    AdManager::OnInterstitialFailedToShow.Add(this, &GameController::GiveUpInterstitial);
    if (!AskForInterstitial()) return GiveUpInterstitial();
    adTimeoutCor = After(kAdTimeOut, [this] { GiveUpInterstitial(); });
}

void GameController::intClosed_listener() {
    // After an ad the cover is lifted at once, without the fade.
    doFade = false;
    ReportAdCheck(true);
}

void GameController::ReportAdCheck(bool happened) {
    StopHearingInterstitial();
    adTimeoutCor.Stop();
    // Taking the step out of its slot allows only one report; a second outcome, such as a late
    // time-out, finds nothing to report.
    if (const auto step = std::exchange(adCheck_, std::nullopt)) step->Report(happened);
}

void GameController::StopHearingInterstitial() {
    AdManager::OnInterstitialClosed.RemoveAll(this);
    AdManager::OnInterstitialFailedToShow.RemoveAll(this);
}

void GameController::FireAdInterstitialCheck() {
    AskForInterstitial();
}

void GameController::GC_WaitsInterstitial(GCCheckParameters parameters) {
    StartRoutine(WaitForInterstitial(std::move(parameters)));
}

Routine GameController::WaitForInterstitial(GCCheckParameters parameters) {
    const bool shown = AskForInterstitial();
    co_await NextFrame();
    FireAdInterstitialCheck();
    // There is no time-out here, unlike in `AdCheck`: the step stays open until the flag drops.
    co_await Until([] { return !LoadingScreenManager::WaitInterstitial; });
    parameters.Report(shown);
}

void GameController::EnterAnimation(GCCheckParameters parameters) {
    // `DoFade` is a request for a single entry: it is read and set back to true together. It
    // stands first in the condition so that it is reset even when `doFade` is false.
    const bool fades = std::exchange(LoadingScreenManager::DoFade, true) && doFade;
    EnterAnimFade->Owner().SetActive(true);
    // Without a fade the same call runs with zero seconds, so the cover is removed and the step
    // reported by one path.
    EnterAnimFade->FadeTo(1, 0, fades ? kEnterFadeSeconds : 0, [this, parameters] {
        EnterAnimFade->Owner().SetActive(false);
        parameters.Report(true);
    });
}

void GameController::Level1Choice(GCCheckParameters parameters) {
    // Asked only before the first level has been counted, on a fresh entry, and while no answer is
    // stored.
    const bool firstPlay = Player().Played_Levels == 0 && !parameters.IsGameSceneStarted &&
                           Player().Level1Choice == Answer::None;
    if (!firstPlay) return parameters.Report(true);
    PopUp::ShowPopUp("Level1Choice", [parameters](PopUpResponse response) {
        GEvent_Game_Level1Choice event;
        // The profile has the answer before the event goes out, so listeners can read it from
        // either.
        event.Choice = Player().Level1Choice = AnswerOf(response);
        event.FireEvent();
        parameters.Report(true);
    });
}

void GameController::CheckSession(GCCheckParameters parameters) {
    // A started session is being resumed and keeps its deal.
    if (IsSessionOK()) return parameters.Report(false);
    // On the very first level the remote configuration sets the profile and decides whether to
    // ask. Later the player is asked unless `KeepConfiguration` is set, as it is after a restart.
    // This must be worked out before `FirstLevelStarted` is set on the next line.
    const bool asksPlayer = Player().FirstLevelStarted ? !KeepConfiguration : ApplyFirstLevelConfig();
    Player().FirstLevelStarted = true;
    const auto start = [this, parameters] {
        StartNewSession();
        parameters.Report(false);
    };
    if (!asksPlayer) return start();
    // There is no level to go back to yet, so the pop-up offers no way to close it; the mid-game
    // one does.
    StartGamePopUp::CloseButtonActive = false;
    PopUp::ShowAdvancedPopUp(StartGamePopUp::kAlias);
    // The answer is not looked at: the session starts however the pop-up closes.
    StartGamePopUp::OnClose.Add(this, start);
}

void GameController::StartNewSession() {
    const auto session = currentSession();
    // Counted before the event below, whose `played_id` therefore includes this play.
    ++Player().Played_Levels;
    const GoToGameParameters to = GameFlow::i()->CalculateGoToParameters({});
    session->StartSession(to.LevelToGoTo, to.RelativeLevel, to.Tile, to.FinalLevel);
    // The deck and draw mode announced on entry came from the profile; now that the tableau exists
    // they are taken from the session.
    InitializePosition();
    // From here on `IsSessionOK` holds. It is cleared before the save, so that the stored session
    // counts as started.
    session->NewSession = false;
    Player().Player_Levels_Should_Increase = true;

    GEvent_GF_PlayerGoesIntoNewSession event;
    event.Description = "Player Goes Into Session";
    event.Mode = Player().DrawMode;
    event.Difficulty = Player().DiffMode;
    event.level_id = to.LevelToGoTo;
    event.played_id = Player().Played_Levels;
    event.FireEvent();

    session->KlondikeTableau->IntegrityCheck();
    session->Save();
}

void GameController::ShowGesturesTutorial(GCCheckParameters parameters) {
    // With a limit of 2, total level IDs 0 and 1 can show the tutorial and 2 no longer does.
    if (Profile::TotalLevelID() >= kLevelsWithGestureTutorial || !FirstLevelConfig().GesturesPopUp)
        return parameters.Report(false);
    // The pop-up's close signal carries no step, so the parameters wait in a member until
    // `OnGestureTutorialClose` reports them.
    tutorialIniCheckParameters = std::move(parameters);
    GestureTutorialPopUp::OnClose.AddUnique(this, &GameController::OnGestureTutorialClose);
    PopUp::ShowAdvancedPopUp(GestureTutorialPopUp::kAlias);
}

void GameController::OnGestureTutorialClose() {
    GestureTutorialPopUp::OnClose.RemoveAll(this);
    tutorialIniCheckParameters.Report(true);
}

// Needs a session with its tableau in place. The first event hands out the tableau and the second
// adds the card art, so listeners of the second can rely on the first having been handled.
void GameController::GameStart(GCCheckParameters parameters) {
    AdManager::Banner_Show(false);
    const auto session = currentSession();

    GEvent_Game_Initialize1 first;
    first.Description = "GE: Game Initializing 1";
    first.Session = session;
    first.tableau = session->KlondikeTableau;
    first.FireEvent();

    GEvent_Game_Initialize2 second;
    second.Description = "GE. Game Initializing 2";
    second.Back = Player().GetMyCurrentReverso();
    second.NewPokerDeck = Klondike::GetAnverso(session->ThisSessionDeck);
    second.tableau = session->KlondikeTableau;
    second.FireEvent();

    parameters.Report(true);
}

void GameController::Hint() {
    const auto session = currentSession();
    if (!session || !session->KlondikeTableau) return;
    HintSet hints = session->KlondikeTableau->GetHints(false);
    const game::Hint hint = hints.GetNextHint();
    // `GetNextHint` moves the set on; storing it back makes the next request continue from there
    // instead of repeating this hint.
    session->KlondikeTableau->SetHints(std::move(hints));
    Trace::Log(hint.ToString());

    // Without a hint the other sound plays and the count stays as it is, but the event is still
    // fired.
    const bool found = hint.MaxHints != 0;
    SoundSystem::Play(found ? "hint" : "noclick");
    if (found) ++session->HintsTaken;

    GEvent_Game_PlayHint event;
    event.Description = "Game: Hint Taken";
    event.CurrentHint = hint;
    event.LevelID = session->LevelID();
    event.AmountOfHintsTakenThisLevel = session->HintsTaken;
    event.FireEvent();
}

}  // namespace game
