/*
 * Maps voices to mixer channels and clips to loaded chunks. Open sets up SDL audio and the mixer;
 * Start then fetches the clip's chunk, takes a free channel and notes the voice in channelOwners_,
 * where Stop, SetVolume and SetPaused look it up again. A channel stays taken after its sound has
 * run out, until Stop frees it. Voice id 0 marks a free channel, so real voices need a nonzero id.
 */
#include "engine/Audio/SdlMixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine::Audio {
namespace {

constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr int OutputChunkSize = 1024;
constexpr int InitialMixerChannels = 16;

// Clamps before scaling to the mixer's 0 to 128 range: 0.5 gives 64, and 2.0 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    // The frame loop answers SIGINT and SIGTERM itself (QuitSignals), in a
    // window as headless; SDL's handlers would turn them into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, OutputChunkSize) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start above, since no backend exists yet whose Close would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->open_ = true;
    backend->channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(InitialMixerChannels)), 0);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    Close();
}

void SdlMixerBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                            float volume) {
    if (!open_ || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    // Set before playback begins, so the first samples already have the right volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    // The channel is claimed after playback has started; a failed start leaves it free for the
    // next voice.
    channelOwners_[static_cast<std::size_t>(channel)] = voice;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwners_[static_cast<std::size_t>(channel)] = 0;
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlMixerBackend::Close() {
    if (!open_) return;
    // Cleared first, so a second Close, such as the destructor's, returns at once.
    open_ = false;
    // Channel -1 means all channels; they fall silent before their chunks are freed.
    Mix_HaltChannel(-1);
    for (auto& [id, cached] : chunks_) Mix_FreeChunk(cached.Chunk);
    chunks_.clear();
    channelOwners_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip->Id()); it != chunks_.end()) return it->second.Chunk;
    DropUnusedChunks();
    // The mixer converts a WAV image to the device's format as it loads it.
    const std::vector<std::uint8_t> wav = WavCodec::Encode(clip->Pcm());
    // SDL reads straight from wav without copying it, so wav must outlive the load. The 1 passed
    // below makes the mixer close rw itself.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return nullptr;
    chunks_.emplace(clip->Id(), CachedChunk{clip, chunk});
    return chunk;
}

void SdlMixerBackend::DropUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.Clip.expired()) {
            // Halts any channel still playing it.
            Mix_FreeChunk(it->second.Chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes the lowest free channel, or doubles the pool when none is left: with 16 taken it asks for
// 32 and returns 16, the first new one. Gives -1 if the mixer did not grow.
int SdlMixerBackend::FreeChannel() {
    for (std::size_t i = 0; i < channelOwners_.size(); ++i)
        if (channelOwners_[i] == 0) return static_cast<int>(i);
    const int first = static_cast<int>(channelOwners_.size());
    const int now = Mix_AllocateChannels(std::max(first * 2, InitialMixerChannels));
    if (now <= first) return -1;
    channelOwners_.resize(static_cast<std::size_t>(now), 0);
    return first;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    for (std::size_t i = 0; i < channelOwners_.size(); ++i)
        if (channelOwners_[i] == voice) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine::Audio
