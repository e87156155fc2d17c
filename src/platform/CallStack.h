#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The calls that led to one moment. Taking it costs microseconds; naming its frames is put off to `Text`.
class CallStack {
public:
    /// The stack of the caller. Innermost frames of functions in `omittedScope`, a literal such as
    /// "game::Trace::", are left out of the text.
    static CallStack Capture(std::string_view omittedScope = {});

    /// One frame to a line, innermost first, with file and line where the build has them. The first call of
    /// a run reads the program's debug information, which is too slow for the main thread.
    std::string Text() const;

private:
    std::vector<std::uintptr_t> addresses_;
    std::string_view omittedScope_;
};

}  // namespace platform
