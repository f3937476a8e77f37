/*
 * Gives audio tests a common fixture that resets the shared player loop and sound manager,
 * installs a recording back end and offers short helpers for clips and frames. Time moves only
 * when a test calls Frames().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace AudioTest {

// Every audio test plays on a fresh recording back end and the manual clock.
class AudioFixture : public ::testing::Test {
protected:
    // The loop, manager and device are singletons that outlive each test, so leftovers must go
    // before the new back end is fetched.
    void SetUp() override {
        Engine::PlayerLoop::Main().Reset();
        Engine::Audio::SoundManager::Instance().ResetForTests();
        recording_ = &Engine::Audio::AudioDevice::Instance().UseSilent();
    }
    void TearDown() override { Engine::Audio::SoundManager::Instance().ResetForTests(); }

    // Mono at 44100 Hz, with fractions of a frame cut off: 0.5 s gives 22050 frames.
    static std::shared_ptr<Engine::Audio::AudioClip> Clip(const std::string& name, double seconds) {
        return Engine::Audio::AudioClip::Create(name, static_cast<int>(seconds * 44100), 1, 44100);
    }
    // Each frame is 1/60 s, so 30 frames are half a second.
    static void Frames(int frames) { Engine::PlayerLoop::Main().Step(frames, 1.0 / 60.0); }

    Engine::Audio::RecordingAudioBackend& Recording() { return *recording_; }
    Engine::Audio::SoundManager& Sounds() { return Engine::Audio::SoundManager::Instance(); }

private:
    // Not owned; the device hands out the reference, and it is set anew in SetUp.
    Engine::Audio::RecordingAudioBackend* recording_ = nullptr;
};

}  // namespace AudioTest
