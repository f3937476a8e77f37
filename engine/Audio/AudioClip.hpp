#pragma once
// A sound asset: a name and decoded 16-bit samples. Clips are shared, never
// changed after creation, and may be played by many sources at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Audio/WavCodec.hpp"

namespace Engine::Audio {

class AudioClip {
public:
    // Throws FormatException when the bytes are not a WAV file this engine reads.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    // The clip is named after the file's stem ("Sounds/Gun.wav" is "Gun") unless
    // a name is given. Throws IOException when the file cannot be read.
    static std::shared_ptr<AudioClip> FromWavFile(const std::filesystem::path& path, std::string name = {});
    static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmData pcm);
    // A silent clip of the given number of frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    AudioClip(std::string name, PcmData pcm);

    const std::string& Name() const { return name_; }
    // Length in seconds.
    float Length() const { return static_cast<float>(LengthSeconds()); }
    double LengthSeconds() const;
    // Frames (one sample per channel each).
    int SampleCount() const;
    int Channels() const { return pcm_.Channels; }
    int Frequency() const { return pcm_.Frequency; }
    const std::vector<std::int16_t>& Samples() const { return pcm_.Samples; }
    const PcmData& Pcm() const { return pcm_; }
    // Unique for the life of the process; back ends key their decoded copies by it.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    PcmData pcm_;
    std::uint64_t id_;
};

}  // namespace Engine::Audio
