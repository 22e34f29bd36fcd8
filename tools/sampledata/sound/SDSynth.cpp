/*
 * Computes each instrument sample by sample from a few formulas: a smoothed delay line, sums of
 * decaying sines, filtered noise and a sine of falling pitch. The filters, the noise and the
 * running phase carry state from one sample to the next, so samples must be made in order. The
 * results are not levelled here.
 */
#include "sampledata/sound/SDSynth.h"

#include "sampledata/sound/SDSoundNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr size_t kSweepBlock = 64;   // samples between two settings of a gliding filter
constexpr double kPluckBodyResonance = 0.7;
// How far above the note the first smoothing reaches at full brightness, and how much longer a bright
// string rings than a muffled one.
constexpr double kPluckBrightOvertones = 8;
constexpr double kPluckBrightDamping = 0.996;
constexpr double kPluckMuffledLoss = 0.006;
constexpr double kSmoothingDelay = 0.5;

double TimeOf(size_t sample)
{
    return static_cast<double>(sample) / SDWaveform::kRate;
}

}   // namespace

// With an attack of 0.002 and a decay of 0.1, the value is 0.5 at 0.001 s, 1 at 0.002 s and about
// 0.37 at 0.102 s. An attack of 0 starts at full loudness, since the division is then never
// reached for times from 0 on.
double SDEnvelope(double time, double attack, double decay)
{
    if (time < attack)
        return time / attack;
    return std::exp(-(time - attack) / decay);
}

SDWaveform SDPluck(double frequency, double seconds, double brightness, uint32_t seed)
{
    // A delay line of one period, filled with noise and smoothed on every pass, as a string loses its
    // high partials first.
    SDWaveform out(seconds);
    // The smoothing delays the loop by half a sample, which the period makes up for.
    const auto period = std::max<size_t>(
        2, static_cast<size_t>(std::lround(SDWaveform::kRate / frequency - kSmoothingDelay)));
    // The period is at least 2, so a cell and its neighbour are never the same one.
    std::vector<double> line(period);
    SDSoundNoise noise(seed);
    SDFilter soften =
        SDFilter::LowPass(frequency * (1 + kPluckBrightOvertones * brightness), kPluckBodyResonance);
    for (double& sample : line)
        sample = soften.Process(noise.Next());
    // The factor runs from 0.99 at brightness 0 to 0.996 at 1. It stays below 1, so the string
    // always dies away.
    const double damping = kPluckBrightDamping - kPluckMuffledLoss * (1 - brightness);
    size_t cursor = 0;
    for (size_t i = 0; i < out.GetLength(); ++i) {
        const size_t next = (cursor + 1) % period;
        const double value = line[cursor];
        // Averaging neighbours weakens fast changes most, which is what dulls the tone with each
        // pass. The old value was read beforehand, so the output gets the cell as it was before
        // this smoothing.
        line[cursor] = damping * 0.5 * (line[cursor] + line[next]);
        cursor = next;
        out[i] = static_cast<float>(value);
    }
    return out;
}

SDWaveform SDPartials(double frequency, double seconds, const std::vector<SDPartial>& partials)
{
    SDWaveform out(seconds);
    constexpr double kStrikeAttack = 0.002;
    // The partials are simply added, so gains that sum to more than 1 can go beyond full scale.
    for (size_t i = 0; i < out.GetLength(); ++i) {
        const double time = TimeOf(i);
        double value = 0;
        for (const SDPartial& partial : partials)
            value += partial.mGain * SDEnvelope(time, kStrikeAttack, partial.mDecay) *
                     std::sin(kTwoPi * frequency * partial.mRatio * time);
        out[i] = static_cast<float>(value);
    }
    return out;
}

SDWaveform SDNoiseBurst(double seconds, double attack, double decay, SDFilter filter, uint32_t seed)
{
    SDWaveform out(seconds);
    SDSoundNoise noise(seed);
    for (size_t i = 0; i < out.GetLength(); ++i)
        out[i] = static_cast<float>(filter.Process(noise.Next()) * SDEnvelope(TimeOf(i), attack, decay));
    return out;
}

SDWaveform SDSweep(double seconds, double fromFrequency, double toFrequency, double resonance, uint32_t seed)
{
    SDWaveform out(seconds);
    SDSoundNoise noise(seed);
    SDFilter band = SDFilter::BandPass(fromFrequency, resonance);
    for (size_t start = 0; start < out.GetLength(); start += kSweepBlock) {
        // The centre moves by equal ratios, not equal steps: from 400 to 1600 Hz it is at 800
        // halfway. Both frequencies must be above zero.
        const double progress = static_cast<double>(start) / static_cast<double>(out.GetLength());
        band.Retune(
            SDFilter::BandPass(fromFrequency * std::pow(toFrequency / fromFrequency, progress), resonance));
        for (size_t i = start; i < std::min(out.GetLength(), start + kSweepBlock); ++i) {
            // The loudness swells and falls over the movement.
            const double swell =
                std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out.GetLength()));
            out[i] = static_cast<float>(band.Process(noise.Next()) * swell);
        }
    }
    return out;
}

SDWaveform SDThump(double fromFrequency, double toFrequency, double seconds, double decay)
{
    SDWaveform out(seconds);
    constexpr double kAttack = 0.003;
    double phase = 0;
    for (size_t i = 0; i < out.GetLength(); ++i) {
        const double time = TimeOf(i);
        // One decay governs both pitch and loudness. From 120 to 50 Hz, the pitch is about 76 Hz
        // after one decay.
        const double frequency = toFrequency + (fromFrequency - toFrequency) * std::exp(-time / decay);
        // The phase is summed step by step, because frequency times time would give a wrong pitch
        // while the frequency changes.
        phase += kTwoPi * frequency / SDWaveform::kRate;
        out[i] = static_cast<float>(std::sin(phase) * SDEnvelope(time, kAttack, decay));
    }
    return out;
}
