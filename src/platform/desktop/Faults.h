#pragma once

#include <functional>

namespace platform {

/// How a test tells a stand-in to misbehave.
struct Faults {
    /// Seconds of the frames' real time by which each answer comes late.
    float Delay = 0;
    bool Fail = false;

    /// Calls `answer` on the main thread in a later frame, `Delay` from now. Any thread may call this.
    void Deliver(std::function<void()> answer) const;
};

}  // namespace platform
