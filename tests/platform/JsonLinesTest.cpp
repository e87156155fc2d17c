#include <sys/resource.h>

#include <csignal>

#include "engine/resources/Resources.h"
#include "platform/desktop/JsonLinesFile.h"
#include "support/FreshProcess.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

/// Every line of the file, which must end with one.
std::vector<std::string> RawLines(const std::filesystem::path& file) {
    const std::string text = engine::ReadFile(file).value_or("");
    EXPECT_TRUE(text.empty() || text.back() == '\n') << "The file ends in a torn line";
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

engine::Json Entry(int number) {
    return engine::Json::EmptyObject().Set("number", number).Set("padding", std::string(6000, 'x'));
}

TEST(JsonLines, AFullDiskNeverLeavesATornLineAndAnOldOneIsMended) {
    const test::TemporaryFolder folder;
    const JsonLinesFile log(folder.Path() / "log.jsonl");
    test::InFreshProcess([&] {
        ASSERT_TRUE(log.Append(Entry(1)));
        // The disk fills up in the middle of the next line, and then has no room at all.
        std::signal(SIGXFSZ, SIG_IGN);
        for (const rlim_t room : {9000, 0}) {
            const rlimit limit{.rlim_cur = room, .rlim_max = RLIM_INFINITY};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            EXPECT_FALSE(log.Append(Entry(2)));
            EXPECT_EQ(RawLines(log.Path()).size(), 1u);
        }
        const rlimit any{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &any), 0);
        EXPECT_TRUE(log.Append(Entry(3)));
    });
    // As a crash in the middle of a line leaves the file.
    std::filesystem::resize_file(log.Path(), std::filesystem::file_size(log.Path()) - 10);
    EXPECT_TRUE(log.Append(Entry(4)));
    std::vector<int> numbers;
    for (const std::string& line : RawLines(log.Path())) {
        const auto entry = engine::Json::TryParse(line);
        ASSERT_TRUE(entry) << line.substr(0, 40);
        numbers.push_back(static_cast<int>((*entry)["number"].AsInteger().value_or(-1)));
    }
    EXPECT_EQ(numbers, (std::vector{1, 4}));
}

}  // namespace
}  // namespace platform
