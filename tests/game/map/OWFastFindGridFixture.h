// A small grid for the map tests: a map of a few blocks and floors, and helpers that make zones, lines
// and points the way the level's readers do.
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/map/OWPoint.h"
#include "game/map/OWSector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
    }

    // Width and height in blocks, and the floors.
    void Size(uint16_t width, uint16_t height, uint16_t floors)
    {
        mpGrid->SizeMap(width, height);
        mpGrid->SetLayerCount(floors);
    }

    template <class Sector = OWSector>
    static Sector* MakeZone(OWsectorTypes kind, std::initializer_list<ZEGeoPoint2D> points)
    {
        auto* zone = new Sector();
        zone->mKind = kind;
        for (const ZEGeoPoint2D& point : points) {
            zone->AddLast(point);
            zone->mboxBounds.Expand(point);
        }
        zone->UpdateSpeciesOfPolygon();
        return zone;
    }

    static OWSector* MakeBox(OWsectorTypes kind, float left, float top, float right, float bottom)
    {
        return MakeZone(kind, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }

    // A zone entered on a floor with its layer list, as the readers do.
    OWSector* AddZone(OWSector* zone, uint16_t layer)
    {
        zone->muwLayer = layer;
        mpGrid->AddSector(zone, layer, true);
        return zone;
    }

    OWLine* AddLine(ZEGeoPoint2D from, ZEGeoPoint2D to, uint16_t layer, OWlineTypes kind = OWlineType::Motion)
    {
        auto* line = new OWLine(from, to, kind);
        mpGrid->AddLine(line, layer, true);
        return line;
    }

    OWPoint* AddPoint(ZEGeoPoint2D at, uint16_t layer, OWpointTypes kind = OWpointType::Script)
    {
        auto* point = new OWPoint(at, kind);
        mpGrid->AddPoint(point, layer, true);
        return point;
    }

    OWFastFindGrid& Grid() { return *mpGrid; }
    const OWFastFindGrid& Grid() const { return *mpGrid; }

    std::unique_ptr<OWFastFindGrid> mpGrid;
};
