/*
 * Checks the state an NPC starts with and the small pieces he manages himself: arrows, timers,
 * alert colour and post. Each test builds its own guards and calls the methods directly, without
 * ticking the level. The colour tables are static and shared by all NPCs, so they are filled
 * before a colour is asked for.
 */
#include "NPCLevel.h"

#include <gtest/gtest.h>

namespace {

using NPC = NPCLevel;

TEST_F(NPC, ANewNPCStartsFitArmedGreenAndNumberedInTurn)
{
    OWElementActorNPC* first = Guard({100, 250}, 0);
    OWElementActorNPC* second = Guard({120, 250}, 0);
    EXPECT_EQ(first->GetLifePoints(), 100);
    EXPECT_EQ(first->GetAmmoAmount(OWaction::Bow), 20);
    EXPECT_EQ(first->mViewParameters.mAlert, OWalert::Green);
    EXPECT_EQ(first->mViewParameters.mubViewStatus, OWviewStatus::Normal);
    EXPECT_EQ(first->mpScroll, nullptr);
    EXPECT_EQ(first->mulMaxSuspectType, OWdetectableType::None);
    EXPECT_EQ(first->mViewParameters.muwEffectiveRadius, kViewRadius);
    // The difference is cut to 16 bits so that it is still 1 when the numbering wraps from 65535
    // to 0.
    EXPECT_EQ(static_cast<uint16_t>(second->muwRegisterNumber - first->muwRegisterNumber), 1);
    EXPECT_EQ(&first->GetBrain().GetBrainOwner()->GetBrain(), &first->GetBrain());
}

TEST_F(NPC, OnlyTheBowHasArrowsWhichWrapUpwardAndStopAtNothing)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    EXPECT_EQ(npc->GetAmmoAmount(OWaction::Hit), OWElementActorNPC::kNoAmmo);
    // Has no effect on the arrows: the amount is dropped for an action that uses none.
    npc->SetAmmoAmount(OWaction::Hit, 5);
    EXPECT_EQ(npc->GetAmmoAmount(OWaction::Bow), 20);
    npc->DecreaseAmmoAmount(OWaction::Bow, 30, false);
    EXPECT_EQ(npc->GetAmmoAmount(OWaction::Bow), 0);
    npc->SetAmmoAmount(OWaction::Bow, 20);
    // 20 + 65535 is 65555, which wraps at 65536 to 19. Only the way down is held, at 0.
    npc->IncreaseAmmoAmount(OWaction::Bow, 65535);
    EXPECT_EQ(npc->GetAmmoAmount(OWaction::Bow), 19);
}

TEST_F(NPC, TimersRunOnTheUniversalCounterEachOnItsOwn)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    OWArtificialIntelligence& brain = npc->GetBrain();
    mulFrame = 100;
    brain.mSubstate = OWsubstate::DefaultEnroute;
    // False starts the ordinary timer and true the macro timer. Each stores its end as counter
    // plus delay, 100 + 10 and 100 + 30, and the ordinary one also remembers the substate it was
    // launched in.
    npc->LaunchTimer(10, false);
    npc->LaunchTimer(30, true);
    EXPECT_EQ(brain.mulTimerEnd, 110u);
    EXPECT_EQ(brain.mTimerSubstate, OWsubstate::DefaultEnroute);
    EXPECT_EQ(brain.mulMacroTimerEnd, 130u);
    npc->KillTimer(false);
    EXPECT_FALSE(brain.mbTimerRunning);
    EXPECT_TRUE(brain.mbMacroTimerRunning);
}

TEST_F(NPC, TheGreenRampAndTheAlertColours)
{
    // Red is the lowest byte of these values: 0x64FF96 gives red 150, green 255 and blue 100. The
    // arguments are green, yellow and red in turn, and the ramp runs from the first toward the
    // second, stopping short of it at entry 31.
    OWElementActorNPC::InitColors(0x64FF96, 0x00C8FF, 0x0050FF);
    const auto entry = [](size_t i) {
        return std::array<int, 3>{OWElementActorNPC::marrayGreenAlertColorR[i],
                                  OWElementActorNPC::marrayGreenAlertColorG[i],
                                  OWElementActorNPC::marrayGreenAlertColorB[i]};
    };
    EXPECT_EQ(entry(0), (std::array<int, 3>{150, 255, 100}));
    EXPECT_EQ(entry(15), (std::array<int, 3>{193, 232, 58}));
    EXPECT_EQ(entry(31), (std::array<int, 3>{240, 207, 13}));

    OWElementActorNPC* npc = Guard({100, 250}, 0);
    const auto colour = [npc] {
        uint8_t r = 0, g = 0, b = 0;
        npc->GetAlertColor(r, g, b);
        return std::array<int, 3>{r, g, b};
    };
    // The first number goes to the brain's counter and the second to the NPC's highest suspect
    // level. Either one at 1000 picks the last entry, while 999 still shows the first.
    const struct
    {
        const char* what;
        OWalert alert;
        uint16_t suspicion, maxSuspect;
        std::array<int, 3> expected;
    } cases[] = {
        {"green, unsuspecting", OWalert::Green, 999, 998, entry(0)},
        {"green, the counter full", OWalert::Green, 1000, 0, entry(31)},
        {"green, a list full", OWalert::Green, 0, 1000, entry(31)},
        {"yellow", OWalert::Yellow, 0, 0, {255, 200, 0}},
        {"red", OWalert::Red, 0, 0, {255, 80, 0}},
    };
    for (const auto& c : cases) {
        npc->mViewParameters.mAlert = c.alert;
        npc->GetBrain().muwCharlyDetectionLevel = c.suspicion;
        npc->muwMaxSuspectLevel = c.maxSuspect;
        EXPECT_EQ(colour(), c.expected) << c.what;
    }
    // The alert is still red from the last case. Half the radius leaves a quarter of each channel:
    // 255 gives 63 and 80 gives 20.
    npc->mViewParameters.mubViewStatus = OWviewStatus::EyesClosing;
    npc->mViewParameters.muwRadius = kViewRadius / 2;
    EXPECT_EQ(colour(), (std::array<int, 3>{63, 20, 0})) << "a quarter of the red while the eyes close";
}

TEST_F(NPC, ThePostIsTakenFromWhereTheSpriteStands)
{
    OWElementActorNPC* npc = Guard({100, 250}, 4);
    npc->StoreInitialPositionParameters();
    EXPECT_EQ(npc->mPostPosition, ZEGeoPoint2D(100, 250));
    EXPECT_EQ(npc->mpPostSector, Yard());
    // Direction 4 becomes the unit vector along x, compared with a tolerance because it is
    // computed in floating point.
    EXPECT_NEAR(npc->mPostDirection.x, 1.0f, 1e-6f);
    EXPECT_NEAR(npc->mPostDirection.y, 0.0f, 1e-6f);
}

}   // namespace
