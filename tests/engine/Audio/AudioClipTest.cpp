/*
 * Feeds encoded and hand-built WAV bytes to the codec, then checks clips made in memory and loaded
 * from disk. The byte builder writes its header straight from its arguments, so one helper serves
 * both the readable and the broken inputs. The last test reads real sound files and needs
 * TAPPEL_ASSETS_DIR to point at the folder that holds Sounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/WavCodec.hpp"
#include "engine/Core/Errors.hpp"

namespace AudioClipTest {
namespace {

using Engine::Audio::AudioClip;
using Engine::Audio::PcmData;
using Engine::Audio::WavCodec;

// Checks none of its arguments, which lets callers ask for zero channels, a zero rate or 12-bit
// samples. The data bytes go in as given, so they must already be in the layout that format and
// bits announce.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data,
                              bool extraChunk = false) {
    std::vector<std::uint8_t> out;
    // Byte by byte: g++ 12 at -O2 takes a range insert into the empty vector
    // for an overflow (-Wstringop-overflow).
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    // Low byte first, as RIFF wants on any host: 16 becomes 10 00 00 00 in hex.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Takes 32 bits so computed values need no cast at the call; just the low 16 are written.
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    tag("RIFF");
    u32(0);  // readers must not trust it
    tag("WAVE");
    if (extraChunk) {
        tag("LIST");
        u32(3);  // odd size: padded to 4
        out.insert(out.end(), {1, 2, 3, 0});
    }
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame: 8000 Hz mono at 24 bits gives 24000 and 3.
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(WavCodec, EncodeDecodeRoundTripsSixteenBitPcm) {
    // Six interleaved samples make three stereo frames. They include both ends of the 16-bit
    // range, where a sign or scaling slip would show first.
    PcmData pcm{22050, 2, {0, 1, -1, 32767, -32768, 1234}};
    const PcmData back = WavCodec::Decode(WavCodec::Encode(pcm));
    EXPECT_EQ(back.Frequency, 22050);
    EXPECT_EQ(back.Channels, 2);
    EXPECT_EQ(back.Samples, pcm.Samples);
}

TEST(WavCodec, ConvertsOtherSampleFormatsToSixteenBits) {
    struct Case {
        const char* Name;
        std::uint16_t Format;
        std::uint16_t Bits;
        std::vector<std::uint8_t> Data;
        std::vector<std::int16_t> Expected;
    };
    // 8-bit samples are unsigned around 128, so 255 becomes (255 - 128) * 256 = 32512 and 0
    // becomes -32768. Wider integers keep their top 16 bits: 0x400000 gives 0x4000. Floats scale
    // by 32767, which is why the clamped -2.0 ends at -32767 and not at -32768.
    const Case cases[] = {
        {"8-bit", 1, 8, {128, 255, 0}, {0, 127 * 256, -32768}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}, {0x4000, -1}},
        {"32-bit", 1, 32, {0, 0, 0, 0x80, 0, 0, 0xFF, 0x7F}, {-32768, 32767}},
        {"float", 3, 32, {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}, {32767, -32767}},  // 1.0 and -2.0 (clamped)
    };
    for (const auto& c : cases) {
        // The extra chunk sits before the format, so each case also proves that the decoder skips
        // unknown chunks together with their padding byte.
        const PcmData pcm = WavCodec::Decode(Wav(c.Format, 1, 8000, c.Bits, c.Data, true));
        EXPECT_EQ(pcm.Samples, c.Expected) << c.Name;
        EXPECT_EQ(pcm.Frequency, 8000) << c.Name;
    }
}

TEST(WavCodec, RejectsWhatItCannotReadWithAFormatError) {
    // 48 bytes: a 44-byte header and two mono frames. The format body covers bytes 20 to 35, so a
    // cut at 30 leaves 10 of its 16 bytes.
    const std::vector<std::uint8_t> good = Wav(1, 1, 44100, 16, {1, 0, 2, 0});
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F'},
        Wav(2, 1, 44100, 16, {0, 0}),                                // ADPCM
        Wav(1, 0, 44100, 16, {}),                                    // no channels
        Wav(1, 1, 0, 16, {0, 0}),                                    // no rate
        Wav(1, 1, 44100, 12, {0, 0}),                                // odd sample size
        std::vector<std::uint8_t>(good.begin(), good.begin() + 30),  // cut inside the format
    };
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_THROW(WavCodec::Decode(bad[i]), Engine::FormatException) << "case " << i;

    // Sample data cut short keeps the whole frames that are there.
    const std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    // Three of the four announced data bytes remain: the first two make sample 1, and the lone
    // third byte is dropped.
    EXPECT_EQ(WavCodec::Decode(cut).Samples, (std::vector<std::int16_t>{1}));
}

TEST(AudioClip, LengthComesFromFramesAndFrequency) {
    // The second argument counts frames, not single values: 22050 frames at 44100 Hz last 0.5 s
    // whatever the channel count.
    auto stereo = AudioClip::Create("pad", 22050, 2, 44100);
    EXPECT_EQ(stereo->SampleCount(), 22050);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.5f);
    // Identity does not come from the name: two clips called "pad" still differ.
    EXPECT_NE(stereo->Id(), AudioClip::Create("pad", 1, 1, 44100)->Id());
    EXPECT_THROW(AudioClip::FromWavFile("/nonexistent/none.wav"), Engine::IOException);
}

TEST(AudioClip, SynthesisedGameSoundsAreInTheBuildAssets) {
    const char* assets = std::getenv("TAPPEL_ASSETS_DIR");
    // Must be fatal, as a path cannot be built from a null pointer.
    ASSERT_NE(assets, nullptr);
    struct Expected {
        const char* Name;
        double Seconds;
    };
    const Expected sounds[] = {
        {"Gun", 0.25},    {"Win", 0.6},  {"Bgm_Home", 4.0},      {"click_button", 0.06},
        {"victory", 1.2}, {"lose", 1.0}, {"button_click", 0.05}, {"btn_team_menu_select", 0.08}};
    for (const auto& expected : sounds) {
        const auto path = std::filesystem::path(assets) / "Sounds" / (std::string(expected.Name) + ".wav");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const auto clip = AudioClip::FromWavFile(path);
        // The clip is named after its file, without folder or extension.
        EXPECT_EQ(clip->Name(), expected.Name);
        EXPECT_EQ(clip->Frequency(), 44100);
        EXPECT_EQ(clip->Channels(), 1);
        // Adding 0.5 rounds to the nearest frame. A plain cast would turn a product just below
        // 2646 (0.06 s) into 2645.
        EXPECT_EQ(clip->SampleCount(), static_cast<int>(expected.Seconds * 44100 + 0.5)) << expected.Name;
        // Audible, not clipped, and fading to silence at both ends (no clicks, loops join).
        int peak = 0;
        for (std::int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << expected.Name;
        EXPECT_LT(peak, 32000) << expected.Name;
        EXPECT_LT(std::abs(clip->Samples().front()), 200) << expected.Name;
        EXPECT_LT(std::abs(clip->Samples().back()), 200) << expected.Name;
    }
}

}  // namespace
}  // namespace AudioClipTest
