/*
 * Plays whole sessions of the app against a house ad service and checks what the player sees and
 * what the services are told about consent, pacing, banners, app-open and rewarded ads, and
 * analytics. A test arranges the device or service, starts the app, acts by the names of controls,
 * and then reads the screen or the recorded Requests and Shown lists. Conditions that matter at
 * start-up have to be set before StartAtMenu, StartAtTable or Boot. InFreshProcess wraps a run
 * that must not share its state with the next one.
 */
#include "AdsTest.h"

#include <set>

#include "engine/render/DrawList.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "support/Prizes.h"
#include "support/SettingsJourneys.h"
#include "support/Shopping.h"
#include "support/TablePlayer.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using platform::AdFormat;
using ZorvanGDPR::GDPRAnswerEnum;

using Consent = AdsTest;
using Pacing = AdsTest;
using Banner = AdsTest;
using AppOpen = AdsTest;
using Rewarded = AdsTest;
using Analytics = AdsTest;
using HouseAds = AdsTest;

TEST_F(Consent, IsAskedOnceInTheEuAndARefusalReachesEveryRequestAndAdapter) {
    Options.Eu = true;
    InFreshProcess([&] {
        Boot();
        WaitFor("NoButton");
        Wait(1);
        // Neither a tap beside the panel nor a look at the terms may count as an answer, so ads
        // are still not initialised afterwards.
        Tap(Vec2(10, 10));
        Tap("Terms");
        Wait(2);
        EXPECT_THAT(Desktop().Device.OpenedUrls, ElementsAre(EndsWith("/terms")));
        EXPECT_FALSE(AdManager::Initialized);
        EXPECT_NEAR(AreaOf("YesButton").width, AreaOf("NoButton").width, 1);
        AnswerConsent(*this, "NoButton");
        ArriveAt(*this, "Menu");
        Win(10);
        EXPECT_FALSE(AdManager::HasInitialAppOpen());
        Quit();
    });
    StartAtMenu(*this);
    EXPECT_FALSE(ZorvanGDPRManager::GPDR_Popup_Opened);
    // Loaded by hand so that the requests cover all five formats counted below.
    AdManager::RewardedInterstitial_LoadAd(false);
    PlayLevel();
    CoolDown();

    std::set<AdFormat> formats;
    for (const auto& request : Ads().Requests) {
        formats.insert(request.Format);
        EXPECT_THAT(request.Content.Extras, ElementsAre(Pair("npa", "1"))) << request.UnitId;
    }
    EXPECT_EQ(formats.size(), 5u);
    // The adapters take the same refusal in different forms: a flag, a consent string next to the
    // EU rules, a metadata entry or a table of strings.
    const auto& adapters = Ads().Adapters;
    EXPECT_TRUE(adapters[0].Initialized);
    for (const int index : {0, 1, 6}) EXPECT_EQ(adapters[index].Consent, false);
    for (const int index : {2, 4}) {
        EXPECT_EQ(adapters[index].EuRulesApply, true);
        EXPECT_EQ(adapters[index].ConsentString, "0");
    }
    EXPECT_THAT(adapters[3].Metadata, ElementsAre(Pair("privacy.consent", false)));
    EXPECT_THAT(adapters[5].ConsentTable,
                ElementsAre(Pair("gdpr", "0"), Pair("gdpr_consent_available", "true")));
    EXPECT_EQ(Desktop().Bidder.Consent, platform::BiddingPartner::ConsentStatus::ExplicitNo);
    EXPECT_FALSE(Desktop().Bidder.GeoLocation);
}

TEST_F(Consent, IsAssumedElsewhereAndThePrivacyButtonChangesItForTheNextRun) {
    StartAtTable(*this);
    EXPECT_EQ(Player().GDPRAnswer, GDPRAnswerEnum::AnswerYes);
    // The player was not asked, so the bidder is told nothing instead of yes.
    EXPECT_FALSE(Desktop().Bidder.Consent);
    OpenSettings(*this);
    Tap("Privacy");
    AnswerConsent(*this, "NoButton");
    EXPECT_EQ(Player().GDPRAnswer, GDPRAnswerEnum::AnswerNo);
    WaitFor("Close", 1);
    ClosePopUp(*this);
    WaitFor("AdBanner");
    // This request is made after the refusal, yet it carries no npa extra: within this run the
    // requests stay as they were.
    AdManager::RewardedInterstitial_LoadAd(false);
    for (const auto& request : Ads().Requests) EXPECT_THAT(request.Content.Extras, IsEmpty());
}

