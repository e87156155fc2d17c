#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace monkey {

/// How often each thing happened, under one-line names such as "tapped Play".
struct Tally : std::map<std::string, long> {
    static constexpr const char* kFrames = "frames";

    /// Empty when there is no such file.
    static Tally Read(const std::filesystem::path& file);
    /// A line for each: the count, then the name.
    std::string Text() const;
};

}  // namespace monkey
