/*
 * Builds the short sounds of movement and impact by layering noise bursts, thumps, partials and a
 * sweep. Steps and landings share one recipe for each ground, in which a weight scales pitch and
 * length and sets the peak. All the public functions pass their mix through the same last stage
 * for level and edge fades, so the gains inside a recipe only balance its layers against each
 * other.
 */
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDSoundNoise.h"
#include "sampledata/sound/SDSynth.h"

namespace {

constexpr double kFade = 0.003;
constexpr double kStepPeak = 0.4;
constexpr double kLandingPeak = 0.55;

// A landing is a step of something heavier: lower, longer and louder.
struct Weight
{
    // Pitch and length are factors on the figures of a recipe, while the peak is an absolute
    // level: for a fall, 120 * 0.7 gives 84 and 0.12 s * 1.8 gives 0.216 s.
    double mPitch;
    double mLength;
    double mPeak;
};
constexpr Weight kFoot = {1, 1, kStepPeak};
constexpr Weight kFall = {0.7, 1.8, kLandingPeak};

SDWaveform Finished(SDWaveform sound, double peak)
{
    // The level is measured before the fade, so a loudest sample within 3 ms of either end
    // finishes below the peak.
    sound.Normalize(peak);
    sound.FadeEdges(kFade);
    return sound;
}

// Tiny dry crackles scattered over a moment, as of dead leaves or twigs.
SDWaveform Crackles(double seconds, int count, uint32_t seed)
{
    SDWaveform sound(seconds);
    SDSoundNoise when(seed);
    for (int i = 0; i < count; ++i) {
        const SDWaveform crackle = SDNoiseBurst(0.012, 0.0005, 0.003, SDFilter::HighPass(2500, 0.7),
                                                seed + static_cast<uint32_t>(i));
        // The start is drawn from a range one crackle shorter than the moment, which leaves room
        // for a whole crackle before the end.
        sound.Mix(crackle, when.NextUnit() * (seconds - crackle.GetDuration()), 0.5 + 0.5 * when.NextUnit());
    }
    return sound;
}

SDWaveform Footfall(OWmaterial ground, const Weight& weight)
{
    const double p = weight.mPitch;
    const double l = weight.mLength;
    // A pitch below 1 marks a landing; the added 100 keeps its seed apart from that of the step on
    // the same ground.
    const auto seed = static_cast<uint32_t>(ground) + (weight.mPitch < 1 ? 100 : 0);
    SDWaveform sound;
    switch (ground) {
    case OWmaterial::Ground:
        sound = SDThump(120 * p, 60 * p, 0.12 * l, 0.03 * l);
        sound.Mix(SDNoiseBurst(0.1 * l, 0.002, 0.025 * l, SDFilter::LowPass(900 * p, 0.7), seed), 0, 0.6);
        break;
    case OWmaterial::Wood:
        sound =
            SDPartials(220 * p, 0.15 * l, {{1, 1, 0.04 * l}, {2.3, 0.5, 0.02 * l}, {3.9, 0.25, 0.01 * l}});
        sound.Mix(SDNoiseBurst(0.02, 0.0005, 0.004, SDFilter::HighPass(2000, 0.7), seed), 0, 0.4);
        break;
    case OWmaterial::Stone:
        sound = SDNoiseBurst(0.08 * l, 0.0005, 0.012 * l, SDFilter::BandPass(2500 * p, 1.5), seed);
        sound.Mix(SDPartials(900 * p, 0.06 * l, {{1, 0.4, 0.015 * l}, {2.6, 0.2, 0.01 * l}}), 0);
        break;
    case OWmaterial::Grass:
        sound = SDNoiseBurst(0.14 * l, 0.012, 0.04 * l, SDFilter::BandPass(3000 * p, 0.7), seed);
        break;
    case OWmaterial::Leaves:
        sound = SDNoiseBurst(0.15 * l, 0.01, 0.04 * l, SDFilter::BandPass(2200 * p, 0.8), seed);
        sound.Mix(Crackles(0.15 * l, 6, seed), 0, 0.8);
        break;
    case OWmaterial::Water:
        sound = SDNoiseBurst(0.2 * l, 0.006, 0.06 * l, SDFilter::LowPass(2500 * p, 0.9), seed);
        sound.Mix(SDThump(500 * p, 900 * p, 0.06 * l, 0.02 * l), 0.02, 0.3);
        // The second drop moves with the length, to 0.07 s in a step and 0.126 s in a landing,
        // while the first stays at 0.02 s.
        sound.Mix(SDThump(650 * p, 1100 * p, 0.05 * l, 0.015 * l), 0.07 * l, 0.2);
        break;
    case OWmaterial::Bush:
        sound = SDNoiseBurst(0.22 * l, 0.02, 0.07 * l, SDFilter::BandPass(1800 * p, 0.8), seed);
        sound.Mix(Crackles(0.2 * l, 3, seed), 0, 0.4);
        break;
    case OWmaterial::Ice:
        sound = SDNoiseBurst(0.05 * l, 0.0005, 0.008 * l, SDFilter::HighPass(4000 * p, 0.7), seed);
        sound.Mix(SDPartials(2600 * p, 0.12 * l, {{1, 0.35, 0.04 * l}, {2.76, 0.15, 0.025 * l}}), 0);
        break;
    case OWmaterial::Other:
    case OWmaterial::None:
        sound = SDThump(200 * p, 120 * p, 0.09 * l, 0.025 * l);
        sound.Mix(SDNoiseBurst(0.08 * l, 0.002, 0.02 * l, SDFilter::LowPass(1500 * p, 0.7), seed), 0, 0.5);
        break;
    }
    return Finished(sound, weight.mPeak);
}

}   // namespace

SDWaveform SDStep(OWmaterial ground)
{
    return Footfall(ground, kFoot);
}

SDWaveform SDLanding(OWmaterial ground)
{
    return Footfall(ground, kFall);
}

SDWaveform SDSwish(uint32_t variant)
{
    // Variants 0, 1 and 2 give 1, 1.15 and 1.3, so a later swish is higher as well as longer:
    // 0.22, 0.25 and 0.28 s.
    const double rise = 1 + 0.15 * variant;
    return Finished(SDSweep(0.22 + 0.03 * variant, 500 * rise, 2800 * rise, 1.8, 900 + variant), 0.35);
}

SDWaveform SDThud()
{
    SDWaveform sound = SDThump(90, 45, 0.28, 0.07);
    sound.Mix(SDNoiseBurst(0.12, 0.002, 0.03, SDFilter::LowPass(450, 0.7), 9003), 0, 0.5);
    return Finished(sound, 0.6);
}

SDWaveform SDBurst()
{
    SDWaveform sound = SDNoiseBurst(0.14, 0.002, 0.04, SDFilter::BandPass(1200, 0.7), 1476);
    sound.Mix(SDThump(300, 150, 0.1, 0.025), 0, 0.7);
    return Finished(sound, 0.4);
}
