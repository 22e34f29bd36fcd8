// Who among the passers-by throws a coin to a beggar, and what the throw costs him.
#include "NPCYard.h"

#include "game/elements/OWElementProjectile.h"

#include <iterator>
#include <vector>

namespace {

// The passer-by walks down the map past the beggar, who faces the spot just ahead of him.
constexpr float kBeggarX = 200.0f;
constexpr float kBeggarY = 250.0f;

}   // namespace

using Alms = NPCYard;

TEST_F(Alms, OnlyAMovingCivilianWithMoneyGivesAndOnlyOnce)
{
    OWElementActorCivilian* beggar = Civilian(mBeggar, {kBeggarX, kBeggarY});
    // Sets up one meeting: the passer-by gets his money and heading, and the beggar is turned
    // towards him. It changes the shared beggar too, so it has to run again for each new
    // passer-by.
    const auto passer = [&](OWElementActorNPC* npc, uint32_t money, bool moving) {
        npc->mulMoney = money;
        npc->mSprite.muwDirection = 8;   // walking down the map
        // Movement is read from the difference between the last two positions. Equal positions
        // make a standing man; a step of 2 down the map makes a walking one, without a tick being
        // run.
        npc->mSprite.mpoint3DPositionPrevious = npc->mSprite.mpoint3DPosition;
        if (moving)
            npc->mSprite.mpoint3DPositionPrevious.y -= 2.0f;
        // The beggar looks at the spot ahead of the passer-by.
        ZEGeoVector2D ahead;
        ahead.SetSector0to15(8, kZEGeoViewVerticalScale);
        const ZEGeoPoint2D spot = npc->mSprite.mpointMapPosition + ahead * 20.0f;
        // The direction is rounded to one of sixteen sectors, measured with the vertical scale of
        // the view, as the spot itself was.
        beggar->mSprite.muwDirection =
            ZEGeoVector2D(beggar->mSprite.mpointMapPosition, spot).GetSector0to15(kZEGeoViewVerticalScale);
        return npc;
    };
    // 200 and 199 mark the two sides of the least sum needed. The standing man and the soldier
    // carry 500, so their refusal cannot be put down to money.
    const struct
    {
        const char* what;
        bool soldier;
        uint32_t money;
        bool moving;
        bool gives;
    } cases[] = {
        {"a passer-by with 200", false, 200, true, true},
        {"a passer-by with 199", false, 199, true, false},
        {"a standing man", false, 500, false, false},
        {"a soldier", true, 500, true, false},
    };
    for (const auto& c : cases) {
        // The cast gives both branches a common type, since pointers to a soldier and to a
        // civilian do not convert to each other.
        OWElementActorNPC* npc = c.soldier
                                     ? static_cast<OWElementActorNPC*>(Soldier(mGuard, {kBeggarX + 10, 200}))
                                     : Civilian(mHostileMan, {kBeggarX + 10, 200});
        passer(npc, c.money, c.moving);
        EXPECT_EQ(npc->CanGiveMoneyToBeggar(beggar), c.gives) << c.what;
    }

    OWElementActorNPC* giver = passer(Civilian(mHostileMan, {kBeggarX + 10, 200}), 200, true);
    ASSERT_TRUE(giver->CanGiveMoneyToBeggar(beggar));
    giver->GiveMoneyToBeggar(beggar);
    // The alms cost 10: 200 becomes 190. That alone would bar a second gift, so the purse is
    // filled to 500 below to leave the flag as the reason.
    EXPECT_EQ(giver->mulMoney, 190u);
    EXPECT_TRUE(giver->mbGaveMoneyToBeggar);
    giver->mulMoney = 500;
    EXPECT_FALSE(giver->CanGiveMoneyToBeggar(beggar)) << "he gives only once";

    OWElementActorNPC* far = passer(Civilian(mHostileMan, {kBeggarX + 150, 200}), 200, true);
    // This must follow the call to passer, which has just turned the beggar towards the newcomer.
    beggar->mSprite.muwDirection = 0;
    EXPECT_FALSE(far->CanGiveMoneyToBeggar(beggar)) << "too far and not faced";
}

