#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

/// The sound device. Until one is open, and where there is none, nothing is heard and nothing fails.
namespace AudioOutput {

/// Opens the system's device in the background.
void Open();
void Close();

inline constexpr int kLoopbackRate = 44'100;
/// Opens a device that plays into memory, for tests.
void OpenLoopback();
/// The next `seconds` that the loopback device plays: one channel, from -1 to 1.
std::vector<float> RenderLoopback(float seconds);

/// The mixer rests while the app is paused and when nothing has sounded for a while.
bool IsMixing();

// For the engine's own use.

/// One playing of a clip. It may still be named after its end.
enum class Voice : std::uint64_t { None };
struct Mix {
    float Volume;
    float Pitch;
    bool Loop;
};

Voice Start(const AudioClip& clip, const Mix& mix);
void Adjust(Voice voice, const Mix& mix);
void Stop(Voice voice);
void SetPaused(bool paused);
/// Once a frame.
void Update();

}  // namespace AudioOutput
}  // namespace engine
