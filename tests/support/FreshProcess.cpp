/*
 * Runs a piece of a test in a forked child, whose exit status carries its failures back. Memory is
 * not shared after the fork, so text returns through a temporary file.
 */
#include "support/FreshProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/resources/Resources.h"
#include "game/foundation/core/SaveWriter.h"
#include "support/TemporaryFolder.h"

namespace test {
namespace {

[[noreturn]] void RunAndExit(const std::function<void()>& piece) {
    try {
        piece();
    } catch (const std::exception& failure) {
        // An exception must not leave this function, or the child would go on running the parent's
        // tests.
        ADD_FAILURE() << "Exception: " << failure.what();
    }
    // As the game does when it closes, whatever the piece handed to the writer is written first.
    game::SaveWriter::Wait(std::chrono::seconds(10));
    // `_exit` does not flush the standard streams.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

void InFreshProcess(const std::function<void()>& piece) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunAndExit(piece);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "The separate process failed";
}

std::string FromFreshProcess(const std::function<std::string()>& piece) {
    const TemporaryFolder folder;
    const std::filesystem::path answer = folder.Path() / "answer";
    InFreshProcess([&] { std::ofstream(answer, std::ios::binary) << piece(); });
    return engine::ReadFile(answer).value_or("");
}

}  // namespace test
