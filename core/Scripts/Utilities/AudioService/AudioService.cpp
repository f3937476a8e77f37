/*
 * Plays music and sounds through coroutines that load a clip, take a pooled source and hand its
 * state to the sound manager. The service can be stopped or destroyed during any of those waits,
 * so resumed code first tests a weak pointer to lifetime_, then, for music and loops, compares the
 * generation it noted at the start with the current one. Initialize must run for the volumes to
 * follow the settings, which begins when the user data has loaded.
 */
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"

#include <utility>
#include <vector>

#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetErrors.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioListener.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities {

using Engine::Ref;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioSource;
using Engine::Audio::SoundManager;

AudioService* AudioService::instance_ = nullptr;

AudioService::AudioService(Engine::DI::SignalBus& signalBus, Models::SoundSetting& soundSetting,
                           AssetLibrary::IGameAssets& gameAssets, ObjectPoolManager& objectPoolManager,
                           ILogService& logService)
    : signalBus_(signalBus),
      soundSetting_(soundSetting),
      gameAssets_(gameAssets),
      objectPoolManager_(objectPoolManager),
      logService_(logService),
      lifetime_(std::make_shared<int>(0)) {
    // A later service takes over the static pointer from an earlier one.
    instance_ = this;
}

AudioService::~AudioService() {
    // Without a tear-down call (a service made outside a container), the bus,
    // made before this service, must not keep a handler that reaches it.
    if (userDataLoaded_.Valid()) signalBus_.TryUnsubscribe(userDataLoaded_);
    // An older service destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (instance_ == this) instance_ = nullptr;
}

// ---------------------------------------------------------------- settings

void AudioService::Initialize() {
    userDataLoaded_ = signalBus_.Subscribe<UserDataLoadedSignal>([this] { OnUserDataLoaded(); });
}

void AudioService::OnUserDataLoaded() {
    // The loaded records replaced the observable values inside the shared
    // settings, so the subscriptions are made now, on the loaded ones. Each
    // reports its value at once.
    auto group = std::make_unique<Engine::Rx::CompositeDisposable>();
    group->Add(soundSetting_.MusicValue->Subscribe([this](const float& value) { SetMusicValue(value); }));
    group->Add(soundSetting_.SoundValue->Subscribe([this](const float& value) { SetSoundValue(value); }));
    compositeDisposable_ = std::move(group);
    // Also set directly, so the manager starts from the loaded volumes even if an override of
    // SetMusicValue or SetSoundValue does something else.
    SoundManager::Instance().SetMusicVolume(soundSetting_.MusicValue->Value());
    SoundManager::Instance().SetSoundVolume(soundSetting_.SoundValue->Value());
}

void AudioService::Dispose() {
    if (compositeDisposable_) compositeDisposable_->Dispose();
    if (userDataLoaded_.Valid()) signalBus_.TryUnsubscribe(userDataLoaded_);
    // The emptied token tells the destructor that nothing is left to unsubscribe.
    userDataLoaded_ = {};
}

void AudioService::SetSoundValue(float value) {
    SoundManager::Instance().SetSoundVolume(value);
}

void AudioService::SetMusicValue(float value) {
    SoundManager::Instance().SetMusicVolume(value);
}

// ---------------------------------------------------------------- sources

Engine::Async::Task<AudioSource*> AudioService::TakeAudioSource() {
    // This copy lives in the coroutine, not in the service, so it can still be tested after the
    // service is destroyed. Members may be touched only after that test.
    const std::weak_ptr<int> alive = lifetime_;
    Engine::GameObject* copy = co_await objectPoolManager_.Spawn(std::string(AudioSourceKey));
    if (copy == nullptr || alive.expired()) co_return nullptr;  // the pool manager or this service is gone
    auto* source = copy->GetComponent<AudioSource>();
    if (source == nullptr) {
        // Returned before the throw, or the copy would stay out of the pool with nobody holding
        // it.
        objectPoolManager_.Recycle(copy);
        throw Engine::InvalidOperationException(std::string("The \"") + AudioSourceKey +
                                                "\" template carries no audio source.");
    }
    // A pooled source may still carry the clip and volume of its last use.
    source->SetClip(nullptr);
    source->SetVolume(1.0f);
    co_return source;
}

void AudioService::GiveBack(const Ref<AudioSource>& source) {
    // A source destroyed with its pool (its root's scene unloaded) needs nothing.
    if (AudioSource* live = source.Get()) objectPoolManager_.Recycle(live->GetGameObject());
}

// ---------------------------------------------------------------- sound effects

void AudioService::PlaySound(std::string_view name, bool isLoop) {
    // The name is copied because the coroutine can outlive the text that the caller's view points
    // to.
    PlaySoundAsync(std::string(name), isLoop).Forget();
}

