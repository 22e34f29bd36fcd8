// A two-pole filter over a waveform (the usual biquad forms), to colour noise into rustle, swish or
// splash and to give the voices their vowels.
#pragma once

class SDWaveform;

class SDFilter
{
public:
    static SDFilter LowPass(double frequency, double resonance);
    static SDFilter HighPass(double frequency, double resonance);
    // Unity gain at the centre.
    static SDFilter BandPass(double frequency, double resonance);

    // Takes the other filter's response and keeps this one's history, so a filter can glide.
    void Retune(const SDFilter& other);

    double Process(double input);
    void Process(SDWaveform& waveform);

private:
    SDFilter(double b0, double b1, double b2, double a1, double a2);

    double mB0, mB1, mB2, mA1, mA2;
    double mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};
