#pragma once
// Sound through SDL2_mixer: each voice plays on a mixer channel of its own
// until the engine stops it, so a channel is never shared between voices.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio/AudioBackend.hpp"

struct Mix_Chunk;

namespace Engine::Audio {

class SdlMixerBackend : public IAudioBackend {
public:
    // Opens the default audio device (the driver SDL picks, or SDL_AUDIODRIVER).
    // Null when there is none; the reason is then in `error`.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;

    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view Name() const override { return "SDL2_mixer"; }
    bool IsSilent() const override { return false; }

    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Close() override;

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> Clip;
        Mix_Chunk* Chunk = nullptr;
    };

    SdlMixerBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnusedChunks();
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    std::vector<VoiceId> channelOwners_;                     // the voice on each channel, 0 when free
    std::unordered_map<std::uint64_t, CachedChunk> chunks_;  // by clip id
};

}  // namespace Engine::Audio
