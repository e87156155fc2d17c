#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/online/Analytics/Analytics_Template.h"

namespace game {

/// Turns what happens in the card game into analytics events. The counters are the profile's.
class Analytics : public Analytics_Template {
public:
    void Initialize(std::shared_ptr<AnalyticsSettings> mySettings) override;
    SerializedAmountOfAnalyticDictionary* CountDictionary() override;

    /// Such as "Draw3_Diff1" for draw three at the easiest difficulty.
    static std::string GetDrawDiffString(DrawModeEnum mode, DifficultyEnum diff);

protected:
    void PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& info) override;
    void RewardedCompleted() override { LogCounter("Rewarded", "REWARDS"); }

private:
    void HearSlotEvents();
    void HearFixedEvents();
    /// For any event with a `Mode` and a `Difficulty`.
    void LaunchForPlay(SingleAnalyticConfig& slot, const auto& play) {
        LaunchEvent(slot, {}, GetDrawDiffString(play.Mode, play.Difficulty));
    }
    /// Makes the counter if it is missing.
    void LogCounter(const std::string& key, std::string_view label);
};

}  // namespace game
