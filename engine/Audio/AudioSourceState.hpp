#pragma once
// A source of sound: a clip, a volume and a loop flag, with play, stop and
// pause. It plays its own clip on one voice and any number of one-shot clips
// beside it. Playback state and position advance with the frame loop in
// unscaled time whether or not a device is heard, so a one-shot ends after its
// clip's length in every run. The scene's audio-source component wraps one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioGroup.hpp"

namespace Engine::Audio {

class AudioSourceState {
public:
    explicit AudioSourceState(std::string name = "AudioSource");
    ~AudioSourceState();
    AudioSourceState(const AudioSourceState&) = delete;
    AudioSourceState& operator=(const AudioSourceState&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the source's own clip if it is playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // 0 to 1; applies at once to everything the source plays.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Takes effect at the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start (restarting it if it plays); no clip, no sound.
    void Play();
    // Plays a clip once beside whatever the source plays, at volume * volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot, and clears a pause.
    void Stop();
    // Holds everything the source plays; UnPause goes on from the same point.
    void Pause();
    void UnPause();

    // Something plays and the source is not paused. A global pause (listener,
    // sound manager) holds the sound but leaves it playing.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Position of the source's own clip in seconds; 0 when it does not play.
    float Time() const;
    // The group the source's own clip plays in; None when it does not play.
    AudioGroup Group() const { return main_ ? main_->Group : AudioGroup::None; }
    std::size_t OneShotCount() const { return oneShots_.size(); }

private:
    friend class AudioDevice;
    friend class SoundManager;

    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClip> Clip;
        bool Loop = false;
        float Scale = 1;
        AudioGroup Group = AudioGroup::None;
        double Time = 0;
        std::int64_t StartFrame = -1;  // not advanced in the frame it started in
        float SentVolume = 0;
        bool SentPaused = false;
    };

    void StartMain(AudioGroup group, float scale);
    void StartOneShot(std::shared_ptr<AudioClip> clip, float scale, AudioGroup group);
    void StopMain();
    void StopOneShots(AudioGroup group);
    void StopAllVoices();
    Voice MakeVoice(std::shared_ptr<const AudioClip> clip, bool loop, float scale, AudioGroup group) const;
    void Begin(Voice& voice);
    void End(const Voice& voice);
    // Moves every voice on by dt seconds; ended ones are stopped.
    void Advance(double dt, std::int64_t frame);
    // Sends changed volumes and pauses to the back end.
    void Sync();
    void Sync(Voice& voice);
    bool Held(const Voice& voice) const;

    std::string name_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Engine::Audio
