#pragma once
// The audio-source component: a scene object's sound source. It wraps one
// AudioSourceState; a clone gets a fresh source with the same clip, volume and
// loop flag. Disabling or destroying the component stops what it plays, so a
// pooled source parked while the sound manager is paused keeps nothing queued.
#include <memory>

#include "engine/Audio/AudioSourceState.hpp"
#include "engine/Scene/Component.hpp"

namespace Engine::Audio {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    AudioSourceState& State() { return *state_; }
    const AudioSourceState& State() const { return *state_; }

    const std::shared_ptr<AudioClip>& Clip() const { return state_->Clip(); }
    void SetClip(std::shared_ptr<AudioClip> clip) { state_->SetClip(std::move(clip)); }
    float Volume() const { return state_->Volume(); }
    void SetVolume(float volume) { state_->SetVolume(volume); }
    bool Loop() const { return state_->Loop(); }
    void SetLoop(bool loop) { state_->SetLoop(loop); }

    void Play() { state_->Play(); }
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f) {
        state_->PlayOneShot(std::move(clip), volumeScale);
    }
    void Stop() { state_->Stop(); }
    bool IsPlaying() const { return state_->IsPlaying(); }
    float Time() const { return state_->Time(); }

protected:
    void Awake() override;
    void OnDisable() override { state_->Stop(); }
    void OnDestroy() override { state_->Stop(); }

private:
    std::unique_ptr<AudioSourceState> state_ = std::make_unique<AudioSourceState>();
};

}  // namespace Engine::Audio
