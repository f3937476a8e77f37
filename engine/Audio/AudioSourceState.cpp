/*
 * Turns play, stop and pause requests into back-end voices and keeps their time. MakeVoice fills
 * in a voice, Begin starts it, Advance moves it on each frame and End stops it on the back end.
 * Sync compares what each voice should sound like with what was last sent and passes on the
 * differences. Volume and pause combine the source's own values with the device's group and
 * listener settings.
 */
#include "engine/Audio/AudioSourceState.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioDevice.hpp"
#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Audio {
namespace {

// Frame times are summed in double; this absorbs the rounding of, say, 30
// frames of 1/60 s against a half-second clip.
constexpr double EndTolerance = 1e-9;

}  // namespace

// The device keeps this raw pointer, so the object must stay at its address until the destructor
// unregisters it.
AudioSourceState::AudioSourceState(std::string name) : name_(std::move(name)) {
    AudioDevice::Instance().Register(this);
}

AudioSourceState::~AudioSourceState() {
    // During static teardown the device may be gone already, and its list and back end with it.
    if (!AudioDevice::Alive()) return;
    StopAllVoices();
    AudioDevice::Instance().Unregister(this);
}

void AudioSourceState::SetClip(std::shared_ptr<AudioClip> clip) {
    // Compares pointers, not content: setting the same clip object lets it play on, while an
    // identical copy stops it.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    StopMain();
}

void AudioSourceState::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Sync();
}

void AudioSourceState::Play() {
    paused_ = false;
    StartMain(AudioGroup::None, 1.0f);
    // One-shots held by the cleared pause resume as well, even when there is no clip to start.
    Sync();
}

void AudioSourceState::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // Returns before the pause is cleared, so a null clip leaves a paused source paused.
    if (!clip) {
        Console::LogError("PlayOneShot was called with a null AudioClip.", name_);
        return;
    }
    paused_ = false;
    StartOneShot(std::move(clip), volumeScale, AudioGroup::None);
    Sync();
}

void AudioSourceState::Stop() {
    paused_ = false;
    StopAllVoices();
}

void AudioSourceState::Pause() {
    paused_ = true;
    Sync();
}

void AudioSourceState::UnPause() {
    paused_ = false;
    Sync();
}

bool AudioSourceState::IsPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSourceState::Time() const {
    return main_ ? static_cast<float>(main_->Time) : 0.0f;
}

void AudioSourceState::StartMain(AudioGroup group, float scale) {
    StopMain();
    // Besides skipping a pointless voice, this keeps zero-length clips out of Advance, where fmod
    // by 0 would give NaN.
    if (!clip_ || clip_->SampleCount() == 0) return;
    main_ = MakeVoice(clip_, loop_, scale, group);
    Begin(*main_);
}

void AudioSourceState::StartOneShot(std::shared_ptr<AudioClip> clip, float scale, AudioGroup group) {
    if (!clip || clip->SampleCount() == 0) return;
    oneShots_.push_back(MakeVoice(std::move(clip), false, scale, group));
    Begin(oneShots_.back());
}

void AudioSourceState::StopMain() {
    if (!main_) return;
    // Copied so that the source has already dropped the voice when the back end is told, while its
    // id is still at hand.
    const Voice voice = *main_;
    main_.reset();
    End(voice);
}

void AudioSourceState::StopOneShots(AudioGroup group) {
    std::vector<Voice> ending;
    std::erase_if(oneShots_, [&](const Voice& v) {
        if (v.Group != group) return false;
        ending.push_back(v);
        return true;
    });
    for (const Voice& v : ending) End(v);
}

void AudioSourceState::StopAllVoices() {
    StopMain();
    std::vector<Voice> ending;
    ending.swap(oneShots_);
    for (const Voice& v : ending) End(v);
}

AudioSourceState::Voice AudioSourceState::MakeVoice(std::shared_ptr<const AudioClip> clip, bool loop,
                                                    float scale, AudioGroup group) const {
    Voice voice;
    voice.Id = AudioDevice::Instance().NextVoiceId();
    voice.Clip = std::move(clip);
    voice.Loop = loop;
    // Has no upper limit, since a scale above 1 can make up for a low source volume; the product
    // is clamped when sent.
    voice.Scale = std::isnan(scale) ? 0.0f : std::max(scale, 0.0f);
    voice.Group = group;
    // Started during a frame: that frame's audio update does not count it, so
    // its time starts with the next frame.
    voice.StartFrame = PlayerLoop::Main().InFrame() ? Engine::Time::FrameCount() : -1;
    return voice;
}

void AudioSourceState::Begin(Voice& voice) {
    auto& device = AudioDevice::Instance();
    // Source volume 0.5, scale 3 and group volume 1 make 1.5, sent as 1.
    voice.SentVolume = std::clamp(volume_ * voice.Scale * device.GroupVolume(voice.Group), 0.0f, 1.0f);
    device.Backend().Start(voice.Id, voice.Clip, voice.Loop, voice.SentVolume);
    voice.SentPaused = false;
    // Start carries no pause flag, so a voice begun under a listener or group pause is held by
    // this call.
    Sync(voice);
}

void AudioSourceState::End(const Voice& voice) {
    AudioDevice::Instance().Backend().Stop(voice.Id);
}

// Any one of the three pauses holds a voice, so lifting one has no effect while another remains. A
// held voice also stands still in Advance.
bool AudioSourceState::Held(const Voice& voice) const {
    const auto& device = AudioDevice::Instance();
    return paused_ || device.ListenerPaused() || device.GroupPaused(voice.Group);
}

void AudioSourceState::Advance(double dt, std::int64_t frame) {
    auto advance = [&](Voice& v) {
        // Answers whether the voice goes on.
        if (Held(v) || v.StartFrame == frame) return true;
        v.Time += dt;
        const double length = v.Clip->LengthSeconds();
        if (v.Time + EndTolerance < length) return true;
        if (!v.Loop) return false;
        // A 2 s loop at 1.95 s with a step of 0.1 s goes to 2.05 and wraps to 0.05. A step longer
        // than the clip also lands inside it.
        v.Time = std::fmod(v.Time, length);
        // A time just under the length counts as the end above, yet fmod leaves it unchanged;
        // without this the loop would sit at its end instead of its start.
        if (v.Time + EndTolerance >= length) v.Time = 0;
        return true;
    };
    if (main_ && !advance(*main_)) StopMain();
    std::vector<Voice> ended;
    std::erase_if(oneShots_, [&](Voice& v) {
        if (advance(v)) return false;
        ended.push_back(v);
        return true;
    });
    // Stopped only after the erase, when the list no longer holds them.
    for (const Voice& v : ended) End(v);
}

// Does nothing without voices, so changing the volume of an idle source does not open the device.
void AudioSourceState::Sync() {
    if (main_) Sync(*main_);
    for (Voice& v : oneShots_) Sync(v);
}

void AudioSourceState::Sync(Voice& voice) {
    auto& device = AudioDevice::Instance();
    auto& backend = device.Backend();
    const float volume = std::clamp(volume_ * voice.Scale * device.GroupVolume(voice.Group), 0.0f, 1.0f);
    // Exact comparison is enough, as unchanged inputs give the same product; the back end hears
    // only of real changes.
    if (volume != voice.SentVolume) {
        voice.SentVolume = volume;
        backend.SetVolume(voice.Id, volume);
    }
    const bool held = Held(voice);
    if (held != voice.SentPaused) {
        voice.SentPaused = held;
        backend.SetPaused(voice.Id, held);
    }
}

}  // namespace Engine::Audio
