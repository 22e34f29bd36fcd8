// A small real level for the actors' tests, written by the sample-data level writer into a folder of the
// suite's own and read back by the game's own grid for each test. The test's actors stand on sprites of
// rows the fixture makes: every animation has sixteen rows, one a facing. The world ticks as the level
// runs it.
#pragma once

#include "game/actors/OWElementActor.h"
#include "game/level/OWEngine.h"
#include "game/sprites/OWSpriteScript.h"
#include "sampledata/level/SDLevel.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class OWSector;
class OWSequenceElement;

class SmallLevel : public ::testing::Test
{
protected:
    // RunUntil gives up after the patience, in ticks, unless it is told otherwise.
    explicit SmallLevel(int patience) : mPatience(patience) {}

    // Writes the level of the suite; its SetUpTestSuite draws it and hands it here.
    static void WriteLevel(std::unique_ptr<SDLevel> level);
    static void TearDownTestSuite();
    // The engine on the level's grid, pathfinder and sequence manager, with no rows yet.
    void SetUp() override;
    void TearDown() override;

    // Sixteen rows, one a facing, of frames that each wait so many ticks and cover the distance, with the
    // action on its frame; the first row's index.
    uint16_t AddFacingRows(uint16_t frames, uint16_t distance, uint16_t actionFrame = 0, uint16_t wait = 0);
    // Those rows, played for the animation.
    void AddRows(OWanimation animation, uint16_t frames, uint16_t distance, uint16_t actionFrame = 0,
                 uint16_t wait = 0);
    // Places the actor on a floor's area at the point.
    void Place(OWElementActor& actor, const ZEGeoPoint2D& at, OWSector* area);
    // Dresses the actor in the fixture's rows, with the footprint of a human unless told otherwise, and
    // stands it at the point of the ground.
    void Stand(OWElementActor& actor, const ZEGeoPoint2D& at,
               const ZEGeoBoundingBox2D& footprint = ZEGeoBoundingBox2D(-4, -2, 4, 2));
    // Hands the actor to the level, among its elements, and keeps it until the test ends.
    template <class Actor> Actor* Keep(std::unique_ptr<Actor> actor)
    {
        Actor* raw = actor.get();
        mpEngine->marrayElements.InsertLast(raw);
        mActors.push_back(std::move(actor));
        return raw;
    }

    OWSector* Area(uint16_t serial) const;
    OWSector* Yard() const;

    void Launch(OWSequenceElement* element);
    // One world tick as the level runs it: the path traffic, the elements, then the queued elements.
    void Tick();
    bool RunUntil(const std::function<bool()>& done) { return RunUntil(done, mPatience); }
    bool RunUntil(const std::function<bool()>& done, int ticks);

    static std::unique_ptr<TemporaryFolder> spFolder;
    static std::unique_ptr<SDLevel> spLevel;

    std::unique_ptr<OWEngine> mpEngine;
    std::vector<std::unique_ptr<OWElementActor>> mActors;
    OWSpriteRows mRows;
    OWanimationTable mTable{};

private:
    const int mPatience;
};
