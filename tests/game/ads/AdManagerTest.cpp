/*
 * Calls AdManager directly and checks its rules: which units and modules it accepts, when it
 * starts, loads and preloads, how long an ad stays usable, and in what order listeners hear of it.
 * The ad service reports from a thread of its own, and Enqueue carries work from any thread to the
 * game's, where Step or Wait runs it. Changes to the lists of modules and units are made before
 * StartAtMenu, since they take effect at the start.
 */
#include <thread>

#include "AdsTest.h"
#include "game/Ads/Core/AdEvents.h"
#include "game/Ads/Core/AdModulesManager.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/TestScene/AdTesterMenuButton.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "support/Reports.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using namespace std::chrono_literals;
using namespace ZorvanAds;
using AdManagerTest = AdsTest;

TEST(PacingTable, ReadsEveryFormOfEntry) {
    using Model = RemoteConfig::AdProgression_RCSettings;
    // An entry gives two win counts, with -1 for one that is absent or unreadable. At 3 wins a
    // first count of 4 is already due for preloading, while 5 is not. Once the second count is due
    // it replaces the first, as for "2.3". A bare number 2 sets both counts, the text "2" just the
    // first.
    const struct {
        std::string Entry;
        Model::Check Check;
        Model::Needed AtThreeWins;
    } cases[] = {{R"("4,10")", {4, 10}, {true, false}},
                 {R"("5|10")", {5, 10}, {}},
                 {"2", {2, 2}, {false, true}},
                 {R"("2")", {2, -1}, {true, false}},
                 {R"("4;x")", {4, -1}, {true, false}},
                 {R"("2.3")", {2, 3}, {false, true}},
                 {"2.5", {-1, -1}, {}}};
    for (const auto& one : cases) {
        Model model;
        model.INTERSTITIAL_CHECKS = Json::Parse(R"({"A_B":)" + one.Entry + "}");
        EXPECT_EQ(model.GetInterstitialCheckMin("A_B"), one.Check) << one.Entry;
        EXPECT_EQ(model.HasToPreload(3), one.AtThreeWins) << one.Entry;
    }
}

TEST_F(AdManagerTest, AMoveWithoutAnEntryFallsBackOnItsDestinationThenItsOrigin) {
    StartAtMenu(*this);
    const auto pacing = std::make_shared<RemoteConfig::AdProgression_RCSettings>();
    pacing->INTERSTITIAL_CHECKS = Json::Parse(R"({"A_B": "-1", "ALL_B": 0, "A_ALL": 0, "C_ALL": 0})");
    RemoteConfigManager::SetSetting(pacing);
    std::vector<std::string> keys;
    GEvent_Ads_AdOnIntCheck::RegisterListener(
        AdManager::i(), [&](const GEvent_Ads_AdOnIntCheck& event) { keys.push_back(event.Key); });
    // A to B has its own entry, and its -1 switches the check off without trying ALL_B. C to B has
    // none and takes ALL_B before C_ALL. A to D finds no ALL_D and ends at A_ALL. D to A matches
    // nothing, so four moves give two keys.
    for (const auto& [from, to] : {std::pair{"A", "B"}, {"C", "B"}, {"A", "D"}, {"D", "A"}}) {
        CoolDown();
        Wait(6);
        AdManager::IntCheck_CustomCheck(from, to);
        Wait(4);
    }
    EXPECT_THAT(keys, ElementsAre("ALL_B", "A_ALL"));
}

TEST_F(AdManagerTest, TellsThePlayerWhenAnAdNeedsAConnection) {
    StartAtMenu(*this);
    AdManager::SendErrortoUser(Ads_Error_Code::NoInternet);
    Wait(0.3f);
    EXPECT_TRUE(Sees("No internet connection."));
}

