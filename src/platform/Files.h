#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces a file whole (write beside it, flush, rename), so that an interruption leaves either the old
/// content or the new. Throws `std::system_error`, and the old content is then still there.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
