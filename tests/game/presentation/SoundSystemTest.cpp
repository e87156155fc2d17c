/*
 * Tests the sound system through a fixture that starts its plugin and uses one clip to measure
 * time. Requests carry a finish callback that writes their name into a shared list, and the list
 * then shows which clips ended and in what order, and by their absence which were cut or dropped.
 * Time moves on in shares of the clip's length. The last test starts the plugin without the
 * fixture, to see it with no flow, settings or store.
 */
#include "game/presentation/SoundFrameWork/SoundSystem.h"

#include <set>

#include "game/presentation/SoundFrameWork/MusicSource.h"
#include "game/presentation/SoundFrameWork/SoundStore.h"
#include "game/presentation/SoundFrameWork/SoundSystemInitializer.h"
#include "support/PluginTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using enum QueueBehaviour;
using test::RunFor;
using testing::ElementsAre;
using testing::IsEmpty;

float PlayerVolume(const SoundSource& channel) {
    return channel.Owner().Get<AudioPlayer>()->Volume();
}

class Sound : public test::PluginTest {
protected:
    // The flow has to exist before the plugin starts. Without one, SoundSystem::i() stays null, as
    // the last test shows, and system would be empty here.
    Sound() {
        AddFlow();
        StartPlugin<SoundSystemInitializer>();
        system = SoundSystem::i();
    }

    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    SoundConfig Request(const std::string& name, QueueBehaviour queue = Use_Default) {
        return {.Alias = name, .Clip = clip, .OnClipFinish = Note(name), .Queue = queue};
    }
    /// Runs for a share of the clip's length.
    void RunShare(float share) const { RunFor(share * length); }

    const AudioClip clip = AudioClip::Load("win");
    const float length = clip.Length();
    Ref<SoundSystem> system;
    std::vector<std::string> notes;
};

TEST_F(Sound, EveryAliasOfTheGamePlaysAndVariantsTakeTurns) {
    for (const char* alias : {"cardmove", "cardmove_base", "cardmove_frommainDeck", "mainDeck",
                              "mainDeck_flip", "cardnomove", "win", "startAnimCards", "dragCard", "hint",
                              "noclick", "undo", "click", "chest", "RuletaTic", "Reward", "singlecoin"}) {
        SoundSystem::Play(alias);
        EXPECT_TRUE(system->IsPlayingSound(alias)) << alias;
    }
    std::set<std::string> variants;
    for (int draw = 0; draw < 200; ++draw) variants.insert(system->GetSoundByAlias("cardmove")->clip.Name());
    EXPECT_THAT(variants, ElementsAre("cardmove_1", "cardmove_2", "cardmove_3"));
}

TEST_F(Sound, WhatCannotBePlayedIsOnlyReportedWhenDebugging) {
    test::Reports reports;
    for (const bool debug : {false, true}) {
        SoundSystem::debug = debug;
        EXPECT_EQ(system->PlayClipAlias("Cardmove"), nullptr);
        EXPECT_EQ(system->PlayClipCustom(SoundConfig()), nullptr);
    }
    EXPECT_THAT(reports.Warnings, ElementsAre("Alias: Cardmove not found"));
    EXPECT_THAT(reports.Errors, ElementsAre("Clip is null"));
}

TEST_F(Sound, AnEntrysOwnValuesYieldToTheDefaults) {
    SoundParity quiet(clip);
    quiet.useDefaults = false;
    quiet.volume = 0.2f;
    MusicParity once(clip);
    once.useDefaults = false;
    once.loop = LoopBehaviour::NoLoop;
    system->soundStore->Initialize(std::make_shared<SoundStoreSettings>(SoundStoreSettings{{quiet}, {once}}));

    // The entry names no alias and is found under its clip's name. Its 0.2 counts until the caller
    // asks for the defaults with true, giving 1, or passes a volume, giving 0.6.
    EXPECT_FLOAT_EQ(system->PlayClipAlias("win")->AudioVolume(), 0.2f);
    EXPECT_FLOAT_EQ(system->PlayClipAlias("win", true)->AudioVolume(), 1);
    EXPECT_FLOAT_EQ(system->PlayClipAlias("win", 0.6f, 1, NoQueue)->AudioVolume(), 0.6f);
    EXPECT_FALSE(system->PlayMusicAlias("win")->LastClipPlayed->Loop);
    EXPECT_TRUE(system->PlayMusicAlias("win", true)->LastClipPlayed->Loop);
}

TEST_F(Sound, BusyChannelsCutQueueOrDiscardOnTheOneThatEndsSoonest) {
    for (int channel = 1; channel <= 5; ++channel) {
        const std::string name = std::to_string(channel);
        EXPECT_EQ(system->PlayClipCustom(Request(name))->Owner().Name, "SoundChannel-" + name);
    }
    // All five clips started together, so after a quarter they tie and the first channel is cut.
    // Its new clip ends at 1.25 lengths, so the next request goes to channel 2. With a clip
    // waiting there, the third looks to channel 3 and is dropped.
    RunShare(0.25f);
    EXPECT_EQ(system->PlayClipCustom(Request("cuts")), system->sources[0]);
    EXPECT_EQ(system->PlayClipCustom(Request("waits", Queue)), system->sources[1]);
    EXPECT_EQ(system->PlayClipCustom(Request("dropped", Discard)), system->sources[2]);
    EXPECT_FALSE(system->IsPlayingSound("waits"));

    // Clips 2 to 5 end at 1 length, the cutting one at 1.25 and the waiting one at 2, within the
    // 2.25 reached here. Clip 1 and the dropped request leave no note.
    RunShare(2);
    EXPECT_THAT(notes, ElementsAre("2", "3", "4", "5", "cuts", "waits"));
}

