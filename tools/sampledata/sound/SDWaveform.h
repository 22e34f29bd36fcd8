// A mono sound being made for the sample data: samples from -1 to 1 at one fixed rate. Sounds are built
// from waveforms by mixing them at a time with a gain; the finished one is shaped to a peak level and
// its ends are faded so that it starts and stops without a click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SDWaveform
{
public:
    static constexpr uint32_t kRate = 44100;

    SDWaveform() = default;
    explicit SDWaveform(double seconds);

    size_t GetLength() const { return mSamples.size(); }
    double GetDuration() const { return static_cast<double>(mSamples.size()) / kRate; }
    float& operator[](size_t index) { return mSamples[index]; }
    float operator[](size_t index) const { return mSamples[index]; }
    const std::vector<float>& GetSamples() const { return mSamples; }

    // Adds the other sound from the time given, growing this one when the other runs past its end.
    void Mix(const SDWaveform& other, double at, double gain = 1);
    void Scale(double gain);
    // Scales the sound so that its loudest sample reaches the peak; silence stays silence.
    void Normalize(double peak);
    void FadeEdges(double seconds);

    static size_t SamplesOf(double seconds);

private:
    std::vector<float> mSamples;
};
