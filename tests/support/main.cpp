/*
 * Runs the test binary with the assets folder found from the executable's own path, whatever the
 * working directory, and destroys all scenes before main returns.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/Sanitizers.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Resources::SetRoot(std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets");
    const int status = RUN_ALL_TESTS();
    engine::Scenes::DestroyAll();
    return status;
}
