#pragma once

#include "engine/ui/Text.h"
#include "game/Ads/Core/AdEnums.h"
#include "game/foundation/core/DateTime.h"
#include "game/toolkit/ui/TButton.h"

namespace game {

/// For a developer's scene: loads and shows the default banner, interstitial and rewarded ad by hand, with
/// a status for each and a console of what happens.
class TestAdmob : public Component {
public:
    Ref<Text> console, BannerStatus, InterstitialStatus, RewardedStatus, ShowHideBannerText;
    Ref<TButton> Banner_Show_Button, Banner_LoadAd_Button;
    Ref<TButton> Interstitial_Show_Button, Interstitial_LoadAd_Button, Interstitial_LoadShowAd_Button;
    Ref<TButton> Rewarded_Show_Button, Rewarded_LoadAd_Button, Rewarded_LoadShowAd_Button;
    Ref<Object> Rewarded_LoadingVisuals;

    void Banner_LoadAd();
    /// Hides a banner that is shown.
    void Banner_Show();
    void Interstitial_LoadAd();
    void Interstitial_LoadShow();
    void Interstitial_Show();
    void Rewarded_LoadAd();
    void Rewarded_LoadShow();
    void Rewarded_Show();
    void GoToMenu();
    /// At once, or two frames from now.
    void RefresAllStatus(bool nextFrame);

    /// The console shows its lines from the next frame on, with their times and the newest first.
    void AddLine(const std::string& line) { InsertLineAt(line, lines.size()); }
    void InsertLineAt(const std::string& line, std::size_t pos, DateTime time = DateTime::Now());
    /// On the next frame.
    void RefreshConsole();
    /// Two digits at least: 7 is "07".
    static std::string ToHourTimeString(int amount);

protected:
    void OnStart() override;
    void OnDisable() override { subscriptions_.reset(); }

private:
    using StatusOf = void (TestAdmob::*)();

    /// Writes `line` whenever `event` is raised, then refreshes one status.
    template <class Event>
    void Hear(Event& event, const char* line, StatusOf status);
    void Subscribe();
    void Load(ZorvanAds::LoadAdResponse (*request)(bool), bool show, const std::string& format,
              StatusOf status);
    Routine RefreshEverySecond();
    void Banner_Status();
    void Interstitial_Status();
    void Rewarded_Status();

    struct Subscriptions : Tracked {};

    /// Oldest first.
    std::vector<std::string> lines;
    std::optional<Subscriptions> subscriptions_;
};

}  // namespace game
