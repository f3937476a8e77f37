#pragma once
// The silent back end: used when no audio device is there (CI, headless runs,
// SDL_AUDIODRIVER=dummy). It plays nothing and records what it was asked, so
// tests see what plays, at which volume, and what was stopped or paused.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.hpp"

namespace Engine::Audio {

enum class AudioCall { Start, Stop, SetVolume, Pause, Resume };

struct AudioCallRecord {
    AudioCall Call = AudioCall::Start;
    VoiceId Voice = 0;
    std::string Clip;  // name of the voice's clip
    bool Loop = false;
    float Volume = 0;  // the voice's volume after the call

    bool operator==(const AudioCallRecord&) const = default;
};

// A voice started and not yet stopped.
struct RecordedVoice {
    VoiceId Voice = 0;
    std::string Clip;
    bool Loop = false;
    float Volume = 0;
    bool Paused = false;
};

class RecordingAudioBackend : public IAudioBackend {
public:
    // The oldest calls are dropped beyond this many, so a long silent run
    // does not grow without bound.
    static constexpr std::size_t MaxRecordedCalls = 4096;

    std::string_view Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }

    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Close() override;

    std::vector<AudioCallRecord> Calls() const { return {calls_.begin(), calls_.end()}; }
    std::vector<AudioCallRecord> Calls(AudioCall kind) const;
    // Voices now sounding or paused, in start order.
    const std::vector<RecordedVoice>& Voices() const { return voices_; }
    // The first live voice of the clip, or null.
    const RecordedVoice* FindVoice(std::string_view clip) const;
    // Forgets the recorded calls; live voices stay.
    void ClearCalls() { calls_.clear(); }

private:
    RecordedVoice* Find(VoiceId voice);
    void Record(AudioCall call, const RecordedVoice& voice);

    std::deque<AudioCallRecord> calls_;
    std::vector<RecordedVoice> voices_;
};

}  // namespace Engine::Audio
