// Encodes a film as the game plays it: an Ogg file of one Theora video stream in 4:2:0 and one Vorbis
// stream of 44100 Hz stereo sound. The pictures and the sound come from the caller, frame by frame.
#pragma once

#include "sampledata/art/SDCanvas.h"

#include <functional>
#include <string>
#include <vector>

struct SDFilmShape
{
    int miWidth = 640;
    int miHeight = 480;
    int miFramesPerSecond = 15;
    int miFrames = 90;
    int miSoundRate = 44100;
    int miChannels = 2;
    int miVideoQuality = 40;       // Theora's 0 to 63
    float mfSoundQuality = 0.3f;   // Vorbis's -0.1 to 1
};

class SDFilmWriter
{
public:
    // The picture of one frame, of the film's size.
    using Frames = std::function<SDCanvas(int frame)>;
    // The sound from one sample on: fills the channels (left, right), each of the same length.
    using Sound = std::function<void(long firstSample, std::vector<std::vector<float>>& channels)>;

    // False when the file cannot be written or a codec refuses the shape.
    static bool Write(const std::string& path, const SDFilmShape& shape, const Frames& frames,
                      const Sound& sound);
};
