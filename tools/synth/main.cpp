// Synthesises the game's sounds. `synth assets/sound` makes the shipped clips again, and lists their levels.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Sounds.h"
#include "Wav.h"

namespace {

// Leaves room for several channels to play at once.
constexpr double kPeakCeiling = -8;

void WriteVariant(const std::filesystem::path& folder, const synth::Sound& sound, int variant) {
    std::string name(sound.alias);
    // Three variants give _1 to _3; a single one keeps the bare alias.
    if (sound.variants > 1) name.append("_").append(std::to_string(variant));

    // Seeding with the file name gives each variant its own repeatable sequence, so renaming a
    // sound also changes its random details.
    synth::Random random(name);
    synth::Clip clip = sound.make(random);
    synth::SetLoudness(clip, sound.loudness, kPeakCeiling);
    synth::WriteWav(folder / (name + ".wav"), clip);
    std::printf("%-24s %.2f s  loudness %5.1f dB  peak %5.1f dB\n", name.c_str(), synth::TimeOf(clip.size()),
                synth::Loudness(clip), synth::Peak(clip));
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] exists when read; a leading dash, as in --help, shows
    // usage instead of creating a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: synth OUTDIR\n", stderr);
        return 2;
    }
    try {
        // Must come first, since opening an output file doesn't create its folder.
        std::filesystem::create_directories(argv[1]);
        for (const synth::Sound& sound : synth::AllSounds()) {
            for (int variant = 1; variant <= sound.variants; ++variant) WriteVariant(argv[1], sound, variant);
        }
    } catch (const std::exception& error) {
        // The first failure ends the run, leaving earlier clips on disk.
        std::fprintf(stderr, "synth: %s\n", error.what());
        return 1;
    }
}
