/*
 * Composes the mission's mood loops and its short jingles from synthesised instruments. The loops
 * place notes by bar and beat and mix them wrapped, so that tails running past the end return at
 * the start. Jingles go through Phrase, which sizes the piece to its notes, mixes without wrapping
 * and fades the edges. Both are normalised last, so the gains given to MixBoth only set the
 * balance between instruments.
 */
#include "sampledata/sound/SDMissionMusic.h"

#include "sampledata/sound/SDFilter.h"
#include "sampledata/sound/SDMusic.h"
#include "sampledata/sound/SDSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLoopPeak = 0.5;
constexpr double kJinglePeak = 0.7;
constexpr double kJingleFade = 0.02;

// Notes of D minor.
using namespace SDNotes;

// The two sides share the gain: 0.3 at pan -0.3 gives 0.195 left and 0.105 right, and a centred
// sound gets half on each side.
void MixBoth(SDStereo& music, const SDWaveform& sound, double at, double gain, double pan, bool wrapped)
{
    // pan from -1 (left) to 1 (right)
    const double left = gain * (1 - pan) / 2, right = gain * (1 + pan) / 2;
    if (wrapped) {
        SDMixWrapped(music.mLeft, sound, at, left);
        SDMixWrapped(music.mRight, sound, at, right);
    } else {
        music.mLeft.Mix(sound, at, left);
        music.mRight.Mix(sound, at, right);
    }
}

// A brass note: odd and even harmonics that brighten as the breath swells.
SDWaveform Horn(double frequency, double seconds)
{
    SDWaveform note(seconds);
    constexpr double kSwell = 0.06;
    constexpr double kRelease = 0.12;
    for (size_t i = 0; i < note.GetLength(); ++i) {
        const double time = static_cast<double>(i) / SDWaveform::kRate;
        // The smallest of the three limits wins, so the note rises over 0.06 seconds, holds, and
        // falls over the last 0.12. A note shorter than 0.18 seconds does not reach full level.
        const double shape = std::min({1.0, time / kSwell, (seconds - time) / kRelease});
        const double phase = kTwoPi * frequency * time;
        double value = 0;
        // The base of the power grows from 0.55 to 0.8 with the swell, which lifts the upper
        // harmonics most: the third goes from about 0.10 to 0.21 while the first stays at 1.
        for (int h = 1; h <= 6; ++h)
            value += std::sin(phase * h) * std::pow(0.55 + 0.25 * shape, h - 1) / h;
        note[i] = static_cast<float>(std::max(0.0, shape) * value);
    }
    return note;
}

// A soft held chord for under the tunes.
SDWaveform Pad(double frequency, double seconds)
{
    SDWaveform note(seconds);
    constexpr double kSwell = 0.8;
    for (size_t i = 0; i < note.GetLength(); ++i) {
        const double time = static_cast<double>(i) / SDWaveform::kRate;
        // The rise and fall are multiplied, so a note needs at least 1.6 seconds to reach full
        // level.
        const double shape = std::min(1.0, time / kSwell) * std::min(1.0, (seconds - time) / kSwell);
        const double phase = kTwoPi * frequency * time;
        note[i] = static_cast<float>(shape * (std::sin(phase) + 0.3 * std::sin(2 * phase + 0.5)));
    }
    return note;
}

SDWaveform Drum(double pitch, double seconds)
{
    // The pitch drops from 2.2 times the given one: 60 starts at 132.
    return SDThump(pitch * 2.2, pitch, seconds, seconds / 3);
}

SDWaveform Snare(uint32_t seed)
{
    return SDNoiseBurst(0.18, 0.001, 0.05, SDFilter::BandPass(1800, 0.7), seed);
}

// The decay times are shares of the duration, and higher partials die away sooner.
SDWaveform Bell(double frequency, double seconds)
{
    return SDPartials(frequency, seconds,
                      {{1, 1, seconds / 3}, {2.76, 0.5, seconds / 5}, {5.4, 0.25, seconds / 8}});
}

struct Step
{
    int mNote;
    double mBeat;
    double mBeats;
};

