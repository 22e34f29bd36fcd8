// What the pieces of music share: a stereo pair, notes in MIDI numbering, mixing into a loop whose end
// runs on into its start, and one gain for both sides.
#pragma once

#include "sampledata/sound/SDWaveform.h"

struct SDStereo
{
    SDWaveform mLeft;
    SDWaveform mRight;
};

// The frequency of a note in MIDI numbering (69 is the A of 440 Hz).
double SDNoteFrequency(int note);
// Adds a sound that may run past the end of the loop; what runs over comes in at the start.
void SDMixWrapped(SDWaveform& loop, const SDWaveform& sound, double at, double gain);
// Scales both sides by one gain, so that the loudest sample of either is the peak; silence stays.
void SDNormalize(SDStereo& music, double peak);