TEST_F(Sound, FadesInAndOutWithinTheClipOnGameTime) {
    // The fade-out of 9 is held to the half of the clip that the fade-in leaves. At a quarter and
    // at three quarters the volume is therefore half of 0.8, which is 0.4.
    SoundSource& channel = *system->PlayClipCustom(clip, 0.8f, -4, length / 2, 9, Note("end"), Use_Default);
    EXPECT_EQ(channel.AudioVolume(), 0);
    RunShare(0.25f);
    EXPECT_NEAR(channel.AudioVolume(), 0.4f, 0.05f);
    RunShare(0.5f);
    const float fadingOut = channel.AudioVolume();
    EXPECT_NEAR(fadingOut, 0.4f, 0.08f);

    Time::Scale = 0;
    RunShare(1);
    EXPECT_EQ(channel.AudioVolume(), fadingOut);
    EXPECT_THAT(notes, IsEmpty());
    Time::Scale = 1;
    RunShare(0.4f);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Sound, StoppingRunsEachCallbackAtMostOnce) {
    SoundSource& channel = *system->sources[0];
    // An idle channel still runs the callback given to the stop. Stopping a playing clip without
    // arguments drops that clip's own callback, so "stopped" is not noted.
    channel.StopPlaying(1, Note("idle"));
    channel.PlayClip(Request("stopped"));
    channel.StopPlaying();
    RunShare(1.2f);
    EXPECT_THAT(notes, ElementsAre("idle"));

    // The longest fade ends together with the clip.
    for (const float fade : {0.f, length / 4, 99.f}) {
        notes.clear();
        channel.PlayClip(Request("clip"));
        channel.PlayClip(Request("waiting", Queue));
        RunShare(0.25f);
        // The request's alias is "clip", so "win" matches through the clip being played. The 2.5
        // lengths that follow would let the queued clip finish too; its missing note shows that
        // the stop discards it.
        system->StopClipAlias("win", fade, Note("faded"));
        RunShare(2.5f);
        EXPECT_THAT(notes, ElementsAre("faded", "clip")) << fade;
    }
}

TEST_F(Sound, FadingByAliasGoesOutToSilenceOrInFromIt) {
    EXPECT_FALSE(system->FadeSound("win", 0.2f, 0));
    const SoundSource& channel = *system->PlayClipAlias("win");
    // The target counts when fading up from silence. The first fade starts on an audible channel
    // and goes to 0 although 0.5 is asked; the second starts at 0 and reaches 0.7.
    for (const auto& [asked, reached] : {std::pair(0.5f, 0.f), std::pair(0.7f, 0.7f)}) {
        EXPECT_TRUE(system->FadeSound("win", 0.2f, asked, Note("faded")));
        RunFor(0.25f);
        EXPECT_FLOAT_EQ(channel.AudioVolume(), reached);
    }
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Sound, EachMasterVolumeReachesItsOwnChannelsAtOnce) {
    const SoundSource& sound = *system->PlayClipCustom(clip, 0.5f);
    const SoundSource& music = *system->PlayMusicCustom(clip);
    system->SetMasterSoundVolume(0);
    EXPECT_EQ(PlayerVolume(sound), 0);
    EXPECT_EQ(PlayerVolume(music), 1);
    // The master of 1.5 is held to 1: the sound's own 0.5 stays 0.5 on the player, where an
    // unlimited master would give 0.75.
    system->InitializeVolumes(1.5f, 0.25f);
    EXPECT_EQ(PlayerVolume(sound), 0.5f);
    EXPECT_EQ(PlayerVolume(music), 0.25f);
}

TEST_F(Sound, MusicLoopsUntilReplacedAndQueuesOnlyBehindOneThatDoesNot) {
    SoundConfig loop = Request("loop");
    loop.FadeInTime = 0.3f;
    MusicSource& channel = *system->PlayMusicCustom(MusicConfig(loop));
    RunShare(2.1f);
    EXPECT_TRUE(system->IsPlayingMusic("loop"));
    EXPECT_EQ(channel.AudioVolume(), 1) << "a one-sided fade is not repeated";

    // The first request asks to queue but replaces the looping music at once, as a loop has no end
    // to wait for. The other two line up behind it, and Next skips it without its note.
    for (const char* name : {"first", "second", "third"}) {
        system->PlayMusicCustom(MusicConfig(Request(name, Queue), LoopBehaviour::NoLoop));
    }
    EXPECT_TRUE(system->IsPlayingMusic("first"));
    channel.Next();
    RunShare(2.3f);
    EXPECT_THAT(notes, ElementsAre("loop", "loop", "second", "third"));
    EXPECT_FALSE(channel.InUse());
}

using SoundPlugin = test::PluginTest;

TEST_F(SoundPlugin, ReportsDoneWithoutAFlowOrRecordsAndTakesTheProfilesVolumes) {
    StartPlugin<SoundSystemInitializer>();
    EXPECT_EQ(SoundSystem::i(), nullptr);
    SoundSystem::Play("click");

    AddFlow().Settings = PlayerConfig(DeviceLanguage::English, 0.25f, 0.5f);
    Resources::Override<SoundSettings>("SoundSystemSettings", nullptr);
    Resources::Override<SoundStoreSettings>("SoundStoreSettings", nullptr);
    StartPlugin<SoundSystemInitializer>();
    SoundSystem& system = *SoundSystem::i();
    EXPECT_EQ(system.sources.size(), 5u);
    EXPECT_EQ(system.MasterSoundVolume(), 0.25f);
    EXPECT_EQ(system.MasterMusicVolume(), 0.5f);
    EXPECT_EQ(system.PlayClipAlias("click"), nullptr);
}

}  // namespace
}  // namespace game
