#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/resources/Json.h"

namespace platform {

/// A log with one JSON value to a line, bounded in size: a full file becomes "<name>.1", in place of the
/// one before. One thread at a time.
class JsonLinesFile {
public:
    /// `maxBytes` bounds each of the two files.
    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = 512 << 10)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    /// An entry that cannot be written whole, or would not fit an empty file, is dropped, and none of it
    /// stays in the file; the answer is then false. A line that an earlier run left cut short is taken off
    /// first.
    bool Append(const engine::Json& entry) const;
    /// What both files hold, oldest first, without the lines that are damaged.
    std::vector<engine::Json> ReadAll() const;

    const std::filesystem::path& Path() const { return file_; }

private:
    std::filesystem::path OlderPath() const { return file_.string() + ".1"; }

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

}  // namespace platform
