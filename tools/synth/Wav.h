#pragma once

#include <filesystem>

#include "Clip.h"

namespace synth {

/// Writes the clip as 16-bit mono PCM. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace synth
