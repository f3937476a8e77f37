/*
 * Turns notes into samples in three stages: Add mixes each note into a buffer of doubles,
 * Normalise scales the mix, and ToPcm16 rounds it to 16 bits. Sums may pass 1.0 while mixing, so
 * Normalise belongs after the last Add. The noise state carries over between notes, so the order
 * of noise notes changes the output.
 */
#include "tools/soundsynth/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundSynth {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

double Shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            // t is the fraction of the cycle: 0 gives 1, 0.25 gives 0 and 0.5 gives -1, so the
            // wave starts at its peak.
            const double t = std::fmod(phase / TwoPi, 1.0);
            return 4.0 * std::abs(t - 0.5) - 1.0;
        }
        case Wave::Bell:
            // Dividing by 1.4, the sum of the three weights, keeps the result within -1 to 1.
            return (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)) / 1.4;
        case Wave::Brass: {
            double sum = 0;
            for (int h = 1; h <= 6; ++h) sum += std::sin(h * phase) / h;
            return sum / 2.0;
        }
        case Wave::Noise:
            return 0;
    }
    return 0;
}

double Envelope(const Note& note, double t, double duration) {
    double level = note.Attack > 0 && t < note.Attack ? t / note.Attack : 1.0;
    if (note.DecayTime > 0 && t > note.Attack) level *= std::exp(-(t - note.Attack) / note.DecayTime);
    // A release longer than the note is shortened to it, so the fade then spans the whole note.
    const double release = std::min(note.Release, duration);
    const double untilEnd = duration - t;
    if (release > 0 && untilEnd < release) level *= std::max(untilEnd, 0.0) / release;
    return level;
}

}  // namespace

Buffer::Buffer(double seconds) : samples_(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0) {}

void Buffer::Add(const Note& note) {
    const auto first = static_cast<std::size_t>(std::lround(note.Start * SampleRate));
    if (first >= samples_.size()) return;
    const std::size_t wanted = static_cast<std::size_t>(std::lround(note.Duration * SampleRate));
    const std::size_t count = std::min(wanted, samples_.size() - first);
    // Taken from the clipped count, so a note cut by the buffer's end still fades out and
    // completes its glide there.
    const double duration = static_cast<double>(count) / SampleRate;
    const double endFrequency = note.EndFrequency > 0 ? note.EndFrequency : note.Frequency;
    double phase = 0;
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        // Equal steps in time give equal ratios: a glide from 440 to 880 passes about 622 halfway.
        double frequency = note.Frequency * std::pow(endFrequency / note.Frequency, progress);
        if (note.VibratoDepth > 0)
            frequency *= std::pow(2.0, note.VibratoDepth * std::sin(TwoPi * note.VibratoRate * t) / 12.0);
        double value;
        if (note.Shape == Wave::Noise) {
            noiseState_ = noiseState_ * 1664525u + 1013904223u;  // a fixed-seed LCG
            const double white =
                static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
            noise += note.NoiseCutoff * (white - noise);
            value = noise;
        } else {
            value = Shape(note.Shape, phase);
            // Phase is accumulated rather than computed from t, so a changing frequency bends the
            // pitch without jumps in the wave.
            phase = std::fmod(phase + TwoPi * frequency / SampleRate, TwoPi);
        }
        samples_[first + i] += value * note.Amplitude * Envelope(note, t, duration);
    }
}

void Buffer::Normalise(double peak) {
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is, which also avoids dividing by zero.
    if (loudest <= 0) return;
    const double gain = peak / loudest;
    for (double& s : samples_) s *= gain;
}

// 1.0 becomes 32767 and -1.0 becomes -32767; louder samples are clipped to these.
std::vector<std::int16_t> Buffer::ToPcm16() const {
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0, 1.0) * 32767.0));
    return out;
}

}  // namespace SoundSynth
