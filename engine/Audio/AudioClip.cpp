/*
 * Builds clips from raw samples, WAV bytes, WAV files or silence. Every factory ends in the one
 * constructor, which checks the format, trims the samples to whole frames and takes a fresh id.
 * The length methods divide by the channel count and frequency and rely on that check.
 */
#include "engine/Audio/AudioClip.hpp"

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/Core/Errors.hpp"

namespace Engine::Audio {
namespace {

// Atomic, so two clips created on different threads still get different ids.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmData pcm)
    : name_(std::move(name)), pcm_(std::move(pcm)), id_(NextClipId()) {
    if (pcm_.Channels < 1 || pcm_.Frequency < 1)
        throw ArgumentException("An audio clip needs at least one channel and a positive frequency.");
    // Drops an incomplete last frame: 7 samples in 2 channels become 6. The check above must come
    // first, as zero channels would divide by zero here.
    pcm_.Samples.resize(pcm_.Samples.size() - pcm_.Samples.size() % static_cast<std::size_t>(pcm_.Channels));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, PcmData pcm) {
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    return FromPcm(std::move(name), WavCodec::Decode(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("Could not open the audio file '" + path.string() + "'.");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (in.bad()) throw IOException("Could not read the audio file '" + path.string() + "'.");
    return FromWav(name.empty() ? path.stem().string() : std::move(name), bytes);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples < 0)
        throw ArgumentOutOfRangeException("The length of an audio clip cannot be negative.");
    PcmData pcm;
    pcm.Channels = channels;
    pcm.Frequency = frequency;
    // A channel count below 1 leaves the samples empty and is rejected by the constructor; cast to
    // size_t, a negative count would ask for a huge buffer.
    if (channels > 0)
        pcm.Samples.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0);
    return FromPcm(std::move(name), std::move(pcm));
}

int AudioClip::SampleCount() const {
    return static_cast<int>(pcm_.Samples.size() / static_cast<std::size_t>(pcm_.Channels));
}

// With 22050 frames at 44100 Hz this gives 0.5; the cast to double keeps the division from
// truncating.
double AudioClip::LengthSeconds() const {
    return static_cast<double>(SampleCount()) / pcm_.Frequency;
}

}  // namespace Engine::Audio
