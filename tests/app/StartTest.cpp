/*
 * Checks how command-line words become flags and how the assets are found from the program's path.
 * The flag tests go through one helper that builds the argument list; a wrong word shows as an
 * exception, and a request such as the version as an empty result.
 */
#include <gmock/gmock.h>

#include "app/Boot.h"
#include "app/Flags.h"
#include "support/TemporaryFolder.h"

namespace app {
namespace {

// The parser expects the program's name as the first word, as in main, so it is put in front here.
// Unless told otherwise, the words are read as the game's own.
std::optional<Flags> Parse(std::vector<const char*> words, Program program = Program::Game) {
    words.insert(words.begin(), "klondike");
    return ParseFlags(program, static_cast<int>(words.size()), words.data());
}

TEST(Flags, DescribeTheDevice) {
    // Parsed for Drive because of --seed, which the game refuses, as a case in the next test
    // shows.
    const Flags flags =
        Parse({"--size", "960x540", "--safe-area", "1,2,3,4", "--data-dir", "here", "--offline", "--no-eu",
               "--remote-config", "https://example.org/c", "--seed", "7"},
              Program::Drive)
            .value();
    EXPECT_EQ(flags.Device.Size, glm::ivec2(960, 540));
    // The four numbers go clockwise from the top.
    EXPECT_EQ(flags.Device.SafeArea, (engine::Insets{.top = 1, .right = 2, .bottom = 3, .left = 4}));
    EXPECT_EQ(flags.Device.DataDir, "here");
    EXPECT_TRUE(flags.Device.Offline);
    EXPECT_EQ(flags.Device.Eu, false);
    EXPECT_EQ(flags.Device.RemoteConfigUrl, "https://example.org/c");
    EXPECT_EQ(flags.Seed, 7u);
    EXPECT_FALSE(Parse({"--version"}));
}

TEST(Flags, AWrongOneIsRefusedInOneLine) {
    // Unknown flags, one meant for the other program, missing or malformed values, numbers out of
    // range, flags that contradict each other and a URL of the wrong kind. "9x9x" makes sure that
    // text left over after a good size is not ignored.
    const std::vector<const char*> cases[] = {{"--cheat"},
                                              {"--seed", "1"},
                                              {"--size"},
                                              {"--size", "540"},
                                              {"--size", "0x9"},
                                              {"--size", "9x99999"},
                                              {"--size", "9x9x"},
                                              {"--safe-area", "1,2,3"},
                                              {"--safe-area", "1,2,3,-4"},
                                              {"--eu", "--no-eu"},
                                              {"--remote-config", "file:///x"}};
    for (const auto& words : cases) {
        EXPECT_THAT([&] { Parse(words); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("\n"))))
            << words.back();
    }
}

TEST(Assets, AreFoundInAnInstallationAndMissedElsewhere) {
    const test::TemporaryFolder prefix;
    const auto program = prefix.Path() / "bin/klondike";
    const auto assets = prefix.Path() / "share/klondike/assets";
    std::filesystem::create_directories(program.parent_path());
    // The program's folder exists at this point but the assets do not, which has to be an error.
    // The program file itself is never created: its path is enough.
    EXPECT_THROW(FindAssets(program), std::runtime_error);
    for (const char* part : {"art", "settings", "sound", "text"})
        std::filesystem::create_directories(assets / part);
    // The result has its symbolic links resolved, so the expected path needs the same, as the
    // temporary folder may lie behind one.
    EXPECT_EQ(FindAssets(program), std::filesystem::canonical(assets));
}

}  // namespace
}  // namespace app
