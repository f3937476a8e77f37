#pragma once
// The game's sounds, each a recipe of notes with an exact length.
#include <cstdint>
#include <string>
#include <vector>

namespace SoundSynth {

struct Sound {
    std::string Name;                   // the asset key, also the file name without ".wav"
    double Length;                      // seconds
    std::vector<std::int16_t> Samples;  // 16-bit mono at SampleRate
};

std::vector<Sound> MakeGameSounds();

}  // namespace SoundSynth
