/*
 * Sets up and ends a test of the whole game, and turns unhandled exceptions in the engine's log
 * into test failures.
 */
#include "support/GameTest.h"

#include <iostream>

#include "support/DesktopTest.h"

namespace test {
namespace {

void Report(engine::Log::Level level, std::string_view line) {
    if (line.find(engine::Log::kUnhandled) != std::string_view::npos) {
        ADD_FAILURE() << line;
    } else if (level != engine::Log::Level::Info) {
        std::cerr << line << '\n';
    }
}

}  // namespace

GameTest::GameTest() : previousSink_(engine::Log::SetSink(Report)) {
    Options = TestDevice(Folder);
}

GameTest::~GameTest() {
    // The tree and picture need a running game, so they come before `Quit`.
    if (HasFailure() && Running()) {
        std::cerr << "The screen at the end:\n" << Tree();
        Shot("failed");
    }
    // Quits while `Report` is still the sink, so errors logged during shutdown count too.
    Quit();
    engine::Log::SetSink(std::move(previousSink_));
}

void GameTest::Shot(const std::string& name) {
    const char* folder = std::getenv("KLONDIKE_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace test
