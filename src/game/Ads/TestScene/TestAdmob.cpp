/*
 * Drives the ads by hand from a test scene. Buttons call the load and show methods, which pass the
 * request to AdManager, write a console line and refresh that ad's status. Ad events do the same
 * through Hear, and a routine refreshes all three statuses every second. A status is read from
 * AdManager each time and not stored, so a refresh may run at any moment and in any order.
 */
#include "game/Ads/TestScene/TestAdmob.h"

#include <fmt/format.h>

#include "game/Ads/Core/AdManager.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {
namespace {

using ZorvanAds::LoadAdResponse;

constexpr Color kRed = Color::Hex(0xFF0000), kYellow = Color::Hex(0xFFEB04), kGreen = Color::Hex(0x00FF00),
                kMagenta = Color::Hex(0xFF00FF);

// One state of an ad as the scene shows it: the label's text and color, and which of its two
// buttons may be pressed.
struct Status {
    const char* Caption;
    Color Tint;
    bool CanLoad, CanShow;

    void ShowOn(Text& label, TButton& load, TButton& show) const {
        label.Content = Caption;
        label.Tint = Tint;
        load.SetInteractable(CanLoad);
        show.SetInteractable(CanShow);
    }
};

constexpr Status kLoading{"Loading...", kYellow, false, false};

// Existence is asked first, since only a missing banner may be loaded. Once it exists and is not
// loading, the show button is free in both states, because it also hides.
Status StatusOfBanner() {
    if (!AdManager::Banner_Exists()) return {"No Instance", kRed, true, false};
    if (AdManager::Banner_isLoading()) return kLoading;
    return AdManager::Banner_Shown() ? Status{"Shown", kGreen, false, true}
                                     : Status{"Hidden", kYellow, false, true};
}

Status StatusOfFullScreen(bool loaded, bool loading) {
    // A loaded ad counts as ready even while another load runs: loaded and loading together give
    // "Ready" in magenta, with showing allowed and loading blocked.
    if (loaded) return {"Ready", loading ? kMagenta : kGreen, false, true};
    return loading ? kLoading : Status{"No Ad", kRed, true, false};
}

/// Empty for an answer that the console leaves out.
std::string MessageOf(LoadAdResponse answer, const std::string& format) {
    using enum LoadAdResponse;
    switch (answer) {
        case NotInialziedError: return "No se estan Inicializados, No lo cargamos";
        case NoAds: return "No se usan Ads, No cargamos el " + format;
        case Loading: return "Hay otro " + format + " cargando";
        case Loaded: return "Ya hay un " + format + " cargado";
        case Error: return "Error inesperado ¿La instancia es null?";
        case Started: return "Cargando " + format;
        // The name is compared as text, so Banner_LoadAd has to pass exactly "Banner"; another
        // format gets no line for this answer.
        case Banner_AlreadyExists: return format == "Banner" ? "Ya exite un banner! Destruyelo antes..." : "";
        case Showing: break;
    }
    return {};
}

}  // namespace

void TestAdmob::OnStart() {
    // Fills the labels right away; the routine's first refresh comes only after a second.
    RefresAllStatus(false);
    Subscribe();
    StartRoutine(RefreshEverySecond());
}

template <class Event>
void TestAdmob::Hear(Event& event, const char* line, StatusOf status) {
    // The subscription belongs to the object inside subscriptions_, which must therefore exist
    // before the first call. OnDisable destroys that object.
    event.Add(&*subscriptions_, [this, line, status] {
        AddLine(line);
        (this->*status)();
    });
}

void TestAdmob::Subscribe() {
    // Creates the owner that Hear and the two direct subscriptions below share.
    const Subscriptions* owner = &subscriptions_.emplace();
    Hear(AdManager::OnBannerLoaded, "Banner Loaded", &TestAdmob::Banner_Status);
    Hear(AdManager::OnBannerFailedToLoad, "Banner Failed To Load", &TestAdmob::Banner_Status);
    Hear(AdManager::OnBannerClosed, "Banner Closed", &TestAdmob::Banner_Status);
    Hear(AdManager::OnBannerPaidEvent, "Banner PaidEvent", &TestAdmob::Banner_Status);
    Hear(AdManager::OnBannerOpening, "Banner Openning", &TestAdmob::Banner_Status);
    Hear(AdManager::OnInterstitialLoaded, "Interstitial Loaded", &TestAdmob::Interstitial_Status);
    Hear(AdManager::OnInterstitialOpening, "Interstitial Opening", &TestAdmob::Interstitial_Status);
    Hear(AdManager::OnInterstitialPaidEvent, "Interstitial Leaving App", &TestAdmob::Interstitial_Status);
    Hear(AdManager::OnInterstitialFailedToLoad, "Interstitial Failed To Load",
         &TestAdmob::Interstitial_Status);
    Hear(AdManager::OnInterstitialClosed, "Interstitial Closed", &TestAdmob::Interstitial_Status);
    Hear(AdManager::OnRewardedLoaded, "Rewarded Loaded", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedUserEarnedReward, "Rewarded Rewarded: COMPLETED", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedFailedToLoad, "Rewarded Failed To Load", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedClosed, "Rewarded Closed", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedPaidEvent, "Rewarded Leaving Application", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedOpening, "Rewarded Opening", &TestAdmob::Rewarded_Status);
    // Switching the loading visuals needs more than Hear offers, so the two loading events get a
    // second subscription each.
    AdManager::OnRewardedStartedLoading.Add(owner, [this] { Rewarded_LoadingVisuals->SetActive(true); });
    AdManager::OnRewardedStoppedLoading.Add(owner, [this] { Rewarded_LoadingVisuals->SetActive(false); });
    Hear(AdManager::OnRewardedStartedLoading, "Rewarded UPDATE UI IsLoading", &TestAdmob::Rewarded_Status);
    Hear(AdManager::OnRewardedStoppedLoading, "Rewarded UPDATE UI IsNotLoading", &TestAdmob::Rewarded_Status);
}

