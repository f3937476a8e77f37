#pragma once
// The sound manager the audio service plays through. Sounds play in the sound
// group at the global sound volume, music in the music group at the global
// music volume; both volumes apply to new and playing sounds. One music track
// plays at a time. Pause and resume are a state, not a count: any number of
// pauses is undone by one resume. Main thread only.
#include <memory>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioSourceState.hpp"

namespace Engine::Audio {

class SoundManager {
public:
    static SoundManager& Instance();

    // Plays the clip once on the source, beside what the source plays, at the
    // source's volume * volumeScale * the sound volume.
    void PlayOneShotSoundManaged(AudioSourceState& source, std::shared_ptr<AudioClip> clip,
                                 float volumeScale = 1.0f);
    // Plays the source's clip looping as a sound, from its start.
    void PlayLoopingSoundManaged(AudioSourceState& source, float volumeScale = 1.0f);
    // Plays the source's clip looping as the music track; the music playing
    // on any other source stops first.
    void PlayLoopingMusicManaged(AudioSourceState& source, float volumeScale = 1.0f);
    // Stops the source's music; anything else it plays goes on.
    void StopLoopingMusicManaged(AudioSourceState& source);
    void StopAllLoopingSounds();
    void StopAllOneShotSounds();
    // The source playing the music track now, or null.
    AudioSourceState* MusicSource() const;

    // Holds every managed sound and the music, also those started meanwhile.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const;

    float SoundVolume() const;
    void SetSoundVolume(float volume);
    float MusicVolume() const;
    void SetMusicVolume(float volume);

    // Every sound stopped, volumes 1, nothing paused.
    void ResetForTests();

private:
    SoundManager() = default;
    static bool HasClip(const AudioSourceState& source, const char* operation);
    static void StartLooping(AudioSourceState& source, AudioGroup group, float volumeScale);
};

}  // namespace Engine::Audio
