// The humped footbridge over Greymarch's gutter, walked in the real game: the hero goes up its near ramp,
// across its deck at the deck's height and down the far ramp to the ground, and back again, the elevation
// lines switching the ground under him as he crosses them. The gutter under it is too deep to wade: a walk
// from one bank to the other, far from the bridge, goes round by it.
#include "play/Scenario.h"
#include "play/ScenePicture.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The bridge: across the street between its parapets, its deck 32 high, seen on the map from 1336 to
// 1400 down the screen; its feet, where it meets the street, at 1320 and 1480.
constexpr float kAcross = 628;
constexpr float kDeckHeight = 32;
constexpr float kDeckTop = 1336, kDeckBottom = 1400;
const ZEGeoPoint2D kNorthBank(kAcross, 1290);
const ZEGeoPoint2D kSouthBank(kAcross, 1505);
const ZEGeoPoint2D kMidDeck(kAcross, (kDeckTop + kDeckBottom) / 2);
// Either bank, well away from the bridge.
const ZEGeoPoint2D kNorthBankAway(460, 1330);
const ZEGeoPoint2D kSouthBankAway(460, 1470);

}   // namespace

class GreymarchBridge : public Scenario
{
protected:
    // What the walk to a point showed: the highest the walker stood, the grounds he stood on one after
    // the other, and whether he stood at the deck's height all across the deck.
    struct Walk
    {
        float mfHighest = 0;
        std::vector<const OWSightObstacle*> mGrounds;
        bool mbLevelOnDeck = true;
        bool mbOnDeck = false;
    };

    Walk WalkTo(OWElementActorPC& pc, const ZEGeoPoint2D& goal)
    {
        Walk walk;
        walk.mGrounds.push_back(pc.mSprite.mpObstacle);
        ClickOnMap(goal);
        const bool arrived = RunUntil(
            [&] {
                pc.mSprite.ComputePositionAll();
                const float z = pc.mSprite.mpoint3DPosition.z;
                walk.mfHighest = std::max(walk.mfHighest, z);
                if (pc.mSprite.mpObstacle != walk.mGrounds.back())
                    walk.mGrounds.push_back(pc.mSprite.mpObstacle);
                const float y = pc.mSprite.mpointMapPosition.y;
                if (y > kDeckTop + 4 && y < kDeckBottom - 4) {
                    walk.mbOnDeck = true;
                    walk.mbLevelOnDeck = walk.mbLevelOnDeck && std::fabs(z - kDeckHeight) < 0.5f;
                }
                return std::hypot(pc.mSprite.mpointMapPosition.x - goal.x,
                                  pc.mSprite.mpointMapPosition.y - goal.y) < 2;
            },
            15s);
        EXPECT_TRUE(arrived);
        return walk;
    }
};

TEST_F(GreymarchBridge, TheHeroWalksUpOverTheDeckAndDownAgainBothWays)
{
    mbWithoutScript = true;
    ASSERT_EQ(Play("Rescue"), 0);
    OWElementActorPC* found = Member("TarlenTown");
    ASSERT_NE(found, nullptr);
    OWElementActorPC& hero = *found;
    Choose(&hero);
    // To the foot of the bridge on the street's side: the street is the ground, at height 0.
    WalkTo(hero, kNorthBank);
    EXPECT_EQ(hero.mSprite.mpObstacle, nullptr);

    for (const ZEGeoPoint2D& goal : {kSouthBank, kNorthBank}) {
        SCOPED_TRACE(goal.y);
        const Walk walk = WalkTo(hero, goal);
        EXPECT_NEAR(walk.mfHighest, kDeckHeight, 0.5f);
        EXPECT_TRUE(walk.mbOnDeck);
        EXPECT_TRUE(walk.mbLevelOnDeck) << "the deck is flat";
        // The street, a ramp, the deck, the other ramp and the street again, each a ground of its own.
        ASSERT_EQ(walk.mGrounds.size(), 5u);
        EXPECT_EQ(walk.mGrounds.front(), nullptr);
        EXPECT_EQ(walk.mGrounds.back(), nullptr);
        const std::set<const OWSightObstacle*> raised(walk.mGrounds.begin() + 1, walk.mGrounds.end() - 1);
        EXPECT_EQ(raised.size(), 3u);
        EXPECT_FALSE(raised.count(nullptr));
        // Down on the ground again.
        EXPECT_EQ(hero.mSprite.mpoint3DPosition.z, 0.0f);
    }
    // Halfway across he stands on the deck, above the gutter.
    WalkTo(hero, kMidDeck);
    hero.mSprite.ComputePositionAll();
    EXPECT_NEAR(hero.mSprite.mpoint3DPosition.z, kDeckHeight, 0.5f);
    Engine().CenterOn(kMidDeck);
    Run(200ms);
    KeepScenePicture("greymarch-hero-on-the-bridge");
}

TEST_F(GreymarchBridge, TheGutterIsCrossedOnlyOverTheBridge)
{
    mbWithoutScript = true;
    ASSERT_EQ(Play("Rescue"), 0);
    OWElementActorPC* found = Member("TarlenTown");
    ASSERT_NE(found, nullptr);
    OWElementActorPC& hero = *found;
    Choose(&hero);
    WalkTo(hero, kNorthBankAway);
    for (const ZEGeoPoint2D& goal : {kSouthBankAway, kNorthBankAway}) {
        SCOPED_TRACE(goal.y);
        const Walk walk = WalkTo(hero, goal);
        EXPECT_TRUE(walk.mbOnDeck) << "the hero waded through the gutter";
        EXPECT_NEAR(walk.mfHighest, kDeckHeight, 0.5f);
    }
}
