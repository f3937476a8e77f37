#pragma once
// Named sound effects, one-shot or looping, and one looping music track at a
// time, with pause and resume of all audio. Sounds and music are clips found by
// asset key. Every call returns at once; the work (clip load, audio source)
// finishes on later frames, and its failures do not reach the caller.
//
//     audio.PlaySound("button_click");          // once
//     audio.PlaySound("rain", true);            // looping until StopAllSound
//     audio.PlayPlayList("Bgm_Main");           // replaces the music playing
#include <string_view>

namespace Tarnwell::Scripts::Utilities {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    // Plays the clip of key name once, or looping (one loop per name).
    virtual void PlaySound(std::string_view name, bool isLoop = false) = 0;
    // Stops every sound effect; looping sources go back to the pool.
    virtual void StopAllSound() = 0;
    // StopAllSound, then StopPlayList.
    virtual void StopAll() = 0;
    // Plays the clip of key musicName as the looping music track, replacing the
    // current one; random has no effect.
    virtual void PlayPlayList(std::string_view musicName, bool random = false) = 0;
    // Stops the music and gives its source back.
    virtual void StopPlayList() = 0;
    virtual void StopAllPlayList() = 0;
    // Pauses all sounds and music, then the audio listener.
    virtual void PauseEverything() = 0;
    // Un-pauses the audio listener, then resumes all sounds and music.
    virtual void ResumeEverything() = 0;
};

}  // namespace Tarnwell::Scripts::Utilities
