#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Json.h"

namespace platform {

/// The calls that led to one moment, as the return addresses of its frames and the modules that hold them.
/// Nothing here reads debug information, so taking one costs microseconds and no memory to speak of: the
/// frames are named afterwards, from the build's debug information, by `tools/symbolize`.
class CallStack {
public:
    /// A program or shared library as it was loaded.
    struct Module {
        std::string Path;
        /// The GNU build id in hexadecimal; empty when the module has none.
        std::string BuildId;
        /// What the loader added to the module's own addresses, which undoes address space randomisation.
        std::uintptr_t Base = 0;
    };
    struct Frame {
        /// A return address, or the address of the fault for the innermost frame of a signal.
        std::uintptr_t Address = 0;
        /// Its index in `Modules()`, or -1 where no module holds it.
        int Module = -1;
    };

    /// The stack of the caller. `omittedScope`, a literal such as "game::Trace::", names the functions
    /// whose innermost frames a reader should leave out.
    static CallStack Capture(std::string_view omittedScope = {});

    const std::vector<Frame>& Frames() const { return frames_; }
    const std::vector<Module>& Modules() const { return modules_; }
    bool Empty() const { return frames_.empty(); }

    /// {"omit": scope, "frames": [{"address": "0x…", "module": index}], "modules": [{"path", "build_id",
    /// "base": "0x…"}]}, innermost frame first; null when empty.
    engine::Json ToJson() const;
    /// The same as read back; empty for what is no such object.
    static CallStack FromJson(const engine::Json& json);
    std::string_view OmittedScope() const { return omittedScope_; }

private:
    std::vector<Frame> frames_;
    std::vector<Module> modules_;
    std::string omittedScope_;
};

}  // namespace platform