TEST_F(Consent, IsAskedWhenTheEuCheckFails) {
    // When the lookup fails the player is treated as being in the EU, the stricter case.
    Desktop().Bridge.Fail = true;
    StartAtMenu(*this);
    EXPECT_TRUE(ZorvanGDPRManager::GPDR_Popup_Opened);
    EXPECT_EQ(Ads().Adapters[2].EuRulesApply, true);
}

TEST_F(Pacing, HoldsOverARunOfLevels) {
    // The rows run in one session, so their order matters. Two wins are too few for an ad, the row
    // with 4 skips the cool-down, and the video takes over from the static ad at 10.
    const struct {
        int Won;
        bool Cooled;
        std::vector<std::string> Shown;
    } levels[] = {{3, true, {}},  // The run's first level does not follow another.
                  {2, true, {}},
                  {3, true, {"house-ads/static"}},
                  {4, false, {}},
                  {9, true, {"house-ads/static"}},
                  {10, true, {"house-ads/video"}}};
    StartAtMenu(*this);
    for (const auto& level : levels) {
        Win(level.Won);
        if (level.Cooled) CoolDown();
        PlayLevel();
        // The exchange empties the list, so each row sees just its own ads.
        EXPECT_EQ(std::exchange(Ads().Shown, {}), level.Shown) << level.Won;
        EXPECT_TRUE(CanTap("Hint")) << level.Won;
    }
}

TEST_F(Pacing, AnAdThatFailsToShowDoesNotDelayTheLevel) {
    StartAtMenu(*this);
    Win(3);
    PlayLevel();
    const auto secondsToDeal = [&] {
        const double start = Time::RealNow();
        PlayLevel();
        return Time::RealNow() - start;
    };
    // Measured before the fault and without a cool-down, hence a deal with no ad in its way.
    const double usual = secondsToDeal();
    int failures = 0;
    AdManager::OnInterstitialFailedToShow.AddUnowned([&] { ++failures; });
    Ads().FailsToShow = true;
    CoolDown();
    EXPECT_NEAR(secondsToDeal(), usual, 0.25);
    // One failure proves that an ad was really tried, without which equal times would mean
    // nothing.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(AdManager::MinimizedForAd);
}

TEST_F(Pacing, NoFaultOfTheServicesKeepsThePlayerFromPlaying) {
    // The map runs the faults by name, not in the order written: the broken bidder comes first.
    const std::map<std::string, engine::Action> faults = {
        {"no fill", [&] { Ads().Fail = true; }},
        {"slow loads", [&] { Ads().Delay = 100; }},
        {"slow start", [&] { Ads().StartDelay = 5; }},
        {"no show", [&] { Ads().FailsToShow = true; }},
        {"no bid", [&] { Desktop().Bidder.Fail = true; }},
        {"broken bidder", [&] { Desktop().Bidder.Broken = true; }},
        {"offline", [&] { Desktop().Device.Online = false; }},
    };
    SaveVeteran();
    for (const auto& fault : faults) {
        InFreshProcess([&] {
            SCOPED_TRACE(fault.first);
            fault.second();
            StartAtMenu(*this);
            PlayLevel();
            CoolDown();
            PlayLevel();
            EXPECT_TRUE(CanTap("Hint"));
        });
        // What one fault's session saved must not be taken up by the next run.
        std::filesystem::remove(Folder.Path() / "SessionFile.dat");
        std::filesystem::remove(Folder.Path() / "temp_SessionFile.dat");
    }
}

TEST_F(Pacing, WithNoAdsOnlyRewardedAdsAreAskedFor) {
    SaveVeteran(/*noAds=*/true);
    StartAtMenu(*this);
    PlayLevel();
    CoolDown();
    PlayLevel();
    Wait(1);
    // The whole list is matched, so a single request of another format, even one never shown,
    // would fail here.
    EXPECT_THAT(Ads().Requests, ElementsAre(Field(&platform::HouseAds::Request::Format, AdFormat::Rewarded)));
}

TEST_F(AppOpen, IsShownOnceBehindTheFirstLoadingScreen) {
    SaveVeteran();
    Boot();
    WaitFor("AdClose");
    EXPECT_TRUE(LoadingScreenManager_Template::InLoadingScreen);
    ArriveAt(*this, "Menu");
    PlayLevel();
    EXPECT_THAT(Ads().Shown, ElementsAre("house-ads/app-open"));
}

TEST_F(AppOpen, IsNotWaitedForWhenItsLoadHasFailed) {
    SaveVeteran();
    Ads().Fail = true;
    StartAtMenu(*this);
    // One request and no second try, so a failed load cannot hold up the way to the menu.
    EXPECT_EQ(RequestsFor(AdFormat::AppOpen), 1);
    EXPECT_LT(Time::RealNow(), 7);
}

