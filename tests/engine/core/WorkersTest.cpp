/*
 * Checks what the handle returned by StartWork promises: it gives the result, drops work that has
 * not begun when it is let go, and waits for work that has. BusyWorkers and latches fix whether
 * the work has begun, so that the outcome does not hang on timing.
 */
#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "support/BusyWorkers.h"

namespace engine {
namespace {

TEST(WorkersTest, WorkGivesItsResultFromCopiesOfWhatItWasGiven) {
    std::vector<int> numbers{1, 2, 3};
    auto sum =
        StartWork([](const std::vector<int>& given) { return given[0] + given[1] + given[2]; }, numbers);
    // Work that read the original instead of a copy would now find it empty.
    numbers.clear();
    EXPECT_EQ(sum.get(), 6);

    std::vector<Work<int>> many;
    // Four times as many pieces as workers, so some must queue, and each handle must still give
    // its own result.
    for (int index = 0; index < 4 * Workers::Count(); ++index)
        many.push_back(StartWork([index] { return index; }));
    for (int index = 0; index < static_cast<int>(many.size()); ++index) EXPECT_EQ(many[index].get(), index);
}

TEST(WorkersTest, LettingGoOfWorkThatHasNotBegunDropsIt) {
    std::atomic<bool> ran = false;
    {
        // With every worker held, the work below cannot begin before its handle goes.
        test::BusyWorkers busy;
        {
            auto dropped = StartWork([&] { ran = true; });
        }
        busy.Release();
    }
    // Work posted after the dropped one ends after it would have.
    for (int index = 0; index < Workers::Count(); ++index) StartWork([] {}).wait();
    StartWork([] {}).get();
    EXPECT_FALSE(ran);
}

TEST(WorkersTest, LettingGoOfWorkThatHasBegunWaitsForItsEnd) {
    std::latch begun{1};
    std::atomic<bool> ended = false;
    {
        auto work = StartWork([&] {
            begun.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        });
        // Without this the work might not have begun yet, and would be dropped rather than waited
        // for.
        begun.wait();
    }
    EXPECT_TRUE(ended);

    // So does work that is replaced.
    std::latch second{1};
    ended = false;
    auto work = StartWork([&] {
        second.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = true;
    });
    second.wait();
    // The assignment lets go of the running work and so returns only after its end.
    work = StartWork([] {});
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace engine