// Quiet: a lute picking slowly over a pad, the woods at rest.
SDStereo Quiet()
{
    constexpr double kBeat = 60.0 / 72;
    constexpr int kBars = 8;
    constexpr int kBeatsPerBar = 4;
    // 32 beats of 0.833 seconds, about 26.7 seconds.
    const double loop = kBeat * kBeatsPerBar * kBars;
    SDStereo music{SDWaveform(loop), SDWaveform(loop)};
    const int chords[kBars][3] = {{D3, F3, A3}, {Bb2, D3, F3}, {C3, E3, G3}, {A2, Cs4 - 12, E3},
                                  {D3, F3, A3}, {G3, Bb3, D4}, {C3, E3, G3}, {A2, Cs4 - 12, E3}};
    const int pattern[] = {0, 2, 1, 2, 0, 2, 1, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            // The fourth and eighth steps of a bar go up an octave.
            const int note = chords[bar][pattern[step]] + (step % 4 == 3 ? 12 : 0);
            const double at = (bar * kBeatsPerBar + step * 0.5) * kBeat;
            MixBoth(music,
                    SDPluck(SDNoteFrequency(note + 12), 1.8, 0.3, static_cast<uint32_t>(bar * 8 + step + 1)),
                    at, 0.3, -0.3, true);
        }
        // Each pad starts 0.4 beats before its bar and lasts a second longer than it, so it
        // overlaps the next by a second and the chords blend. The first one starts before time 0
        // and relies on the wrapped mix to land at the loop's end.
        for (const int note : chords[bar])
            MixBoth(music, Pad(SDNoteFrequency(note), kBeat * kBeatsPerBar + 1),
                    (bar * kBeatsPerBar - 0.4) * kBeat, 0.05, 0.3, true);
    }
    SDNormalize(music, kLoopPeak);
    return music;
}

// Alert: a low string repeating under a question in the horn, the watch roused.
SDStereo Alert()
{
    constexpr double kBeat = 60.0 / 100;
    constexpr int kBars = 8;
    constexpr int kBeatsPerBar = 4;
    const double loop = kBeat * kBeatsPerBar * kBars;
    SDStereo music{SDWaveform(loop), SDWaveform(loop)};
    const int roots[kBars] = {D2, D2, Bb2 - 12, Bb2 - 12, C3 - 12, C3 - 12, A2 - 12, A2 - 12};
    for (int bar = 0; bar < kBars; ++bar)
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = (bar * kBeatsPerBar + eighth * 0.5) * kBeat;
            // The bass repeats the root, with the third and seventh eighths a fifth (7 semitones)
            // higher.
            const int note = roots[bar] + 12 + (eighth % 4 == 2 ? 7 : 0);
            MixBoth(music,
                    SDPluck(SDNoteFrequency(note), 0.5, 0.55, static_cast<uint32_t>(100 + bar * 8 + eighth)),
                    at, 0.35, -0.2, true);
            if (eighth % 4 == 0)
                MixBoth(music, Drum(60, 0.4), at, 0.45, 0, true);
        }
    // Beats count from the start of the loop. The horn plays in every second bar, starting at
    // beats 4, 12, 20 and 28, and its last note ends on beat 32, exactly the loop's length.
    const Step tune[] = {{A3, 4, 1.5},    {Bb3, 5.5, 0.5}, {A3, 6, 2},       {F3, 12, 1.5},
                         {G3, 13.5, 0.5}, {A3, 14, 2},     {C4, 20, 1.5},    {Bb3, 21.5, 0.5},
                         {A3, 22, 2},     {E3, 28, 2},     {Cs4 - 12, 30, 2}};
    for (const Step& step : tune)
        MixBoth(music, Horn(SDNoteFrequency(step.mNote), step.mBeats * kBeat), step.mBeat * kBeat, 0.16, 0.3,
                true);
    SDNormalize(music, kLoopPeak);
    return music;
}

// Fight: drums and horn calls, swords out.
SDStereo Fight()
{
    constexpr double kBeat = 60.0 / 140;
    constexpr int kBars = 8;
    constexpr int kBeatsPerBar = 4;
    const double loop = kBeat * kBeatsPerBar * kBars;
    SDStereo music{SDWaveform(loop), SDWaveform(loop)};
    const int roots[kBars] = {D3, D3, C3, C3, Bb2, Bb2, A2, A2};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = (bar * kBeatsPerBar + eighth * 0.5) * kBeat;
            // A drum falls on every beat, low on the first and third and higher on the second and
            // fourth, where the snare joins it.
            if (eighth % 2 == 0)
                MixBoth(music, Drum(eighth % 4 == 0 ? 55 : 80, 0.3), at, 0.5, -0.1, true);
            if (eighth % 4 == 2)
                MixBoth(music, Snare(static_cast<uint32_t>(200 + bar * 8 + eighth)), at, 0.35, 0.2, true);
            // Seeds from 300 stay clear of the snare's, which run from 202 to 262.
            MixBoth(
                music,
                SDPluck(SDNoteFrequency(roots[bar]), 0.3, 0.7, static_cast<uint32_t>(300 + bar * 8 + eighth)),
                at, 0.3, 0, true);
        }
        const int stab = roots[bar] + 12;
        // Root and fifth together, halfway through the second beat of each bar.
        for (const int interval : {0, 7})
            MixBoth(music, Horn(SDNoteFrequency(stab + interval), kBeat * 0.8),
                    (bar * kBeatsPerBar + 1.5) * kBeat, 0.12, 0.25, true);
    }
    const Step call[] = {{D4, 0, 0.5},  {D4, 0.5, 0.5},  {A4, 1, 1},
                         {F4, 16, 0.5}, {G4, 16.5, 0.5}, {A4, 17, 1.5}};
    for (const Step& step : call)
        MixBoth(music, Horn(SDNoteFrequency(step.mNote), step.mBeats * kBeat), step.mBeat * kBeat, 0.15, 0.3,
                true);
    SDNormalize(music, kLoopPeak);
    return music;
}

