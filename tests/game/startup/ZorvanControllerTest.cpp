/*
 * Runs the plug-in controller on scripted plug-ins and checks the start order, the two finished
 * flags and the reported errors. A test fills the list through Attach or directly, then Start adds
 * the controller to the scene and runs frames; Started records the order, and Given keeps the
 * parameters through which a slow plug-in reports done later. The last test uses the shipped list
 * instead and compares it with what the initializers declare.
 */
#include "game/foundation/Packeter/ZorvanController.h"

#include <gmock/gmock.h>

#include "app/Plugins.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/Packeter/ZorvanTest.h"
#include "game/foundation/core/RangedInt.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Starting it just calls the given function, so the test decides whether and when the callback is
// made.
class ScriptedPlugin : public ZorvanInitializer {
public:
    ScriptedPlugin(ZorvanLinker link, std::function<void(const ZorvanInitParameters&)> start)
        : link_(std::move(link)), start_(std::move(start)) {}

    ZorvanLinker Link() const override { return link_; }
    void Initialize(const ZorvanInitParameters& parameters) override { start_(parameters); }

private:
    ZorvanLinker link_;
    std::function<void(const ZorvanInitParameters&)> start_;
};

class PluginsTest : public testing::Test {
protected:
    // List has a default member initializer, so it exists before this body runs. The resource and
    // the fixture share one object, and later edits to List therefore reach the controller.
    PluginsTest() { Resources::Override(ZorvanControllerSettings::kResourceName, List); }

    /// A slow plug-in reports done only through `Given`.
    void Attach(const ZorvanLinker& link, bool slow = false) {
        // The name is captured by copy because the caller's link is often a temporary that is gone
        // when the plug-in starts.
        const auto start = [this, slow, name = link.zorvanName](const ZorvanInitParameters& parameters) {
            Started.push_back(name);
            // emplace keeps the parameters of a first start; a second start under the same name
            // would show in Started instead.
            Given.emplace(name, parameters);
            if (!slow) parameters.Callback();
        };
        ZorvanController::AttachInitialization(link.zorvanName,
                                               std::make_shared<ScriptedPlugin>(link, start));
    }

    void Start(int frames = 4) {
        Scenes::ActiveRoot().AddChild("Controller").Add<ZorvanController>();
        test::RunFrames(frames);
    }

    std::shared_ptr<ZorvanControllerSettings> List = std::make_shared<ZorvanControllerSettings>();
    Names Started;
    std::map<std::string, ZorvanInitParameters> Given;
    test::Reports Reports;
    test::LogCapture Log;
};

TEST_F(PluginsTest, EachWaitsForItsDependenciesAndRequiredsForEveryRequiredOne) {
    // Attached in reverse on purpose: the order of starts has to come from the dependencies.
    // "Requireds" is no entry of its own but stands for the required ones, here Texts and Profile.
    // Clock names a dependency that is not on the list, and that does not hold it back.
    Attach(ZorvanLinker::Optional("Game", "", {"Requireds"}));
    Attach(ZorvanLinker::Required("Texts", "", {"Profile"}));
    Attach(ZorvanLinker::Required("Profile", ""), true);
    Attach(ZorvanLinker::Optional("Clock", "", {"Not listed"}), true);
    Start();
    EXPECT_THAT(Started, ElementsAre("Profile", "Clock"));
    EXPECT_FALSE(ZorvanController::ZorvanFinished);

    // Reporting done twice must change nothing: the list of starts below has no repeats and no
    // error is reported.
    Given.at("Profile").Callback();
    Given.at("Profile").Callback();
    test::RunFrames(2);
    EXPECT_THAT(Started, ElementsAre("Profile", "Clock", "Texts", "Game"));
    // Clock is optional and still running, which holds back AllZorvansFinished but not
    // ZorvanFinished.
    EXPECT_TRUE(ZorvanController::ZorvanFinished);
    EXPECT_FALSE(ZorvanController::AllZorvansFinished);

    // The flag changes inside the callback, without another frame.
    Given.at("Clock").Callback();
    EXPECT_TRUE(ZorvanController::AllZorvansFinished);
    EXPECT_THAT(Reports.Errors, IsEmpty());
}

