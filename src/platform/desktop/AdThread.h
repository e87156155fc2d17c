#pragma once

#include <functional>

namespace platform {

/// Makes a report of an ads stand-in on a worker thread, in a later frame and `delay` seconds from now.
/// The frame waits for the thread, so reports keep their order and a scripted run always plays the same.
void ReportFromAdThread(std::function<void()> report, float delay = 0);

/// The same for a listener's callback, which may be empty.
template <class... Args>
void Tell(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (callback) ReportFromAdThread([callback, args...] { callback(args...); });
}

}  // namespace platform
