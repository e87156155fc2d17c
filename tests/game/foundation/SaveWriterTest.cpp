#include "game/foundation/core/SaveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "engine/core/MainThread.h"
#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// Three jobs for one file: the first held up on a disk that hangs, as a pipe without a reader does, and
/// two more that come while it hangs.
class SaveWriterTest : public testing::Test {
protected:
    SaveWriterTest() { ::mkfifo((twin.string() + ".new").c_str(), 0600); }

    SaveWriter::Job JobOf(const std::string& bytes) {
        return {.Name = "Record", .Twin = twin, .Main = main, .Bytes = bytes, .Done = [this, bytes](auto) {
                    done.push_back(bytes);
                }};
    }

    /// Lets the first job go on by reading what it writes to the pipe.
    std::string LetTheFirstGoOn() {
        const int reader = ::open((twin.string() + ".new").c_str(), O_RDONLY);
        std::string bytes(64, '\0');
        bytes.resize(std::max<ssize_t>(::read(reader, bytes.data(), bytes.size()), 0));
        ::close(reader);
        return bytes;
    }

    const test::TemporaryFolder folder;
    const std::filesystem::path twin = folder.Path() / "temp_Record", main = folder.Path() / "Record";
    std::vector<std::string> done;
};

TEST_F(SaveWriterTest, ANewerJobTakesTheWaitingOnesPlace) {
    SaveWriter::Post(JobOf("first"));
    std::this_thread::sleep_for(200ms);  // It hangs.
    SaveWriter::Post(JobOf("second"));
    SaveWriter::Post(JobOf("third"));
    EXPECT_FALSE(SaveWriter::Wait(50ms));

    EXPECT_EQ(LetTheFirstGoOn(), "first");
    ASSERT_TRUE(SaveWriter::Wait(10s));
    engine::MainThread::Drain();
    EXPECT_EQ(engine::ReadFile(main), "third");
    EXPECT_EQ(engine::ReadFile(twin), "third");
    EXPECT_EQ(done, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SaveWriterTest, ExclusiveWorkWaitsForTheWriteUnderWayAndDropsTheWaitingOne) {
    SaveWriter::Post(JobOf("first"));
    std::this_thread::sleep_for(200ms);  // It hangs.
    SaveWriter::Post(JobOf("second"));
    auto deletion = std::async(std::launch::async, [&] {
        SaveWriter::Exclusive("Record", [&] {
            // The first job has ended, taking its draft with it (a pipe cannot be flushed), and the second
            // will never start.
            EXPECT_FALSE(std::filesystem::exists(twin.string() + ".new"));
            std::filesystem::remove(main);
            std::filesystem::remove(twin);
        });
    });
    EXPECT_EQ(deletion.wait_for(100ms), std::future_status::timeout);

    EXPECT_EQ(LetTheFirstGoOn(), "first");
    deletion.get();
    ASSERT_TRUE(SaveWriter::Wait(10s));
    engine::MainThread::Drain();
    EXPECT_FALSE(std::filesystem::exists(main));
    EXPECT_FALSE(std::filesystem::exists(twin));
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace game
