/*
 * Forwards the listener's pause to the one AudioDevice, which holds the flag and syncs every
 * source when it is set.
 */
#include "engine/Audio/AudioListener.hpp"

#include "engine/Audio/AudioDevice.hpp"

namespace Engine::Audio {

bool AudioListener::Pause() {
    return AudioDevice::Instance().ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioDevice::Instance().SetListenerPaused(paused);
}

}  // namespace Engine::Audio
