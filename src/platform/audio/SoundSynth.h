#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rh {

/// The game's sounds, made from code at start (no sample files): short effects and looping
/// themes, mono float samples in -1..1.
///
/// Effects: clicks for taps and toggles, two-note confirm/cancel/back figures, a dice rattle
/// and knock, a coin, a bell chime, whooshes in and out, and the gameplay stingers. Themes:
/// "theme_menu" and "theme_village_1".."theme_village_3", each a whole number of bars whose
/// note tails wrap round to the start, so they loop without a click.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& ThemeNames();
    static bool IsTheme(std::string_view name);
    /// The samples of a clip, or nothing for a name that is not one of ours. Deterministic.
    static std::vector<float> Make(std::string_view name, int sampleRate = kSampleRate);
};

}  // namespace rh
