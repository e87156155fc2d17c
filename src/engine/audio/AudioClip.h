#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Archive;

/// A sound, cheap to copy; empty by default.
class AudioClip {
public:
    AudioClip() = default;
    /// The file `sound/<name>.wav`. Empty for an empty name, and with an error in the log for a bad file.
    static AudioClip Load(const std::string& name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const;
    /// Seconds at pitch 1.
    float Length() const;
    /// One channel.
    std::span<const std::int16_t> Samples() const;
    /// Samples a second.
    int SampleRate() const;

    /// A record stores a clip as its name.
    void Transfer(Archive& ar);

private:
    struct Data;
    const Data& Content() const;

    std::shared_ptr<const Data> data_;
};

}  // namespace engine
