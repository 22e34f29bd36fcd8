// Motion areas joined by gates, as the grid holds them once a level is loaded: each gate with its two
// sides and its crossing cost, linked to the gates that share an area with it. The gates answer the
// walker as the test says and remember how they were asked.
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

// How a gate was asked: which way, and whether it was a gate of the start area.
struct GateQuestion
{
    bool mbTowardB;
    bool mbFirst;
};

template <class Base> class AnsweringGate : public Base
{
public:
    template <class... Arguments> explicit AnsweringGate(Arguments... arguments) : Base(arguments...) {}

    bool IsActorAutorized(bool towardB, OWElementActor*, bool first, bool, bool) const override
    {
        mAsked.push_back({towardB, first});
        return first ? mbOpenAtStart : mbOpen;
    }

    bool mbOpen = true;
    bool mbOpenAtStart = true;
    mutable std::vector<GateQuestion> mAsked;
};

using TestGate = AnsweringGate<OWGate>;
using TestDoor = AnsweringGate<OWDoor>;
using TestJump = AnsweringGate<OWGateJump>;

class GateMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
    }

    void TearDown() override
    {
        mpGrid.reset();
        mAreas.clear();
    }

    template <class Area = OWSectorMotionArea> Area* AddArea(OWsectorTypes extra = {})
    {
        auto area = std::make_unique<Area>();
        area->mKind |= extra;
        Area* raw = area.get();
        mAreas.push_back(std::move(area));
        return raw;
    }

    // A gate between two areas, entered into them and into the grid's table, which owns it.
    template <class Gate = TestGate>
    Gate* AddGate(OWSectorMotionArea* a, ZEGeoPoint2D pointA, OWSectorMotionArea* b, ZEGeoPoint2D pointB,
                  float cost = 0.0f)
    {
        Gate* gate = nullptr;
        if constexpr (std::is_same_v<Gate, TestJump>) {
            mLines.push_back(std::make_unique<OWLineJump>(pointB, pointB));
            mLines.push_back(std::make_unique<OWLineJump>(pointA, pointA));
            gate = new Gate(mLines[mLines.size() - 2].get(), mLines.back().get());
        } else {
            gate = new Gate();
        }
        gate->mpAreaA = a;
        gate->mpAreaB = b;
        gate->mPointA = pointA;
        gate->mPointB = pointB;
        gate->muwLayerA = a->GetLayer();
        gate->muwLayerB = b->GetLayer();
        gate->mfCost = cost;
        a->AddGate(gate, true);
        b->AddGate(gate, false);
        mpGrid->marrayGates.InsertLast(gate);
        return gate;
    }

    // The links between every two gates, as finalising the grid makes them.
    void Link()
    {
        const unsigned int gates = mpGrid->marrayGates.Size();
        for (unsigned int i = 0; i < gates; ++i)
            for (unsigned int j = i + 1; j < gates; ++j)
                mpGrid->marrayGates.Get(i)->Link(mpGrid->marrayGates.Get(j));
    }

    static std::vector<OWGate*> Gates(const ZEList<OWGate*>& route) { return {route.begin(), route.end()}; }

    OWFastFindGrid& Grid() { return *mpGrid; }

    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::vector<std::unique_ptr<OWSector>> mAreas;
    std::vector<std::unique_ptr<OWLineJump>> mLines;
};
