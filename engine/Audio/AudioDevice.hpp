#pragma once
// The audio output of the process: the back end, the sources that play through
// it, the group volumes and pauses, and the listener pause. It opens lazily, on
// the first sound or query, choosing SDL2_mixer when an audio device opens and
// the silent recording back end otherwise (and always with SDL_AUDIODRIVER set
// to "dummy"). Its frame system, in the timers phase, advances every source in
// unscaled time. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "engine/Audio/AudioBackend.hpp"
#include "engine/Audio/AudioGroup.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"

namespace Engine::Audio {

class AudioSourceState;

class AudioDevice {
public:
    static AudioDevice& Instance();

    // Chooses and opens the back end if none is open yet.
    void Open();
    // Replaces the back end; every voice playing on the old one is stopped.
    void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // A fresh recording back end: silent, and tests read what it was asked.
    RecordingAudioBackend& UseSilent();
    // Stops every voice and releases the device; the next sound opens it again.
    void Close();

    IAudioBackend& Backend();
    bool IsSilent();
    // The recording back end when it is the one in use, else null.
    RecordingAudioBackend* Recording();

    float GroupVolume(AudioGroup group) const { return groups_[Index(group)].Volume; }
    // Clamped to 0..1; applies to new and playing voices of the group.
    void SetGroupVolume(AudioGroup group, float volume);
    bool GroupPaused(AudioGroup group) const { return groups_[Index(group)].Paused; }
    void SetGroupPaused(AudioGroup group, bool paused);
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);

    // The live sources, in creation order.
    const std::vector<AudioSourceState*>& Sources() const { return sources_; }

    // One frame of unscaled time; the frame system calls it.
    void Update(double unscaledDeltaSeconds);

    // Back to the start state: every voice stopped, volumes 1, nothing paused,
    // recorded calls cleared. The back end stays.
    void ResetForTests();

    ~AudioDevice();

private:
    friend class AudioSourceState;

    struct Group {
        float Volume = 1;
        bool Paused = false;
    };

    AudioDevice();
    static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }
    // True while the device object lives (not during static teardown).
    static bool Alive();
    void Register(AudioSourceState* source);
    void Unregister(AudioSourceState* source);
    VoiceId NextVoiceId() { return nextVoiceId_++; }
    void StopEverything();
    void SyncAll();

    std::unique_ptr<IAudioBackend> backend_;
    std::vector<AudioSourceState*> sources_;
    std::array<Group, static_cast<std::size_t>(AudioGroup::Count)> groups_{};
    bool listenerPaused_ = false;
    VoiceId nextVoiceId_ = 1;
};

}  // namespace Engine::Audio
