#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "platform/desktop/Desktop.h"
#include "support/Frames.h"
#include "support/FreshProcess.h"
#include "support/TemporaryFolder.h"

namespace test {

/// An American phone with its data in `folder`, whatever the machine that runs the test.
inline platform::DeviceOptions TestDevice(const TemporaryFolder& folder) {
    return {.DataDir = folder.Path(), .Locale = "en_US"};
}

/// For tests that need the platform but do not boot the game: a `Desktop` on an empty data folder, which
/// the pieces that `InFreshProcess` runs share.
class DesktopTest : public testing::Test {
protected:
    ~DesktopTest() override { engine::Scenes::DestroyAll(); }

    /// Lets the requests that are under way end, and runs the frame that delivers their answers.
    void FinishWorkers() {
        ASSERT_TRUE(Desktop.Workers.Wait(std::chrono::seconds(60)));
        RunFrames();
    }

    TemporaryFolder Folder;
    platform::Desktop Desktop{TestDevice(Folder)};
};

}  // namespace test
