// Screen capture: samples a surface every few rows and columns into a frame of 15-bit pixels, bottom
// row first, for a capture stream. The stream itself is not written anywhere yet.

#pragma once

#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <string>
#include <vector>

class ZEVideo
{
public:
    ZEVideo(uint32_t surface, uint16_t step);

    bool InitializeVideoStream(const std::string& path, uint32_t compressionMode, uint32_t rate,
                               uint16_t quality);
    // Takes every step-th pixel of every step-th row, from the bottom row up.
    bool CompressFrame();
    // The same, each sample averaged with its right neighbour and the two pixels above them.
    bool FilterAndCompressFrame();
    void EndVideoStream();

    const std::vector<uint16_t>& GetFrame() const { return mFrame; }

private:
    bool Capture(bool filtered);

    ZEFile mFile;
    uint32_t mulReserved = 0;
    uint32_t mulSurface;
    std::vector<uint16_t> mFrame;
    uint16_t muwStep;
};
