/*
 * Keeps two lists: voices_ holds the started voices until they are stopped, and calls_ is a capped
 * log of what was asked. Start, Stop, SetVolume and SetPaused hand the voice to Record, which
 * copies its state into the log. A stop, volume or pause call for an unknown voice changes nothing
 * and leaves no record.
 */
#include "engine/Audio/RecordingAudioBackend.hpp"

#include <algorithm>

namespace Engine::Audio {

void RecordingAudioBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                  float volume) {
    // A null clip is kept as a voice with an empty name.
    voices_.push_back({voice, clip ? clip->Name() : std::string(), loop, volume, false});
    Record(AudioCall::Start, voices_.back());
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const RecordedVoice& v) { return v.Voice == voice; });
    if (it == voices_.end()) return;
    // Recorded before the erase, because Record reads the voice through the iterator.
    Record(AudioCall::Stop, *it);
    voices_.erase(it);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (RecordedVoice* v = Find(voice)) {
        v->Volume = volume;
        Record(AudioCall::SetVolume, *v);
    }
}

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (RecordedVoice* v = Find(voice)) {
        v->Paused = paused;
        Record(paused ? AudioCall::Pause : AudioCall::Resume, *v);
    }
}

// Goes through Stop, so each voice still live leaves a Stop record, in start order.
void RecordingAudioBackend::Close() {
    while (!voices_.empty()) Stop(voices_.front().Voice);
}

std::vector<AudioCallRecord> RecordingAudioBackend::Calls(AudioCall kind) const {
    std::vector<AudioCallRecord> out;
    for (const auto& call : calls_)
        if (call.Call == kind) out.push_back(call);
    return out;
}

// The pointer leads into voices_, so use it before the next Start, Stop or Close.
const RecordedVoice* RecordingAudioBackend::FindVoice(std::string_view clip) const {
    for (const auto& v : voices_)
        if (v.Clip == clip) return &v;
    return nullptr;
}

RecordedVoice* RecordingAudioBackend::Find(VoiceId voice) {
    for (auto& v : voices_)
        if (v.Voice == voice) return &v;
    return nullptr;
}

void RecordingAudioBackend::Record(AudioCall call, const RecordedVoice& voice) {
    if (calls_.size() >= MaxRecordedCalls) calls_.pop_front();
    calls_.push_back({call, voice.Voice, voice.Clip, voice.Loop, voice.Volume});
}

}  // namespace Engine::Audio
