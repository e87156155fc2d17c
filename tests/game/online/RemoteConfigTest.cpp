/*
 * Starts the remote config behind the service gate and checks which of three sources serves:
 * fetched values, the cache of an earlier run, or the shipped defaults. The ad pause tells them
 * apart, since each source is given its own number. Earlier runs take place in fresh processes, so
 * that only what they stored carries over. Loopback replies cover bad, late and refused answers.
 */
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/foundation/core/Profile.h"
#include "game/online/RemoteConfig/RemoteConfigInitializer.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "game/online/services/ServiceInitializers.h"
#include "game/progression/GameFlow/GameBehaviour.h"
#include "support/DesktopTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/Reports.h"

namespace game {
namespace {

using namespace RemoteConfig;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manager = RemoteConfigManager;
using Reply = test::LoopbackServer::Reply;

// A pause of 180 means the shipped defaults serve. The tests fetch or cache other numbers.
constexpr int kShippedPause = 180;

// Doubled braces are fmt's escape for single ones. The arguments follow the order in the JSON,
// version first, not that of the parameters. Document(30) gives version 1, which matches the
// game's own, and a pause of 30.
std::string Document(int pause, int version = 1) {
    return fmt::format(
        R"({{"LAST_APP_VERSION":{},"ADS_3":{{"TIME_WITHOUT_AD":{},"INTERSTITIAL_CHECKS":{{"A_B":5}}}}}})",
        version, pause);
}

int Pause() {
    return Manager::AdsSettings()->TIME_WITHOUT_AD;
}

class RemoteConfigTest : public test::DesktopTest {
protected:
    void Start() {
        // The gate is attached before the config, and both before the controller that runs them is
        // added.
        ZorvanController::AttachToInitialization<Firebase_TemplateInitializer>();
        ZorvanController::AttachToInitialization<RemoteConfigInitializer>();
        Scenes::ActiveRoot().AddChild("Controller").Add<ZorvanController>();
        // A fixed number of rounds, so a start that hangs fails at the assertion instead of
        // blocking the test.
        for (int frame = 0; frame < 6; ++frame) FinishWorkers();
        ASSERT_TRUE(ZorvanController::AllZorvansFinished);
    }

    // The address has to be set before Start, which does the first fetch. The server is kept in
    // the fixture so that a test can change its reply later.
    void StartWith(Reply reply) {
        Server = std::make_unique<test::LoopbackServer>();
        Desktop.RemoteConfig.Url = Server->Serve("/config", std::move(reply));
        Start();
    }

    void CacheInAnEarlierRun(int pause) {
        test::InFreshProcess([&] { StartWith({Document(pause)}); });
    }

