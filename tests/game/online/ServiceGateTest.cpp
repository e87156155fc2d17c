/*
 * Checks the gate that holds service actions back until a dependency check has ended, and the
 * crash log behind it. Actions queued during the check run a frame after it succeeds, and not at
 * all if it fails. Reports are written with raw stacks, which a separate tool names afterwards,
 * and the log file keeps only its newest lines.
 */
#include "game/foundation/core/Trace.h"
#include "game/online/services/Firebase_Template.h"
#include "support/DesktopTest.h"
#include "support/LogCapture.h"
#include "symbolize/Symbolizer.h"

namespace game {
namespace {

using testing::HasSubstr;

class ServiceGateTest : public test::DesktopTest {
protected:
    void StartCheck() {
        Scenes::PersistentRoot().AddChild("Gate").Add<Firebase_Template>().Initialize([this] { ++Done; });
    }

    int Done = 0;
    int Ran = 0;
    test::LogCapture Log;
};

TEST_F(ServiceGateTest, DropsAnActionWithoutAGateAndHoldsOneBackUntilAFrameAfterTheCheck) {
    // Without a gate the action is dropped, not queued. Had it been kept, the later counts would
    // be off by 100.
    Firebase_Template::DoFirebaseAction([this] { Ran += 100; });
    EXPECT_EQ(Log.Lines.size(), 1u);

    StartCheck();
    Firebase_Template::DoFirebaseAction([this] { ++Ran; });
    FinishWorkers();
    // The check reports done first; the held action needs one more frame.
    EXPECT_EQ(Done, 1);
    EXPECT_EQ(Ran, 0);
    test::RunFrames();
    EXPECT_EQ(Ran, 1);
    // With the gate open, an action runs inside the call itself.
    Firebase_Template::DoFirebaseAction([this] { ++Ran; });
    EXPECT_EQ(Ran, 2);
}

TEST_F(ServiceGateTest, AFailedCheckReportsDoneAndRunsNothing) {
    Desktop.ServiceCheck.Fail = true;
    // Three ways to run are tried: a subscriber, an action queued before the failure and one given
    // after it. The count has to stay 0 for all of them.
    Firebase_Template::OnDependenciesValid.AddUnowned([this] { ++Ran; });
    StartCheck();
    Firebase_Template::DoFirebaseAction([this] { ++Ran; });
    FinishWorkers();
    Firebase_Template::DoFirebaseAction([this] { ++Ran; });
    test::RunFrames(3);
    EXPECT_EQ(Done, 1);
    EXPECT_EQ(Ran, 0);
    EXPECT_THAT(Log.Lines, testing::ElementsAre(HasSubstr("UnavailableOther")));
}

TEST_F(ServiceGateTest, ReportsReachTheCrashLogInOrderWithTheRawStackOfTheirCaller) {
    // Set before the first report, so that both lines carry a stack.
    Desktop.CrashLog.WritesStacks = true;
    StartCheck();
    // Of these four calls only the warning and the error reach the crash log: a plain message
    // stays out, and an assertion that holds writes nothing.
    Trace::Log("plain");
    Trace::LogWarning("abc");
    Trace::Assert(true, "holds");
    Trace::LogErrorFormat("{1} before {0}", 1, "two");
    // Several rounds, so that writing both reports does not depend on one pass of the workers.
    for (int step = 0; step < 3; ++step) FinishWorkers();

    const std::vector<Json> lines = Desktop.CrashLog.File.ReadAll();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["message"].AsString(), "Warning: abc\n");
    EXPECT_EQ(lines[1]["kind"].AsString(), "exception");
    EXPECT_EQ(lines[1]["message"].AsString(), "two before 1");
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const Json& line : lines) {
        const platform::CallStack stack = platform::CallStack::FromJson(line["stack"]);
        ASSERT_FALSE(stack.Empty()) << line.Dump();
        const auto& caller = stack.Modules().at(stack.Frames().front().Module);
        EXPECT_EQ(caller.Path, program);
        EXPECT_EQ(caller.BuildId, tools::BuildIdOfFile(program));
        // The log holds only modules and addresses, so the name of the test function must not
        // appear in it yet.
        EXPECT_THAT(line.Dump(), testing::Not(HasSubstr("TestBody")));

        // Named afterwards, as the tool names them, the first frame left is the caller's.
        const std::vector<std::string> named = tools::Symbolizer().Name(stack);
        ASSERT_FALSE(named.empty());
        EXPECT_THAT(named.front(), HasSubstr("TestBody")) << fmt::to_string(fmt::join(named, "\n"));
    }
}

TEST_F(ServiceGateTest, AStackOfAnotherBuildIsLeftAsOffsetsIntoItsModules) {
    platform::CallStack stack = platform::CallStack::Capture();
    engine::Json json = stack.ToJson();
    Json modules = Json::EmptyArray();
    // With a foreign build id, the files on disk no longer match the stack and must not be used
    // for names.
    for (Json module : json["modules"].Items()) modules.Append(module.Set("build_id", "00ff"));
    stack = platform::CallStack::FromJson(json.Set("modules", modules));

    const std::string first = tools::Symbolizer().Name(stack).at(0);
    const auto& caller = stack.Modules().at(stack.Frames().front().Module);
    // An offset is the address minus the module's base: 0x1234 in a module loaded at 0x1000 reads
    // as the file name followed by +0x234.
    EXPECT_EQ(first, fmt::format("{}+{:#x}", std::filesystem::path(caller.Path).filename().string(),
                                 stack.Frames().front().Address - caller.Base));
}

TEST_F(ServiceGateTest, ALogKeepsItsNewestLinesWithinItsBoundAndSurvivesABadFolder) {
    const platform::JsonLinesFile file(Folder.Path() / "log.jsonl", 30);
    // A two-digit number and its line break take 3 bytes, so ten lines fill the 30 allowed. The 35
    // numbers make the blocks 10 to 19, 20 to 29, 30 to 39 and 40 to 44. The last full block and
    // the one begun after it remain, 15 lines in all.
    for (int number = 10; number < 45; ++number) file.Append(number);
    // Longer than the bound on its own, so it is refused and the kept lines stay as they are.
    EXPECT_FALSE(file.Append(std::string(40, 'x')));

    const std::vector<Json> lines = file.ReadAll();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines.front().AsInteger(), 30);
    EXPECT_EQ(lines.back().AsInteger(), 44);
    // A folder that does not exist gives false and no exception.
    EXPECT_FALSE(platform::JsonLinesFile(Folder.Path() / "missing/log.jsonl").Append(1));
}

}  // namespace
}  // namespace game
