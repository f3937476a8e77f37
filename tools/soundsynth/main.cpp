// soundsynth OUTPUT_DIR: writes the game's sounds as 16-bit mono 44.1 kHz WAV
// files named after their asset keys ("Gun.wav", "Bgm_Home.wav", ...). The
// output depends on nothing but this program, so every build writes the same
// bytes and the repository needs no binary sound files.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/soundsynth/Sounds.hpp"
#include "tools/soundsynth/Synth.hpp"
#include "tools/soundsynth/WavWriter.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundsynth: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const auto& sound : SoundSynth::MakeGameSounds()) {
        const auto path = folder / (sound.Name + ".wav");
        if (!SoundSynth::WriteWav(path, sound.Samples, SoundSynth::SampleRate)) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
