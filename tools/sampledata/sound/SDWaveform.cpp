/*
 * Samples live in one float vector that grows in Mix; level and edge fades are applied to it in
 * place, and times in seconds become sample counts by one rounding rule.
 */
#include "sampledata/sound/SDWaveform.h"

#include <algorithm>
#include <cmath>

SDWaveform::SDWaveform(double seconds) : mSamples(SamplesOf(seconds), 0.0f) {}

size_t SDWaveform::SamplesOf(double seconds)
{
    // Negative times count as 0 samples; 0.003 s gives 132.3, rounded to 132.
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

void SDWaveform::Mix(const SDWaveform& other, double at, double gain)
{
    const size_t start = SamplesOf(at);
    if (mSamples.size() < start + other.GetLength())
        mSamples.resize(start + other.GetLength(), 0.0f);
    for (size_t i = 0; i < other.GetLength(); ++i)
        mSamples[start + i] += static_cast<float>(other[i] * gain);
}

void SDWaveform::Scale(double gain)
{
    for (float& sample : mSamples)
        sample = static_cast<float>(sample * gain);
}

void SDWaveform::Normalize(double peak)
{
    float loudest = 0;
    for (const float sample : mSamples)
        loudest = std::max(loudest, std::fabs(sample));
    if (loudest > 0)
        Scale(peak / loudest);
}

void SDWaveform::FadeEdges(double seconds)
{
    // Capped at half the length so that the two ramps never overlap. With a fade of 0 the loop,
    // and so its division, is skipped.
    const size_t fade = std::min(SamplesOf(seconds), mSamples.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        const auto gain = static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
        mSamples[i] *= gain;
        mSamples[mSamples.size() - 1 - i] *= gain;
    }
}