// The task of a loop completes once the loop has started, while that of a one-shot lasts until its
// clip has run out and its source is back in the pool.
Engine::Async::Task<> AudioService::PlaySoundAsync(std::string name, bool isLoop) {
    const std::weak_ptr<int> alive = lifetime_;
    const std::uint64_t generation = soundGeneration_;
    std::shared_ptr<AudioClip> clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(name);
    if (alive.expired()) co_return;
    if (clip == nullptr) throw Engine::Assets::InvalidKeyException(name, "AudioClip");
    // A one-shot is not cancelled here: requested before a StopAllSound, it still plays when its
    // clip arrives.
    if (isLoop && generation != soundGeneration_) co_return;  // stopped before it could start

    const Ref<AudioSource> source = co_await TakeAudioSource();
    if (alive.expired() || !source) co_return;

    if (isLoop) {
        // Compared a second time because StopAllSound may have run while the source was being
        // fetched.
        if (generation != soundGeneration_) {
            GiveBack(source);
            co_return;
        }
        // There is no wait between this lookup and the Set below, so two requests for one name
        // cannot both pass. An entry whose source has since been destroyed does not block a new
        // loop.
        if (const auto* playing = loopingSoundNameToSources_.Find(name); playing != nullptr && *playing) {
            logService_.Log("You already played  looping - " + name + "!!!!, do you want to play it again?",
                            LogLevel::WARNING);
            GiveBack(source);
            co_return;
        }
        source->SetClip(clip);
        SoundManager::Instance().PlayLoopingSoundManaged(source->State());
        loopingSoundNameToSources_.Set(name, source);
        co_return;
    }

    SoundManager::Instance().PlayOneShotSoundManaged(source->State(), clip);
    // StopAllSound does not shorten this wait; the source goes back when the clip's length has
    // passed.
    co_await Engine::Async::Delay(clip->Length());
    if (alive.expired()) co_return;
    GiveBack(source);
}

void AudioService::StopAllSound() {
    SoundManager::Instance().StopAllLoopingSounds();
    SoundManager::Instance().StopAllOneShotSounds();
    // Cancels loops still loading, which are not in the map yet and so cannot be stopped through
    // it.
    ++soundGeneration_;
    const std::vector<Ref<AudioSource>> sources = loopingSoundNameToSources_.Values();
    // Emptied before the sources are recycled, so the map never lists one that is already back in
    // the pool.
    loopingSoundNameToSources_.Clear();
    for (const Ref<AudioSource>& source : sources) GiveBack(source);
}

void AudioService::StopAll() {
    StopAllSound();
    StopPlayList();
}

// ---------------------------------------------------------------- music

void AudioService::PlayPlayList(std::string_view musicName, bool random) {
    (void)random;
    PlayPlayListAsync(std::string(musicName)).Forget();
}

Engine::Async::Task<> AudioService::PlayPlayListAsync(std::string musicName) {
    StopPlayList();
    const std::weak_ptr<int> alive = lifetime_;
    // Read after StopPlayList, whose own bump would otherwise make this request look superseded.
    // If request A notes 5 and request B then raises the count to 6, A resumes, finds 5 against 6
    // and gives up.
    const std::uint64_t generation = musicGeneration_;
    std::shared_ptr<AudioClip> clip = co_await gameAssets_.LoadAssetAsync<AudioClip>(musicName);
    if (alive.expired()) co_return;
    if (clip == nullptr) throw Engine::Assets::InvalidKeyException(musicName, "AudioClip");
    if (generation != musicGeneration_) co_return;  // a later request or a stop came first

    const Ref<AudioSource> source = co_await TakeAudioSource();
    if (alive.expired() || !source) co_return;
    if (generation != musicGeneration_) {
        GiveBack(source);
        co_return;
    }
    // Recorded with no wait before playback starts, so StopPlayList can find the source from then
    // on.
    musicAudioSource_ = source;
    source->SetClip(clip);
    SoundManager::Instance().PlayLoopingMusicManaged(source->State());
}

void AudioService::StopPlayList() {
    // Comes before the null test because a request may still be loading when no music plays, and
    // it has to be cancelled too.
    ++musicGeneration_;
    AudioSource* source = musicAudioSource_.Get();
    musicAudioSource_.Reset();
    if (source == nullptr) return;
    SoundManager::Instance().StopLoopingMusicManaged(source->State());
    // Leaves the idle source without a reference to the music clip.
    source->SetClip(nullptr);
    GiveBack(source);
}

void AudioService::StopAllPlayList() {
    StopPlayList();
}

// ---------------------------------------------------------------- pause

void AudioService::PauseEverything() {
    SoundManager::Instance().PauseAll();
    Engine::Audio::AudioListener::SetPause(true);
}

void AudioService::ResumeEverything() {
    // Undoes PauseEverything in reverse order, so the listener is already running when the manager
    // resumes its sounds.
    Engine::Audio::AudioListener::SetPause(false);
    SoundManager::Instance().ResumeAll();
}

}  // namespace Tarnwell::Scripts::Utilities
