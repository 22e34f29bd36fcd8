/*
 * Builds a babble by laying syllables from a table along a time line. Each syllable may open with
 * a short noise, followed by a buzz rich in harmonics that is filtered through three vowel bands.
 * The position advances by less than each sound's length, so neighbours overlap, and the level is
 * set once over the whole babble.
 */
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDSoundNoise.h"
#include "sampledata/sound/SDSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// This lies above the highest band in use, 3000 * 1.15 = 3450 Hz, so every formant still has
// harmonics to shape.
constexpr double kHighestHarmonic = 4000;
constexpr double kVibratoRate = 5.5;
constexpr double kVibratoDepth = 0.012;
constexpr double kSyllableAttack = 0.03;
constexpr double kVoicePeak = 0.5;
constexpr double kFade = 0.005;

// The order must match the rows of kFormants, which is indexed by these values.
enum class Vowel
{
    A,
    E,
    I,
    O,
    U,
};

// The first three formants of each vowel, for a low voice.
struct Formants
{
    double mF1, mF2, mF3;
};
constexpr std::array<Formants, 5> kFormants = {{
    {730, 1090, 2440},
    {530, 1840, 2480},
    {300, 2250, 3000},
    {570, 840, 2410},
    {320, 870, 2240},
}};

// What starts a syllable: nothing, a breath or a hiss.
enum class Onset
{
    None,
    Breath,
    Hiss,
};

struct Syllable
{
    Vowel mVowel;
    Onset mOnset;
    double mSeconds;
    // At 1.15, a voice of 125 Hz starts the syllable at 143.75 Hz.
    double mPitchFrom;   // times the voice's pitch
    double mPitchTo;
};

// The eight babbles: a call, a question, a grumble, a shout, and so on. Each is 0.5 to 1 s.
const std::array<std::vector<Syllable>, kSDBabbleCount> kBabbles = {{
    {{Vowel::E, Onset::Breath, 0.42, 1.15, 0.95}, {Vowel::A, Onset::None, 0.2, 1.0, 0.85}},
    {{Vowel::A, Onset::Breath, 0.28, 0.95, 1.05}, {Vowel::A, Onset::None, 0.3, 1.05, 1.35}},
    {{Vowel::U, Onset::None, 0.3, 0.9, 0.85}, {Vowel::O, Onset::Breath, 0.35, 0.88, 0.8}},
    {{Vowel::O, Onset::None, 0.18, 1.2, 1.3},
     {Vowel::I, Onset::Hiss, 0.16, 1.3, 1.25},
     {Vowel::U, Onset::None, 0.3, 1.25, 1.05}},
    {{Vowel::A, Onset::Hiss, 0.22, 1.0, 1.05},
     {Vowel::E, Onset::None, 0.2, 1.05, 1.0},
     {Vowel::O, Onset::Breath, 0.3, 1.0, 0.85}},
    {{Vowel::I, Onset::Hiss, 0.2, 1.1, 1.2}, {Vowel::A, Onset::None, 0.45, 1.2, 0.9}},
    {{Vowel::O, Onset::Breath, 0.5, 1.3, 1.0}},
    {{Vowel::E, Onset::None, 0.16, 1.0, 1.05},
     {Vowel::I, Onset::Hiss, 0.14, 1.05, 1.1},
     {Vowel::A, Onset::None, 0.18, 1.1, 1.0},
     {Vowel::U, Onset::Breath, 0.3, 1.0, 0.9}},
}};

// The pitch of each voice and how far its vowels sit above a low voice's.
struct Voice
{
    double mPitch;
    // A factor on all three formants: 1.15 moves 730 Hz to 839.5 Hz.
    double mFormantShift;
};
constexpr std::array<Voice, 4> kVoiceQualities = {{{125, 1}, {100, 0.95}, {210, 1.15}, {145, 1.05}}};

