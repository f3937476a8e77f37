#pragma once
// What actually makes the sound. The engine keeps every playing state and all
// timing itself and tells the back end only what to render: a voice is one
// clip started on a source, identified by a number that is never reused.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Audio/AudioClip.hpp"

namespace Engine::Audio {

using VoiceId = std::uint64_t;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // True when nothing is heard (no device): the engine still keeps all state.
    virtual bool IsSilent() const = 0;

    // Volume is the final one, 0 to 1, with every global volume applied.
    virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                       float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Stops everything and releases the device; no call follows.
    virtual void Close() = 0;
};

}  // namespace Engine::Audio
