#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace SoundSynth {

// Writes 16-bit mono PCM as a WAV file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace SoundSynth
