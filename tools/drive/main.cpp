/*
 * Boots the game under a driver and runs the script from standard input on it, writing the answers
 * to standard output.
 */
#include <iostream>

#include "app/Driver.h"
#include "app/Flags.h"
#include "app/Script.h"

int main(int argc, char** argv) try {
    const auto flags = app::ParseFlags(app::Program::Drive, argc, argv);
    // An empty result counts as success, so wrong flags have to arrive as an exception to be
    // reported.
    if (!flags) return EXIT_SUCCESS;

    app::Driver driver;
    // Options, seed and start time must be in place before Boot. The time is the real one, so runs
    // with the same seed can still differ by date.
    driver.Options = flags->Device;
    driver.Seed = flags->Seed.value_or(driver.Seed);
    driver.StartTime = std::chrono::system_clock::now();
    driver.Boot();
    app::RunScript(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
