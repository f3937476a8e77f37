/*
 * Drives the sound manager through source states and checks both what the sources report and which
 * voices and calls reach the recording back end. Most tests start sounds, step the manual clock by
 * whole frames and then look at voices, so the expected times are frame counts over 60. The
 * closing device test goes without the fixture, to see which back end the device picks for itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Audio/AudioListener.hpp"
#include "engine/Audio/AudioSourceState.hpp"
#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "tests/engine/Audio/AudioTestSupport.hpp"

namespace SoundManagerTest {
namespace {

using Engine::Audio::AudioCall;
using Engine::Audio::AudioGroup;
using Engine::Audio::AudioSourceState;

// Adds nothing to the fixture; it gives these tests their own suite name.
class SoundManagerTest : public AudioTest::AudioFixture {};

TEST_F(SoundManagerTest, OneShotEndsAfterItsClipLengthOnTheManualClock) {
    AudioSourceState source;
    // The clip comes with the call, so the source needs none of its own.
    Sounds().PlayOneShotSoundManaged(source, Clip("click", 0.5));
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_NE(Recording().FindVoice("click"), nullptr);

    Frames(29);  // 29/60 s: not yet
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);  // 30/60 s = the clip's length
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Recording().FindVoice("click"), nullptr);
    // The test never stops the sound itself: this one Stop comes from the clip running out on the
    // clock.
    ASSERT_EQ(Recording().Calls(AudioCall::Stop).size(), 1u);
}

TEST_F(SoundManagerTest, OneShotStartedInsideAFrameCountsFromTheNextFrame) {
    AudioSourceState source;
    auto clip = Clip("tick", 2.0 / 60.0);
    // The callback holds source and clip by reference while the loop outlives this test, so the
    // system has to be removed before they go out of scope.
    const auto id = Engine::PlayerLoop::Main().AddSystem(Engine::FramePhase::UpdateComponents, "test", [&] {
        // Frame 1 alone starts the sound. Its own 1/60 s does not count, so the two-frame clip has
        // played 1/60 s after frame 2 and ends in frame 3.
        if (Engine::Time::FrameCount() == 1) Sounds().PlayOneShotSoundManaged(source, clip);
    });
    Frames(2);  // started in frame 1, one frame of playing time so far
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    Engine::PlayerLoop::Main().RemoveSystem(id);
}

TEST_F(SoundManagerTest, StartingMusicStopsThePreviousTrack) {
    AudioSourceState first("first");
    AudioSourceState second("second");
    first.SetClip(Clip("Bgm_A", 3.0));
    second.SetClip(Clip("Bgm_B", 3.0));

    Sounds().PlayLoopingMusicManaged(first);
    EXPECT_EQ(Sounds().MusicSource(), &first);
    // The first track is still playing here; there is one music slot, and taking it stops whoever
    // held it.
    Sounds().PlayLoopingMusicManaged(second);

    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(second.Group(), AudioGroup::Music);
    EXPECT_EQ(Sounds().MusicSource(), &second);
    ASSERT_EQ(Recording().Voices().size(), 1u);
    EXPECT_EQ(Recording().Voices()[0].Clip, "Bgm_B");
    EXPECT_TRUE(Recording().Voices()[0].Loop);

    // Music loops: after a whole length and a bit it still plays, wrapped.
    Frames(200);
    EXPECT_TRUE(second.IsPlaying());
    // 200 frames are 3.333 s; less one pass of the 3 s clip, that leaves 0.333 s. The tolerance
    // absorbs the error of adding up 200 steps.
    EXPECT_NEAR(second.Time(), 200.0 / 60.0 - 3.0, 1e-4);

    Sounds().StopLoopingMusicManaged(second);
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(Sounds().MusicSource(), nullptr);
}

TEST_F(SoundManagerTest, PauseIsAStateNotACount) {
    AudioSourceState music;
    AudioSourceState loop;
    music.SetClip(Clip("music", 10.0));
    loop.SetClip(Clip("engine", 10.0));
    Sounds().PlayLoopingMusicManaged(music);
    Sounds().PlayLoopingSoundManaged(loop);
    Frames(6);

    Sounds().PauseAll();
    // The second pause is the point: if pauses were counted, the single ResumeAll below would
    // leave the sounds held.
    Sounds().PauseAll();
    Frames(60);  // held: time stands still, yet the sounds count as playing
    EXPECT_NEAR(music.Time(), 0.1, 1e-5);
    EXPECT_TRUE(music.IsPlaying());
    for (const auto& voice : Recording().Voices()) EXPECT_TRUE(voice.Paused);

    Sounds().ResumeAll();
    EXPECT_FALSE(Sounds().IsPaused());
    for (const auto& voice : Recording().Voices()) EXPECT_FALSE(voice.Paused);
    Frames(6);
    // 6 frames before the pause and 6 after make 0.2 s; the 60 held frames add nothing.
    EXPECT_NEAR(music.Time(), 0.2, 1e-5);
    EXPECT_NEAR(loop.Time(), 0.2, 1e-5);
    // The back end saw one pause and one resume per voice, however many pauses came.
    EXPECT_EQ(Recording().Calls(AudioCall::Pause).size(), 2u);
    EXPECT_EQ(Recording().Calls(AudioCall::Resume).size(), 2u);
}

TEST_F(SoundManagerTest, ListenerPauseHoldsEverySource) {
    AudioSourceState plain;
    plain.SetClip(Clip("plain", 1.0));
    // Played on the source directly and not through the manager, to show that the listener's pause
    // reaches such sounds too.
    plain.Play();
    Engine::Audio::AudioListener::SetPause(true);
    // Two seconds, twice the clip's length, so an unheld sound would have ended long ago.
    Frames(120);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FLOAT_EQ(plain.Time(), 0.0f);
    Engine::Audio::AudioListener::SetPause(false);
    // The full second is still to play, as the pause came before the first frame.
    Frames(60);
    EXPECT_FALSE(plain.IsPlaying());
}

TEST_F(SoundManagerTest, VolumesApplyToNewAndPlayingSounds) {
    AudioSourceState effect;
    AudioSourceState music;
    effect.SetVolume(0.5f);
    music.SetClip(Clip("music", 10.0));

    Sounds().SetSoundVolume(0.5f);
    Sounds().PlayOneShotSoundManaged(effect, Clip("hit", 5.0));
    Sounds().PlayLoopingMusicManaged(music);
    EXPECT_FLOAT_EQ(Recording().FindVoice("hit")->Volume, 0.25f);  // source 0.5 x sound 0.5
    EXPECT_FLOAT_EQ(Recording().FindVoice("music")->Volume, 1.0f);

    // Both voices are already playing and must follow at once: 0.5 x 0.2 = 0.1 for the effect, 1.0
    // x 0.4 = 0.4 for the music.
    Sounds().SetSoundVolume(0.2f);
    Sounds().SetMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(Recording().FindVoice("hit")->Volume, 0.1f);
    EXPECT_FLOAT_EQ(Recording().FindVoice("music")->Volume, 0.4f);

    // A source's own volume also reaches its running voice: 0.5 x 0.4 = 0.2.
    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Recording().FindVoice("music")->Volume, 0.2f);

    Sounds().SetMusicVolume(7.0f);  // clamped
    EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, StopAllOneShotsAndLoopsLeaveTheMusic) {
    AudioSourceState shots;
    AudioSourceState loopA;
    AudioSourceState loopB;
    AudioSourceState music;
    loopA.SetClip(Clip("loopA", 2.0));
    loopB.SetClip(Clip("loopB", 2.0));
    music.SetClip(Clip("music", 2.0));
    Sounds().PlayOneShotSoundManaged(shots, Clip("one", 1.0));
    // One source can carry several one-shots at a time, each with its own voice, and it counts as
    // playing until the last is gone.
    Sounds().PlayOneShotSoundManaged(shots, Clip("two", 1.0));
    Sounds().PlayLoopingSoundManaged(loopA);
    Sounds().PlayLoopingSoundManaged(loopB);
    Sounds().PlayLoopingMusicManaged(music);
    EXPECT_EQ(shots.OneShotCount(), 2u);

    Sounds().StopAllOneShotSounds();
    EXPECT_FALSE(shots.IsPlaying());
    EXPECT_TRUE(loopA.IsPlaying());

    // Music loops as well, but it belongs to its own group and is spared here.
    Sounds().StopAllLoopingSounds();
    EXPECT_FALSE(loopA.IsPlaying());
    EXPECT_FALSE(loopB.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_EQ(Recording().Voices().size(), 1u);
    EXPECT_EQ(Recording().Voices()[0].Clip, "music");
}

TEST_F(SoundManagerTest, PlayingWithoutAClipLogsAndPlaysNothing) {
    auto console = Engine::ConsoleCapture::Install();
    AudioSourceState source("pooled");
    // This source has no clip set, and the next call passes a null one; each logs one error, and
    // neither gets as far as the back end.
    Sounds().PlayLoopingMusicManaged(source);
    Sounds().PlayOneShotSoundManaged(source, nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Recording().Calls().empty());
    // The checks are non-fatal, so the capture is taken down below even when one fails.
    EXPECT_EQ(console->Messages(Engine::ConsoleLevel::Error).size(), 2u);
    console->Uninstall();
}

TEST_F(SoundManagerTest, DestroyingAPlayingSourceStopsItsVoices) {
    {
        // The inner scope ends the source while a loop and a one-shot are both playing; its
        // destruction has to stop the two voices.
        AudioSourceState source;
        source.SetClip(Clip("loop", 1.0));
        Sounds().PlayLoopingSoundManaged(source);
        Sounds().PlayOneShotSoundManaged(source, Clip("shot", 1.0));
        EXPECT_EQ(Recording().Voices().size(), 2u);
    }
    EXPECT_TRUE(Recording().Voices().empty());
    // Stepping on would bring out a reference to the destroyed source that was still in use.
    Frames(2);  // nothing left to advance
}

TEST(AudioDevice, DummyDriverRunsSilentAndRecords) {
    // ctest sets SDL_AUDIODRIVER=dummy for every test; the device must never open real audio then.
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    auto& device = Engine::Audio::AudioDevice::Instance();
    device.ResetForTests();  // nothing recorded from an earlier test
    EXPECT_TRUE(device.IsSilent());
    ASSERT_NE(device.Recording(), nullptr);
    AudioSourceState source;
    source.SetClip(Engine::Audio::AudioClip::Create("blip", 441, 1, 44100));
    // Nothing here asks for the silent back end, so the recorded Start shows that the device chose
    // it from the environment.
    source.Play();
    EXPECT_EQ(device.Recording()->Calls(AudioCall::Start).size(), 1u);
    EXPECT_TRUE(Engine::PlayerLoop::Main().HasSystem("Audio"));
}

}  // namespace
}  // namespace SoundManagerTest
