// The few instruments every sample sound is made from: a plucked string, a set of ringing partials
// (bells, blades, knocks), shaped noise (steps, rustle, swish) and a falling thump. They are plain
// functions of their parameters and a noise seed, so the same call always gives the same sound.
#pragma once

#include "sampledata/sound/SDFilter.h"
#include "sampledata/sound/SDWaveform.h"

#include <cstdint>
#include <vector>

// A partial of a struck body: its frequency as a multiple of the fundamental, its loudness and the
// time in which it fades to a third.
struct SDPartial
{
    double mRatio = 1;
    double mGain = 1;
    double mDecay = 0.1;
};

// Rises over attack, then fades to a third in each decay.
double SDEnvelope(double time, double attack, double decay);

// A string plucked at the frequency; brightness from 0 (muffled) to 1 (bright).
SDWaveform SDPluck(double frequency, double seconds, double brightness, uint32_t seed);
SDWaveform SDPartials(double frequency, double seconds, const std::vector<SDPartial>& partials);
// Noise coloured by the filter under the envelope.
SDWaveform SDNoiseBurst(double seconds, double attack, double decay, SDFilter filter, uint32_t seed);
// Noise through a band that glides from one centre to another: the swish of a blade or a cloak.
SDWaveform SDSweep(double seconds, double fromFrequency, double toFrequency, double resonance, uint32_t seed);
// A low body blow whose pitch falls as it dies.
SDWaveform SDThump(double fromFrequency, double toFrequency, double seconds, double decay);
