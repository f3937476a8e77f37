// The audio service: one-shots and loops on pooled sources, one music track,
// overlapping requests, volumes that follow the settings once the user data is
// loaded, pause and resume.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/AudioListener.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace AudioServiceTest {
namespace {

using namespace Engine;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioGroup;
using Engine::Audio::SoundManager;
using Tarnwell::Scripts::AssetLibrary::GameAssets;
using Tarnwell::Scripts::Models::SoundSetting;
using Tarnwell::Scripts::Utilities::AudioService;
using Tarnwell::Scripts::Utilities::ILogService;
using Tarnwell::Scripts::Utilities::LogLevel;
using Tarnwell::Scripts::Utilities::ObjectPoolManager;
using Tarnwell::Scripts::Utilities::UserDataLoadedSignal;

class RecordingLog : public ILogService {
public:
    std::vector<std::pair<std::string, LogLevel>> Lines;

    void Log(std::string_view text, LogLevel level) override { Lines.emplace_back(text, level); }
    void LogWithColor(std::string_view text, std::optional<Color>) override { Log(text, LogLevel::LOG); }
    void Warning(std::string_view text) override { Log(text, LogLevel::WARNING); }
    void Error(std::string_view text) override { Log(text, LogLevel::ERROR); }
    void Exception(const std::exception&) override {}
    void Exception(const std::exception&, std::string_view text) override { Log(text, LogLevel::ERROR); }
};

class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundManager::Instance().ResetForTests();
        recording = &Audio::AudioDevice::Instance().UseSilent();
        Tarnwell::Scripts::RegisterCoreAssets();
        AddClip("button_click", 0.5);
        AddClip("rain", 1.0);
        AddClip("Bgm_A", 3.0);
        AddClip("Bgm_B", 3.0);
        bus.DeclareSignal<UserDataLoadedSignal>();
        audio->Initialize();
    }
    void TearDown() override {
        Audio::AudioListener::SetPause(false);
        SoundManager::Instance().ResetForTests();
    }

    static void AddClip(const std::string& key, double seconds) {
        Assets::AssetCatalog::Add<AudioClip>(key, [key, seconds] {
            return AudioClip::Create(key, static_cast<int>(seconds * 44100), 1, 44100);
        });
    }
    int Spawned() const {
        GameObject* source = pools.LoadedTemplate(AudioService::AudioSourceKey);
        return source != nullptr ? pools.CountSpawned(source) : 0;
    }
    int Pooled() const {
        GameObject* source = pools.LoadedTemplate(AudioService::AudioSourceKey);
        return source != nullptr ? pools.CountPooled(source) : 0;
    }
    std::vector<std::string> Voices() const {
        std::vector<std::string> clips;
        for (const auto& voice : recording->Voices()) clips.push_back(voice.Clip);
        return clips;
    }

    Testing::HeadlessEngine engine;
    Audio::RecordingAudioBackend* recording = nullptr;
    std::shared_ptr<DI::DiContainer> container = DI::DiContainer::Create();
    DI::SignalBus bus;
    SoundSetting setting;
    RecordingLog log;
    GameAssets gameAssets;
    ObjectPoolManager pools{gameAssets, *container};
    std::unique_ptr<AudioService> audio =
        std::make_unique<AudioService>(bus, setting, gameAssets, pools, log);
};

