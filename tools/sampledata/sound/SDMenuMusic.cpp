#include "sampledata/sound/SDMenuMusic.h"

#include "sampledata/sound/SDMusic.h"
#include "sampledata/sound/SDSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kBeat = 2.0 / 3;   // 90 beats a minute, three to a bar
constexpr int kBeatsPerBar = 3;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr int kBars = 12;
constexpr double kLoop = kBar * kBars;
constexpr double kPeak = 0.5;
// Notes from the octave below middle C upward; the tune runs past the loop's end and comes back in at its
// start.
using namespace SDNotes;

// The chord of each bar: root, third and fifth.
constexpr std::array<std::array<int, 3>, kBars> kChords = {{
    {D4, F4, A4},
    {C4, E4, G4},
    {F3, A3, C4},
    {C4, E4, G4},
    {D4, F4, A4},
    {A3, C4, E4},
    {G3, Bb3, D4},
    {A3, Cs4, E4},
    {D4, F4, A4},
    {C4, E4, G4},
    {G3, Bb3, D4},
    {D4, F4, A4},
}};

// The recorder's tune: a note, the beat it starts on and how many beats it holds.
struct Phrase
{
    int mNote;
    double mBeat;
    double mBeats;
};
constexpr std::array<Phrase, 16> kTune = {{
    {A4, 12, 2},
    {G4, 14, 1},
    {F4, 15, 2},
    {E4, 17, 1},
    {D4, 18, 3},
    {E4, 21, 1.5},
    {F4, 22.5, 1.5},
    {A4, 24, 2},
    {C5, 26, 1},
    {D5, 27, 3},
    {C5, 30, 1},
    {A4, 31, 2},
    {G4, 33, 1.5},
    {F4, 34.5, 1.5},
    {E4, 36, 3},
    {D4, 39, 6},
}};

SDWaveform PadNote(double frequency, double seconds, double detune)
{
    SDWaveform note(seconds);
    constexpr double kSwell = 0.6;
    for (size_t i = 0; i < note.GetLength(); ++i) {
        const double time = static_cast<double>(i) / SDWaveform::kRate;
        const double shape = std::min(1.0, time / kSwell) * std::min(1.0, (seconds - time) / kSwell);
        const double phase = kTwoPi * frequency * detune * time;
        note[i] = static_cast<float>(shape * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    return note;
}

SDWaveform RecorderNote(double frequency, double seconds)
{
    SDWaveform note(seconds);
    constexpr double kBreath = 0.05;
    constexpr double kVibrato = 5;
    for (size_t i = 0; i < note.GetLength(); ++i) {
        const double time = static_cast<double>(i) / SDWaveform::kRate;
        const double shape = std::min({1.0, time / kBreath, (seconds - time) / kBreath});
        const double wobble = 1 + 0.004 * std::sin(kTwoPi * kVibrato * time) * std::min(1.0, time / 0.3);
        const double phase = kTwoPi * frequency * wobble * time;
        note[i] = static_cast<float>(shape * (std::sin(phase) + 0.12 * std::sin(3 * phase)));
    }
    return note;
}

// A soft room: a few echoes fed back, running over the loop twice so that its tail is in place at the
// start too.
void Echo(SDWaveform& loop, double delay, double feedback)
{
    const size_t length = loop.GetLength();
    const size_t step = SDWaveform::SamplesOf(delay);
    std::vector<float> wet(length, 0.0f);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < length; ++i)
            wet[i] = static_cast<float>(loop[(i + length - step) % length] * 0.5 +
                                        wet[(i + length - step) % length] * feedback);
    for (size_t i = 0; i < length; ++i)
        loop[i] += wet[i] * 0.5f;
}

}   // namespace

SDStereo SDMenuMusic()
{
    SDStereo music{SDWaveform(kLoop), SDWaveform(kLoop)};
    // The lute picks each chord across the bar: root, fifth, third an octave up, fifth.
    constexpr std::array<int, 6> kPattern = {0, 2, 1, 2, 0, 1};
    constexpr std::array<int, 6> kOctave = {0, 0, 12, 0, 12, 12};
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = kChords[static_cast<size_t>(bar)];
        for (size_t step = 0; step < kPattern.size(); ++step) {
            const int note = chord[static_cast<size_t>(kPattern[step])] + kOctave[step];
            const double at = bar * kBar + static_cast<double>(step) * kBeat / 2;
            const SDWaveform pluck = SDPluck(SDNoteFrequency(note), 1.6, 0.35,
                                             static_cast<uint32_t>(bar * 16 + static_cast<int>(step)));
            SDMixWrapped(music.mLeft, pluck, at, 0.32);
            SDMixWrapped(music.mRight, pluck, at, 0.2);
        }
        for (const int note : chord) {
            SDMixWrapped(music.mLeft, PadNote(SDNoteFrequency(note - 12), kBar + 0.8, 1), bar * kBar - 0.3,
                         0.07);
            SDMixWrapped(music.mRight, PadNote(SDNoteFrequency(note - 12), kBar + 0.8, 1.003),
                         bar * kBar - 0.3, 0.07);
        }
    }
    for (const Phrase& phrase : kTune) {
        const SDWaveform note = RecorderNote(SDNoteFrequency(phrase.mNote + 12), phrase.mBeats * kBeat);
        SDMixWrapped(music.mLeft, note, phrase.mBeat * kBeat, 0.07);
        SDMixWrapped(music.mRight, note, phrase.mBeat * kBeat, 0.11);
    }
    Echo(music.mLeft, 0.173, 0.35);
    Echo(music.mRight, 0.229, 0.35);
    SDNormalize(music, kPeak);
    return music;
}
