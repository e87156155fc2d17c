#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/CallStack.h"

namespace tools {

/// Names the frames of a `CallStack` that another process took, from the debug information of the modules
/// that it names, with binutils' addr2line. A module is read only when the build id of the file at its path
/// matches the one recorded.
class Symbolizer {
public:
    /// A frame's line: "function (file:line)" from the debug information, else "module+0xoffset". An address
    /// gives several lines, innermost first, where calls were inlined. The innermost lines of the stack's
    /// omitted scope are left out.
    std::vector<std::string> Name(const platform::CallStack& stack);

private:
    struct Line {
        std::string Function;
        std::string Place;
    };

    /// Reads the lines of the addresses of `stack` in `module` that are not known yet.
    void Look(const platform::CallStack& stack, int module);

    /// By module path and offset; empty where the module says nothing of it.
    std::map<std::pair<std::string, std::uintptr_t>, std::vector<Line>> known_;
};

/// The GNU build id of the ELF file at `path` in hexadecimal; empty when it has none or cannot be read.
std::string BuildIdOfFile(const std::string& path);

}  // namespace tools