void TestAdmob::Load(LoadAdResponse (*request)(bool), bool show, const std::string& format, StatusOf status) {
    // Taken before the request, which may raise events that write lines of their own. With 5 lines
    // before and one event line added at index 5, the answer goes in at 5 and the event moves to
    // 6, so the request's answer reads as the older of the two.
    const std::size_t before = lines.size();
    // The request is made in any case; only its line depends on the message.
    if (const std::string message = MessageOf(request(show), format); !message.empty())
        InsertLineAt(message, before);
    (this->*status)();
}

void TestAdmob::Banner_LoadAd() {
    Load(AdManager::Banner_LoadAd, false, "Banner", &TestAdmob::Banner_Status);
}

void TestAdmob::Interstitial_LoadAd() {
    Load(AdManager::Interstitial_LoadAd, false, "Interstitital", &TestAdmob::Interstitial_Status);
}

void TestAdmob::Interstitial_LoadShow() {
    // Differs from Interstitial_LoadAd only in the flag, which is passed on to AdManager as the
    // wish to show the ad.
    Load(AdManager::Interstitial_LoadAd, true, "Interstitital", &TestAdmob::Interstitial_Status);
}

void TestAdmob::Rewarded_LoadAd() {
    Load(AdManager::Rewarded_LoadAd, false, "Rewarded", &TestAdmob::Rewarded_Status);
}

void TestAdmob::Rewarded_LoadShow() {
    Load(AdManager::Rewarded_LoadAd, true, "Rewarded", &TestAdmob::Rewarded_Status);
}

void TestAdmob::Banner_Show() {
    if (!AdManager::Banner_Exists()) return AddLine("No existe el Banner!");
    // Read once before the switch, since the line, the call and the caption all depend on the old
    // state. The caption names what the next press does: after hiding it reads "Show".
    const bool hide = AdManager::Banner_Shown();
    AddLine(hide ? "Ocultando Banner" : "Mostrando Banner");
    hide ? AdManager::Banner_Hide() : AdManager::Banner_Show(false);
    ShowHideBannerText->Content = hide ? "Show" : "Hide";
    Banner_Status();
}

void TestAdmob::Interstitial_Show() {
    // Written before the call, so that lines from events raised within it come after this one.
    AddLine("Mostrando Interstitial...");
    AdManager::Interstitial_Show();
    Interstitial_Status();
}

void TestAdmob::Rewarded_Show() {
    AddLine("Mostrando Rewarded");
    AdManager::Rewarded_Show();
    Rewarded_Status();
}

void TestAdmob::GoToMenu() {
    // Done before the flow is looked up, so the banner is hidden even when there is no flow to
    // change the scene.
    AdManager::Banner_Hide();
    if (auto* flow = GameFlow_Template::i())
        flow->ChangeScene(flow->menuSceneName(), LoadingMode::LoadingScreen);
}

void TestAdmob::InsertLineAt(const std::string& line, std::size_t pos, DateTime time) {
    const DateTime::Calendar at = time.ToCalendar();
    // A position past the end appends: 9 with 3 lines becomes 3. A line written at 9:05:07 starts
    // with "09:05:07 ".
    lines.insert(lines.begin() + std::min(pos, lines.size()),
                 fmt::format("{}:{}:{} {}", ToHourTimeString(at.Hour), ToHourTimeString(at.Minute),
                             ToHourTimeString(at.Second), line));
    RefreshConsole();
}

void TestAdmob::RefreshConsole() {
    // The text is built from the lines as they are when the delayed call runs, so several lines
    // added in one frame all appear together. Going backwards puts the newest on top.
    After(0, [this] { console->Content = fmt::format("{}", fmt::join(lines.rbegin(), lines.rend(), "\n")); });
}

std::string TestAdmob::ToHourTimeString(int amount) {
    std::string text = std::to_string(amount);
    // Only a single character is padded: 0 becomes "00", and 12 stays as it is.
    return text.size() == 1 ? "0" + text : text;
}

Routine TestAdmob::RefreshEverySecond() {
    while (true) {
        // Catches changes that no event reports; they show up after about a second.
        co_await RealSeconds(1);
        RefresAllStatus(false);
    }
}

void TestAdmob::RefresAllStatus(bool nextFrame) {
    if (nextFrame) {
        // Each After(0) waits one frame, and the inner call passes false, so the delay is not
        // repeated.
        After(0, [this] { After(0, [this] { RefresAllStatus(false); }); });
        return;
    }
    Banner_Status();
    Interstitial_Status();
    Rewarded_Status();
}

void TestAdmob::Banner_Status() {
    // The label and both buttons are used unchecked and must be assigned in the scene; the same
    // holds for the other two statuses.
    StatusOfBanner().ShowOn(*BannerStatus, *Banner_LoadAd_Button, *Banner_Show_Button);
}

void TestAdmob::Interstitial_Status() {
    // Only the separate load and show buttons follow the status. The button that does both is left
    // alone and can be pressed in any state.
    StatusOfFullScreen(AdManager::Interstitial_isLoaded(), AdManager::Interstitial_isLoading())
        .ShowOn(*InterstitialStatus, *Interstitial_LoadAd_Button, *Interstitial_Show_Button);
}

void TestAdmob::Rewarded_Status() {
    StatusOfFullScreen(AdManager::Rewarded_isLoaded(), AdManager::Rewarded_isLoading())
        .ShowOn(*RewardedStatus, *Rewarded_LoadAd_Button, *Rewarded_Show_Button);
}

}  // namespace game
