#pragma once
// A tiny additive synthesiser: notes with a waveform, a pitch glide, an
// envelope and optional vibrato, mixed into a mono buffer. Everything is
// computed from fixed numbers and a fixed-seed noise source, so the output is
// the same on every build.
#include <cstdint>
#include <vector>

namespace SoundSynth {

constexpr int SampleRate = 44100;

enum class Wave {
    Sine,
    Triangle,
    Bell,   // sine with a little second and third harmonic: soft and bright
    Brass,  // the first six harmonics falling off: a horn-like fanfare tone
    Noise,  // white noise through a one-pole low-pass
};

struct Note {
    double Start = 0;     // seconds
    double Duration = 0;  // seconds, release included
    double Frequency = 440;
    double EndFrequency = 0;  // glides exponentially to it; 0 keeps the pitch
    double Amplitude = 0.5;
    Wave Shape = Wave::Sine;
    double Attack = 0.005;     // seconds to full level
    double DecayTime = 0;      // time constant of the fall after the attack; 0 holds the level
    double Release = 0.02;     // seconds of linear fade to silence at the end
    double VibratoDepth = 0;   // in semitones
    double VibratoRate = 5.5;  // per second
    double NoiseCutoff = 0.2;  // low-pass coefficient for Wave::Noise, 0 to 1
};

class Buffer {
public:
    explicit Buffer(double seconds);

    // Notes running past the end are cut off, with their release moved in.
    void Add(const Note& note);
    // Scales so the loudest sample reaches `peak` (0 to 1).
    void Normalise(double peak);
    std::vector<std::int16_t> ToPcm16() const;
    std::size_t Size() const { return samples_.size(); }

private:
    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

}  // namespace SoundSynth
