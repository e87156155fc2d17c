/*
 * Runs the ad wrappers and the ad test scene inside the whole game, with the desktop platform's
 * house ads answering the requests. A fixture test starts at the menu, fetches a wrapper from
 * AdManager by alias, calls LoadAd or Show and then checks the response, the wrapper's state and
 * what Ads() recorded in Requests and Shown. Ads().Fail, Ads().Delay and the player's NoAds set
 * the conditions. Units that a test adds to the loaded settings go in before StartAtMenu, because
 * the wrappers are looked up by alias after it.
 */
#include "AdsTest.h"
#include "engine/resources/Resources.h"
#include "game/Ads/Modules/Ad_Banner.h"
#include "game/Ads/Modules/Ad_Video_AppOpen.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/Ads/TestScene/AdTesterMenuButton.h"
#include "game/Ads/TestScene/TestAdmob.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using namespace ZorvanAds;
using platform::AdFormat;
using AdWrappersTest = AdsTest;

TEST_F(AdWrappersTest, ALoadThatCannotStartSaysWhyAndChangesNothing) {
    StartAtMenu(*this);
    Ad_Video_Interstitial unnamed;
    unnamed.Initialize({.Alias = "Unnamed"}, true, {}, {});
    // Initialize has run, but its config carries an alias and nothing else, and that still counts
    // as not initialized.
    EXPECT_EQ(unnamed.LoadAd(false), LoadAdResponse::NotInialziedError);

    Ad_Video_Interstitial& video = *AdManager::GetInterstitial("Video");
    Player().NoAds = true;
    EXPECT_EQ(video.LoadAd(false), LoadAdResponse::NoAds);
    Player().NoAds = false;
    EXPECT_EQ(video.LoadAd(false), LoadAdResponse::Started);
    EXPECT_EQ(video.LoadAd(false), LoadAdResponse::Loading);
    WaitUntil([&] { return video.isLoaded(); });
    // A loaded ad answers Loaded even for a player without ads, so that state is reported ahead of
    // NoAds.
    Player().NoAds = true;
    EXPECT_EQ(video.LoadAd(false), LoadAdResponse::Loaded);
    Player().NoAds = false;
    // Counted before the show, so that the comparison at the end covers the load refused while the
    // ad is on screen.
    const auto requests = Ads().Requests.size();
    video.Show();
    WaitFor("AdClose");
    EXPECT_EQ(video.LoadAd(false), LoadAdResponse::Showing);
    EXPECT_EQ(Ads().Requests.size(), requests);

    EXPECT_EQ(video.GetAdTypeString(), "Interstitial");
    EXPECT_EQ(AdManager::GetAppOpen("InitialAppOpen")->GetAdTypeString(), "Ad");
}

TEST_F(AdWrappersTest, AShowFromIdleLoadsARewardedAdToShowItButNotAnInterstitial) {
    StartAtMenu(*this);
    Ad_Video_Interstitial& video = *AdManager::GetInterstitial("Video");
    ASSERT_FALSE(video.isLoaded() || video.isLoading());
    video.Show();
    EXPECT_FALSE(video.isLoading()) << "an interstitial that never loaded does nothing";

    ASSERT_EQ(video.LoadAd(false), LoadAdResponse::Started);
    WaitUntil([&] { return video.isLoaded(); });
    video.Show();
    Answer(*this, "AdClose");
    Wait(0.5f);
    // The first show has left its entry here. Without the clear, the IsEmpty below could not tell
    // whether the second show put anything on screen.
    Ads().Shown.clear();
    video.Show();
    // Once the interstitial has been shown, a Show from idle does start a load. Two seconds later
    // the ad is loaded but not on screen, so it waits for a further Show.
    EXPECT_TRUE(video.isLoading());
    Wait(2);
    EXPECT_THAT(Ads().Shown, IsEmpty());
    EXPECT_TRUE(video.isLoaded());

    AdManager::GetDefaultRewarded()->Show();
    WaitFor("AdClose");
    EXPECT_THAT(Ads().Shown, ElementsAre("house-ads/rewarded"));
}

