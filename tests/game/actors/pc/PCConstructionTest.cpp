#include "PCFixture.h"

#include "game/profiles/OWProfileManager.h"

// The hero's two outfits must stand first in the character table; a table without them is no table of
// this game, whether the outfit is missing or wrong.
TEST_F(PCTest, TheHerosOtherOutfitMustStandWhereTheTableKeepsIt)
{
    OWCharacterProfile town;
    town.key = "TarlenTown";
    OWPCDescription description(&town, false, OWdifficulty::Normal);
    mpEngine->mbForestLevel = true;
    EXPECT_EXIT(OWElementActorPC pc(&description), ::testing::ExitedWithCode(1),
                "Tarlen Kestrow profile is not at position 0");

    OWCharacterProfile forest;
    forest.key = "TarlenKestrow";
    OWPCDescription other(&forest, false, OWdifficulty::Normal);
    mpEngine->mbForestLevel = false;
    EXPECT_EXIT(OWElementActorPC pc(&other), ::testing::ExitedWithCode(1),
                "Tarlen Town profile is not at position 1");

    // In its own kind of level the hero keeps what the campaign gave him.
    mpEngine->mbForestLevel = true;
    OWElementActorPC hero(&other);
    EXPECT_TRUE(hero.IsTarlen());
    EXPECT_EQ(hero.mpProfile, &forest);
}

TEST_F(PCTest, ANewPCStartsIdleWithEmptySlotsAndNoMemory)
{
    OWElementActorPC* pc = AddPC({OWaction::Bow, OWaction::None, OWaction::None});
    EXPECT_FALSE(pc->IsTarlen());
    EXPECT_EQ(pc->muwBeamMeIndex, 0xFFFF);
    EXPECT_EQ(pc->mlReinforcementCountdown, -1);
    EXPECT_EQ(pc->mulProductionKind, 12u);
    EXPECT_EQ(pc->mActionState, OWactionState::Bored);
    for (uint16_t slot = 0; slot < OWElementActorPC::kQuickActionSlotCount; ++slot) {
        EXPECT_EQ(pc->mulQuickActionValue[slot], 0xFFFFFFFF);
        EXPECT_EQ(pc->muwQuickActionData[slot], 0);
    }
    // What is saved before anything sets it starts at nothing.
    EXPECT_EQ(pc->mubLastDropDirection, 0);
    EXPECT_EQ(pc->mulCarriedPosture, OWposture::Unspecified);
    EXPECT_EQ(pc->mubSaveReserved, 0);
    EXPECT_EQ(pc->muwPlacementGlideLength, 20) << "a glide loaded in its course has a length to divide by";
    EXPECT_NE(pc->mpPortraitMessages[4], nullptr) << "the quick-action messages are built at once";
    EXPECT_EQ(pc->mpPortraitMessages[0], nullptr) << "the action messages wait for the mission";
}