TEST_F(Banner, CoversNoCardAndNoControl) {
    StartAtMenu(*this);
    ResumeAt(*this, kLongestColumn);
    WaitFor("AdBanner");
    for (const glm::ivec2 size :
         {glm::ivec2{540, 960}, {960, 540}, {360, 640}, {1536, 2048}, {2048, 1536}, {2560, 1440}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        const Insets notch = size.x < size.y ? Insets{.top = 30, .bottom = 20} : Insets::Sides(30, 0);
        Resize(size.x, size.y);
        SetSafeArea(notch);
        Wait(1);
        const Rect banner = AreaOf("AdBanner");
        // Heights count upwards from the bottom edge. At 540 by 960 the banner starts at 20, above
        // the lower inset, and spans all 540; the bar and the lowest card must begin at its top
        // edge or higher.
        EXPECT_NEAR(banner.y, notch.bottom, 0.5f);
        EXPECT_NEAR(banner.width, size.x - notch.left - notch.right, 0.5f);
        EXPECT_GE(AreaOf("Bar").y, banner.Max().y);
        float lowest = size.y;
        for (const auto& card : CardEntityController::i()->CardEntities)
            lowest = std::min(lowest, AreaOf(&card->Owner()).y);
        EXPECT_GE(lowest, banner.Max().y);
    }
}

TEST_F(Banner, ComesBackAfterACancelledChangeOfModeAndLeavesWithTheTable) {
    StartAtTable(*this);
    WaitFor("AdBanner");
    Answer(*this, "Bar/New");
    Answer(*this, "ChangeMode");
    WaitFor("StartGame");
    EXPECT_FALSE(Sees("AdBanner"));
    Answer(*this, "Close");
    WaitFor("AdBanner", 2);
    Answer(*this, "Bar/Menu");
    ArriveAt(*this, "Menu");
    EXPECT_FALSE(Sees("AdBanner"));
}

TEST_F(Banner, ThatLoadsAfterTheTableWasLeftStaysHidden) {
    Ads().Delay = 5;
    StartAtTable(*this);
    Answer(*this, "Bar/Menu");
    ArriveAt(*this, "Menu");
    // The load has to be still under way here, or the late arrival would not be tested.
    ASSERT_TRUE(AdManager::Banner_isLoading());
    WaitUntil([] { return !AdManager::Banner_isLoading(); });
    Wait(0.5f);
    EXPECT_FALSE(Sees("AdBanner"));
}

TEST_F(Banner, RetriesByItself) {
    // Both sources have to fail, the bidder and the house ads. Only the latter recovers below, and
    // the test asks for nothing again, so the banner must come from the service's own retry.
    Desktop().Bidder.Broken = Ads().Fail = true;
    StartAtTable(*this);
    Wait(1);
    EXPECT_FALSE(Sees("AdBanner"));
    Ads().Fail = false;
    WaitFor("AdBanner", platform::HouseAds::kBannerRetrySeconds);
}

TEST_F(Banner, GoesWithItsSpaceWhenNoAdsIsBought) {
    StartAtTable(*this);
    WaitFor("AdBanner");
    WaitForStore(*this);
    // Kept now because the banner cannot be measured once it has gone; the bar must sink below
    // this height.
    const float bannerTop = AreaOf("AdBanner").Max().y;
    OpenSettings(*this);
    Tap("NoAds");
    AnswerStore(*this);
    ASSERT_TRUE(Player().NoAds);
    Wait(1);
    ClosePopUp(*this);
    Wait(1);
    EXPECT_FALSE(Sees("AdBanner"));
    EXPECT_LT(AreaOf("Bar").y, bannerTop);
}

TEST_F(Rewarded, UnlocksTheHintsOnlyWhenWatchedToItsEnd) {
    StartAtMenu(*this);
    LockHelpBehindAds();
    PlayLevel();
    Answer(*this, "Hint");
    Answer(*this, "WatchAd");
    // Closing the ad early earns nothing, so WatchAd is offered again. The second ad runs to its
    // end, which removes the panel and the badge.
    Answer(*this, "AdClose");
    Answer(*this, "WatchAd");
    WaitFor("AdClose");
    EXPECT_TRUE(Sees("AdBadge"));
    WaitUntilGone("WatchAd");
    EXPECT_FALSE(Sees("AdBadge"));
    EXPECT_THAT(Ads().Shown, ElementsAre("house-ads/rewarded", "house-ads/rewarded"));
    WaitFor("Hint");
}

TEST_F(HouseAds, SpeakThePhonesLanguage) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_AT", "Hier wird nichts verkauft", "Anzeige mit Prämie"},
        {"ja_JP", "ここでは何も売っていません", "リワード広告"},
        {"th_TH", "Nothing is for sale here", "Rewarded ad"}};
    for (const auto& [locale, pitch, title] : cases) {
        Options.Locale = locale;
        // Each language has its own folder, so nothing saved under the one before is read. Thai
        // falls back on English.
        Options.DataDir = Folder.Path() / locale;
        InFreshProcess([&] {
            StartAtTable(*this);
            WaitFor("AdBanner");
            EXPECT_TRUE(Sees(pitch)) << locale;
            AdManager::Rewarded_Show();
            WaitFor("AdClose");
            EXPECT_TRUE(Sees(title)) << locale;
        });
    }
}