TEST_F(Alms, TheCoinFliesHalfWayUnlessAWallStandsBetween)
{
    // Returns the last point of the coin's trajectory. The checks inside are EXPECT because the
    // lambda returns a value, and a failing ASSERT can only leave a function that returns void.
    const auto throwAt = [&](const ZEGeoPoint2D& from, const ZEGeoPoint2D& beggarAt) {
        OWElementActorCivilian* beggar = Civilian(mBeggar, beggarAt);
        OWElementActorNPC* giver = Civilian(mHostileMan, from);
        giver->mulMoney = 200;
        giver->mSprite.muwDirection = 4;   // facing the beggar, east of him
        const unsigned before = mpEngine->marrayElements.Size();
        giver->GiveMoneyToBeggar(beggar);
        EXPECT_EQ(mpEngine->marrayElements.Size(), before + 1) << "one coin";
        // New elements go to the end of the engine's list, so the old size is the index of the
        // coin.
        const auto* coin = dynamic_cast<const OWElementProjectile*>(mpEngine->marrayElements.Get(before));
        EXPECT_NE(coin, nullptr);
        return coin != nullptr && !coin->mTrajectory.empty() ? coin->mTrajectory.back().mPoint
                                                             : ZEGeoPoint3D();
    };
    // Open ground: it falls between the two.
    const ZEGeoPoint3D open = throwAt({100, 450}, {180, 450});
    // The two stand 80 apart, with the middle at x 140. The bounds leave room for the hand's reach
    // and for scatter, yet keep the coin clear of both men.
    EXPECT_GT(open.x, 110.0f);
    EXPECT_LT(open.x, 175.0f);
    // Across the wall it leaves the hand only to drop at the giver's feet.
    const float wallWest = kWallX - kWallHalfWidth;
    // Giver and beggar stand 15 off either face of the wall, so half way would lie inside it. A
    // coin that ends west of the near face has been held back.
    const ZEGeoPoint3D walled = throwAt({wallWest - 15, 250}, {kWallX + kWallHalfWidth + 15, 250});
    EXPECT_LT(walled.x, wallWest) << "it does not cross the wall";
}

TEST_F(Alms, OnlyCleverSoldiersAtTheirSeekPointsWatchABeggar)
{
    OWElementActorCivilian* beggar = Civilian(mBeggar, {kBeggarX, kBeggarY});
    // Both limits are inclusive: 30 is clever enough and 29 is not, and the first and last
    // substates of the range count. The two neighbours just outside it are reached by arithmetic,
    // so the cases rest on the order of the enumeration. They use 80, which rules out intelligence
    // as the cause.
    const struct
    {
        uint16_t intelligence;
        OWsubstate substate;
        bool watches;
    } cases[] = {
        {30, OWsubstate::SeekingSeekpoint, true},
        {30, OWsubstate::SeekingSeekpointIdentifyingBeggar2, true},
        {29, OWsubstate::SeekingSeekpoint, false},
        {80, static_cast<OWsubstate>(static_cast<uint32_t>(OWsubstate::SeekingSeekpoint) - 1), false},
        {80,
         static_cast<OWsubstate>(static_cast<uint32_t>(OWsubstate::SeekingSeekpointIdentifyingBeggar2) + 1),
         false},
    };
    std::vector<OWElementActorSoldier*> soldiers;
    // All the profiles exist before the first soldier is made, so the vector does not grow and
    // move them while soldiers are built on them.
    std::vector<OWSoldierProfile> profiles(std::size(cases), mGuard);
    for (size_t i = 0; i < std::size(cases); ++i) {
        profiles[i].intelligence = cases[i].intelligence;
        soldiers.push_back(Soldier(profiles[i], {400.0f + 20.0f * static_cast<float>(i), 450}));
        soldiers.back()->GetMalignity().mSubstate = cases[i].substate;
    }
    // One call serves every soldier in the level; the loop after it then asks each in turn whether
    // the beggar was added.
    OWElementActorNPC::AddBeggarForAllIntelligentSeekingSoldiers(beggar);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(soldiers[i]->FindDetectable(beggar, OWdetectableType::Beggar), cases[i].watches)
            << cases[i].intelligence << " in " << static_cast<int>(cases[i].substate);
}
