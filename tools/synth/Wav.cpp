/*
 * Serialises a clip as a RIFF header followed by its samples, writing each number byte by byte so
 * the host's byte order doesn't matter.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

// The argument's type sets the field's width, so changing a constant's type shifts everything
// after it.
template <typename Integer>
void PutLittleEndian(std::ostream& out, Integer value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Clip& clip) {
    // Counts what follows the size field besides samples: 4 for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header.
    constexpr std::uint32_t kHeaderBytes = 36;
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kSampleBytes = 2;
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * kSampleBytes);

    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    PutLittleEndian(out, kHeaderBytes + dataBytes);
    out << "WAVEfmt ";
    PutLittleEndian(out, kFormatBytes);
    PutLittleEndian(out, kPcm);
    PutLittleEndian(out, kChannels);
    PutLittleEndian<std::uint32_t>(out, kSampleRate);
    PutLittleEndian<std::uint32_t>(out, kSampleRate * kSampleBytes);
    PutLittleEndian(out, kSampleBytes);
    PutLittleEndian<std::uint16_t>(out, 8 * kSampleBytes);
    out << "data";
    PutLittleEndian(out, dataBytes);
    for (double sample : clip) {
        // Clamping first keeps 1.5 at 32767 instead of overflowing 16 bits.
        PutLittleEndian(out, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)));
    }
    // Closing flushes the buffer, so the check also catches late write failures.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
