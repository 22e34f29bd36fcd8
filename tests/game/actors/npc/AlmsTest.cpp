// Who among the passers-by throws a coin to a beggar, and what the throw costs him.
#include "NPCYard.h"

namespace {

// The passer-by walks down the map past the beggar, who faces the spot just ahead of him.
constexpr float kBeggarX = 200.0f;
constexpr float kBeggarY = 250.0f;

}   // namespace

using Alms = NPCYard;

TEST_F(Alms, OnlyAMovingCivilianWithMoneyGivesAndOnlyOnce)
{
    OWElementActorCivilian* beggar = Civilian(mBeggar, {kBeggarX, kBeggarY});
    const auto passer = [&](OWElementActorNPC* npc, uint32_t money, bool moving) {
        npc->mulMoney = money;
        npc->mSprite.muwDirection = 8;   // walking down the map
        npc->mSprite.mpoint3DPositionPrevious = npc->mSprite.mpoint3DPosition;
        if (moving)
            npc->mSprite.mpoint3DPositionPrevious.y -= 2.0f;
        // The beggar looks at the spot ahead of the passer-by.
        ZEGeoVector2D ahead;
        ahead.SetSector0to15(8, kZEGeoViewVerticalScale);
        const ZEGeoPoint2D spot = npc->mSprite.mpointMapPosition + ahead * 20.0f;
        beggar->mSprite.muwDirection =
            ZEGeoVector2D(beggar->mSprite.mpointMapPosition, spot).GetSector0to15(kZEGeoViewVerticalScale);
        return npc;
    };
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
        OWElementActorNPC* npc = c.soldier
                                     ? static_cast<OWElementActorNPC*>(Soldier(mGuard, {kBeggarX + 10, 200}))
                                     : Civilian(mHostileMan, {kBeggarX + 10, 200});
        passer(npc, c.money, c.moving);
        EXPECT_EQ(npc->CanGiveMoneyToBeggar(beggar), c.gives) << c.what;
    }

    OWElementActorNPC* giver = passer(Civilian(mHostileMan, {kBeggarX + 10, 200}), 200, true);
    ASSERT_TRUE(giver->CanGiveMoneyToBeggar(beggar));
    giver->GiveMoneyToBeggar(beggar);
    EXPECT_EQ(giver->mulMoney, 190u);
    EXPECT_TRUE(giver->mbGaveMoneyToBeggar);
    giver->mulMoney = 500;
    EXPECT_FALSE(giver->CanGiveMoneyToBeggar(beggar)) << "he gives only once";

    OWElementActorNPC* far = passer(Civilian(mHostileMan, {kBeggarX + 150, 200}), 200, true);
    beggar->mSprite.muwDirection = 0;
    EXPECT_FALSE(far->CanGiveMoneyToBeggar(beggar)) << "too far and not faced";
}
