/*
 * Synthesises effects and looping themes as float samples from names, without reading sound files.
 * Make looks the name up among the theme scores first and falls back to the effect recipes. Both
 * paths mix tones and filtered noise into a Mix buffer, whose Done scales the result to a chosen
 * peak. Noise seeds are fixed, so a name and sample rate give the same samples on each run. The
 * name lists at the end are kept by hand beside the recipes and scores, so a new sound needs an
 * entry in both places.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace rh {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// A fixed-seed noise source: the sounds are content, made the same on every run, so they
/// do not draw from the game's random generator.
class Noise {
public:
    // Zero is replaced by 1 because the xorshift steps below would map a zero state to zero for
    // good.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 spreads the 32-bit state over 0 to 2, and subtracting 1 centres it on
        // -1 to 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Equal temperament: 12 semitones double the frequency. Note 69 gives 440 Hz, 81 gives 880 Hz and
// 60 about 261.6 Hz.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

/// A buffer that notes are mixed into; with `wrap` a note running past the end continues
/// at the start (a loop's tails).
struct Mix {
    std::vector<float> s;
    int rate;
    bool wrap = false;

    // Holds at least one sample even for a zero length, so the modulo in Add never divides by
    // zero.
    Mix(float seconds, int sampleRate, bool wrapAround = false)
        : s(static_cast<std::size_t>(std::max(1.0f, seconds * static_cast<float>(sampleRate)))),
          rate(sampleRate),
          wrap(wrapAround) {}

    // Without wrap, samples past the end are dropped, so an effect's buffer must be long enough
    // for its last tone.
    void Add(std::size_t i, float v) {
        if (i < s.size())
            s[i] += v;
        else if (wrap)
            s[i % s.size()] += v;
    }

    /// A tone: sum of harmonics (amplitudes), an attack and an exponential decay (seconds).
    void Tone(float start, float hz, float seconds, float gain, float attack, float decay,
              std::initializer_list<float> harmonics = {1.0f}, float hzEnd = 0.0f) {
        const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate));
        const std::size_t n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
        float phase = 0.0f;
        for (std::size_t k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(rate);
            // An hzEnd of 0 means a steady pitch; otherwise the pitch moves in a straight line
            // from hz to hzEnd over the tone.
            const float f = hzEnd > 0.0f ? hz + (hzEnd - hz) * (t / seconds) : hz;
            // The phase is summed sample by sample rather than computed as f * t, so a gliding
            // pitch stays continuous and ends on hzEnd.
            phase += kTwoPi * f / static_cast<float>(rate);
            // The decay runs from the first sample, under the attack ramp, so a long attack with a
            // short decay peaks below full gain.
            float env = std::exp(-t / decay);
            // The test also keeps an attack of 0 from dividing by zero.
            if (t < attack) env *= t / attack;
            // A short release so no tone ends on a step.
            const float left = seconds - t;
            if (left < 0.01f) env *= left / 0.01f;
            float v = 0.0f;
            int h = 1;
            // The first amplitude belongs to the fundamental, the next to twice its frequency, and
            // so on. A 0 in the list skips a harmonic: {1, 0, 0.25} sounds the first and third.
            for (float a : harmonics) v += a * std::sin(phase * static_cast<float>(h++));
            Add(first + k, gain * env * v);
        }
    }

    /// Band-limited noise: a one-pole low-pass whose cut-off moves from `lo` to `hi` hertz.
    void Noisy(float start, float seconds, float gain, float attack, float decay, float lo, float hi,
               std::uint32_t seed) {
        Noise noise(seed);
        const std::size_t first = static_cast<std::size_t>(start * static_cast<float>(rate));
        const std::size_t n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
        float y = 0.0f, y2 = 0.0f;
        for (std::size_t k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(rate);
            const float cut = lo + (hi - lo) * (t / seconds);
            // Turns the cut-off into a smoothing factor for this sample rate. At 44100 Hz a 3000
            // Hz cut-off gives 1 - exp(-0.427), about 0.35; a higher cut-off moves closer to 1 and
            // lets more through.
            const float a = 1.0f - std::exp(-kTwoPi * cut / static_cast<float>(rate));
            y += a * (noise.Next() - y);
            // A second pass through the same filter makes the roll-off above the cut-off steeper.
            y2 += a * (y - y2);
            float env = std::exp(-t / decay);
            if (t < attack) env *= t / attack;
            const float left = seconds - t;
            if (left < 0.01f) env *= left / 0.01f;
            // Done rescales the whole buffer, so the factor 2 matters only for the balance between
            // noise and the tones mixed with it.
            Add(first + k, gain * env * y2 * 2.0f);
        }
    }

    /// Scales to a peak of `peak` and returns the samples.
    std::vector<float> Done(float peak = 0.8f) {
        // Finds the loudest sample of either sign. A silent buffer keeps its zeros, as scaling it
        // would divide by zero. The samples are moved out, so this must be the last call on a Mix.
        float m = 0.0f;
        for (float v : s) m = std::max(m, std::abs(v));
        if (m > 0.0f)
            for (float& v : s) v *= peak / m;
        return std::move(s);
    }
};

// Builds an effect by name, or returns an empty vector for a name it does not know. Gains inside a
// recipe only balance its layers against each other; the peak given to Done sets the final level.
// Tone lengths count from their own start, so start plus length should stay within the Mix length.
std::vector<float> Effect(std::string_view name, int rate) {
    if (name == "tap") {
        Mix m(0.09f, rate);
        m.Tone(0, 1320, 0.08f, 0.6f, 0.001f, 0.018f, {1.0f, 0.3f});
        m.Noisy(0, 0.02f, 0.4f, 0.0005f, 0.004f, 3000, 6000, 11);
        return m.Done(0.6f);
    }
    if (name == "tick") {
        Mix m(0.05f, rate);
        m.Tone(0, 2200, 0.04f, 0.5f, 0.0005f, 0.008f);
        return m.Done(0.45f);
    }
    if (name == "toggle") {
        Mix m(0.14f, rate);
        m.Tone(0, 980, 0.06f, 0.5f, 0.001f, 0.015f, {1.0f, 0.25f});
        // 1470 Hz is one and a half times 980 Hz, so the second click sits a fifth above the
        // first.
        m.Tone(0.055f, 1470, 0.07f, 0.5f, 0.001f, 0.015f, {1.0f, 0.25f});
        return m.Done(0.55f);
    }
    if (name == "confirm" || name == "claim") {
        const bool claim = name == "claim";
        Mix m(0.45f, rate);
        // Both names rise by seven semitones, 76 to 83 or 79 to 86; claim starts higher and adds a
        // third note, 91, on top.
        m.Tone(0, MidiHz(claim ? 79 : 76), 0.3f, 0.5f, 0.003f, 0.09f, {1.0f, 0.35f, 0.1f});
        m.Tone(0.09f, MidiHz(claim ? 86 : 83), 0.35f, 0.5f, 0.003f, 0.12f, {1.0f, 0.35f, 0.1f});
        if (claim) m.Tone(0.18f, MidiHz(91), 0.25f, 0.3f, 0.003f, 0.1f);
        return m.Done(0.6f);
    }
    if (name == "cancel" || name == "back") {
        const float hi = name == "cancel" ? 72 : 76;
        Mix m(0.35f, rate);
        m.Tone(0, MidiHz(hi), 0.2f, 0.5f, 0.003f, 0.07f, {1.0f, 0.2f});
        // Falls five semitones: 72 to 67 for cancel, 76 to 71 for back.
        m.Tone(0.08f, MidiHz(hi - 5), 0.25f, 0.5f, 0.003f, 0.09f, {1.0f, 0.2f});
        return m.Done(0.55f);
    }
    if (name == "whoosh_in" || name == "whoosh_out") {
        const bool in = name == "whoosh_in";
        Mix m(0.5f, rate);
        // The way in swells slowly as the cut-off opens from 300 to 2500 Hz; the way out hits
        // early and dies as it closes again.
        m.Noisy(0, 0.48f, 1.0f, in ? 0.3f : 0.05f, in ? 1.0f : 0.16f, in ? 300 : 2500, in ? 2500 : 300, 7);
        return m.Done(0.5f);
    }
    if (name == "popup_show" || name == "popup_hide") {
        const bool show = name == "popup_show";
        Mix m(0.4f, rate);
        m.Noisy(0, 0.25f, 0.3f, 0.05f, 0.1f, show ? 500 : 1800, show ? 1800 : 500, 3);
        // The tone glides the same way as the noise: up from 81 to 86 on show, down from 74 to 69
        // on hide.
        m.Tone(0.02f, MidiHz(show ? 81 : 74), 0.3f, 0.35f, 0.01f, 0.1f, {1.0f, 0.2f}, MidiHz(show ? 86 : 69));
        return m.Done(0.5f);
    }
    if (name == "dice_roll") {
        // Dice tumbling on wood: knocks that come ever more slowly and softly.
        Mix m(1.1f, rate);
        Noise jitter(29);
        float t = 0.0f, gap = 0.03f;
        std::uint32_t seed = 100;
        while (t < 0.95f) {
            // Loudness falls in a line with time, reaching half at 0.55 seconds.
            const float loud = 1.0f - t / 1.1f;
            // A new seed per knock keeps the noise bursts from being identical copies.
            m.Noisy(t, 0.05f, 0.6f * loud, 0.0008f, 0.01f, 1200, 2800, seed++);
            m.Tone(t, 420.0f + 240.0f * (jitter.Next() + 1.0f), 0.05f, 0.35f * loud, 0.0008f, 0.012f, {1.0f, 0.4f});
            // The jitter scales the gap by 0.5 to 1.5, so t always moves forward and the loop
            // ends. The gap itself grows by 9% a knock: from 0.03 seconds to about 0.07 after ten.
            t += gap * (1.0f + 0.5f * jitter.Next());
            gap *= 1.09f;
        }
        return m.Done(0.7f);
    }
    if (name == "dice_result") {
        Mix m(0.3f, rate);
        m.Tone(0, 220, 0.25f, 0.7f, 0.001f, 0.04f, {1.0f, 0.5f, 0.25f});
        m.Noisy(0, 0.05f, 0.5f, 0.0005f, 0.01f, 900, 1500, 5);
        return m.Done(0.65f);
    }
    if (name == "coin" || name == "gold_gain") {
        Mix m(0.6f, rate);
        m.Tone(0, MidiHz(83), 0.1f, 0.45f, 0.001f, 0.08f, {1.0f, 0.0f, 0.25f});
        m.Tone(0.08f, MidiHz(88), 0.5f, 0.5f, 0.001f, 0.18f, {1.0f, 0.0f, 0.25f});
        return m.Done(0.55f);
    }
    if (name == "chime" || name == "star" || name == "vp_gain") {
        // A small bell: slightly inharmonic partials, the high ones dying first.
        const float base = name == "chime" ? MidiHz(84) : name == "star" ? MidiHz(88) : MidiHz(79);
        Mix m(1.4f, rate);
        m.Tone(0, base, 1.35f, 0.5f, 0.002f, 0.45f);
        m.Tone(0, base * 2.76f, 0.8f, 0.2f, 0.002f, 0.16f);
        m.Tone(0, base * 5.4f, 0.4f, 0.1f, 0.002f, 0.06f);
        // The star adds a second strike a fifth above its base.
        if (name == "star") m.Tone(0.12f, base * 1.5f, 1.2f, 0.35f, 0.002f, 0.4f);
        return m.Done(0.55f);
    }
    if (name == "worker_gain" || name == "counter_gain") {
        Mix m(0.3f, rate);
        m.Tone(0, MidiHz(name == "worker_gain" ? 67 : 74), 0.25f, 0.5f, 0.002f, 0.07f, {1.0f, 0.5f, 0.2f});
        return m.Done(0.5f);
    }
    if (name == "harvest" || name == "build" || name == "bridge") {
        Mix m(0.5f, rate);
        const float hz = name == "harvest" ? 330.0f : name == "build" ? 110.0f : 165.0f;
        // The pitch sags to 80% of its start, for example 330 to 264 Hz for harvest.
        m.Tone(0, hz, 0.45f, 0.6f, 0.002f, 0.09f, {1.0f, 0.6f, 0.3f, 0.15f}, hz * 0.8f);
        m.Noisy(0, 0.12f, 0.4f, 0.001f, 0.03f, 600, 1200, 17);
        return m.Done(0.6f);
    }
    if (name == "turn_end" || name == "undo") {
        const bool end = name == "turn_end";
        Mix m(0.6f, rate);
        // The same three notes in opposite order: 72, 76, 79 rises for turn_end and 79, 76, 72
        // falls for undo.
        const float notes[3] = {end ? 72.0f : 79.0f, end ? 76.0f : 76.0f, end ? 79.0f : 72.0f};
        for (int i = 0; i < 3; ++i)
            m.Tone(0.07f * static_cast<float>(i), MidiHz(notes[i]), 0.35f, 0.45f, 0.003f, 0.1f, {1.0f, 0.3f});
        return m.Done(0.55f);
    }
    if (name == "blueprint_pick" || name == "blueprint_back") {
        // A short slide up when a shape leaves its card, down when it goes home.
        const bool pick = name == "blueprint_pick";
        Mix m(0.25f, rate);
        m.Tone(0, MidiHz(pick ? 69 : 76), 0.14f, 0.45f, 0.002f, 0.06f, {1.0f, 0.3f}, MidiHz(pick ? 76 : 69));
        return m.Done(0.5f);
    }
    if (name == "blueprint_build") {
        Mix m(0.8f, rate);
        // A low thud sliding from 98 to 82 Hz comes first, then two brighter notes, 79 and 84,
        // enter over its tail.
        m.Tone(0, 98.0f, 0.4f, 0.6f, 0.002f, 0.12f, {1.0f, 0.5f, 0.25f}, 82.0f);
        m.Noisy(0, 0.1f, 0.35f, 0.001f, 0.03f, 400, 900, 23);
        m.Tone(0.12f, MidiHz(79), 0.5f, 0.35f, 0.004f, 0.25f, {1.0f, 0.4f});
        m.Tone(0.2f, MidiHz(84), 0.5f, 0.3f, 0.004f, 0.3f, {1.0f, 0.4f});
        return m.Done(0.6f);
    }
    if (name == "blueprint_error") {
        Mix m(0.35f, rate);
        for (int i = 0; i < 2; ++i)
            m.Tone(0.12f * static_cast<float>(i), MidiHz(45), 0.1f, 0.5f, 0.002f, 0.03f, {1.0f, 0.7f, 0.5f, 0.3f});
        return m.Done(0.5f);
    }
    if (name == "game_start" || name == "game_end") {
        Mix m(1.6f, rate);
        const float root = name == "game_start" ? 60.0f : 55.0f;
        // Semitones of a major chord up to the octave: from root 60 the notes are 60, 64, 67 and
        // 72. The last starts at 0.36 seconds and ends at 1.56, inside the 1.6-second buffer.
        const float seq[4] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i)
            m.Tone(0.12f * static_cast<float>(i), MidiHz(root + seq[i]), 1.2f, 0.4f, 0.005f, 0.35f, {1.0f, 0.4f, 0.15f});
        return m.Done(0.6f);
    }
    return {};
}

/// A theme: a chord progression on a soft pad, a plucked bass and a simple melody over it.
struct ThemeScore {
    float bpm;
    float root;                 // MIDI note of the key
    std::vector<int> chords;    // scale degree of each bar's chord (0..6, major scale)
    std::vector<int> melody;    // scale steps per eighth note, -99 = rest
    // Seeds the first shaker hit; later hits count up from it.
    std::uint32_t seed;
};

// Turns a scale degree into semitones from the root, for degrees below 0 or above 6 too. The -6
// makes the division round down for negatives: -1 gives octave -1 and step 11, so 11 - 12 = -1,
// the note just under the root. Degree 8 gives 2 + 12 = 14.
int MajorStep(int degree) {
    static const int steps[7] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return steps[((degree % 7) + 7) % 7] + 12 * octave;
}

std::vector<float> Theme(const ThemeScore& score, int rate) {
    // At 92 beats a minute a beat lasts about 0.652 seconds and a bar of four about 2.61, so eight
    // chords make a loop of roughly 20.9 seconds.
    const float beat = 60.0f / score.bpm;
    const float bar = beat * 4.0f;
    const float length = bar * static_cast<float>(score.chords.size());
    // Wrapping carries the tails of the last bar into the start, so the loop joins without a gap.
    Mix m(length, rate, true);
    for (std::size_t b = 0; b < score.chords.size(); ++b) {
        const float t0 = bar * static_cast<float>(b);
        const int d = score.chords[b];
        // Stacks every other scale degree into a triad that stays in the key. Chord 5 takes
        // degrees 5, 7 and 9, which are 9, 12 and 16 semitones above the root: a minor chord.
        for (int voice : {0, 2, 4}) {
            const float note = score.root + static_cast<float>(MajorStep(d + voice));
            // Slightly longer than the bar, so neighbouring chords overlap while one fades and the
            // next swells.
            m.Tone(t0, MidiHz(note), bar * 1.05f, 0.12f, 0.25f, 2.5f, {1.0f, 0.15f, 0.05f});
        }
        for (int k = 0; k < 4; ++k) {
            // The bass plays an octave below the key, alternating the chord's root on even beats
            // with the note four degrees up on odd ones.
            const float note = score.root - 12.0f + static_cast<float>(MajorStep(d + (k % 2 ? 4 : 0)));
            m.Tone(t0 + beat * static_cast<float>(k), MidiHz(note), beat * 0.95f, 0.28f, 0.004f, 0.25f,
                   {1.0f, 0.5f, 0.2f});
        }
    }
    const float eighth = beat * 0.5f;
    for (std::size_t i = 0; i < score.melody.size(); ++i) {
        if (score.melody[i] == -99) continue;
        const float t = eighth * static_cast<float>(i);
        // The chords set the loop length. A melody running longer is cut here, as its extra notes
        // would otherwise wrap onto the opening bars.
        if (t >= length) break;
        const float note = score.root + 12.0f + static_cast<float>(MajorStep(score.melody[i]));
        m.Tone(t, MidiHz(note), eighth * 2.2f, 0.22f, 0.004f, 0.3f, {1.0f, 0.0f, 0.3f, 0.0f, 0.1f});
    }
    // A soft shaker on the off-beats keeps the loop moving.
    std::uint32_t seed = score.seed;
    for (float t = eighth; t < length; t += eighth * 2.0f) m.Noisy(t, 0.06f, 0.05f, 0.002f, 0.015f, 4000, 7000, seed++);
    return m.Done(0.55f);
}

// Returns the score for a theme name, or nullptr when there is none. The scores are function
// statics, built once, so the pointers stay valid after the call. R must equal the -99 that Theme
// tests for, or rests would sound as very low notes.
const ThemeScore* FindTheme(std::string_view name) {
    constexpr int R = -99;
    // Eight chords at eight eighths a bar match the 64 melody entries, so tune and harmony end
    // together.
    static const ThemeScore menu{92, 60, {0, 5, 3, 4, 0, 5, 3, 4},
                                {4, R, 2, 4, 5, 4, 2, R, 0, R, 2, 0, -1, R, R, R, 3, R, 5, 3, 2, 0, 2, R,
                                 4, 5, 4, 2, 1, R, R, R, 4, R, 2, 4, 5, 4, 2, R, 7, R, 5, 4, 5, R, R, R,
                                 3, R, 5, 3, 2, 0, -1, R, 0, R, R, R, R, R, R, R},
                                41};
    static const ThemeScore village1{104, 62, {0, 3, 4, 0, 5, 3, 1, 4},
                                    {0, 2, 4, 2, 0, R, 4, R, 3, 5, 7, 5, 3, R, R, R, 4, 6, 8, 6, 4, R, 1, R,
                                     2, 1, 0, R, R, R, R, R, 5, R, 4, 2, 4, R, 0, R, 3, R, 5, R, 3, 2, 0, R,
                                     1, 3, 5, 3, 1, R, R, R, 4, 3, 2, 1, -1, R, R, R},
                                    42};
    static const ThemeScore village2{84, 57, {0, 5, 1, 4, 0, 3, 4, 4},
                                    {4, R, R, 5, 4, R, 2, R, 0, R, R, 2, 4, R, R, R, 1, R, R, 3, 5, R, 3, R,
                                     4, R, R, R, R, R, R, R, 4, R, R, 5, 7, R, 5, R, 3, R, R, 2, 0, R, R, R,
                                     1, R, 2, R, 4, R, 6, R, 4, R, R, R, R, R, R, R},
                                    43};
    static const ThemeScore village3{116, 65, {0, 4, 5, 3, 0, 4, 3, 4},
                                    {0, 0, 4, 4, 5, 5, 4, R, 3, 3, 2, 2, 1, 1, 0, R, 4, 4, 3, 3, 2, 2, 1, R,
                                     4, 4, 3, 3, 2, 2, 1, R, 0, 2, 4, 7, 5, 4, 2, R, 3, 5, 4, 2, 1, R, -1, R,
                                     0, 2, 4, 5, 4, 2, 1, R, 0, R, R, R, R, R, R, R},
                                    44};
    static const ThemeScore village5{98, 55, {0, 3, 5, 4, 0, 3, 4, 0},
                                    {0, R, 2, 4, 2, R, 0, R, 3, R, 5, R, 4, 2, R, R, 5, 4, 2, R, 4, 2, 0, R,
                                     1, R, 2, R, 4, R, R, R, 0, 2, 4, 5, 4, R, 2, R, 3, 5, 7, 5, 4, R, R, R,
                                     2, R, 1, R, 0, R, -1, R, 0, R, R, R, R, R, R, R},
                                    45};
    static const ThemeScore village6{76, 53, {0, 4, 3, 4, 5, 3, 4, 0},
                                    {0, R, R, 0, 4, R, R, R, 3, R, 2, R, 1, R, R, R, 4, R, R, 5, 7, R, 5, R,
                                     4, R, 3, R, 2, R, R, R, 0, R, R, 2, 4, R, 3, R, 2, R, 1, R, 0, R, R, R,
                                     -1, R, 0, R, 2, R, 1, R, 0, R, R, R, R, R, R, R},
                                    46};
    // Omen Moor: slow and low, a lullaby under the seers' lanterns; Quayside: brisk, a
    // market tune that climbs and falls like a call across the quay.
    static const ThemeScore village7{76, 55, {0, 5, 3, 4, 5, 3, 1, 4},
                                    {0, R, R, 2, 4, R, R, R, 5, R, 4, R, 2, R, R, R, 3, R, R, 4, 5, R, 7, R,
                                     5, R, R, R, R, R, R, R, 4, R, 2, R, 0, R, R, R, 1, R, 2, R, 4, R, R, R,
                                     2, R, 1, R, -1, R, R, R, 0, R, R, R, R, R, R, R},
                                    47};
    static const ThemeScore village8{124, 64, {0, 3, 0, 4, 5, 3, 4, 0},
                                    {0, 2, 4, 2, 4, 5, 7, R, 5, 4, 2, 4, 3, R, R, R, 3, 4, 5, 3, 4, 2, 0, R,
                                     1, 2, 3, 4, 4, R, R, R, 7, 5, 4, 5, 4, 2, 0, R, 2, 3, 4, 2, 0, R, R, R,
                                     4, 4, 3, 3, 2, 1, 0, R, 0, R, 4, R, 0, R, R, R},
                                    48};
    // A slow waltz-like lilt in a lower register for the harbour village.
    static const ThemeScore village4{96, 55, {0, 3, 5, 4, 0, 3, 1, 4},
                                    {0, R, 2, 4, R, 2, 3, R, 5, R, 4, 2, R, 0, R, R, 1, R, 3, 5, R, 3, 4, R,
                                     2, R, 0, R, R, R, R, R, 4, R, 5, 7, R, 5, 4, R, 2, R, 3, 1, R, -1, R, R,
                                     0, R, 2, R, 3, R, 1, R, 0, R, R, R, R, R, R, R},
                                    45};
    if (name == "theme_menu") return &menu;
    if (name == "theme_village_7") return &village7;
    if (name == "theme_village_8") return &village8;
    if (name == "theme_village_1") return &village1;
    if (name == "theme_village_2") return &village2;
    if (name == "theme_village_3") return &village3;
    if (name == "theme_village_5") return &village5;
    if (name == "theme_village_6") return &village6;
    if (name == "theme_village_4") return &village4;
    return nullptr;
}

}  // namespace

// Lists the names Effect answers to. An effect missing here can still be made by name, but code
// that walks this list will not see it.
const std::vector<std::string>& SoundSynth::EffectNames() {
    static const std::vector<std::string> names = {
        "tap",  "tick",  "toggle",  "confirm",   "claim",       "cancel",   "back",        "whoosh_in",
        "whoosh_out", "popup_show", "popup_hide", "dice_roll", "dice_result", "coin", "gold_gain", "chime",
        "star", "vp_gain", "worker_gain", "counter_gain", "harvest", "build", "bridge", "turn_end",
        "undo", "game_start", "game_end",
        "blueprint_pick", "blueprint_back", "blueprint_build", "blueprint_error"};
    return names;
}

const std::vector<std::string>& SoundSynth::ThemeNames() {
    static const std::vector<std::string> names = {"theme_menu", "theme_village_1", "theme_village_2",
                                                   "theme_village_3", "theme_village_4", "theme_village_5",
                                                   "theme_village_6", "theme_village_7", "theme_village_8"};
    return names;
}

// Asks the score table rather than ThemeNames, so it agrees with what Make treats as a theme.
bool SoundSynth::IsTheme(std::string_view name) { return FindTheme(name) != nullptr; }

// An empty result means either a sample rate outside 8000 to 192000 or an unknown name; the caller
// cannot tell which from the result.
std::vector<float> SoundSynth::Make(std::string_view name, int sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000) return {};
    if (const ThemeScore* score = FindTheme(name)) return Theme(*score, sampleRate);
    return Effect(name, sampleRate);
}

}  // namespace rh
