/*
 * Makes the menu's selection and focus sounds. A selection is one or two plucked notes chosen per
 * control by ChimeOf, while a focus is a much quieter tick or rustle. Both end in Finished, which
 * sets the level after mixing and then fades the edges.
 */
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDSynth.h"

namespace {

// Notes of the menu, from the key of its music.
constexpr double kA4 = 440.00;
constexpr double kB5 = 987.77;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kA5 = 880.00;

constexpr double kSelectionPeak = 0.45;
constexpr double kFocusPeak = 0.2;
constexpr double kFade = 0.004;
constexpr double kSecondNoteDelay = 0.045;

struct Chime
{
    double mFirst;
    double mSecond;   // 0: a single note
    double mSeconds;
};

Chime ChimeOf(SDMenuSet set)
{
    switch (set) {
    case SDMenuSet::Button: return {kD5, kA5, 0.4};
    case SDMenuSet::Slider: return {kA5, 0, 0.18};
    case SDMenuSet::List: return {kA4, 0, 0.3};
    case SDMenuSet::InputField: return {kE5, kB5, 0.35};
    }
    // A value outside the enumeration sounds like List.
    return {kA4, 0, 0.3};
}

SDWaveform Finished(SDWaveform sound, double peak)
{
    sound.Normalize(peak);
    sound.FadeEdges(kFade);
    return sound;
}

}   // namespace

SDWaveform SDMenuSelection(SDMenuSet set)
{
    const Chime chime = ChimeOf(set);
    const auto seed = static_cast<uint32_t>(set);
    SDWaveform sound = SDPluck(chime.mFirst, chime.mSeconds, 0.45, seed);
    // The second note is shortened by its own delay so that it ends with the first: for Button it
    // lasts 0.355 seconds from 0.045, ending at 0.4. It takes the next seed so that the two plucks
    // differ.
    if (chime.mSecond > 0)
        sound.Mix(SDPluck(chime.mSecond, chime.mSeconds - kSecondNoteDelay, 0.4, seed + 1), kSecondNoteDelay,
                  0.8);
    return Finished(sound, kSelectionPeak);
}

SDWaveform SDMenuFocus(SDMenuSet set)
{
    // Used by the two noise sounds; the partials need no seed.
    const auto seed = static_cast<uint32_t>(set) * 7;
    switch (set) {
    case SDMenuSet::Button:
        return Finished(SDPartials(1760, 0.06, {{1, 1, 0.012}, {2.7, 0.3, 0.008}}), kFocusPeak);
    case SDMenuSet::Slider:
        return Finished(SDPartials(1320, 0.05, {{1, 1, 0.01}, {2.4, 0.4, 0.006}}), kFocusPeak);
    case SDMenuSet::List:
        // The flick of a page.
        return Finished(SDNoiseBurst(0.07, 0.005, 0.015, SDFilter::BandPass(3500, 0.8), seed), kFocusPeak);
    case SDMenuSet::InputField:
        // A quill on parchment.
        return Finished(SDNoiseBurst(0.09, 0.01, 0.02, SDFilter::BandPass(5000, 1.2), seed), kFocusPeak);
    }
    return {};
}
