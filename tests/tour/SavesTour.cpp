/*
 * Pictures what the player is told when saving fails, when it works again, and when the profile is
 * damaged. Failures are reported straight to SaveHealth, so no disk has to be full.
 */
#include "game/foundation/core/SaveHealth.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "platform/Files.h"
#include "support/Journeys.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;
using SavesTour = TourTest;

TEST_F(SavesTour, SavesThatFailAndWorkAgain) {
    StartAtTable(*this);
    const std::pair<const char*, std::errc> outcomes[] = {
        {"table-save-full", std::errc::no_space_on_device},
        {"table-save-unwritable", std::errc::read_only_file_system},
        {"table-save-resumed", std::errc()}};
    // The order matters: a default errc is zero, which means no error, and it reads as a recovery
    // only after the failures before it.
    for (const auto& [stop, failure] : outcomes) {
        SaveHealth::Report("SessionFile.dat", std::make_error_code(failure));
        Step(2);
        Stop(stop);
        Wait(4);
    }
}

TEST_F(SavesTour, AProfileThatCannotBeRead) {
    // Both files are damaged before the game starts, so that neither can stand in for the other.
    for (const char* file : {"ProfileFile.dat", "temp_ProfileFile.dat"})
        platform::ReplaceFile(Folder.Path() / file, "damaged");
    StartAtMenu(*this);
    WaitFor(Localization::Translate("<PROGRESS_LOST_TITLE>"));
    Stop("menu-progress-lost");
}

}  // namespace
}  // namespace test
