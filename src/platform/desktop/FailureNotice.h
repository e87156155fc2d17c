#pragma once

#include <string>

namespace platform {

/// Shows `text` in a message box of the desktop and waits until the player closes it, so that a game that was
/// started from the desktop's menu, where no terminal shows its last line, does not end without a word.
/// Answers false, at once, where there is no display to show it on.
bool ShowFailureNotice(const std::string& text);

}  // namespace platform