TEST_F(AdWrappersTest, AShowThatWaitsForTheLoadOutlivesAFailedOne) {
    StartAtMenu(*this);
    Ad_Video_Interstitial& video = *AdManager::GetInterstitial("Video");
    Ads().Fail = true;
    ASSERT_EQ(video.LoadAd(false), LoadAdResponse::Started);
    // Both calls arrive while the load is under way, and that load then fails. The wish to show
    // survives into the next load, and two calls still give one show: Shown holds a single entry
    // below.
    video.Show();
    video.Show();
    Wait(2);
    ASSERT_FALSE(video.isLoading() || video.isLoaded());

    Ads().Fail = false;
    ASSERT_EQ(video.LoadAd(false), LoadAdResponse::Started);
    WaitFor("AdClose");
    EXPECT_THAT(Ads().Shown, ElementsAre("house-ads/video"));
    int closed = 0;
    AdManager::OnInterstitialClosed.AddUnowned([&] { ++closed; });
    Answer(*this, "AdClose");
    // Leaves time for a second notice of the same close to arrive, which would make the count 2.
    Wait(1);
    EXPECT_EQ(closed, 1) << "both the service and the return to the game tell of the close";
    EXPECT_FALSE(video.isShowing());
}

TEST_F(AdWrappersTest, ABannerWithoutPartnerSlotsShowsAtOnceAndOneWithThemWhenAskedToAfterTheLoad) {
    using Internal::AdConfig_Banner;
    // A reference to the loaded settings, not a copy, so the units pushed below are the ones the
    // game finds when it starts.
    auto& configs = engine::Resources::Load<Internal::AdSettings_Banner>("BannerConfigs")->BannerConfigs;
    const auto unit = [](const char* alias, const char* slot) {
        AdConfig_Banner config;
        config.Alias = alias;
        config.AdUnitID_Android = std::string("house-ads/") + alias;
        config.Amazon_UUID_Android = slot;
        return config;
    };
    // The last unit's slots are the ones that the partner keeps.
    configs.push_back(unit("Direct", ""));
    configs.push_back(unit("Sparing", ""));
    configs.push_back(unit("Bidding", "one-slot"));
    // Keeps each load under way long enough to see a banner that is loading and shown at the same
    // time.
    Ads().Delay = 1;
    StartAtMenu(*this);
    EXPECT_THAT(Desktop().Bidder.SlotGroups["SmartAmazonBanner"],
                ElementsAre(platform::BidSlot{320, 50, "one-slot"}, platform::BidSlot{728, 90, "one-slot"}));

    Ad_Banner& direct = *AdManager::GetBanner("Direct");
    Ad_Banner& bidding = *AdManager::GetBanner("Bidding");
    EXPECT_EQ(direct.LoadAd(false), LoadAdResponse::Started);
    // LoadAd(false) did not ask for a show, yet this unit without slots counts as shown while its
    // load is still running.
    EXPECT_TRUE(direct.Shown());
    EXPECT_TRUE(direct.isLoading());
    EXPECT_EQ(bidding.LoadAd(false), LoadAdResponse::Started);
    WaitUntil([&] { return !bidding.isLoading(); });
    EXPECT_FALSE(bidding.Shown());
    // Passing true asks for the banner to be shown. Here the load is already done, so the answer
    // is Loaded; after Banner_Destroy the same call starts afresh, and the banner appears only
    // when that load ends.
    EXPECT_EQ(bidding.LoadAd(true), LoadAdResponse::Loaded);
    bidding.Banner_Destroy();
    EXPECT_EQ(bidding.LoadAd(true), LoadAdResponse::Started);
    EXPECT_FALSE(bidding.Shown());
    WaitUntil([&] { return !bidding.isLoading(); });
    EXPECT_TRUE(bidding.Shown());

    Ad_Banner& sparing = *AdManager::GetBanner("Sparing");
    Player().NoAds = true;
    sparing.Show();
    EXPECT_FALSE(sparing.Exists() || sparing.isLoading());
    // No banner exists here, yet the height reads 90 while the width reads 0, so a height above
    // zero does not prove that there is a banner.
    EXPECT_EQ(sparing.Banner_Height(), 90);
    EXPECT_EQ(sparing.Banner_Width(), 0);
}

