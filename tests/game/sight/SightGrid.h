// A small level for the sight tests: a grid of a few blocks on one floor, and blocks of sight obstacles
// built the way the level reader builds them. Outlines run clockwise on the map (y pointing down).
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

struct SightCorner
{
    float x, y, top, bottom;
};

constexpr OWsightObstacleType Mask(uint32_t bits)
{
    return static_cast<OWsightObstacleType>(bits);
}

class SightGrid : public ::testing::Test
{
protected:
    static constexpr uint16_t kWidth = 10;
    static constexpr uint16_t kHeight = 8;

    void SetUp() override { Size(kWidth, kHeight); }

    void Size(uint16_t width, uint16_t height)
    {
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(width, height);
        mpGrid->SetLayerCount(1);
    }

    // An obstacle over the corners, its planes through the first three of them with the top's normal
    // upward, filed in the grid's cells, which own it.
    OWSightObstacle* AddObstacle(std::initializer_list<SightCorner> corners, uint32_t kind = 0x3)
    {
        auto* obstacle = new OWSightObstacle(OWsightObstacleTypes::FromBits(kind));
        ZEGeoPoint3D tops[3], bottoms[3];
        unsigned int i = 0;
        float lowest = 1e30f, highest = -1e30f;
        for (const SightCorner& c : corners) {
            obstacle->mPoints.InsertLast({c.x, c.y, c.top, c.bottom});
            obstacle->mPolygon.AddLast({c.x, c.y});
            obstacle->mBox2D.Expand(ZEGeoPoint2D(c.x, c.y));
            obstacle->mScreenBox.Expand(ZEGeoPoint2D(c.x, c.y - c.top));
            if (c.bottom != 0.0f)
                obstacle->mbOnGround = false;
            lowest = std::min(lowest, c.bottom);
            highest = std::max(highest, c.top);
            if (i < 3) {
                tops[i] = {c.x, c.y, c.top};
                bottoms[i] = {c.x, c.y, c.bottom};
            }
            ++i;
        }
        obstacle->mPolygon.UpdateSpeciesOfPolygon();
        obstacle->mTopPlane.SetPoints(tops[1], tops[2], tops[0]).InitializeAll();
        obstacle->mBottomPlane.SetPoints(bottoms[1], bottoms[2], bottoms[0]).InitializeAll();
        if (obstacle->mTopPlane.GetNormal().z < 0.0f) {
            obstacle->mTopPlane.SetPoints(tops[1], tops[0], tops[2]).InitializeAll();
            obstacle->mBottomPlane.SetPoints(bottoms[1], bottoms[0], bottoms[2]).InitializeAll();
        }
        const ZEGeoPoint2D& low = obstacle->mBox2D.GetMin();
        const ZEGeoPoint2D& high = obstacle->mBox2D.GetMax();
        obstacle->mBox3D.SetTopLeftFront({low.x, low.y, lowest});
        obstacle->mBox3D.SetBottomRightBack({high.x, high.y, highest});
        mpGrid->AddObstacle(obstacle, 0, true);
        return obstacle;
    }

    // A block over the square from (x0, y0) to (x1, y1).
    OWSightObstacle* AddBlock(float x0, float y0, float x1, float y1, float top, float bottom = 0.0f,
                              uint32_t kind = 0x3)
    {
        return AddObstacle(
            {{x0, y0, top, bottom}, {x1, y0, top, bottom}, {x1, y1, top, bottom}, {x0, y1, top, bottom}},
            kind);
    }

    void Finalize() { mpGrid->Finalize(); }

    // Empties the line-of-sight cache, as a new level does.
    void Forget()
    {
        for (OWFastFindGrid::SightCacheSlot& slot : mpGrid->mSightCache)
            slot.mbValid = false;
    }

    bool AnySlotValid() const
    {
        for (const OWFastFindGrid::SightCacheSlot& slot : mpGrid->mSightCache)
            if (slot.mbValid)
                return true;
        return false;
    }

    OWFastFindGrid& Grid() { return *mpGrid; }

    std::unique_ptr<OWFastFindGrid> mpGrid;
};