// A short piece of notes in sequence, with room for the last to ring.
SDStereo Phrase(const std::vector<Step>& steps, double beat,
                const std::function<SDWaveform(int, double)>& voice, double ring)
{
    // Steps may overlap or share a beat to form a chord, so the end is the latest of them all, not
    // that of the last step listed. MissionWon ends at beat 10, 2.5 seconds, and gets 0.5 more to
    // ring.
    double end = 0;
    for (const Step& step : steps)
        end = std::max(end, (step.mBeat + step.mBeats) * beat);
    SDStereo music{SDWaveform(end + ring), SDWaveform(end + ring)};
    for (const Step& step : steps)
        MixBoth(music, voice(step.mNote, step.mBeats * beat), step.mBeat * beat, 0.5, 0, false);
    SDNormalize(music, kJinglePeak);
    music.mLeft.FadeEdges(kJingleFade);
    music.mRight.FadeEdges(kJingleFade);
    return music;
}

SDWaveform HornVoice(int note, double seconds)
{
    return Horn(SDNoteFrequency(note), seconds);
}

SDWaveform BellVoice(int note, double seconds)
{
    // The extra 0.8 seconds also stretches the decay, since Bell derives it from the duration.
    return Bell(SDNoteFrequency(note), seconds + 0.8);
}

SDWaveform LuteVoice(int note, double seconds)
{
    // The note is the seed, so a repeated note of the same length is plucked identically.
    return SDPluck(SDNoteFrequency(note), seconds + 0.6, 0.5, static_cast<uint32_t>(note));
}

}   // namespace

SDStereo SDMoodLoop(SDMood mood)
{
    switch (mood) {
    case SDMood::Quiet: return Quiet();
    case SDMood::Alert: return Alert();
    case SDMood::Fight: return Fight();
    }
    // A value outside the enumeration gets the calm loop.
    return Quiet();
}

SDStereo SDJingleSound(SDJingle jingle)
{
    constexpr double kQuick = 0.12;
    constexpr double kSteady = 0.25;
    switch (jingle) {
    case SDJingle::Reinforcement:
        return Phrase({{A3, 0, 1}, {D4, 1, 1}, {F4, 2, 1}, {A4, 3, 3}}, kSteady, HornVoice, 0.3);
    case SDJingle::MissionWon:
        return Phrase(
            {{D4, 0, 1}, {F4, 1, 1}, {A4, 2, 1}, {D5, 3, 2}, {A4, 5, 1}, {D5, 6, 4}, {D4, 6, 4}, {F4, 6, 4}},
            kSteady, HornVoice, 0.5);
    case SDJingle::MissionLost:
        return Phrase({{A4, 0, 2}, {F4, 2, 2}, {E4, 4, 2}, {D4, 6, 5}, {A3, 6, 5}}, kSteady, HornVoice, 0.6);
    case SDJingle::Money:
        return Phrase({{A5, 0, 1}, {F5, 1, 1}, {D5, 2, 1}, {A5, 3, 2}}, kQuick * 0.6, BellVoice, 0.2);
    case SDJingle::QuickActionStarted: return Phrase({{D4, 0, 1}, {A4, 1, 2}}, kQuick, LuteVoice, 0.1);
    case SDJingle::NoQuickAction: return Phrase({{A3, 0, 1}, {D3, 1, 2}}, kQuick, LuteVoice, 0.1);
    case SDJingle::Trap:
        // Three close notes struck together make the discord, followed by a low D held for three
        // beats.
        return Phrase({{D3, 0, 1}, {Cs4 - 12, 0, 1}, {G3, 0, 1}, {D2, 1, 3}}, kSteady, HornVoice, 0.3);
    case SDJingle::Coma:
        return Phrase({{F4, 0, 2}, {D4, 2, 2}, {Bb3, 4, 2}, {A3, 6, 4}}, kSteady * 1.6, BellVoice, 0.8);
    }
    // A value outside the enumeration still gets one short note.
    return Phrase({{D4, 0, 1}}, kQuick, LuteVoice, 0.1);
}
