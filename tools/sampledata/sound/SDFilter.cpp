/*
 * Computes biquad coefficients from a frequency and a resonance and runs samples through them one
 * at a time. The last two inputs and outputs persist between calls, so one filter object should
 * follow one continuous signal.
 */
#include "sampledata/sound/SDFilter.h"

#include "sampledata/sound/SDWaveform.h"

#include <cmath>
#include <numbers>

namespace {

struct Angle
{
    double mCos;
    double mAlpha;
};

// resonance is a divisor and must not be 0. At a quarter of the sample rate with resonance 0.5,
// mCos is 0 and mAlpha is 1, which gives LowPass the weights 0.25, 0.5 and 0.25 with no feedback.
Angle AngleOf(double frequency, double resonance)
{
    const double omega = 2 * std::numbers::pi * frequency / SDWaveform::kRate;
    return {std::cos(omega), std::sin(omega) / (2 * resonance)};
}

}   // namespace

SDFilter::SDFilter(double b0, double b1, double b2, double a1, double a2)
    : mB0(b0), mB1(b1), mB2(b2), mA1(a1), mA2(a2)
{}

SDFilter SDFilter::LowPass(double frequency, double resonance)
{
    const auto [c, alpha] = AngleOf(frequency, resonance);
    const double a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

SDFilter SDFilter::HighPass(double frequency, double resonance)
{
    const auto [c, alpha] = AngleOf(frequency, resonance);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

SDFilter SDFilter::BandPass(double frequency, double resonance)
{
    const auto [c, alpha] = AngleOf(frequency, resonance);
    const double a0 = 1 + alpha;
    return {alpha / a0, 0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0};
}

// The history stays untouched, since clearing it in mid-signal would click.
void SDFilter::Retune(const SDFilter& other)
{
    mB0 = other.mB0;
    mB1 = other.mB1;
    mB2 = other.mB2;
    mA1 = other.mA1;
    mA2 = other.mA2;
}

double SDFilter::Process(double input)
{
    const double output = mB0 * input + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
    // The older value moves first; otherwise both history slots would hold the newest sample.
    mX2 = mX1;
    mX1 = input;
    mY2 = mY1;
    mY1 = output;
    return output;
}

void SDFilter::Process(SDWaveform& waveform)
{
    for (size_t i = 0; i < waveform.GetLength(); ++i)
        waveform[i] = static_cast<float>(Process(waveform[i]));
}