TEST_F(HouseAds, KeepTheSizesOfTheirBoxesWhileTheirBarFills) {
    InFreshProcess([&] {
        StartAtTable(*this);
        AdManager::Rewarded_Show();
        WaitFor("AdClose");
        // Each size of a box is a picture of its own, rasterised and kept: a bar of a new length each
        // frame would make one each frame.
        std::set<std::pair<float, float>> sizes;
        std::size_t atFirst = 0;
        for (int frame = 0; frame < 40 && Sees("AdClose"); ++frame) {
            engine::DrawList list;
            Desktop().Shell.Overlays.Draw(list);
            for (const auto& item : list.Items()) {
                const auto* sprite = std::get_if<engine::DrawList::SpriteItem>(&item.What);
                if (sprite && sprite->Sliced) sizes.emplace(sprite->Area.width, sprite->Area.height);
            }
            // The set grows over all frames, so a size first seen later raises it above the count
            // of the first frame. That count must exceed 1, or the check would pass with hardly a
            // box drawn.
            if (frame == 0) atFirst = sizes.size();
            Wait(0.1f);
        }
        EXPECT_GT(atFirst, 1u);
        EXPECT_EQ(sizes.size(), atFirst);
    });
}

TEST_F(Rewarded, AFailedLoadIsRetriedOnThePreloadTickAndNotOffline) {
    Ads().Fail = true;
    StartAtMenu(*this);
    Ads().Requests.clear();
    Wait(12);
    EXPECT_THAT(RequestsFor(AdFormat::Rewarded), AllOf(Ge(1), Le(3)));
    // The service works again but the device is offline, so zero requests now come from the
    // missing network and not from the fault.
    Desktop().Device.Online = Ads().Fail = false;
    Ads().Requests.clear();
    Wait(12);
    EXPECT_EQ(RequestsFor(AdFormat::Rewarded), 0);
    Desktop().Device.Online = true;
    WaitUntil(AdManager::Rewarded_isLoaded, 7);
}

TEST_F(Analytics, HearsAnInterstitialOfThePacingAndARewardedAdOfTheHintPanelThroughTheirWholeRoad) {
    StartAtMenu(*this);
    LockHelpBehindAds();
    Win(3);
    PlayLevel();
    CoolDown();
    // Just the events added after this point count, and of these the ones whose names begin with
    // an ad prefix. Their order is part of the check.
    const std::size_t before = Desktop().Analytics.Events.Summary().size();
    PlayLevel();
    Answer(*this, "Hint");
    Answer(*this, "WatchAd");
    WaitFor("AdClose");
    WaitUntilGone("WatchAd");

    std::vector<std::string> sent = Desktop().Analytics.Events.Summary();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    std::erase_if(sent, [](const std::string& event) {
        return std::ranges::none_of(std::array{"IntCheck", "Interstitial", "Rewarded", "paid_", "AdPanel"},
                                    [&](const char* ads) { return event.starts_with(ads); });
    });
    const std::string paid = "paid_ad_impression valuemicros=0 currency=USD precision=3 adunitid=house-ads/";
    EXPECT_THAT(sent, ElementsAre("IntCheck_GAMEPLAY_GAMEPLAY", "Interstitial count=1",
                                  paid + "static network=HouseBidder", paid + "rewarded network=HouseAdapter",
                                  "Rewarded count=1", "AdPanel_Reward_Draw1_Diff1"));
    EXPECT_EQ(Player().AnalyticsCount.At("Interstitial"), 1);
    EXPECT_EQ(Player().AnalyticsCount.At("Rewarded"), 1);
}

}  // namespace
}  // namespace test
