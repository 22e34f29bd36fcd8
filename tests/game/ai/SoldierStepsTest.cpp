#include "BrainLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/profiles/OWSoldierProfile.h"

#include <gtest/gtest.h>

namespace {

class SoldierSteps : public BrainLevel
{
protected:
    OWElementActorSoldier* Soldier(const ZEGeoPoint2D& at)
    {
        auto soldier = std::make_unique<OWElementActorSoldier>(false, &mProfile);
        Place(*soldier, at, Yard());
        OWElementActorSoldier* raw = soldier.get();
        mpEngine->marrayElements.InsertLast(raw);
        mpEngine->marrayNPCs.InsertLast(raw);
        mActors.push_back(std::move(soldier));
        return raw;
    }
    OWposition At(const ZEGeoPoint2D& point) const
    {
        OWposition position;
        position.SetPoint(point);
        position.mpSector = Yard();
        return position;
    }

    OWSoldierProfile mProfile;
};

TEST_F(SoldierSteps, ASoldierFarEnoughStaysWhereHeStands)
{
    OWElementActorSoldier* soldier = Soldier({100, 250});
    OWposition goal;
    ASSERT_TRUE(soldier->GetMalignity().ProposeGoodStepBackGoal(At({100, 100}), 150, 100, goal,
                                                                kZEGeoViewVerticalScale));
    EXPECT_FLOAT_EQ(goal.x, 100.0f);
    EXPECT_FLOAT_EQ(goal.y, 250.0f);
}

TEST_F(SoldierSteps, ASoldierStepsStraightAwayOnOpenGround)
{
    OWElementActorSoldier* soldier = Soldier({100, 250});
    OWposition goal;
    // 40 pixels west of him: 110 more to go, due east.
    ASSERT_TRUE(soldier->GetMalignity().ProposeGoodStepBackGoal(At({60, 250}), 150, 100, goal,
                                                                kZEGeoViewVerticalScale));
    EXPECT_NEAR(goal.x, 210.0f, 1e-3f);
    EXPECT_NEAR(goal.y, 250.0f, 1e-3f);
    EXPECT_EQ(goal.mpSector, Yard());
}

TEST_F(SoldierSteps, AWallTurnsTheStepBackAsideOrBlocksIt)
{
    // The wall stands east of him: straight away and the nearer turns run into it, a wide turn does not.
    OWElementActorSoldier* soldier = Soldier({200, 250});
    OWposition goal;
    ASSERT_TRUE(soldier->GetMalignity().ProposeGoodStepBackGoal(At({160, 250}), 150, 100, goal,
                                                                kZEGeoViewVerticalScale));
    const ZEGeoVector2D step(ZEGeoPoint2D(200, 250), goal.GetPoint());
    EXPECT_LT(goal.x, kWallX - kWallHalfWidth);
    EXPECT_NE(step.GetSector0to15(kZEGeoViewVerticalScale), 4);
    EXPECT_TRUE(OWFastFindGrid::mpFastFindGrid->IsStraightMovementAutorized(
        {200, 250}, goal.GetPoint(), 0, soldier->mSprite.GetMoveBox(soldier->mSprite.mPosture)));

    // Backed against the wall with the enemy close, every try within reach crosses the wall.
    OWElementActorSoldier* cornered = Soldier({kWallX - kWallHalfWidth - 10, 250});
    EXPECT_FALSE(cornered->GetMalignity().ProposeGoodStepBackGoal(At({kWallX - kWallHalfWidth - 50, 250}),
                                                                  150, 100, goal, kZEGeoViewVerticalScale));
}

TEST_F(SoldierSteps, AnObserverStepsToTheSideWhereFewerComradesWatch)
{
    // Facing up the map: his left is west.
    OWElementActorSoldier* observer = Soldier({200, 250});
    OWElementActorSoldier* westward = Soldier({150, 250});
    OWElementActorSoldier* ahead = Soldier({200, 200});
    OWArtificialMalignity& brain = observer->GetMalignity();
    brain.mlistUs.InsertLast(observer);
    brain.mlistUs.InsertLast(westward);

    // A comrade on duty elsewhere counts nothing.
    EXPECT_FALSE(brain.ProposeStepDirectionWhileObservingCombat());
    westward->GetBrain().mSubstate = OWsubstate::AttackingObserve;
    EXPECT_TRUE(brain.ProposeStepDirectionWhileObservingCombat());
    // One straight ahead weighs 200 to the right, more than the 150 of the one 50 pixels left.
    brain.mlistUs.InsertLast(ahead);
    ahead->GetBrain().mSubstate = OWsubstate::AttackingProtectingWithShield;
    EXPECT_FALSE(brain.ProposeStepDirectionWhileObservingCombat());
    ahead->GetBrain().mSubstate = OWsubstate::AttackingBowAiming;
    EXPECT_FALSE(brain.ProposeStepDirectionWhileObservingCombat());
    ahead->GetBrain().mSubstate = OWsubstate::AttackingHitting;
    EXPECT_TRUE(brain.ProposeStepDirectionWhileObservingCombat());
}

}   // namespace
