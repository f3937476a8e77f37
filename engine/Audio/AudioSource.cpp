/*
 * Gives a copied component its own state with the playback settings but no voices, position or
 * pause, and names the state on Awake.
 */
#include "engine/Audio/AudioSource.hpp"

namespace Engine::Audio {

AudioSource::AudioSource(const AudioSource& other) : Component(other) {
    state_->SetClip(other.state_->Clip());
    state_->SetVolume(other.state_->Volume());
    state_->SetLoop(other.state_->Loop());
}

void AudioSource::Awake() { state_->SetName(Name()); }

}  // namespace Engine::Audio
