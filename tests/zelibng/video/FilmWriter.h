// Writes small Ogg films of a Theora video stream and, on request, a Vorbis audio stream, so that the
// player is tested on films made here rather than on stored ones.

#pragma once

#include <cstdint>
#include <string>

struct FilmSpec
{
    int frames = 25;
    int width = 64;
    int height = 48;
    uint32_t rateNumerator = 25;
    uint32_t rateDenominator = 1;
    bool withSound = true;
    int soundRate = 44100;
    int soundChannels = 2;
};

// Answers whether the whole film was written.
bool WriteFilm(const std::string& path, const FilmSpec& shape);
