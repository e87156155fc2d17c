#pragma once

#include "game/progression/GameFlow/LoadingScreenManager_Template.h"

namespace game {

class FadePopUp;

/// The game's loading screen. It fades in and out, and fits the start-up ad and a new scene's interstitial
/// between the two.
class LoadingScreenManager : public LoadingScreenManager_Template {
public:
    /// From the moment the new scene may start until it has.
    static inline bool AtAStart = false;
    /// An interstitial was asked to show and has not closed yet.
    static inline bool WaitInterstitial = false;
    /// The starters are at work.
    static inline bool WaitingOthers = false;
    /// Seconds. A wait for an interstitial that lasts this long is reported; none lasts over three.
    static inline float TimeToWaitForInsterstitial = 8;
    /// The start-up ad has been asked for in this run.
    static inline bool InitialInterstitial = false;
    /// Whether the card table fades in, and whether the overlay fades out. The start-up ad clears both.
    static inline bool DoFade = false, OwnFade = false;
    /// Each starter calls this once, when it is done.
    static inline Action WaitForOthers_Finisher;

    Ref<FadePopUp> fadePopUp;

    /// Registers work that must be finished before any new scene starts.
    static void WaitForOthers_AddStarter(Action act) { WaitForOthers_Starter.push_back(std::move(act)); }

protected:
    void OnCreate() override;
    void ShowLoadingVisuals() override;
    void LoadingVisualsUpdate(float /*progress*/) override {}
    void ShowCompletionVisuals(Action callback) override;
    void BeforeStart(Action Continua) override;
    void AfterStart(Action Continua) override;
    void DisableUI(Action Continua) override;

private:
    static void WaitForOthers(Action Continua);
    static void WaitInitialInterstitial(Action Continua);
    static Routine _waitInterstitial(Action Continua);
    void FadeIn();

    static inline std::vector<Action> WaitForOthers_Starter;
    bool firstLoad = true;
    bool opaque_ = false;
    Action onceOpaque_;
};

}  // namespace game
