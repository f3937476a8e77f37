/*
 * Composes the game's sound effects and its home music from synthesised notes. Each composer adds
 * notes to a Buffer, and Render wraps it with the steps common to all sounds: make the buffer,
 * compose, normalise, convert to 16-bit samples. MakeGameSounds pairs each composer with a name, a
 * length in seconds and a peak. The composers place notes at fixed times, so a length given there
 * has to agree with the times used in the composer.
 */
#include "tools/soundsynth/Sounds.hpp"

#include <cmath>
#include <functional>

#include "tools/soundsynth/Synth.hpp"

namespace SoundSynth {
namespace {

// Equal-tempered pitches, A4 = 440 Hz.
constexpr double C3 = 130.81, F2 = 87.31, G2 = 98.00, A2 = 110.00;
constexpr double F3 = 174.61, G3 = 196.00, A3 = 220.00, B3 = 246.94;
// Neighbouring semitones differ by a factor of 2^(1/12), about 1.0595: F4 at 349.23 times that
// gives Fs4 at 369.99.
constexpr double C4 = 261.63, D4 = 293.66, E4 = 329.63, F4 = 349.23, Fs4 = 369.99, G4 = 392.00;
constexpr double B4 = 493.88, C5 = 523.25, D5 = 587.33, E5 = 659.25, F5 = 698.46, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50;

// The peak is applied once to the finished mix, so amplitudes inside a composer set the balance
// between its notes, while peak sets the level of the sound as a whole.
Sound Render(std::string name, double length, double peak, const std::function<void(Buffer&)>& compose) {
    Buffer buffer(length);
    compose(buffer);
    // Has to come after the last note is added and before the conversion to samples.
    buffer.Normalise(peak);
    return {std::move(name), length, buffer.ToPcm16()};
}

// A short punchy pop: a fast downward thump with a soft noisy snap on top.
void Gun(Buffer& b) {
    // The body of the sound, falling from 190 to 50 Hz over the full 0.25 seconds that Render is
    // given.
    b.Add({.Duration = 0.25,
           .Frequency = 190,
           .EndFrequency = 50,
           .Amplitude = 0.9,
           .Attack = 0.002,
           .DecayTime = 0.05,
           .Release = 0.05});
    // A quieter, higher layer, about half as long, that sharpens the onset.
    b.Add({.Duration = 0.12,
           .Frequency = 620,
           .EndFrequency = 160,
           .Amplitude = 0.25,
           .Shape = Wave::Triangle,
           .Attack = 0.001,
           .DecayTime = 0.02,
           .Release = 0.03});
    // Noise has no pitch, so no frequency is set; NoiseCutoff shapes it instead.
    b.Add({.Duration = 0.05,
           .Amplitude = 0.5,
           .Shape = Wave::Noise,
           .Attack = 0.001,
           .DecayTime = 0.01,
           .Release = 0.01,
           .NoiseCutoff = 0.35});
}

// A bright rising arpeggio up to the octave.
void Win(Buffer& b) {
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        // Notes start every 0.08 seconds but last 0.2, so they overlap and ring into each other.
        const double start = 0.08 * i;
        // The last note starts at 0.24 and gets 0.6 - 0.24 = 0.36 seconds, ending exactly at the
        // length passed to Render. Changing the spacing or the note count means checking that
        // length again.
        b.Add({.Start = start,
               .Duration = i == 3 ? 0.6 - start : 0.2,
               .Frequency = notes[i],
               .Amplitude = 0.5,
               .Shape = Wave::Bell,
               .Attack = 0.004,
               .DecayTime = i == 3 ? 0.25 : 0.12,
               .Release = 0.06});
    }
}

// A gentle two-bar tune at 120 beats a minute over C, Am, F and G. Every note
// ends inside the bar, so the end joins the start without a click.
void BgmHome(Buffer& b) {
    // One chord lasting one second, which is two beats at 120 a minute, so the four entries make
    // two bars of four beats.
    struct Bar {
        double Bass;
        double Pad[3];
        double Melody[4];
    };
    const Bar bars[] = {
        {C3, {C4, E4, G4}, {E5, G5, A5, G5}},
        {A2, {A3, C4, E4}, {E5, C5, D5, E5}},
        {F2, {F3, A3, C4}, {F5, A5, G5, E5}},
        {G2, {G3, B3, D4}, {D5, E5, D5, B4}},
    };
    for (int bar = 0; bar < 4; ++bar) {
        // Four entries of one second fill the 4.0 seconds given to Render. Another entry needs a
        // higher loop bound and a longer buffer.
        const double start = bar * 1.0;
        // Three voices at 0.08 add up to 0.24 at most, about the level of the single bass note.
        for (double pitch : bars[bar].Pad)
            b.Add({.Start = start,
                   .Duration = 1.0,
                   .Frequency = pitch,
                   .Amplitude = 0.08,
                   .Attack = 0.06,
                   .Release = 0.2});
        // The root on the first beat and its octave on the second: 130.81 Hz, then 261.62 Hz in
        // the first bar. The second note ends at 0.95, inside the bar.
        for (int beat = 0; beat < 2; ++beat)
            b.Add({.Start = start + 0.5 * beat,
                   .Duration = 0.45,
                   .Frequency = bars[bar].Bass * (beat ? 2 : 1),
                   .Amplitude = 0.22,
                   .Shape = Wave::Triangle,
                   .Attack = 0.01,
                   .DecayTime = 0.3,
                   .Release = 0.08});
        // Four notes a quarter of a second apart; the last runs from 0.75 to 0.99 and so also ends
        // before the next bar.
        for (int step = 0; step < 4; ++step)
            b.Add({.Start = start + 0.25 * step,
                   .Duration = 0.24,
                   .Frequency = bars[bar].Melody[step],
                   .Amplitude = 0.16,
                   .Shape = Wave::Bell,
                   .Attack = 0.008,
                   .DecayTime = 0.2,
                   .Release = 0.05});
    }
}

// A soft click: a tiny falling tick with a breath of noise.
void Click(Buffer& b, double from, double to, double length) {
    // The decay is much shorter than the length, which makes this a tick rather than a tone.
    // Callers pass the same length here and to Render.
    b.Add({.Duration = length,
           .Frequency = from,
           .EndFrequency = to,
           .Amplitude = 0.5,
           .Attack = 0.001,
           .DecayTime = 0.012,
           .Release = 0.01});
    // Fixed at 0.02 seconds whatever the length, so it fits both clicks, the shorter of which
    // lasts 0.05.
    b.Add({.Duration = 0.02,
           .Amplitude = 0.12,
           .Shape = Wave::Noise,
           .Attack = 0.0005,
           .DecayTime = 0.004,
           .Release = 0.005,
           .NoiseCutoff = 0.25});
}

// A light upward blip.
void Blip(Buffer& b) {
    // Rises by a factor of 1.5, a fifth.
    b.Add({.Duration = 0.08,
           .Frequency = 880,
           .EndFrequency = 1320,
           .Amplitude = 0.4,
           .Attack = 0.003,
           .DecayTime = 0.04,
           .Release = 0.02});
    // The same glide an octave higher at a fifth of the amplitude, which adds brightness without
    // being heard as a second note.
    b.Add({.Duration = 0.08,
           .Frequency = 1760,
           .EndFrequency = 2640,
           .Amplitude = 0.08,
           .Attack = 0.003,
           .DecayTime = 0.03,
           .Release = 0.02});
}

// A short fanfare: three pick-up notes, then a held chord with a little vibrato.
void Victory(Buffer& b) {
    const double pickUp[] = {G4, C5, E5};
    // The notes start at 0, 0.15 and 0.30 and last 0.14, which leaves a short gap that keeps them
    // apart. The third ends at 0.44, just before the chord.
    for (int i = 0; i < 3; ++i)
        b.Add({.Start = 0.15 * i,
               .Duration = 0.14,
               .Frequency = pickUp[i],
               .Amplitude = 0.45,
               .Shape = Wave::Brass,
               .Attack = 0.01,
               .DecayTime = 0.3,
               .Release = 0.03});
    // The top of a C major chord, louder than the two notes under it and the only one with
    // vibrato. It ends at 0.45 + 0.75 = 1.2, the length given to Render.
    b.Add({.Start = 0.45,
           .Duration = 0.75,
           .Frequency = G5,
           .Amplitude = 0.45,
           .Shape = Wave::Brass,
           .Attack = 0.015,
           .DecayTime = 0.9,
           .Release = 0.25,
           .VibratoDepth = 0.15});
    // Start and duration must match the note above for the three to sound as one chord.
    for (double pitch : {C5, E5})
        b.Add({.Start = 0.45,
               .Duration = 0.75,
               .Frequency = pitch,
               .Amplitude = 0.25,
               .Shape = Wave::Brass,
               .Attack = 0.02,
               .DecayTime = 0.9,
               .Release = 0.25});
}

// Three falling tones, the last sinking further with a wobble.
void Lose(Buffer& b) {
    const double steps[] = {G4, Fs4};
    // Each tone sags by 3 percent, about half a semitone: G4 slides from 392 to roughly 380 Hz.
    // Starts 0.25 apart with 0.22 of sound leave a small gap.
    for (int i = 0; i < 2; ++i)
        b.Add({.Start = 0.25 * i,
               .Duration = 0.22,
               .Frequency = steps[i],
               .EndFrequency = steps[i] * 0.97,
               .Amplitude = 0.45,
               .Shape = Wave::Triangle,
               .Attack = 0.01,
               .DecayTime = 0.4,
               .Release = 0.05});
    // Slides down three semitones, from 349.23 to 293.66 Hz, and ends at 1.0, the length given to
    // Render.
    b.Add({.Start = 0.5,
           .Duration = 0.5,
           .Frequency = F4,
           .EndFrequency = D4,
           .Amplitude = 0.45,
           .Shape = Wave::Triangle,
           .Attack = 0.01,
           .DecayTime = 0.5,
           .Release = 0.15,
           .VibratoDepth = 0.3,
           .VibratoRate = 6});
}

}  // namespace

std::vector<Sound> MakeGameSounds() {
    std::vector<Sound> sounds;
    sounds.push_back(Render("Gun", 0.25, 0.9, Gun));
    sounds.push_back(Render("Win", 0.6, 0.8, Win));
    sounds.push_back(Render("Bgm_Home", 4.0, 0.5, BgmHome));
    // The lambda fixes the pitches and length, because Render calls its composer with the buffer
    // alone. The 0.06 appears twice and both must change together.
    sounds.push_back(Render("click_button", 0.06, 0.6, [](Buffer& b) { Click(b, 1500, 900, 0.06); }));
    sounds.push_back(Render("victory", 1.2, 0.8, Victory));
    sounds.push_back(Render("lose", 1.0, 0.8, Lose));
    sounds.push_back(Render("button_click", 0.05, 0.6, [](Buffer& b) { Click(b, 1000, 700, 0.05); }));
    sounds.push_back(Render("btn_team_menu_select", 0.08, 0.6, Blip));
    return sounds;
}

}  // namespace SoundSynth
