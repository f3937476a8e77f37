// The template's named sounds and music through the audio service's static
// instance: one-shots, stopping every sound, the current play list, and
// silence (no failure) while no audio service lives.
#include "template/Services/SkerrinSoundServices.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace SkerrinSoundServicesTest {
namespace {

using namespace Engine;
using Tarnwell::Scripts::Utilities::AudioService;
using Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;

class SkerrinSoundServicesTest : public ::testing::Test {
protected:
    SkerrinSoundServicesTest() {
        // The sound manager is one instance for the whole process, so voices from an earlier test
        // would otherwise appear in this one's list. The destructor resets it again for whoever
        // runs next.
        Audio::SoundManager::Instance().ResetForTests();
        // Only an address is kept; the backend belongs to the audio device. It must be switched
        // before the audio service starts, so that everything played lands in the recording.
        recording = &Audio::AudioDevice::Instance().UseSilent();
        Tarnwell::Scripts::RegisterCoreAssets();
        for (const char* clip : {"victory", "lose", "click_button", "Bgm_Home", "Bgm_Level"}) {
            Assets::AssetCatalog::Add<Audio::AudioClip>(clip, [name = std::string(clip)] {
                // 44100 * 3 samples in one channel at 44100 per second make a three-second clip,
                // far longer than the few frames a test steps. A one-shot that vanishes was
                // therefore stopped and did not simply run out.
                return Audio::AudioClip::Create(name, 44100 * 3, 1, 44100);
            });
        }
        bus.DeclareSignal<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>();
        audio->Initialize();
    }
    ~SkerrinSoundServicesTest() override { Audio::SoundManager::Instance().ResetForTests(); }

    // Names are listed in voice order and duplicates are kept, so a clip started twice would show
    // up twice in a comparison.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> clips;
        for (const auto& voice : recording->Voices()) clips.push_back(voice.Clip);
        return clips;
    }

    // Member order matters from here down: pools is built from gameAssets and container, and audio
    // from five of the members above it. Destruction runs in reverse, so the audio service goes
    // before anything it was given.
    Testing::HeadlessEngine engine;
    Audio::RecordingAudioBackend* recording = nullptr;
    std::shared_ptr<DI::DiContainer> container = DI::DiContainer::Create();
    DI::SignalBus bus;
    Tarnwell::Scripts::Models::SoundSetting setting;
    Tarnwell::Scripts::Utilities::LogService log;
    Tarnwell::Scripts::AssetLibrary::GameAssets gameAssets;
    Tarnwell::Scripts::Utilities::ObjectPoolManager pools{gameAssets, *container};
    // Held by pointer so that a test can destroy the service early and leave the static instance
    // null.
    std::unique_ptr<AudioService> audio =
        std::make_unique<AudioService>(bus, setting, gameAssets, pools, log);
    // Nothing is passed in: the object finds the audio service through the static instance.
    SkerrinSoundServices sounds;
};

class FanfareSounds : public SkerrinSoundServices {
public:
    // Returns another registered clip. Hearing "lose" after PlaySoundWin proves that playing asks
    // the virtual key method and does not use a fixed name.
    std::string KeySoundWin() const override { return "lose"; }
};

TEST_F(SkerrinSoundServicesTest, NamedSoundsPlayOnceAndStopSoundStopsEverySound) {
    EXPECT_EQ(sounds.KeySoundWin(), "victory");
    EXPECT_EQ(sounds.KeySoundLose(), "lose");
    EXPECT_EQ(sounds.KeySoundClick(), "click_button");
    sounds.PlaySoundClick();
    sounds.PlaySoundWin();
    engine.Step(3);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"click_button", "victory"}));
    for (const auto& voice : recording->Voices()) EXPECT_FALSE(voice.Loop);

    // Whatever key it is given.
    sounds.StopSound("victory");
    engine.Step();
    EXPECT_TRUE(Sounding().empty());

    FanfareSounds fanfare;
    fanfare.PlaySoundWin();
    engine.Step(3);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"lose"}));
}

TEST_F(SkerrinSoundServicesTest, TheCurrentPlayListIsTheLastStarted) {
    EXPECT_FALSE(sounds.CurrentPlayList().has_value());
    sounds.PlayMusic("Bgm_Home");
    sounds.PlayMusic("Bgm_Level");
    // Starting the same list again must not add a second voice; the check below expects exactly
    // one. No frame passes between the three calls, so Bgm_Home has to give way as well.
    sounds.PlayMusic("Bgm_Level");
    engine.Step(3);
    EXPECT_EQ(sounds.CurrentPlayList(), "Bgm_Level");
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"Bgm_Level"}));
    EXPECT_TRUE(recording->Voices().front().Loop);
}

TEST_F(SkerrinSoundServicesTest, WithoutAnAudioServiceNothingPlaysAndNothingFails) {
    audio.reset();
    // Without this check the test could pass for the wrong reason, with a service still alive
    // behind the calls.
    ASSERT_EQ(AudioService::Instance(), nullptr);
    sounds.PlaySoundWin();
    sounds.StopSound("victory");
    sounds.PlayMusic("Bgm_Home");
    engine.Step(3);
    EXPECT_TRUE(Sounding().empty());
    // The name is remembered although nothing sounded, so the current play list reflects the last
    // request and not what the audio service is playing.
    EXPECT_EQ(sounds.CurrentPlayList(), "Bgm_Home");
}

}  // namespace
}  // namespace SkerrinSoundServicesTest
