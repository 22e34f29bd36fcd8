/*
 * Lays out the sound source records of a level and synthesises the samples they refer to by
 * number. Each maker mixes bursts, partials or sweeps into a waveform of fixed length; the table
 * in SDLevelSamples::Write pairs it with its number, and the loop there levels, fades and saves
 * the result. The noise seeds are constants, so the makers ask for the same sound on the next run.
 */
#include "sampledata/level/SDSoundSources.h"

#include "sampledata/sound/SDFilter.h"
#include "sampledata/sound/SDSoundNoise.h"
#include "sampledata/sound/SDSynth.h"
#include "sampledata/sound/SDWaveFile.h"
#include "sampledata/sound/SDWaveform.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPeak = 0.7;
constexpr double kEdgeFade = 0.05;
constexpr double kPi = 3.14159265358979;

SDWaveform Fire()
{
    SDWaveform sound(3.0);
    sound.Mix(SDNoiseBurst(3.0, 0.2, 3.0, SDFilter::LowPass(500, 0.7), 21), 0, 0.5);
    SDSoundNoise noise(22);
    for (int k = 0; k < 60; ++k) {
        // Scaling to 2.9 keeps a late crackle of 0.012 seconds inside the 3 second sample; the
        // seed 23 + k gives each crackle its own noise.
        const double at = noise.NextUnit() * 2.9;
        sound.Mix(SDNoiseBurst(0.012, 0.0005, 0.003, SDFilter::HighPass(2500, 0.7), 23 + uint32_t(k)), at,
                  0.3 + 0.5 * noise.NextUnit());
    }
    return sound;
}

SDWaveform Stream()
{
    SDWaveform sound(4.0);
    SDWaveform babble = SDNoiseBurst(4.0, 0.3, 8.0, SDFilter::BandPass(900, 0.6), 31);
    // The water's murmur rises and falls slowly.
    for (size_t i = 0; i < babble.GetLength(); ++i) {
        // The factor swings between 0.4 and 1.0, once in about 1.43 seconds (1 / 0.7), so the
        // murmur sinks but does not fall silent.
        const double t = double(i) / SDWaveform::kRate;
        babble[i] = float(babble[i] * (0.7 + 0.3 * std::sin(2 * kPi * 0.7 * t)));
    }
    sound.Mix(babble, 0, 1.0);
    return sound;
}

SDWaveform Birds()
{
    SDWaveform sound(4.0);
    SDSoundNoise noise(41);
    for (int k = 0; k < 9; ++k) {
        const double at = noise.NextUnit() * 3.6;
        const double pitch = 2600 + 1400 * noise.NextUnit();
        sound.Mix(SDPartials(pitch, 0.12, {{1, 1, 0.05}, {2, 0.2, 0.03}}), at, 0.5);
        // A chirp is two notes: this second one has 1.2 times the pitch and begins just after the
        // first's 0.12 seconds are over.
        sound.Mix(SDPartials(pitch * 1.2, 0.1, {{1, 1, 0.04}}), at + 0.13, 0.4);
    }
    return sound;
}

SDWaveform Wind()
{
    SDWaveform sound(4.0);
    sound.Mix(SDSweep(4.0, 300, 700, 2.0, 51), 0, 1.0);
    return sound;
}

SDWaveform Town()
{
    SDWaveform sound(4.0);
    sound.Mix(SDNoiseBurst(4.0, 0.4, 8.0, SDFilter::BandPass(400, 0.5), 61), 0, 0.6);
    SDSoundNoise noise(62);
    for (int k = 0; k < 12; ++k)
        sound.Mix(SDNoiseBurst(0.05, 0.002, 0.02, SDFilter::LowPass(700, 0.7), 63 + uint32_t(k)),
                  noise.NextUnit() * 3.8, 0.6);
    return sound;
}

SDWaveform Smithy()
{
    SDWaveform sound(2.0);
    // Strikes fall at 0.1, 0.65 and 1.2 seconds, and the last rings until 1.8, within the 2 second
    // sample. Partials at 2.76 and 5.4 times the pitch are not whole multiples, which makes the
    // ring metallic.
    for (int k = 0; k < 3; ++k)
        sound.Mix(SDPartials(820, 0.6, {{1, 1, 0.3}, {2.76, 0.5, 0.15}, {5.4, 0.25, 0.08}}), 0.1 + 0.55 * k,
                  0.8);
    return sound;
}

}   // namespace

std::vector<uint8_t> SDSoundSourcesPayload(const std::vector<SDSoundSource>& sources)
{
    SDChunkWriter out;
    out.U16(static_cast<uint16_t>(sources.size()));
    for (const SDSoundSource& source : sources) {
        out.U32(source.mulSample);
        out.U8(source.mbActive ? 1 : 0);
        out.U8(static_cast<uint8_t>(source.mMode));
        // Optional fields leave no gap: pauses are put out for Repeat alone, and the whole block
        // of distances, points and volumes is left out for a source heard everywhere.
        if (source.mMode == SDPlayMode::Repeat) {
            out.U16(source.muwPauseMin);
            out.U16(source.muwPauseMax);
            out.U16(source.muwPauseSteps);
        }
        out.U8(source.mbEverywhere ? 1 : 0);
        if (!source.mbEverywhere) {
            out.U16(source.muwNear);
            out.U16(source.muwFar);
            out.U8(0);
            out.U16(static_cast<uint16_t>(source.mPoints.size()));
            for (const SDMapPoint& point : source.mPoints) {
                out.I16(point.x);
                out.I16(point.y);
            }
            out.U8(0);
            out.U16(source.muwNearVolume);
            out.U16(source.muwFarVolume);
            out.U16(source.muwCovering);
        }
        out.U8(source.mubAltitude);
        out.U32(source.mulAmbiances);
    }
    return out.GetBytes();
}

bool SDLevelSamples::Write(const std::filesystem::path& data)
{
    const struct
    {
        uint32_t mulSample;
        SDWaveform (*mpMake)();
    } samples[] = {{kFire, Fire}, {kStream, Stream}, {kBirds, Birds},
                   {kWind, Wind}, {kTown, Town},     {kSmithy, Smithy}};
    for (const auto& sample : samples) {
        SDWaveform sound = sample.mpMake();
        sound.Normalize(kPeak);
        sound.FadeEdges(kEdgeFade);
        char name[32];
        // The number is padded to three digits: sample 1 becomes snd_001.wav.
        std::snprintf(name, sizeof name, "snd_%03u.wav", static_cast<unsigned>(sample.mulSample));
        if (!SDWriteWaveFile(sound, data / "Sounds" / name))
            return false;
    }
    return true;
}
