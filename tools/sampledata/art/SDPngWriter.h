// Writes a canvas as a PNG file (8-bit RGB, no interlace), for looking at the generated pictures on a
// contact sheet; the game itself never reads PNG.
#pragma once

#include "sampledata/art/SDCanvas.h"

#include <string>

class SDPngWriter
{
public:
    static bool Write(const SDCanvas& canvas, const std::string& path);
};
