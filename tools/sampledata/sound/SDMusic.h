// What the pieces of music share: a stereo pair, notes in MIDI numbering, mixing into a loop whose end
// runs on into its start, and one gain for both sides.
#pragma once

#include "sampledata/sound/SDWaveform.h"

struct SDStereo
{
    SDWaveform mLeft;
    SDWaveform mRight;
};

// The notes the pieces play, by name in MIDI numbering: s for sharp, b for flat.
namespace SDNotes {
enum Note : int
{
    D2 = 38,
    A2 = 45,
    Bb2 = 46,
    C3 = 48,
    D3 = 50,
    E3 = 52,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    Bb3 = 58,
    C4 = 60,
    Cs4 = 61,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    C5 = 72,
    D5 = 74,
    F5 = 77,
    A5 = 81,
};
}   // namespace SDNotes

// The frequency of a note in MIDI numbering (69 is the A of 440 Hz).
double SDNoteFrequency(int note);
// Adds a sound that may run past the end of the loop; what runs over comes in at the start.
void SDMixWrapped(SDWaveform& loop, const SDWaveform& sound, double at, double gain);
// Scales both sides by one gain, so that the loudest sample of either is the peak; silence stays.
void SDNormalize(SDStereo& music, double peak);
