#pragma once

#include <functional>
#include <string>

namespace test {

/// Runs `piece` in a copy of this process and waits for it; its failures fail the test. Called before the
/// test has booted or loaded anything, each call is one run of the game, and the next call, or the rest of
/// the test, is a restart on the same data folder. The process ends as if killed: nothing is told of it.
void InFreshProcess(const std::function<void()>& piece);

/// The same, and brings back the text that `piece` answers; nothing else that it changes in memory returns.
std::string FromFreshProcess(const std::function<std::string()>& piece);

}  // namespace test
