#pragma once
// The listener's pause: while set, every source is held (and its time stands
// still) but counts as playing; clearing it lets everything go on.
namespace Engine::Audio {

class AudioListener {
public:
    static bool Pause();
    static void SetPause(bool paused);
};

}  // namespace Engine::Audio
