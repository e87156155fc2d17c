#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "game/foundation/core/SaveWriter.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class SlowDisk : public test::GameTest {};

/// The first saves of a first start on a disk that does not answer, as a pipe without a reader does not: they
/// wait on the writer's thread, and the frames go on to the menu meanwhile.
TEST_F(SlowDisk, AFirstStartComesToTheMenuWhileItsFirstSavesWaitForTheDisk) {
    std::vector<std::filesystem::path> drafts;
    for (const char* file : {"cloud_data", "SessionFile.dat", "ProfileFile.dat"}) {
        drafts.push_back(Folder.Path() / fmt::format("temp_{}.new", file));
        ASSERT_EQ(::mkfifo(drafts.back().c_str(), 0600), 0);
    }
    test::InFreshProcess([&] {
        // A frame that waited for the disk would never end.
        ::alarm(20);
        test::StartAtMenu(*this);
        EXPECT_FALSE(SaveWriter::Wait(50ms));
        // Lets the writes go on, each read to its end; a pipe cannot be synced, so each then fails.
        std::vector<std::jthread> readers;
        for (const auto& draft : drafts) {
            readers.emplace_back([&draft] {
                const int pipe = ::open(draft.c_str(), O_RDONLY);
                for (char bytes[4096]; ::read(pipe, bytes, sizeof bytes) > 0;) continue;
                ::close(pipe);
            });
        }
    });
}

}  // namespace
}  // namespace game
