/*
 * Turns play, stop, pause and volume requests into calls on audio sources and on the shared
 * AudioDevice. The manager has no fields of its own: what plays is asked of the sources, and group
 * volume and pause are asked of the device. The play methods clear the source's pause flag, start
 * playback in the sound or music group, then call Sync. Stopping walks the device's sources and
 * picks them by group.
 */
#include "engine/Audio/SoundManager.hpp"

#include <string>

#include "engine/Audio/AudioDevice.hpp"
#include "engine/Console/Console.hpp"

namespace Engine::Audio {

SoundManager& SoundManager::Instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::PlayOneShotSoundManaged(AudioSourceState& source, std::shared_ptr<AudioClip> clip,
                                           float volumeScale) {
    if (!clip) {
        Console::LogError("PlayOneShotSoundManaged was called with a null AudioClip.", source.Name());
        return;
    }
    // A source paused earlier is released by a new play request.
    source.paused_ = false;
    source.StartOneShot(std::move(clip), volumeScale, AudioGroup::Sound);
    source.Sync();
}

void SoundManager::PlayLoopingSoundManaged(AudioSourceState& source, float volumeScale) {
    if (HasClip(source, "PlayLoopingSoundManaged")) StartLooping(source, AudioGroup::Sound, volumeScale);
}

void SoundManager::PlayLoopingMusicManaged(AudioSourceState& source, float volumeScale) {
    // Checked before other music is stopped, so a source without a clip leaves the current track
    // playing.
    if (!HasClip(source, "PlayLoopingMusicManaged")) return;
    for (AudioSourceState* other : AudioDevice::Instance().Sources())
        if (other != &source && other->Group() == AudioGroup::Music) other->StopMain();
    StartLooping(source, AudioGroup::Music, volumeScale);
}

// The operation name goes into the logged error, so the message tells which call was refused.
bool SoundManager::HasClip(const AudioSourceState& source, const char* operation) {
    if (source.Clip()) return true;
    Console::LogError(std::string(operation) + " was called on an audio source without a clip.",
                      source.Name());
    return false;
}

// Shared by looping sounds and music, which differ in the group alone. The caller must have
// checked that the source has a clip.
void SoundManager::StartLooping(AudioSourceState& source, AudioGroup group, float volumeScale) {
    source.SetLoop(true);
    source.paused_ = false;
    source.StartMain(group, volumeScale);
    source.Sync();
}

void SoundManager::StopLoopingMusicManaged(AudioSourceState& source) {
    if (source.Group() == AudioGroup::Music) source.StopMain();
}

// Reaches main playback in the sound group; one-shots are stopped separately by
// StopAllOneShotSounds.
void SoundManager::StopAllLoopingSounds() {
    for (AudioSourceState* source : AudioDevice::Instance().Sources())
        if (source->Group() == AudioGroup::Sound) source->StopMain();
}

void SoundManager::StopAllOneShotSounds() {
    for (AudioSourceState* source : AudioDevice::Instance().Sources())
        source->StopOneShots(AudioGroup::Sound);
}

// Returns the first match, which suffices because PlayLoopingMusicManaged stops music on the other
// sources before it starts a new track.
AudioSourceState* SoundManager::MusicSource() const {
    for (AudioSourceState* source : AudioDevice::Instance().Sources())
        if (source->Group() == AudioGroup::Music) return source;
    return nullptr;
}

void SoundManager::PauseAll() {
    auto& device = AudioDevice::Instance();
    device.SetGroupPaused(AudioGroup::Sound, true);
    device.SetGroupPaused(AudioGroup::Music, true);
}

void SoundManager::ResumeAll() {
    auto& device = AudioDevice::Instance();
    device.SetGroupPaused(AudioGroup::Sound, false);
    device.SetGroupPaused(AudioGroup::Music, false);
}

// Reads the sound group alone. It speaks for the music too as long as both groups are switched
// together, as PauseAll and ResumeAll do.
bool SoundManager::IsPaused() const {
    return AudioDevice::Instance().GroupPaused(AudioGroup::Sound);
}

float SoundManager::SoundVolume() const {
    return AudioDevice::Instance().GroupVolume(AudioGroup::Sound);
}

void SoundManager::SetSoundVolume(float volume) {
    AudioDevice::Instance().SetGroupVolume(AudioGroup::Sound, volume);
}

float SoundManager::MusicVolume() const {
    return AudioDevice::Instance().GroupVolume(AudioGroup::Music);
}

void SoundManager::SetMusicVolume(float volume) {
    AudioDevice::Instance().SetGroupVolume(AudioGroup::Music, volume);
}

void SoundManager::ResetForTests() {
    AudioDevice::Instance().ResetForTests();
}

}  // namespace Engine::Audio
