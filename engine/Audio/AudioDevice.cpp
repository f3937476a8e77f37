/*
 * Owns the single audio output and passes global changes on to the registered sources. Sources
 * reach the back end through Backend(), which opens one on demand, so a closed device comes back
 * with the next sound. Volume and pause setters store the new value and then have each source sync
 * its voices. The frame system drives Update, and the final shutdown stage closes the device.
 */
#include "engine/Audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Audio/AudioSourceState.hpp"
#include "engine/Audio/SdlMixerBackend.hpp"
#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Audio {
namespace {

// Kept outside the object so that it can still be read after the device is destroyed. Sources that
// outlive the device test it before touching the singleton.
bool deviceAlive = false;

bool DummyDriverRequested() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "dummy";
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::Alive() {
    return deviceAlive;
}

AudioDevice::AudioDevice() {
    deviceAlive = true;
    auto& loop = PlayerLoop::Main();
    loop.AddSystem(FramePhase::Timers, "Audio", [this] { Update(Time::UnscaledDeltaTime()); });
    loop.AddShutdownStep(ShutdownStage::Final, "Audio", [this] { Close(); });
}

// Close returns at once if the shutdown step has already released the back end.
AudioDevice::~AudioDevice() {
    Close();
    deviceAlive = false;
}

void AudioDevice::Open() {
    if (backend_) return;
    if (DummyDriverRequested()) {
        backend_ = std::make_unique<RecordingAudioBackend>();
        return;
    }
    std::string error;
    if (auto sdl = SdlMixerBackend::Open(error)) {
        backend_ = std::move(sdl);
        return;
    }
    Console::Log("No audio device (" + error + "); sound runs silent.");
    backend_ = std::make_unique<RecordingAudioBackend>();
}

void AudioDevice::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    // Voices must end on the back end that started them, so the old one closes before the new one
    // moves in. A null argument leaves the device closed until the next Backend() call.
    Close();
    backend_ = std::move(backend);
}

RecordingAudioBackend& AudioDevice::UseSilent() {
    auto recording = std::make_unique<RecordingAudioBackend>();
    // Taken before ownership moves away; it dangles once the back end is replaced or closed.
    RecordingAudioBackend& result = *recording;
    UseBackend(std::move(recording));
    return result;
}

void AudioDevice::Close() {
    if (!backend_) return;
    // Must precede the reset: ending a voice calls Backend(), which would open a new back end if
    // none were set.
    StopEverything();
    backend_->Close();
    backend_.reset();
}

IAudioBackend& AudioDevice::Backend() {
    Open();
    return *backend_;
}

bool AudioDevice::IsSilent() {
    return Backend().IsSilent();
}

// Goes through Backend(), so merely asking opens the device.
RecordingAudioBackend* AudioDevice::Recording() {
    return dynamic_cast<RecordingAudioBackend*>(&Backend());
}

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    // NaN needs its own test because it compares false with both bounds and clamp would return it
    // unchanged.
    groups_[Index(group)].Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    SyncAll();
}

void AudioDevice::SetGroupPaused(AudioGroup group, bool paused) {
    groups_[Index(group)].Paused = paused;
    SyncAll();
}

void AudioDevice::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    SyncAll();
}

void AudioDevice::Update(double unscaledDeltaSeconds) {
    const std::int64_t frame = Time::FrameCount();
    // Advance must not create or destroy a source, as that would change the list being walked.
    for (AudioSourceState* source : sources_) source->Advance(unscaledDeltaSeconds, frame);
}

void AudioDevice::ResetForTests() {
    StopEverything();
    groups_ = {};
    listenerPaused_ = false;
    // Looks at backend_ directly, because Recording() would open a device. It comes after the
    // stops so that those calls are cleared too.
    if (auto* recording = dynamic_cast<RecordingAudioBackend*>(backend_.get())) recording->ClearCalls();
}

void AudioDevice::Register(AudioSourceState* source) {
    sources_.push_back(source);
}

void AudioDevice::Unregister(AudioSourceState* source) {
    std::erase(sources_, source);
}

void AudioDevice::StopEverything() {
    if (!backend_) return;
    for (AudioSourceState* source : sources_) source->Stop();
}

void AudioDevice::SyncAll() {
    if (!backend_) return;  // nothing can play before the back end opens
    for (AudioSourceState* source : sources_) source->Sync();
}

}  // namespace Engine::Audio