// A glottal buzz at a gliding pitch, through the vowel's three formants.
SDWaveform Voiced(const Syllable& syllable, const Voice& voice, uint32_t seed)
{
    SDWaveform out(syllable.mSeconds);
    const Formants& formants = kFormants[static_cast<size_t>(syllable.mVowel)];
    const double shift = voice.mFormantShift;
    std::array<SDFilter, 3> bands = {SDFilter::BandPass(formants.mF1 * shift, 6),
                                     SDFilter::BandPass(formants.mF2 * shift, 8),
                                     SDFilter::BandPass(formants.mF3 * shift, 10)};
    constexpr std::array<double, 3> kBandGains = {1, 0.6, 0.3};
    SDSoundNoise breath(seed);
    double phase = 0;
    const double length = static_cast<double>(out.GetLength());
    for (size_t i = 0; i < out.GetLength(); ++i) {
        const double progress = static_cast<double>(i) / length;
        const double time = static_cast<double>(i) / SDWaveform::kRate;
        const double pitch = voice.mPitch *
                             (syllable.mPitchFrom + (syllable.mPitchTo - syllable.mPitchFrom) * progress) *
                             (1 + kVibratoDepth * std::sin(kTwoPi * kVibratoRate * time));
        // Summing the phase lets glide and vibrato bend the pitch without a jump in the wave.
        phase += kTwoPi * pitch / SDWaveform::kRate;
        // The harmonics by the recurrence of sines, far cheaper than one sine each.
        const double twiceCosine = 2 * std::cos(phase);
        // The recurrence is sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), so it starts from sin(0)
        // = 0 and sin(x).
        double previous = 0;
        double current = std::sin(phase);
        double buzz = 0;
        // At a steady 125 Hz this adds harmonics 1 to 31, as the 32nd is exactly 4000 Hz. The
        // pitch must stay above zero, or the limit is never reached.
        for (int harmonic = 1; harmonic * pitch < kHighestHarmonic; ++harmonic) {
            buzz += current / harmonic;
            const double next = twiceCosine * current - previous;
            previous = current;
            current = next;
        }
        buzz += 0.05 * breath.Next();
        double value = 0;
        for (size_t band = 0; band < bands.size(); ++band)
            value += kBandGains[band] * bands[band].Process(buzz);
        // A syllable of 0.42 s rises for 0.03 s, holds until 0.39 s and then falls. One shorter
        // than 0.06 s would never reach full loudness.
        const double shape =
            std::min({1.0, time / kSyllableAttack, (syllable.mSeconds - time) / kSyllableAttack});
        out[i] = static_cast<float>(value * shape);
    }
    return out;
}

SDWaveform OnsetOf(Onset onset, uint32_t seed)
{
    switch (onset) {
    // An empty sound lets SDBabble treat syllables with and without an onset alike.
    case Onset::None: return {};
    case Onset::Breath: return SDNoiseBurst(0.06, 0.02, 0.02, SDFilter::BandPass(1500, 0.6), seed);
    case Onset::Hiss: return SDNoiseBurst(0.07, 0.01, 0.03, SDFilter::HighPass(4500, 0.7), seed);
    }
    return {};
}

}   // namespace

SDWaveform SDBabble(uint32_t voice, uint32_t babble)
{
    // A voice beyond 3 throws std::out_of_range here, as a babble beyond 7 does in the loop below.
    const Voice& quality = kVoiceQualities.at(voice);
    SDWaveform sound;
    double at = 0;
    // Each syllable takes two seeds and no babble has more than four, so the ten numbers set aside
    // per babble never overlap. Voice 1 with babble 2 uses 121 to 124.
    uint32_t seed = voice * 100 + babble * 10;
    for (const Syllable& syllable : kBabbles.at(babble)) {
        const SDWaveform onset = OnsetOf(syllable.mOnset, ++seed);
        sound.Mix(onset, at, 0.25);
        // In babble 0 the breath lasts 0.06 s, so the first vowel starts at about 0.036 s and the
        // second at about 0.036 + 0.42 * 0.92 = 0.422 s.
        at += onset.GetDuration() * 0.6;
        sound.Mix(Voiced(syllable, quality, ++seed), at);
        at += syllable.mSeconds * 0.92;   // syllables run into one another
    }
    sound.Normalize(kVoicePeak);
    sound.FadeEdges(kFade);
    return sound;
}