TEST_F(AdManagerTest, InterstitialsArePreloadedFromAMarginBeforeTheCoolDownEnds) {
    StartAtMenu(*this);
    const auto pacing = std::make_shared<RemoteConfig::AdProgression_RCSettings>();
    pacing->TIME_WITHOUT_AD = 60;
    pacing->INTERSTITIAL_CHECKS = Json::Parse(R"({"A_B": "0,10"})");
    RemoteConfigManager::SetSetting(pacing);
    AdManager::Preload_Interstitial_Frecuency = 0;  // Every tick of the clock checks.
    AdManager::FireTimersReset();
    Ads().Requests.clear();
    // With 60 seconds between ads, the load falls between 39.5 and 41.5 seconds after the reset,
    // about 20 seconds early. The win count of 0 is met from the start, so time alone decides.
    Wait(39.5f);
    EXPECT_EQ(RequestsFor(platform::AdFormat::Interstitial), 0);
    Wait(2);
    EXPECT_THAT(Ads().Requests, ElementsAre(Field(&platform::HouseAds::Request::UnitId, "house-ads/static")));
}

TEST_F(AdManagerTest, StartsTheModulesByGroupWhateverTheirOrderInTheList) {
    auto& links = Resources::Load<AdModulesSettings>("AdModules")->Links;
    // The edits go through a reference to the loaded asset. The groups still decide the order, so
    // Unbound comes last in the ready list, and Never stays in ModulesToLoad because its group is
    // not started at all.
    std::ranges::reverse(links);
    links.front().Active = false;
    links.push_back({"Unbound", true, AdModuleType::Extras2});
    links.push_back({"Never", true, AdModuleType::NoInit});
    StartAtMenu(*this);
    EXPECT_THAT(AdModulesManager::ModulesReady,
                ElementsAre(_, _, _, _, _, "PreloadAds", "AdsCheck", "Unbound"));
    EXPECT_THAT(AdModulesManager::ModulesToLoad, ElementsAre("Never"));
}

TEST_F(AdManagerTest, DropsBadAndRepeatedUnits) {
    // One unit id is refused and one alias occurs twice; the first entry under an alias is kept.
    // With Video as the sole unit left, a plain load answers Error.
    Resources::Load<Internal::AdSettings_Interstitial>("InterstitialConfigs")->InterstitialConfigs = {
        {.Alias = "Bad", .AdUnitID_Android = "elsewhere/1"},
        {.Alias = "Video", .AdUnitID_Android = "house-ads/first"},
        {.Alias = "Video", .AdUnitID_Android = "house-ads/second"}};
    const Reports reports;
    StartAtMenu(*this);
    EXPECT_THAT(reports.Errors, IsSupersetOf({HasSubstr("Alias: Bad"), HasSubstr("Video is repeated")}));
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Error);
    EXPECT_EQ(AdManager::GetInterstitial("Video")->ID, "house-ads/first");
}

TEST_F(AdManagerTest, AfterAnOfflineStartTheServiceStartsWhenTheNetworkHasLasted) {
    Desktop().Device.Online = false;
    StartAtMenu(*this);
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::NotInialziedError);
    Desktop().Device.Online = true;
    // The network has to hold for a while: after 2.5 seconds the service is not started, after 3.5
    // it is.
    Wait(2.5f);
    EXPECT_FALSE(AdManager::Initialized);
    Wait(1);
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Started);
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Loading);
}

TEST_F(AdManagerTest, ReportsComeFromAWorkerAndReachTheGameOnItsOwnThreadOnce) {
    StartAtMenu(*this);
    const auto main = std::this_thread::get_id();
    // Starts as the main thread's id, so a callback that never came would fail the comparison as
    // well.
    auto reporter = main;
    Ads().Start([&] { reporter = std::this_thread::get_id(); });
    std::vector<std::string> heard;
    const auto hear = [&](auto& event, const char* name) {
        // The name is copied because hear's parameter is gone by the time the event fires.
        event.AddUnowned(
            [&, name] { heard.push_back(std::this_thread::get_id() == main ? name : "elsewhere"); });
    };
    hear(AdManager::OnInterstitialLoaded, "loaded");
    hear(AdManager::OnInterstitialOpening, "opening");
    hear(AdManager::OnInterstitialPaidEvent, "paid");
    hear(AdManager::OnInterstitialClosed, "closed");
    AdManager::Interstitial_LoadAd(true);
    Wait(5);
    EXPECT_NE(reporter, main);
    EXPECT_THAT(heard, ElementsAre("loaded", "opening", "paid", "closed"));
}