TEST_F(AudioServiceTest, OneShotsPlayOnTheirOwnSourcesAndReturnThemAfterTheClipLength) {
    EXPECT_EQ(AudioService::Instance(), audio.get());
    audio->PlaySound("button_click");
    audio->PlaySound("button_click");
    engine.Step(2);  // the clip, then the pooled source's template
    EXPECT_EQ(Voices(), (std::vector<std::string>{"button_click", "button_click"}));
    EXPECT_EQ(Spawned(), 2);

    engine.Step(25);
    EXPECT_EQ(Spawned(), 2);
    engine.Step(10);  // past half a second of game time
    EXPECT_EQ(Spawned(), 0);
    EXPECT_EQ(Pooled(), 2);
    EXPECT_TRUE(Voices().empty());

    // Stopped while it plays: silent at once, its source back when its wait ends.
    audio->PlaySound("button_click");
    engine.Step();
    ASSERT_EQ(Voices().size(), 1u);
    audio->StopAllSound();
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Spawned(), 1);
    engine.Step(35);
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(AudioServiceTest, ASecondLoopOfOneNameWarnsAndGivesItsSourceBack) {
    // Both requests arrive while the first still waits for its clip and source.
    audio->PlaySound("rain", true);
    audio->PlaySound("rain", true);
    engine.Step(3);
    EXPECT_EQ(Voices(), std::vector<std::string>{"rain"});
    ASSERT_TRUE(recording->FindVoice("rain")->Loop);
    EXPECT_EQ(Spawned(), 1);
    EXPECT_EQ(Pooled(), 1);
    EXPECT_EQ(
        log.Lines,
        (std::vector<std::pair<std::string, LogLevel>>{
            {"You already played  looping - rain!!!!, do you want to play it again?", LogLevel::WARNING}}));
    ASSERT_TRUE(audio->LoopingSoundNameToSources().ContainsKey("rain"));

    // A repeat once it plays: the same.
    audio->PlaySound("rain", true);
    engine.Step();
    EXPECT_EQ(Voices().size(), 1u);
    EXPECT_EQ(log.Lines.size(), 2u);

    audio->StopAllSound();
    EXPECT_TRUE(Voices().empty());
    EXPECT_TRUE(audio->LoopingSoundNameToSources().Empty());
    EXPECT_EQ(Spawned(), 0);

    // A loop stopped before its clip arrived never starts.
    audio->PlaySound("rain", true);
    audio->StopAllSound();
    engine.Step(3);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(AudioServiceTest, OneMusicTrackAtATimeAndTheLatestRequestWins) {
    audio->PlayPlayList("Bgm_A");
    engine.Step(2);
    ASSERT_NE(audio->MusicAudioSource(), nullptr);
    EXPECT_EQ(audio->MusicAudioSource()->State().Group(), AudioGroup::Music);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Bgm_A"});

    // The switch stops the old track and returns its source before the new one plays.
    audio->PlayPlayList("Bgm_B");
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(audio->MusicAudioSource(), nullptr);
    EXPECT_EQ(Spawned(), 0);
    engine.Step();
    EXPECT_EQ(Voices(), std::vector<std::string>{"Bgm_B"});
    EXPECT_EQ(audio->MusicAudioSource()->Clip()->Name(), "Bgm_B");
    EXPECT_EQ(Spawned(), 1);

    // Two requests while both still wait: only the later plays, no source is left over.
    audio->PlayPlayList("Bgm_A");
    audio->PlayPlayList("Bgm_B");
    engine.Step(2);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Bgm_B"});
    EXPECT_EQ(Spawned(), 1);

    // A stop before the clip arrives: nothing plays.
    audio->PlayPlayList("Bgm_A");
    audio->StopAllPlayList();
    engine.Step(2);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Spawned(), 0);

    // A key that is no clip: the request ends after the old music stopped; no source is taken.
    audio->PlayPlayList("Bgm_A");
    engine.Step();
    audio->PlayPlayList("Nothing");
    engine.Step(2);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(engine.Console().Contains("Nothing is not valid for 'AudioClip'."));

    audio->PlayPlayList("Bgm_A");
    audio->PlaySound("rain", true);
    engine.Step(2);
    audio->StopAll();
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(AudioServiceTest, VolumesFollowTheSettingsOnlyOnceTheUserDataIsLoaded) {
    setting.MusicValue->SetValue(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 1.0f);

    // The loader replaces the observable values with the stored ones, then fires.
    setting.MusicValue = Rx::MakeReactiveProperty(0.4f);
    setting.SoundValue = Rx::MakeReactiveProperty(0.6f);
    bus.Fire(UserDataLoadedSignal{});
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.6f);

    setting.SoundValue->SetValue(0.2f);
    setting.MusicValue->SetValue(0.9f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.2f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 0.9f);
    setting.MuteSound->SetValue(true);  // not followed by this service
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.2f);

    audio->Dispose();
    setting.SoundValue->SetValue(0.7f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.2f);

    // Tear-down of a service that never saw the user data does nothing.
    AudioService fresh(bus, setting, gameAssets, pools, log);
    EXPECT_NO_THROW(fresh.Dispose());
}

TEST_F(AudioServiceTest, PauseAndResumeEverything) {
    audio->PlayPlayList("Bgm_A");
    engine.Step(2);
    audio->PauseEverything();
    EXPECT_TRUE(SoundManager::Instance().IsPaused());
    EXPECT_TRUE(Audio::AudioListener::Pause());
    audio->ResumeEverything();
    EXPECT_FALSE(SoundManager::Instance().IsPaused());
    EXPECT_FALSE(Audio::AudioListener::Pause());
    EXPECT_TRUE(audio->MusicAudioSource()->IsPlaying());

    audio.reset();
    EXPECT_EQ(AudioService::Instance(), nullptr);
}

}  // namespace
}  // namespace AudioServiceTest
