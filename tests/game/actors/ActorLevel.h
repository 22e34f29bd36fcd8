// A small real level for the actors: a yard with a wall across it, a hut with a door, and a rock with a
// ladder up its front, written by the sample-data level writer and read back by the game's own grid.
// A human walks in it on a sprite of its own rows: every animation it needs has sixteen rows, one a
// facing, of frames that each cover a few pixels.
#pragma once

#include "SmallLevel.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

class OWElementActorPC;
struct OWPCDescription;

class ActorLevel : public SmallLevel
{
protected:
    // The yard's features.
    static constexpr int16_t kWallX = 300;
    static constexpr int16_t kWallHalfWidth = 20;
    static constexpr int16_t kWallTop = 150;
    static constexpr int16_t kWallBottom = 350;
    static constexpr size_t kWallBlock = 0;
    static constexpr size_t kHutBlock = 1;
    static constexpr size_t kRockBlock = 2;
    static constexpr int16_t kHutDoorX = 140;
    static constexpr int16_t kLadderX = 500;
    static constexpr uint8_t kLadderKind = 2;
    static constexpr uint8_t kHutDoorType = 1;
    static constexpr int kPatience = 2000;

    ActorLevel() : SmallLevel(kPatience) {}

    static void SetUpTestSuite();
    void SetUp() override;

    // A soldier standing at the point of the yard, facing up the map.
    OWElementActorHuman* Walker(const ZEGeoPoint2D& at);
    // A player character of the description standing at the point of the yard, among the level's PCs.
    OWElementActorPC* AddPC(OWPCDescription& description, const ZEGeoPoint2D& at);
    // The direction of the first turn among the sequences of the actor that the manager still holds; -1
    // without one.
    static int Turning(const OWElementActor* actor);

    OWSector* RockTop() const;
    OWSector* Hut() const;

    // A walk built as the game builds it, through the gates between the areas, and launched.
    OWSequence* LaunchWalk(OWElementActor& actor, const ZEGeoPoint2D& goal, OWSector* goalArea,
                           OWanimation animation = OWanimation::Walk);
    OWSequenceElementMovement* Move(OWElementActor& actor, const ZEGeoPoint2D& goal,
                                    OWanimation animation = OWanimation::Walk);
};