TEST_F(AdManagerTest, TheQueueKeepsTheOrderOfEachThreadWhileTheGameRuns) {
    constexpr int kActions = 500;
    StartAtMenu(*this);
    std::array<int, 4> next{};
    {
        std::vector<std::jthread> threads;
        for (int& mine : next) {
            threads.emplace_back([&mine] {
                // An action adds one just when it comes in its turn. Should 7 overtake 6, it finds
                // 6 and adds nothing; 6 then makes it 7, 8 finds no match, and the count never
                // reaches 500.
                for (int n = 0; n < kActions; ++n) AdManager::Enqueue([&mine, n] { mine += mine == n; });
            });
        }
        Step(20);
    }
    // Leaving the block joined the threads, so this step runs whatever they added last.
    Step();
    EXPECT_THAT(next, Each(kActions));
}

TEST_F(AdManagerTest, WhileTheQueueRunsOnlyTheGamesOwnActionsJoinTheRun) {
    StartAtMenu(*this);
    std::vector<std::string> ran;
    AdManager::Enqueue([&] {
        ran.push_back("first");
        AdManager::Enqueue([&] { ran.push_back("from the game"); });
        // The join makes sure that this action is queued while the run is still going. It waits
        // for the next step all the same, whereas the game's own action ends this run.
        std::thread([&] { AdManager::Enqueue([&] { ran.push_back("from elsewhere"); }); }).join();
        throw std::runtime_error("a fault of the first");
    });
    AdManager::Enqueue([&] { ran.push_back("second"); });
    std::vector<std::string> faults;
    auto sink = engine::Log::SetSink([&](auto, std::string_view line) { faults.emplace_back(line); });
    Step();
    engine::Log::SetSink(std::move(sink));
    EXPECT_THAT(faults, Contains(EndsWith("a fault of the first")));
    EXPECT_THAT(ran, ElementsAre("first", "second", "from the game"));
    Step();
    EXPECT_THAT(ran, ElementsAre("first", "second", "from the game", "from elsewhere"));
}

TEST_F(AdManagerTest, ASecondManagerGoesSoThatAReturnToTheGameUnpausesTheAdsOnce) {
    StartAtMenu(*this);
    AdManager* const first = AdManager::i();
    const engine::Ref<engine::Object> second = &Scenes::PersistentRoot().AddChild("SecondAds");
    second->Add<AdManager>();
    // The second manager removes its object within a step; had it stayed, the return of the focus
    // could be announced twice.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::i(), first);

    int unpaused = 0;
    AdManager::OnAppUnpaused.AddUnowned([&] { ++unpaused; });
    SetFocus(false);
    Step(3);
    EXPECT_EQ(unpaused, 0);
    SetFocus(true);
    Step();
    EXPECT_EQ(unpaused, 1);
}

