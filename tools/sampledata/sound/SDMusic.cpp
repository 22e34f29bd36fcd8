/*
 * Turns note numbers into frequencies, lays sounds into a loop treated as a ring, and levels a
 * stereo pair without shifting its balance.
 */
#include "sampledata/sound/SDMusic.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMiddleA = 69;
constexpr double kMiddleAFrequency = 440;
constexpr int kSemitonesPerOctave = 12;

}   // namespace

double SDNoteFrequency(int note)
{
    return kMiddleAFrequency * std::pow(2.0, static_cast<double>(note - kMiddleA) / kSemitonesPerOctave);
}

void SDMixWrapped(SDWaveform& loop, const SDWaveform& sound, double at, double gain)
{
    const size_t start = SDWaveform::SamplesOf(at);
    // In a loop of 1000 samples, index 1005 lands on 5.
    for (size_t i = 0; i < sound.GetLength(); ++i)
        loop[(start + i) % loop.GetLength()] += static_cast<float>(sound[i] * gain);
}

void SDNormalize(SDStereo& music, double peak)
{
    float loudest = 0;
    // The left side's length drives the scan, so the right must be at least as long.
    for (size_t i = 0; i < music.mLeft.GetLength(); ++i)
        loudest = std::max({loudest, std::fabs(music.mLeft[i]), std::fabs(music.mRight[i])});
    if (loudest > 0) {
        music.mLeft.Scale(peak / loudest);
        music.mRight.Scale(peak / loudest);
    }
}
