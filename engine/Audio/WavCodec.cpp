/*
 * Converts between WAV bytes and interleaved 16-bit samples. Decode walks the chunks, has
 * ReadFormat validate the format, and then turns each sample into 16 bits with ToInt16. The small
 * read helpers do no bounds checks, so their callers must make sure the bytes exist. Bad input
 * ends in Fail, which throws; Encode rejects unusable PcmData with ArgumentException.
 */
#include "engine/Audio/WavCodec.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "engine/Core/Errors.hpp"

namespace Engine::Audio {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr int MaxChannels = 16;

[[noreturn]] void Fail(const std::string& reason) {
    throw FormatException("Invalid WAV data: " + reason);
}

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. Each byte is widened before its shift, so
// the top one cannot run into a sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t Tag = 0;
    int Channels = 0;
    int Frequency = 0;
    int BitsPerSample = 0;
    int BlockAlign = 0;
};

// Gives back a format that Decode can rely on: a known encoding, 1 to 16 channels, and a block
// size that matches both.
Format ReadFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) Fail("the format chunk is too short");
    Format f;
    f.Tag = ReadU16(chunk, 0);
    f.Channels = ReadU16(chunk, 2);
    const std::uint32_t rate = ReadU32(chunk, 4);
    f.BlockAlign = ReadU16(chunk, 12);
    f.BitsPerSample = ReadU16(chunk, 14);
    if (f.Tag == FormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 26) Fail("the extensible format chunk is too short");
        // Replaces the tag before the checks below, so an extensible file passes the same tests as
        // a plain one.
        f.Tag = ReadU16(chunk, 24);
    }
    if (f.Tag != FormatPcm && f.Tag != FormatFloat) Fail("unsupported encoding " + std::to_string(f.Tag));
    if (f.Channels < 1 || f.Channels > MaxChannels)
        Fail("unsupported channel count " + std::to_string(f.Channels));
    // Checked while still unsigned, so a huge rate cannot turn negative in the cast to int.
    if (rate < 1 || rate > 384000) Fail("unsupported sample rate " + std::to_string(rate));
    f.Frequency = static_cast<int>(rate);
    const bool bitsOk = f.Tag == FormatFloat ? f.BitsPerSample == 32
                                             : (f.BitsPerSample == 8 || f.BitsPerSample == 16 ||
                                                f.BitsPerSample == 24 || f.BitsPerSample == 32);
    if (!bitsOk) Fail("unsupported sample size of " + std::to_string(f.BitsPerSample) + " bits");
    // Stereo at 24 bits must give 6, for example. As channels and bits are already known to be
    // valid, the block size is also nonzero, which Decode needs for its division.
    if (f.BlockAlign != f.Channels * f.BitsPerSample / 8) Fail("the block size does not match the format");
    return f;
}

std::int16_t ToInt16(std::span<const std::uint8_t> b, std::size_t at, const Format& f) {
    switch (f.BitsPerSample) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return static_cast<std::int16_t>((static_cast<int>(b[at]) - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(ReadU16(b, at));
        case 24:
            // Skips the lowest byte and keeps the upper two, which carry the sign.
            return static_cast<std::int16_t>(ReadU16(b, at + 1));
        default: {
            const std::uint32_t raw = ReadU32(b, at);
            if (f.Tag == FormatPcm) return static_cast<std::int16_t>(raw >> 16);
            float value = 0;
            std::memcpy(&value, &raw, sizeof value);
            // NaN and infinities become silence, since NaN would pass through the clamp and has no
            // integer value.
            if (!std::isfinite(value)) return 0;
            // Scaled by 32767 so that 1.0 still fits; -1.0 becomes -32767.
            return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

}  // namespace

PcmData WavCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
        Fail("no RIFF/WAVE header");
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // Needs a full 8-byte chunk header, so body never passes the end and the subtraction below
    // cannot wrap.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t declared = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A writer that streamed may leave the size open or too large: take what is there.
        const std::size_t size = std::min<std::size_t>(declared, bytes.size() - body);
        const auto chunk = bytes.subspan(body, size);
        if (TagIs(bytes, at, "fmt ")) {
            format = ReadFormat(chunk);
        } else if (TagIs(bytes, at, "data")) {
            data = chunk;
            haveData = true;
            // Chunks after the samples are not read, so the format must come before them.
            break;
        }
        // A 16-byte chunk at 12 has its body at 20 and the next header at 36; a 5-byte body would
        // be followed by one padding byte.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!format) Fail("no format chunk before the sample data");
    if (!haveData) Fail("no sample data");

    PcmData pcm;
    pcm.Frequency = format->Frequency;
    pcm.Channels = format->Channels;
    const std::size_t width = static_cast<std::size_t>(format->BitsPerSample / 8);
    // Rounds down, so a cut-off last frame is dropped: 10 bytes of 4-byte frames give 2 frames.
    // This also keeps the reads below inside data.
    const std::size_t frames = data.size() / static_cast<std::size_t>(format->BlockAlign);
    pcm.Samples.resize(frames * static_cast<std::size_t>(format->Channels));
    for (std::size_t i = 0; i < pcm.Samples.size(); ++i) pcm.Samples[i] = ToInt16(data, i * width, *format);
    return pcm;
}

std::vector<std::uint8_t> WavCodec::Encode(const PcmData& pcm) {
    if (pcm.Channels < 1 || pcm.Channels > MaxChannels || pcm.Frequency < 1)
        throw ArgumentException("A WAV file needs at least one channel and a positive sample rate.");
    const std::size_t dataSize = pcm.Samples.size() * 2;
    // The RIFF size field holds the 36 header bytes that follow it plus the samples, and the sum
    // must fit in 32 bits.
    if (dataSize > std::numeric_limits<std::uint32_t>::max() - 36)
        throw ArgumentException("Too many samples for one WAV file.");
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto channels = static_cast<std::uint32_t>(pcm.Channels);
    const auto rate = static_cast<std::uint32_t>(pcm.Frequency);
    tag("RIFF");
    u32(static_cast<std::uint32_t>(36 + dataSize));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(FormatPcm);
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    u32(rate * channels * 2);
    u16(channels * 2);
    u16(16);
    tag("data");
    u32(static_cast<std::uint32_t>(dataSize));
    // The cast keeps the bit pattern, so -1 is written as FF FF. Without samples the result is
    // just the 44-byte header.
    for (std::int16_t s : pcm.Samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace Engine::Audio
