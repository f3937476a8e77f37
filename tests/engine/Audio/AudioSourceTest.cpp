/*
 * Runs an audio source as a component inside a headless engine with the silent device. A source is
 * cloned, the clone is played through the sound manager by way of its state, and switching off its
 * game object has to end the sound.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/AudioSource.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace AudioSourceTest {
namespace {

using namespace Engine::Audio;

TEST(AudioSourceComponent, ClonesKeepSettingsAndDisablingStopsTheSound) {
    Engine::Testing::HeadlessEngine engine;
    AudioDevice::Instance().UseSilent();
    auto clip = AudioClip::Create("Bgm", 44100 * 2, 1, 44100);
    auto* go = Engine::GameObject::Create("AudioSource");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->SetLoop(true);

    // Cloning a component returns the matching component on the copy, so settings can be compared
    // directly.
    auto* copy = Engine::Object::Instantiate(source);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->Clip(), clip);
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    EXPECT_TRUE(copy->Loop());

    SoundManager::Instance().PlayLoopingMusicManaged(copy->State());
    engine.Step(2);
    EXPECT_TRUE(copy->IsPlaying());
    // No engine step follows, so the stop has to happen within this call.
    copy->GetGameObject()->SetActive(false);
    EXPECT_FALSE(copy->IsPlaying());
    // The original was never started; this shows that playing the clone did not touch it.
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace AudioSourceTest