TEST_F(PluginsTest, StoredEntriesWinAndOneWithoutInitializerIsDoneAtOnce) {
    List->Links = {ZorvanLinker::Required("Off", ""), ZorvanLinker::Required("Unbound", "")};
    // The attached link for Off is active, yet the stored entry decides, so Off is not started.
    // Unbound has no initializer and counts as done, which lets Game start within the single
    // frame.
    List->Links[0].active = false;
    Attach(ZorvanLinker::Required("Off", ""));
    Attach(ZorvanLinker::NeverStarted("Passive", "", {}));
    Attach(ZorvanLinker::Optional("Game", "", {"Unbound", "Requireds"}));
    Start(1);
    EXPECT_THAT(Started, ElementsAre("Game"));
    EXPECT_TRUE(ZorvanController::AllZorvansFinished);
}

TEST_F(PluginsTest, ADependencyThatCanNeverBeDoneIsReportedAndSkipped) {
    Attach(ZorvanLinker::NeverStarted("Passive", "", {}));
    Attach(ZorvanLinker::Optional("Waiter", "", {"Passive"}));
    Attach(ZorvanLinker::Optional("Hen", "", {"Egg"}));
    Attach(ZorvanLinker::Optional("Egg", "", {"Hen"}));
    Attach(ZorvanLinker::Required("Selfish", "", {"Requireds"}));
    Start();
    EXPECT_THAT(Started, ElementsAre("Waiter", "Hen", "Egg", "Selfish"));
    // Three errors cover four waiters: once Hen's wait for Egg is given up, Hen starts and reports
    // done, and Egg's own dependency is met. Selfish is required and so would be waiting for
    // itself.
    EXPECT_THAT(Reports.Errors, ElementsAre(HasSubstr("Passive"), HasSubstr("Egg"), HasSubstr("Requireds")));
}

TEST_F(PluginsTest, WithoutTheListNothingIsStarted) {
    // The type is spelled out because it cannot be deduced from nullptr.
    Resources::Override<ZorvanControllerSettings>(ZorvanControllerSettings::kResourceName, nullptr);
    ZorvanController::AttachToInitialization<ZorvanTest>();
    Start();
    EXPECT_FALSE(ZorvanController::ZorvanFinished);
}

TEST_F(PluginsTest, ARepeatedNameIsReported) {
    List->Links = {ZorvanLinker::Required("Twin", ""), ZorvanLinker::Required("Twin", "")};
    Start();
    // The texts have to match the controller's messages letter for letter, spacing included.
    EXPECT_THAT(Reports.Errors,
                ElementsAre(HasSubstr("Twin is not onthe list!"), HasSubstr("Twin is already initialized!")));
    EXPECT_TRUE(ZorvanController::AllZorvansFinished);
}

TEST_F(PluginsTest, TheLoaderAnswersLaterAndWithNullForAMissingRecord) {
    const auto record = std::make_shared<RangedInt>();
    Resources::Override("Spins", record);
    Attach(ZorvanLinker::Optional("Wheel", ""));
    Start();
    // Filled by reference from callbacks that run in a later frame, so it has to outlive the
    // RunFrames call below. The answers come in the order of the requests.
    std::vector<std::shared_ptr<RangedInt>> loaded;
    for (const char* name : {"Spins", "Missing"})
        Given.at("Wheel").SettingsLoader.Load<RangedInt>(name, [&](auto each) { loaded.push_back(each); });
    EXPECT_THAT(loaded, IsEmpty());
    test::RunFrames();
    EXPECT_THAT(loaded, ElementsAre(record, nullptr));
}

TEST(ShippedPlugins, TheListAgreesWithTheInitializersAndFollowsItsDependencies) {
    const std::size_t listed = ZorvanController::mySettings()->Links.size();
    app::AttachPlugins();
    // An equal count shows that attaching added no entry, so the initializers' names were on the
    // stored list already.
    ASSERT_EQ(ZorvanController::mySettings()->Links.size(), listed);

    // "Requireds" has no entry, so it is put in beforehand. As names are added while the loop goes
    // down the list, a dependency on a later entry fails, which also rules out cycles.
    std::set<std::string> earlier{"Requireds"};
    for (const ZorvanLinker& stored : ZorvanController::mySettings()->Links) {
        SCOPED_TRACE(stored.zorvanName);
        EXPECT_THAT(stored._dependencies, testing::IsSubsetOf(earlier));
        earlier.insert(stored.zorvanName);
        if (!stored.initializer) continue;
        ZorvanLinker declared = stored.initializer->Link();
        // The stored time stamp is copied over so that it does not count as a difference.
        declared.updatedAt = stored.updatedAt;
        EXPECT_EQ(ToJson(declared), ToJson(stored));
    }
}

}  // namespace
}  // namespace game
