#pragma once
// RIFF/WAVE reading and writing. Reading accepts PCM of 8, 16, 24 or 32 bits and
// 32-bit float, any channel count, and gives interleaved 16-bit samples; it
// checks every size against the bytes it was given. Writing produces 16-bit PCM.
#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Audio {

struct PcmData {
    int Frequency = 0;                  // frames per second
    int Channels = 0;                   // interleaved channels per frame
    std::vector<std::int16_t> Samples;  // Channels values per frame
};

class WavCodec {
public:
    // Throws FormatException with the reason when the bytes are not a WAV file
    // this reader understands.
    static PcmData Decode(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Encode(const PcmData& pcm);
};

}  // namespace Engine::Audio
