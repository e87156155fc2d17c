#pragma once

#include <gmock/gmock.h>

#include "app/Driver.h"
#include "engine/core/Log.h"
#include "support/FreshProcess.h"
#include "support/TemporaryFolder.h"

namespace test {

/// The whole game under the driver, on an American phone with an empty data folder. Arrange what differs,
/// then `Boot()`. For a restart, boot and play inside `InFreshProcess` first, ending with `Quit()` unless the
/// run is to be cut off.
///
/// An exception that the engine logs as unhandled fails the test, unless a `LogCapture` takes the line.
class GameTest : public testing::Test, public app::Driver {
public:
    /// Saves the screen as `<name>.png` in the folder that the environment variable KLONDIKE_SHOTS names,
    /// if it names one. A test that fails leaves its last screen there too.
    void Shot(const std::string& name);

    TemporaryFolder Folder;

protected:
    GameTest();
    ~GameTest() override;

private:
    engine::Log::Sink previousSink_;
};

}  // namespace test
