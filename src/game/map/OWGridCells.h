// The records behind the fast-find grid's blocks: the growable lists filled while a level loads, and the
// fixed counted lists that Finalize makes of them, which the queries walk. Neither owns the features.
#pragma once

#include "zelibng/containers/ZEArray.h"

#include <cstdint>
#include <vector>

class OWLine;
class OWMask;
class OWPatch;
class OWPoint;
class OWSector;
class OWSightObstacle;

// The features of one block of one layer while the level loads.
struct OWgridBlockTemp
{
    ZEArray<OWPoint*> marrayPoints;
    ZEArray<OWLine*> marrayLines;
    ZEArray<OWSector*> marraySectors;
    ZEArray<OWSightObstacle*> marrayObstacles;
    ZEArray<OWMask*> marrayMasks;
};

// The features entered into one layer with the layer-list flag: the grid's master lists, which own
// the points, lines, obstacles, masks and patches in them.
struct OWgridLayer : OWgridBlockTemp
{
    ZEArray<OWPatch*> marrayPatches;
};

// A fixed list of one kind in one block: a run of the grid's pool for that kind.
template <typename T> struct OWgridSpan
{
    T* const* mpFirst = nullptr;
    uint16_t muwCount = 0;

    T* const* begin() const { return mpFirst; }
    T* const* end() const { return mpFirst + muwCount; }
};

struct OWgridBlock
{
    OWgridSpan<OWPoint> mPoints;
    OWgridSpan<OWLine> mLines;
    OWgridSpan<OWSector> mSectors;
    OWgridSpan<OWSightObstacle> mObstacles;
    OWgridSpan<OWMask> mMasks;
};

// One allocation per kind for all the blocks of the level.
struct OWgridPools
{
    std::vector<OWPoint*> mPoints;
    std::vector<OWLine*> mLines;
    std::vector<OWSector*> mSectors;
    std::vector<OWSightObstacle*> mObstacles;
    std::vector<OWMask*> mMasks;
};