TEST_F(AdManagerTest, AClosedAdFreesTheScreenBeforeTheGameHearsOfItAndOnlyAnInterstitialResetsTheTimers) {
    StartAtMenu(*this);
    int resets = 0;
    AdManager::AdTimersShouldReset.AddUnowned([&] { ++resets; });
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // Reads the state at the moment of the event, since the order of the closing steps could
        // not be told afterwards.
        return [&, what] {
            heard.push_back(fmt::format("{}: resets {}, held {}, waited for {}", what, resets,
                                        AdManager::MinimizedForAd.load(),
                                        LoadingScreenManager::WaitInterstitial));
        };
    };
    AdManager::OnInterstitialClosed.AddUnowned(note("interstitial closed"));
    AdManager::OnRewardedUserEarnedReward.AddUnowned(note("reward"));
    AdManager::OnRewardedClosed.AddUnowned(note("rewarded closed"));
    for (const auto& [load, show] :
         {std::pair{&AdManager::Interstitial_LoadAd, &AdManager::Interstitial_Show},
          {&AdManager::Rewarded_LoadAd, &AdManager::Rewarded_Show}}) {
        load(false);
        Wait(1);
        LoadingScreenManager::WaitInterstitial = true;
        show();
        Wait(7);
    }
    // The reward comes while the ad still holds the screen; both flags are cleared by the time the
    // close is heard. The count is already 2 at the reward, and the rewarded ad's close adds
    // nothing.
    EXPECT_THAT(heard, ElementsAre("interstitial closed: resets 1, held false, waited for false",
                                   "reward: resets 2, held true, waited for true",
                                   "rewarded closed: resets 2, held false, waited for false"));
}

TEST_F(AdManagerTest, ARewardedInterstitialRewardsOnceAndIsSpent) {
    StartAtMenu(*this);
    std::vector<std::string> heard;
    AdManager::OnRewardedInterstitialUserEarnedReward.AddUnowned([&] { heard.push_back("reward"); });
    AdManager::OnRewardedInterstitialClosed.AddUnowned([&] { heard.push_back("closed"); });
    AdManager::RewardedInterstitial_Show();
    Wait(6);
    EXPECT_THAT(heard, ElementsAre("reward", "closed", "closed"));
    EXPECT_EQ(Ads().Shown.size(), 1u);
    EXPECT_EQ(AdManager::RewardedInterstitial_LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AdManagerTest, AnAppOpenAdBelongsToItsOrientationNamesItsNetworkAndGoesStale) {
    StartAtMenu(*this);
    std::string network;
    AdManager::OnAppOpenPaidEvent.AddUnowned(
        [&](auto& ad, const auto&, auto) { network = ad.LastMediationClassName(); });
    AdManager::AppOpen_LoadAd(true);
    Wait(4);
    EXPECT_EQ(network, "HouseAdapter");

    AdManager::AppOpen_LoadAd(false);
    Wait(0.2f);
    Resize(960, 540);
    EXPECT_FALSE(AdManager::AppOpen_isLoaded());
    Resize(540, 960);
    // An app-open ad lasts four hours: one minute short of that it is still loaded, two minutes
    // later it is stale, and showing it adds nothing to the one ad seen before.
    SkipWallClock(4h - 1min);
    EXPECT_TRUE(AdManager::AppOpen_isLoaded());
    SkipWallClock(2min);
    AdManager::AppOpen_Show();
    EXPECT_EQ(Ads().Shown.size(), 1u);
}

TEST_F(AdManagerTest, TheTestSceneDrivesTheAdsAndListsWhatHappensNewestFirst) {
    StartAtMenu(*this);
    Find("Play").Add<AdTesterMenuButton>().GoToAdTestScene();
    Answer(*this, "Interstitial/Load");
    Wait(0.2f);
    EXPECT_EQ(TextOf("Interstitial/Status"), "Ready");
    // The newest line stands first, so the finished load is above the message of its start.
    EXPECT_THAT(TextOf("Console"),
                MatchesRegex("[0-9:]{8} Interstitial Loaded\n[0-9:]{8} Cargando Interstitital"));
    Tap("Interstitial/Show");
    Answer(*this, "AdClose");
    Answer(*this, "Banner/Load");
    EXPECT_EQ(TextOf("Interstitial/Status"), "No Ad");
    Answer(*this, "Banner/Show");
    EXPECT_EQ(TextOf("Banner/Status"), "Shown");
    EXPECT_TRUE(Sees("AdBanner"));
    Tap("Output/Menu");
    // Leaving the scene has to take down the banner that was shown from it.
    ArriveAt(*this, "Menu");
    EXPECT_FALSE(Sees("AdBanner"));
}

}  // namespace
}  // namespace test