TEST_F(AdWrappersTest, AnAppOpenAdIsNotAskedForInAnOrientationThatItsUnitRefuses) {
    Internal::AdConfig_AppOpen upright;
    upright.Alias = "Upright";
    upright.AdUnitID_Android = "house-ads/upright";
    upright.AllowedOrientations = Internal::AdConfig_AppOpen::AdConfig_OrientationEnum::Portrait;
    engine::Resources::Load<Internal::AdSettings_AppOpen>("AppOpenConfigs")
        ->AppOpenConfigs.push_back(upright);
    StartAtMenu(*this);
    Ad_Video_AppOpen& ad = *AdManager::GetAppOpen("Upright");
    int failures = 0;
    ad.OnAppOpenFailedToLoad.AddUnowned([&] { ++failures; });
    const auto requests = [this] {
        return std::ranges::count(Ads().Requests, "house-ads/upright", &platform::HouseAds::Request::UnitId);
    };
    Resize(960, 540);
    // The window is wider than tall and the unit allows portrait only. The response is Started all
    // the same, but nothing is loading, no request goes out and no failure is reported.
    EXPECT_EQ(ad.LoadAd(false), LoadAdResponse::Started);
    EXPECT_FALSE(ad.isLoading());
    Wait(1);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(failures, 0);

    Resize(540, 960);
    EXPECT_EQ(ad.LoadAd(false), LoadAdResponse::Started);
    EXPECT_TRUE(ad.isLoading());
    // The count runs from the start of the game, so 1 also shows that the refused attempt was not
    // made up for later.
    EXPECT_EQ(requests(), 1);
}

TEST(AdTestScene, WritesTheClockWithTwoDigits) {
    // 7 needs the leading zero, and 10 is the first amount that must not get one.
    for (const auto& [amount, text] : {std::pair{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}})
        EXPECT_EQ(TestAdmob::ToHourTimeString(amount), text);
}

TEST_F(AdWrappersTest, TheTestSceneSaysWhyALoadDoesNotStartAndTogglesTheBanner) {
    StartAtMenu(*this);
    Find("Play").Add<AdTesterMenuButton>().GoToAdTestScene();
    Answer(*this, "Interstitial/Load");
    Wait(0.2f);
    TestAdmob& tester = *engine::Scenes::Find<TestAdmob>();
    // The ad was loaded through the button above, so this second load is refused and the scene
    // writes the reason to its console.
    tester.Interstitial_LoadAd();
    Wait(0.1f);
    // The eight characters are the clock, and the anchor demands that this message stands at the
    // very start of the console's text.
    EXPECT_THAT(TextOf("Console"), ContainsRegex("^[0-9:]{8} Ya hay un Interstitital cargado\n"));

    Answer(*this, "Banner/Load");
    Answer(*this, "Banner/Show");
    EXPECT_EQ(TextOf("Banner/Status"), "Shown");
    EXPECT_EQ(TextOf("Banner/Buttons/Show"), "Hide");
    // The same button as before: its path stays "Banner/Show" although its label now reads "Hide".
    Answer(*this, "Banner/Show");
    EXPECT_EQ(TextOf("Banner/Status"), "Hidden");
    EXPECT_EQ(TextOf("Banner/Buttons/Show"), "Show");
    EXPECT_FALSE(Sees("AdBanner"));
}

}  // namespace
}  // namespace test
