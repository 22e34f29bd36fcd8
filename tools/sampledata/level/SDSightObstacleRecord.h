// The level record of one sight obstacle: an upright prism over its corners, between a bottom and a
// top height, in ground coordinates (a sloped top has a height per corner); the game draws a point of it at
// (x, y - z). A walkable top names the motion area on it and is a projection area, whose ground gives the
// height of who stands there.
#pragma once

#include "sampledata/level/SDLevelMap.h"

#include <cstdint>
#include <vector>

struct SDSightObstacleRecord
{
    SDOutline mCorners;   // clockwise on the screen, the first three not in line
    float mfBottom = 0;
    float mfTop = 0;
    // The top of each corner, for a sloped top; empty when every corner has the same top.
    std::vector<float> mfTops;
    bool mbGround = false;
    uint16_t muwMotionArea = 0xFFFF;
    uint16_t muwLayer = 0xFFFF;
    bool mbStopsSight = true;
    bool mbStopsArrows = true;
    bool mbPicking = false;
    uint8_t mubMaterial = 0;
    std::vector<uint16_t> muwMaterialZones;

    std::vector<uint8_t> Bytes() const;
};
