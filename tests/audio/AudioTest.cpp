/*
 * Plays one clip and checks when it ends and what it sounds like. Without a device the tests
 * advance frames and ask the player whether it still plays; with the loopback output they render
 * samples and measure their peak and length. The fixture shuts the app down after each test, so no
 * output stays open for the next.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

float Peak(const std::vector<float>& samples) {
    return std::ranges::max(samples);
}

/// Seconds to the last sample that can be heard.
float Duration(const std::vector<float>& samples) {
    // Searching from the back, the distance to the end counts the samples up to and including the
    // last loud one: {0.5, 0, 0} gives 1, and silence gives 0.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s > 0.01f; });
    return static_cast<float>(samples.rend() - last) / AudioOutput::kLoopbackRate;
}

class AudioTest : public testing::Test {
protected:
    ~AudioTest() override { App::Shutdown(); }

    // Renders 0.1 seconds beyond the clip, so that its end is on record at normal pitch. The
    // volume and pitch stay set on the player afterwards.
    std::vector<float> Heard(float volume, float pitch) {
        player.SetVolume(volume);
        player.SetPitch(pitch);
        player.Play(clip);
        return AudioOutput::RenderLoopback(clip.Length() + 0.1f);
    }

    const AudioClip clip = AudioClip::Load("win");
    AudioPlayer& player = Scenes::ActiveRoot().AddChild("Player").Add<AudioPlayer>();
};

TEST_F(AudioTest, WithoutADeviceClipsEndOnTime) {
    player.Play(clip);
    test::RunFor(clip.Length() / 2);
    player.SetPitch(2);
    // Half the clip is left, and at double pitch it takes a quarter of the length: for 2 seconds,
    // 1 and then 0.5. The checks stand three frames before that end and one after it.
    test::RunFor(clip.Length() / 4 - 3 * test::kFrame);
    EXPECT_TRUE(player.IsPlaying());
    test::RunFrames(4);
    EXPECT_FALSE(player.IsPlaying());

    player.Loop = true;
    player.Play(clip);
    test::RunFor(2 * clip.Length());
    EXPECT_TRUE(player.IsPlaying());
    // A looping clip has no end of its own, but switching off its owner stops it.
    player.Owner().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsReportedAndPlaysNothing) {
    const test::LogCapture log;
    player.Play(AudioClip::Load("absent"));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(log.Lines, testing::ElementsAre(testing::HasSubstr("absent")));
}

TEST_F(AudioTest, VolumeAndPitchReachTheDevice) {
    AudioOutput::OpenLoopback();
    const auto plain = Heard(1, 1);
    ASSERT_GT(Peak(plain), 0.1f);
    EXPECT_NEAR(Peak(Heard(0.5f, 1)), Peak(plain) / 2, 0.01f);
    EXPECT_NEAR(Duration(Heard(1, 2)), Duration(plain) / 2, 0.02f);
}

TEST_F(AudioTest, APauseHoldsTheSoundAndAnIdleMixerRests) {
    AudioOutput::OpenLoopback();
    const float whole = Duration(Heard(1, 1));
    player.Play(clip);
    AudioOutput::RenderLoopback(0.2f);
    App::NotifyPause(true);
    EXPECT_FALSE(AudioOutput::IsMixing());
    App::NotifyPause(false);
    // After the pause the clip goes on where it stopped: what is left is the whole less the 0.2
    // seconds rendered before.
    EXPECT_NEAR(Duration(AudioOutput::RenderLoopback(clip.Length())), whole - 0.2f, 0.02f);

    // With nothing playing, these frames let the mixer come to rest; the last check shows that a
    // new clip wakes it.
    test::RunFor(5);
    EXPECT_FALSE(AudioOutput::IsMixing());
    EXPECT_GT(Peak(Heard(1, 1)), 0.1f);
}

}  // namespace
}  // namespace engine
