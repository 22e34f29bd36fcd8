// A small real level for the player characters' orders: a yard with a rock whose top is reached by a pair
// of jump lines up its front, written by the sample-data level writer and read back by the game's grid.
// The characters play on sprites of their own rows: every animation they use has sixteen rows, one a
// facing, of four frames with the action on the third.
#pragma once

#include "game/actors/SmallLevel.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"

#include <deque>

class OWLineJump;
class OWSectorJump;
class OWSequenceElementGeneric;

class PCLevel : public SmallLevel
{
protected:
    static constexpr size_t kRockBlock = 0;
    static constexpr int16_t kRockLeft = 420;
    static constexpr int16_t kRockRight = 580;
    static constexpr int16_t kRockTop = 100;
    static constexpr int16_t kRockBottom = 180;
    static constexpr int16_t kRockHeight = 60;
    static constexpr int kPatience = 1000;

    PCLevel() : SmallLevel(kPatience) {}

    static void SetUpTestSuite();
    void SetUp() override;

    // A PC of its own profile standing at the point of the yard, with the jump among its contextual
    // actions.
    OWElementActorPC* Hero(const ZEGeoPoint2D& at, std::array<OWaction, 3> actions = {});
    // A soldier lying unconscious at the point.
    OWElementActorHuman* Body(const ZEGeoPoint2D& at);

    OWSector* RockTop() const;
    OWSectorJump* JumpZoneOnRock() const;
    OWLineJump* GroundJumpLine() const;

    OWSequenceElementGeneric* Generic(OWElementActor& owner, OWcommand command);

    std::deque<OWCharacterProfile> mProfiles;
    std::deque<OWPCDescription> mDescriptions;
};
