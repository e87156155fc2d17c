#pragma once

namespace test {

/// Sends to the X window `window` what a window manager's close button sends.
void PressCloseButton(unsigned long window);

}  // namespace test