    // Null until StartWith runs, so a test that calls only Start must not use it.
    std::unique_ptr<test::LoopbackServer> Server;
    test::Reports Reports;
    test::LogCapture Log;
};

TEST_F(RemoteConfigTest, WithoutAnAddressTheShippedDefaultsServe) {
    Start();
    // Having no address counts as a completed update, not as a failure.
    EXPECT_TRUE(Manager::UpToDate && Manager::firstUpdate);
    EXPECT_EQ(Pause(), kShippedPause);
    EXPECT_EQ(Manager::AdsSettings()->INTERSTITIAL_CHECKS.value()["GAMEPLAY_GAMEPLAY"].AsString(), "3,10");
    EXPECT_EQ(Manager::DiffSettings()->DIFFSHUFFLE_DRAWONE_HARD, "Random");
    EXPECT_TRUE(Manager::TutorialSettings()->GameConfig_No.GesturesPopUp);
    EXPECT_FALSE(Manager::Notifications()->schedule.value().empty());
    EXPECT_EQ(Manager::Market_Data()->noads_IAP, "noads");
    EXPECT_THAT(Desktop.Http.RequestedUrls, IsEmpty());
    EXPECT_THAT(Reports.Errors, IsEmpty());
}

TEST_F(RemoteConfigTest, FetchedValuesApplyAndAreAskedForAgainOnlyAfterTwelveHours) {
    const Time::WallTime start = std::chrono::sys_days(2030y / 1 / 1);
    // Set before the start, because the twelve hours count from the time of the first fetch.
    Time::SetWallClock(start);
    std::vector<bool> updates;
    // Subscribed before the start, so that the first update is caught too.
    Manager::OnUpdated.AddUnowned([&](bool first) { updates.push_back(first); });
    StartWith({Document(30)});
    EXPECT_EQ(Pause(), 30);

    const auto updateAt = [&](Time::WallTime time, Reply reply) {
        Server->Serve("/config", std::move(reply));
        Time::SetWallClock(time);
        Manager::UpdateRemoteConfig({});
        FinishWorkers();
        return Pause();
    };
    // After 11 hours the new reply is not asked for. At 13 hours an error keeps 30, and a retry at
    // the same moment gives 40, so a failed attempt does not begin a new wait.
    EXPECT_EQ(updateAt(start + 11h, {Document(40)}), 30);
    EXPECT_EQ(updateAt(start + 13h, {Document(40), 500}), 30);
    EXPECT_EQ(updateAt(start + 13h, {Document(40)}), 40);
    // The last fetch now lies 13 hours in the future. Counting on from it would block updates for
    // 25 hours, so a clock set back leads to a fetch at once.
    EXPECT_EQ(updateAt(start, {Document(50)}), 50) << "the clock was set back";
    // One entry for the start and one for each of the four calls, including those that changed
    // nothing. Only the first carries true.
    EXPECT_THAT(updates, ElementsAre(true, false, false, false, false));
}

TEST_F(RemoteConfigTest, FetchedValuesServeALaterRunWithoutAConnection) {
    const std::string url = test::FromFreshProcess([&] {
        StartWith({Document(30)});
        return Desktop.RemoteConfig.Url;
    });
    // The cache is well past twelve hours old, yet it still serves when nothing newer can be had.
    Time::SetWallClock(Time::WallClock() + 48h);
    Desktop.Device.Online = false;
    Desktop.RemoteConfig.Url = url;
    Start();
    EXPECT_EQ(Pause(), 30);
}

TEST_F(RemoteConfigTest, ABadAnswerLeavesTheDefaults) {
    // Cut JSON, an array in place of an object, nesting 100,000 deep, a valid document followed by
    // a mebibyte of spaces, an error status, a reply that stalls, and a pause that is no number.
    const Reply replies[] = {
        {"{\"ADS_3\":"},
        {"[1]"},
        {std::string(100'000, '[')},
        {Document(30) + std::string(1 << 20, ' ')},
        {Document(30), 503},
        {.Body = Document(30), .Stalls = true},
        {R"({"ADS_3":{"TIME_WITHOUT_AD":"soon","INTERSTITIAL_CHECKS":{}}})"},
    };
    for (const Reply& reply : replies) {
        // Cut to 40 characters, because one body is over a mebibyte long.
        SCOPED_TRACE(reply.Body.substr(0, 40));
        test::InFreshProcess([&] {
            if (reply.Stalls) Desktop.RemoteConfig.Timeout = 50ms;
            // Makes the run ignore cached values, so 180 can only come from the shipped defaults.
            Resources::Load<GameBehaviour>("GameBehaviour")->ForceNewProfile = true;
            StartWith(reply);
            EXPECT_EQ(Pause(), kShippedPause);
        });
    }
}

TEST_F(RemoteConfigTest, ABadModelIsReportedAndKeepsTheCachedOneWhileTheOthersApply) {
    CacheInAnEarlierRun(30);
    // ADS_3 lacks its INTERSTITIAL_CHECKS, so the whole model is refused and the pause stays 30
    // instead of becoming 5. GAME_PLAY arrives as a string that itself holds JSON and still
    // applies. Of its levels, 0 and x are dropped, while the spaces and the plus sign are
    // accepted, leaving 3 and 7.
    StartWith({R"({"ADS_3":{"TIME_WITHOUT_AD":5},"GAME_PLAY":"{\"RATE_LEVELS\":\"3, 0,x,+7 \"}"})"});
    EXPECT_EQ(Pause(), 30);
    EXPECT_THAT(Reports.Errors, ElementsAre(HasSubstr("RC: Serialización: la key ADS_3 está mal!")));
    EXPECT_THAT(Manager::GamePlaySettings()->LevelsToShowRate(), ElementsAre(3, 7));
    // Not in the fetched document, so the model's default remains.
    EXPECT_EQ(Manager::GamePlaySettings()->Win_Auto_Continue(), 10);
}

TEST_F(RemoteConfigTest, ValuesForANewerGameLeaveTheDefaultsOrTheCache) {
    // Without a cache the refused document leaves the shipped 180; below, with one, it leaves the
    // cached 30.
    test::InFreshProcess([&] {
        StartWith({Document(99, 2)});
        EXPECT_EQ(Pause(), kShippedPause);
        EXPECT_FALSE(Manager::UpToDate);
    });
    CacheInAnEarlierRun(30);
    StartWith({Document(99, 2)});
    EXPECT_EQ(Pause(), 30);
    EXPECT_FALSE(Manager::UpToDate);
    // The run in the fresh process has its own reports, so one warning is expected here.
    EXPECT_THAT(Reports.Warnings, ElementsAre("RC: App Version is 1, but RC Version is 2, NOT UPDATING!"));
}

TEST_F(RemoteConfigTest, AfterAFailedCheckTheCacheServesUnlessItIsToBeIgnored) {
    CacheInAnEarlierRun(30);
    Desktop.ServiceCheck.Fail = true;
    test::InFreshProcess([&] {
        Resources::Load<GameBehaviour>("GameBehaviour")->ForceNewProfile = true;
        Start();
        EXPECT_EQ(Pause(), kShippedPause);
    });
    StartWith({Document(99)});
    EXPECT_EQ(Pause(), 30);
    // The cached model comes back without its checks, although the earlier run had fetched some.
    EXPECT_FALSE(Manager::AdsSettings()->INTERSTITIAL_CHECKS);
    EXPECT_FALSE(Manager::firstUpdate);
    // The failed check keeps the config from asking the server at all.
    EXPECT_EQ(Server->Requests("/config"), 0);
}

TEST_F(RemoteConfigTest, WhatIsMissingIsReportedAndDoesNotHoldTheStart) {
    // Each step spoils one thing the start needs. They change shared resources, so each case runs
    // in its own process.
    const std::pair<const char*, Action> cases[] = {
        {"RemoteConfigSettings",
         [] { Resources::Override<RemoteConfigSettings>("RemoteConfigSettings", {}); }},
        {"GameBehaviour", [] { Resources::Override<GameBehaviour>("GameBehaviour", {}); }},
        {"VersionCode", [] { Resources::Load<GameBehaviour>("GameBehaviour")->VersionCode = -1; }},
    };
    for (const auto& each : cases) {
        test::InFreshProcess([&] {
            each.second();
            Start();
            EXPECT_THAT(Reports.Errors, ElementsAre(HasSubstr(each.first)));
            // Zero and not 180: with one of these missing, even the shipped defaults are not
            // applied.
            EXPECT_EQ(Pause(), 0);
        });
    }
}

TEST_F(RemoteConfigTest, SingleValuesAreConvertedAndNameTheirSource) {
    RCValueSource_ex source{};
    // Read before the start on purpose: the shipped default answers, and the first of the warnings
    // below is logged.
    EXPECT_EQ(Manager::GetValue<int>("LAST_APP_VERSION", source), 1);
    EXPECT_EQ(source, RCValueSource_ex::DefaultValue);

    StartWith({R"({"FLAG":"TRUE","SHARE":0.25})"});
    EXPECT_TRUE(Manager::GetValue<bool>("FLAG"));
    EXPECT_EQ(Manager::GetValue<double>("SHARE", source), 0.25);
    EXPECT_EQ(source, RCValueSource_ex::RemoteValue);
    // The key exists but "TRUE" is no number, so the result is 0 and the source says Error rather
    // than a default.
    EXPECT_EQ(Manager::GetValue<int>("FLAG", source), 0);
    EXPECT_EQ(source, RCValueSource_ex::Error);
    EXPECT_EQ(Manager::GetValue<std::string>("NONE"), "");
    EXPECT_THAT(Reports.Warnings,
                ElementsAre(HasSubstr("called before RC Initialization"),
                            HasSubstr("Cannot convert data on FLAG"), HasSubstr("NONE Cannot be found")));
}

TEST_F(RemoteConfigTest, OneKeyCanBeForcedPastTheVersionCheck) {
    StartWith({Document(99, 2)});
    // Nothing is waited for after this call, so the refused document has to be at hand already.
    Manager::ForceUpdateKey("ADS_3");
    EXPECT_EQ(Pause(), 99);
}

TEST_F(RemoteConfigTest, MissingRateLevelsAreReportedOnceWithoutTheGate) {
    const GamePlay_RCSettings model;
    EXPECT_THAT(model.LevelsToShowRate(), IsEmpty());
    // The second call finds the same gap and must not add a second line to the crash log.
    model.LevelsToShowRate();
    FinishWorkers();
    const std::vector<Json> lines = Desktop.CrashLog.File.ReadAll();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0]["message"].AsString().value(), HasSubstr("RATE_LEVELS noestá bien"));
}

TEST(TutorialSettings, EveryAnswerButYesAndNoCountsAsCancel) {
    using enum Profile::SmallPopupResponseEnum;
    const Tutorial_RCSettings model;
    // Addresses are compared, not contents, because the three configurations could hold equal
    // values.
    EXPECT_EQ(&model.GetGameConfig(Yes), &model.GameConfig_Yes);
    EXPECT_EQ(&model.GetGameConfig(No), &model.GameConfig_No);
    for (const auto answer : {None, Unknown, Cancel})
        EXPECT_EQ(&model.GetGameConfig(answer), &model.GameConfig_Cancel);
}

}  // namespace
}  // namespace game
