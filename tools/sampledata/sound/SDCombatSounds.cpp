/*
 * Synthesises the sounds of weapons meeting weapons and armour. Each sound starts from a sweep, a
 * ring or a thump, has further layers mixed in, and goes through Finished for its final tone and
 * level. The seed is derived from the kind of blow and the materials, so different pairings get
 * different noise.
 */
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDSoundNoise.h"
#include "sampledata/sound/SDSynth.h"

namespace {

constexpr double kFade = 0.003;

SDWaveform Finished(SDWaveform sound, double peak)
{
    // Blades ring brightly; the top is taken off so that a fight stays pleasant to listen to.
    SDFilter soften = SDFilter::LowPass(9000, 0.7);
    // Filtering changes the peak, so it has to come before Normalize.
    soften.Process(sound);
    sound.Normalize(peak);
    sound.FadeEdges(kFade);
    return sound;
}

// The ring of a weapon struck, by what it is made of; detune sets two blows of one pair apart.
SDWaveform Ring(OWWeaponMaterial material, double seconds, double length, double detune)
{
    // length scales how long the partials ring, while seconds sets the duration of the waveform.
    switch (material) {
    case OWWeaponMaterial::Wood:
        return SDPartials(300 * detune, seconds,
                          {{1, 0.8, 0.05 * length}, {2.4, 0.4, 0.03 * length}, {4.1, 0.2, 0.015 * length}});
    case OWWeaponMaterial::Steel:
        return SDPartials(1400 * detune, seconds,
                          {{1, 0.6, 0.3 * length},
                           {2.76, 0.35, 0.2 * length},
                           {5.4, 0.2, 0.12 * length},
                           {8.9, 0.1, 0.08 * length}});
    case OWWeaponMaterial::CastIron:
        return SDPartials(700 * detune, seconds,
                          {{1, 0.8, 0.18 * length}, {2.3, 0.45, 0.12 * length}, {3.9, 0.25, 0.07 * length}});
    case OWWeaponMaterial::SteelAndWood: {
        // The steel part rings 0.6 times as long as pure steel: its lowest partial gets 0.18 *
        // length instead of 0.3 * length.
        SDWaveform ring = Ring(OWWeaponMaterial::Steel, seconds, length * 0.6, detune);
        ring.Mix(Ring(OWWeaponMaterial::Wood, seconds, length, detune), 0);
        return ring;
    }
    }
    return SDWaveform(seconds);
}

// Each input takes its own decimal place, which keeps seeds apart as long as first, second and
// variant stay below 10.
uint32_t SeedOf(int family, OWWeaponMaterial first, int second, uint32_t variant)
{
    return static_cast<uint32_t>(family * 1000 + static_cast<int>(first) * 100 + second * 10) + variant;
}

}   // namespace

SDWaveform SDStrike(SDStrikeSound sound, OWWeaponMaterial first, OWWeaponMaterial second, uint32_t variant)
{
    // Each variant raises the pitch by 4% of the base: variant 2 gives 1.08.
    const double detune = 1 + 0.04 * variant;
    const uint32_t seed = SeedOf(static_cast<int>(sound), first, static_cast<int>(second), variant);
    switch (sound) {
    case SDStrikeSound::Swing: {
        SDWaveform swing = SDSweep(0.25, 400 * detune, 2400 * detune, 1.6, seed);
        swing.Mix(Ring(first, 0.25, 0.5, detune), 0.12, 0.08);
        return Finished(swing, 0.35);
    }
    case SDStrikeSound::LightParry:
    case SDStrikeSound::HeavyParry: {
        const bool heavy = sound == SDStrikeSound::HeavyParry;
        const double seconds = heavy ? 0.7 : 0.4;
        const double length = heavy ? 1.4 : 0.8;
        SDWaveform clash = Ring(first, seconds, length, detune);
        // The 3% offset keeps two weapons of one material from merging into a single tone: steel
        // on steel rings at 1400 and 1442 for variant 0.
        clash.Mix(Ring(second, seconds, length, detune * 1.03), 0);
        clash.Mix(SDNoiseBurst(0.04, 0.0005, 0.006, SDFilter::HighPass(1500, 0.7), seed), 0, 0.6);
        if (heavy)
            clash.Mix(SDThump(160, 80, 0.15, 0.04), 0, 0.5);
        return Finished(clash, heavy ? 0.55 : 0.4);
    }
    }
    return {};
}

SDWaveform SDImpact(bool heavy, OWWeaponMaterial weapon, OWArmorMaterial armour)
{
    // A heavier blow is lower and longer: the thump runs from about 93 down to 47 over 0.3
    // seconds, instead of 140 to 70 over 0.2.
    const double weight = heavy ? 1.5 : 1;
    const uint32_t seed = SeedOf(heavy ? 7 : 6, weapon, static_cast<int>(armour), 0);
    SDWaveform blow = SDThump(140 / weight, 70 / weight, 0.2 * weight, 0.04 * weight);
    blow.Mix(SDNoiseBurst(0.1 * weight, 0.001, 0.02 * weight, SDFilter::LowPass(1200, 0.7), seed), 0, 0.6);
    switch (armour) {
    // Leather adds no ring of its own; the thump and the dull noise are the whole blow.
    case OWArmorMaterial::Leather: break;
    case OWArmorMaterial::Chainmail: {
        // The rings of the mail jingle for a moment after the blow.
        SDSoundNoise when(seed);
        for (int ring = 0; ring < 10; ++ring)
            blow.Mix(SDPartials(4000 + 3000 * when.NextUnit(), 0.03, {{1, 1, 0.006}}),
                     0.1 * weight * when.NextUnit(), 0.12);
        break;
    }
    case OWArmorMaterial::Plate:
        blow.Mix(SDPartials(500 / weight, 0.3 * weight, {{1, 0.6, 0.1}, {2.1, 0.35, 0.07}, {3.3, 0.2, 0.05}}),
                 0);
        break;
    }
    blow.Mix(Ring(weapon, 0.15, 0.3, 1), 0, 0.15);
    return Finished(blow, heavy ? 0.6 : 0.45);
}
