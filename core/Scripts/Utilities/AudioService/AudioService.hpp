#pragma once
// The audio service over the engine's sound manager. Clips are loaded through
// the asset library; each sound plays on an audio-source object spawned from
// the object pool by the key "AudioSource" (the pool is made on first need if
// the loading screen has not made it) and goes back to the pool afterwards:
// one-shots after their clip's length in game time, loops on StopAllSound,
// music on StopPlayList.
//
// Once UserDataLoadedSignal has fired, the global sound and music volumes
// follow SoundSetting.SoundValue and SoundSetting.MusicValue.
//
// Requests that overlap while a clip or a source is still on its way:
// - music: the latest request wins. PlayPlayList stops the music at once, and a
//   request that a later PlayPlayList or StopPlayList has superseded gives its
//   source back instead of playing;
// - a looping sound: the first request to get its clip and source plays; a
//   later one for the same name logs the repeat warning and gives its source
//   back. A StopAllSound cancels the looping requests made before it.
// So no source ever plays without the service holding it.
//
// Bound with its interfaces, cached and eager; also reachable as Instance()
// while it lives. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Audio/AudioSource.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Rx/Disposable.hpp"

namespace Tarnwell::Scripts::Utilities {

class AudioService : public IAudioService, public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    static constexpr const char* AudioSourceKey = "AudioSource";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Models::SoundSetting&, AssetLibrary::IGameAssets&,
                                    ObjectPoolManager&, ILogService&>;
    AudioService(Engine::DI::SignalBus& signalBus, Models::SoundSetting& soundSetting,
                 AssetLibrary::IGameAssets& gameAssets, ObjectPoolManager& objectPoolManager,
                 ILogService& logService);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // The last service constructed, while it lives; null otherwise.
    static AudioService* Instance() { return instance_; }

    void PlaySound(std::string_view name, bool isLoop = false) override;
    void StopAllSound() override;
    void StopAll() override;
    void PlayPlayList(std::string_view musicName, bool random = false) override;
    void StopPlayList() override;
    void StopAllPlayList() override;
    void PauseEverything() override;
    void ResumeEverything() override;
    // Start-up: waits for UserDataLoadedSignal before following the settings.
    void Initialize() override;
    // Tear-down: ends the volume subscriptions.
    void Dispose() override;

    // The awaitable work behind PlaySound and PlayPlayList. A clip key that does
    // not load faults the task.
    virtual Engine::Async::Task<> PlaySoundAsync(std::string name, bool isLoop);
    virtual Engine::Async::Task<> PlayPlayListAsync(std::string musicName);

    // The source of the music playing now, or null.
    Engine::Audio::AudioSource* MusicAudioSource() const { return musicAudioSource_.Get(); }
    // Looping sounds playing now, by name.
    const Engine::OrderedMap<std::string, Engine::Ref<Engine::Audio::AudioSource>>&
    LoopingSoundNameToSources() const {
        return loopingSoundNameToSources_;
    }

protected:
    // The sound manager's global sound / music volume.
    virtual void SetSoundValue(float value);
    virtual void SetMusicValue(float value);

private:
    void OnUserDataLoaded();
    Engine::Async::Task<Engine::Audio::AudioSource*> TakeAudioSource();
    void GiveBack(const Engine::Ref<Engine::Audio::AudioSource>& source);

    static AudioService* instance_;

    Engine::DI::SignalBus& signalBus_;
    Models::SoundSetting& soundSetting_;
    AssetLibrary::IGameAssets& gameAssets_;
    ObjectPoolManager& objectPoolManager_;
    ILogService& logService_;
    std::unique_ptr<Engine::Rx::CompositeDisposable> compositeDisposable_;
    Engine::OrderedMap<std::string, Engine::Ref<Engine::Audio::AudioSource>> loopingSoundNameToSources_;
    Engine::Ref<Engine::Audio::AudioSource> musicAudioSource_;
    Engine::DI::SubscriptionToken userDataLoaded_;
    // Bumped by every stop of the music / of all sounds: requests made before a
    // bump are superseded.
    std::uint64_t musicGeneration_ = 0;
    std::uint64_t soundGeneration_ = 0;
    // Resumed work does nothing once the service is gone.
    std::shared_ptr<int> lifetime_;
};

}  // namespace Tarnwell::Scripts::Utilities
