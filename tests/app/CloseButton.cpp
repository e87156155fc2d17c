/*
 * Asks a window to close through the WM_DELETE_WINDOW protocol, over a display connection opened
 * for this one message.
 */
#include "app/CloseButton.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace test {

void PressCloseButton(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("Cannot open the display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The event may still sit in this connection's buffer after the call; XCloseDisplay flushes it
    // before the connection ends.
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

}  // namespace test
