/*
 * Exercises a player character's three action slots and their ammunition, and besides them his
 * jumps, his starting posture and the pictures for his actions. The characters come from the
 * fixture's AddPC, which puts each one's profile last in mProfiles, so a change to
 * mProfiles.back() reaches the newest character. A slot carries two separate off flags, a lasting
 * one and a temporary one, and can be used only while both are clear. Running out of ammunition
 * sets the lasting flag. The temporary calls also drop the current action and remember it, so that
 * it can be selected again afterwards.
 */
#include "PCFixture.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/campaign/OWPCStatus.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"

namespace {

using A = OWaction;
using PCMessage = OWsubTypePCMessage;

}   // namespace

TEST_F(PCTest, SlotQueriesFindTheGuzzleSlotForEating)
{
    OWElementActorPC* pc = AddPC({A::Bow, A::Guzzle, A::None});
    // The jump is a contextual action and takes up no slot. Writing it after the character was
    // made still works, because he reads his profile through a pointer, as the jump heights below
    // show.
    mProfiles.back().contextualActions[2] = A::Jump;

    EXPECT_EQ(pc->GetActionIndex(A::Bow), 0);
    EXPECT_EQ(pc->GetActionIndex(A::Eat), 1) << "eating goes through the guzzle slot";
    EXPECT_EQ(pc->GetActionIndex(A::Net), OWElementActorPC::kNoSlot);
    EXPECT_TRUE(pc->HasAction(A::Guzzle));
    // Only the index lookup lets eating stand in for guzzling; HasAction compares exactly. Code
    // that asks HasAction first would never get as far as the guzzle slot for Eat.
    EXPECT_FALSE(pc->HasAction(A::Eat));
    EXPECT_TRUE(pc->HasContextualAction(A::Jump));
    // An index beyond the three slots yields None instead of reading past the array.
    EXPECT_EQ(pc->GetAction(5), A::None);
    EXPECT_EQ(pc->GetAmmoAmount(A::Hit), OWElementActorPC::kNoAmmoCounter) << "no counter for a strike";

    // The height is worked out anew at each call from the posture and the profile: 100 from the
    // ground, 140 from a friend's shoulders, and 0 without the jump action, even on shoulders.
    EXPECT_FLOAT_EQ(pc->GetJumpHeight(), 100.0f);
    pc->mSprite.mPosture = OWposture::OnShoulders;
    EXPECT_FLOAT_EQ(pc->GetJumpHeight(), 140.0f);
    mProfiles.back().contextualActions[2] = A::None;
    EXPECT_FLOAT_EQ(pc->GetJumpHeight(), 0.0f);
}

TEST_F(PCTest, ASteepJumpIsTakenOnlyFromAFriendsShoulders)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    mProfiles.back().contextualActions[0] = A::Jump;
    OWLineJump up({0, 0}, {10, 0});
    OWLineJump down({0, 40}, {10, 40});
    up.mbSteep = true;
    // The gate joins two lines, and the first argument of the query chooses between them: true for
    // the steep line up, false for the line down.
    const OWGateJump gate(&up, &down);
    // For a real jump over the steep line the character's posture decides. When it is not a real
    // jump, the caller's steepAnswer comes back as it was given, whatever the posture: true for
    // the upright man, false for the one on shoulders.
    const struct
    {
        const char* what;
        OWposture posture;
        OWanimation animation;
        bool realJump, steepAnswer, admitted;
    } cases[] = {
        {"on shoulders", OWposture::OnShoulders, OWanimation::Walk, true, false, true},
        {"creeping upright", OWposture::Upright, OWanimation::Creep, true, false, false},
        {"upright, not a real jump", OWposture::Upright, OWanimation::Walk, false, true, true},
        {"on shoulders, not a real jump", OWposture::OnShoulders, OWanimation::Walk, false, false, false},
    };
    for (const auto& c : cases) {
        pc->mSprite.mPosture = c.posture;
        pc->mSprite.manimCurrent = c.animation;
        EXPECT_EQ(gate.IsActorAutorized(true, pc, c.realJump, c.steepAnswer, false), c.admitted) << c.what;
    }
    pc->mSprite.mPosture = OWposture::Upright;
    EXPECT_TRUE(gate.IsActorAutorized(false, pc, true, false, false)) << "the line down is not steep";
    mProfiles.back().contextualActions[0] = A::None;
    // The missing jump action is decisive even on the line that is not steep and with a
    // steepAnswer of true.
    EXPECT_FALSE(gate.IsActorAutorized(false, pc, true, true, false)) << "no jump action";
}

TEST_F(PCTest, MaximaFollowTheDifficulty)
{
    // The difficulty does not scale by a common factor. Easy adds 2 to a 6 and 3 to a 12, Hard
    // takes the same amounts away, and a 10 stays 10 on both.
    const struct
    {
        OWdifficulty difficulty;
        uint16_t profile, maximum;
    } cases[] = {
        {OWdifficulty::Easy, 6, 8},   {OWdifficulty::Easy, 12, 15},   {OWdifficulty::Easy, 10, 10},
        {OWdifficulty::Normal, 6, 6}, {OWdifficulty::Normal, 12, 12}, {OWdifficulty::Hard, 6, 4},
        {OWdifficulty::Hard, 12, 9},  {OWdifficulty::Hard, 10, 10},
    };
    for (const auto& c : cases) {
        // AddPC describes its character as Normal in each row, so the difference can only come
        // from the active player profile, which is exchanged here before the character is made.
        SetDifficulty(c.difficulty);
        OWElementActorPC* pc = AddPC({A::Bow, A::None, A::None}, {c.profile, 0, 0});
        EXPECT_EQ(pc->GetMaximalAmmoAmount(A::Bow), c.maximum) << c.profile;
        EXPECT_EQ(pc->GetMaximalAmmoAmount(A::Apple), 0) << "in no slot";
    }
}

TEST_F(PCTest, AmmunitionStaysWithinTheMaximumAndSwitchesTheSlot)
{
    OWElementActorPC* pc = AddPC({A::Stone, A::Bow, A::Apple}, {10, 8, 5});

    // The maximum of the bow is 8, so a request for 9 is refused as a whole and not cut down to 8;
    // the count keeps its starting 0.
    pc->SetAmmoAmount(A::Bow, 9);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 0) << "above the maximum nothing changes";
    pc->SetAmmoAmount(A::Bow, 7);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 7);

    // 7 + 3 = 10 passes the maximum of 8 and nothing is added, while 7 + 1 = 8 just fits. A caller
    // that wants to fill up has to work out the difference itself.
    pc->IncreaseAmmoAmount(A::Bow, 3);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 7) << "no partial fill up to the maximum";
    pc->IncreaseAmmoAmount(A::Bow, 1);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 8);

    pc->ForceAmmoAmount(A::Bow, 30);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 30) << "forced past the maximum";

    pc->SetAmmoAmount(A::Stone, 3);
    // Taking 5 from 3 stops at 0. Reaching 0 also switches off slot 0, where the stones are, and
    // with the last argument true the hero remarks on it.
    pc->DecreaseAmmoAmount(A::Stone, 5, true);
    EXPECT_EQ(pc->GetAmmoAmount(A::Stone), 0);
    EXPECT_TRUE(pc->mbActionDisabled[0]);
    ASSERT_EQ(pc->mHeroExpressions.Size(), 1u) << "the empty pouch is complained of";
    EXPECT_EQ(pc->mHeroExpressions.Get(0).muwSpeech, static_cast<uint16_t>(OWheroSpeech::OutOfAmmo));

    pc->SetAmmoAmount(A::Stone, 2);
    EXPECT_FALSE(pc->mbActionDisabled[0]) << "ammunition gives the slot back";
}

TEST_F(PCTest, AnActionWithACounterButNoSlotOnlyChangesItsCounter)
{
    OWElementActorPC* pc = AddPC({A::Hit, A::Listen, A::None});
    // The flags are cleared first so that a slot switched off by the calls below would stand out.
    pc->mbActionDisabled = {false, false, false};

    // Force is needed here: an action in no slot has a maximum of 0, so SetAmmoAmount would refuse
    // the 3.
    pc->ForceAmmoAmount(A::Net, 3);
    pc->DecreaseAmmoAmount(A::Net, 3, false);
    EXPECT_EQ(pc->GetAmmoAmount(A::Net), 0);
    EXPECT_EQ(pc->mbActionDisabled, (std::array<bool, 3>{false, false, false}));
    // The counter reaches 0, which for an action in a slot would switch that slot off. The net has
    // no slot index, so no flag may change and the interface must hear nothing.
    EXPECT_EQ(mHeard.Count(PCMessage::MSG_DISABLE_ACTION), 0u);
}

TEST_F(PCTest, TheRememberedActionComesBackAfterAClimbUnlessItsSlotWasLost)
{
    OWElementActorPC* pc = AddPC({A::Hit, A::Bow, A::None});
    pc->SetCurrentAction(A::Bow);

    pc->DisableAllActionsTemp();
    EXPECT_EQ(pc->GetCurrentAction(), A::None);
    EXPECT_EQ(pc->mulActionBeforeTempDisable, A::Bow);
    EXPECT_EQ(pc->mbActionTempDisabled, (std::array<bool, 3>{true, true, true}));
    pc->EnableAllActionsTemp();
    EXPECT_EQ(pc->GetCurrentAction(), A::Bow) << "selected again through the messenger";
    EXPECT_EQ(pc->mbActionTempDisabled, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(pc->mulActionBeforeTempDisable, A::Bow) << "the remembered action is not cleared";

    pc->DisableAllActionsTemp();
    // The bow is in slot 1. Losing that slot for good while everything is off temporarily also
    // wipes the remembered action; otherwise the next call would select an action whose slot is
    // disabled.
    pc->DisableAction(1);
    EXPECT_EQ(pc->mulActionBeforeTempDisable, A::None);
    pc->EnableAllActionsTemp();
    EXPECT_EQ(pc->GetCurrentAction(), A::None);
    EXPECT_FALSE(pc->IsActionSlotEnabled(1));
    EXPECT_TRUE(pc->IsActionSlotEnabled(0));
}

TEST_F(PCTest, TemporaryDisablingDuringAFightOrOfAnUnplayableCharacter)
{
    OWElementActorPC* fighter = AddPC({A::Hit, A::Bow, A::None});
    OWElementActorPC* foe = AddPC({A::None, A::None, A::None});
    fighter->DisableAllActionsTemp();
    // The opponent is added between the two calls, so the slots are already off when the fight
    // begins. Enabling is then refused and the flags stay set.
    fighter->mlistOpponents.InsertLast(OWSwordfightOpponent{foe, nullptr});
    fighter->EnableAllActionsTemp();
    EXPECT_EQ(fighter->mbActionTempDisabled, (std::array<bool, 3>{true, true, true})) << "not while fighting";

    OWElementActorPC* rescued = AddPC({A::Hit, A::Bow, A::None});
    // For an unplayable character only half the work is done: the current action is dropped and
    // remembered, but the slots' temporary flags stay as they were.
    rescued->mbPlayable = false;
    rescued->SetCurrentAction(A::Hit);
    rescued->DisableAllActionsTemp();
    EXPECT_EQ(rescued->GetCurrentAction(), A::None);
    EXPECT_EQ(rescued->mulActionBeforeTempDisable, A::Hit);
    EXPECT_EQ(rescued->mbActionTempDisabled, (std::array<bool, 3>{false, false, false}));
}

TEST_F(PCTest, BothFlagsMustClearBeforeASlotIsUsable)
{
    OWElementActorPC* pc = AddPC({A::Hit, A::Bow, A::Heal});
    pc->SetCurrentAction(A::Heal);
    pc->DisableActionTemp(2);
    EXPECT_EQ(pc->mulActionBeforeTempDisable, A::Heal);
    pc->DisableAction(2);
    // This clears the temporary flag alone. The lasting one, set in between, keeps the slot off,
    // and it has also wiped the remembered action, so Heal does not return.
    pc->EnableActionTemp(2);
    EXPECT_FALSE(pc->IsActionSlotEnabled(2));
    EXPECT_EQ(pc->GetCurrentAction(), A::None);
    pc->EnableAction(2);
    EXPECT_TRUE(pc->IsActionSlotEnabled(2));

    pc->DisableAllActions();
    EXPECT_EQ(pc->mbActionDisabled, (std::array<bool, 3>{true, true, true}));
    // Both flags are now set on slot 0. Enabling all actions clears just the lasting ones, which
    // leaves this slot unusable until its temporary flag is cleared too.
    pc->DisableActionTemp(0);
    pc->EnableAllActions();
    EXPECT_EQ(pc->mbActionDisabled, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(pc->IsActionSlotEnabled(0)) << "still off for a while";
}

TEST_F(PCTest, TheStartPostureComesFromTheInitialAnimation)
{
    // Among these rows only animation 0 starts the character Bored; 3, 270 and 999 give the same
    // upright posture but Idle. A number with no posture of its own, such as 999, falls back to
    // upright.
    const struct
    {
        uint32_t animation;
        OWposture posture;
        OWactionState state;
    } cases[] = {
        {0, OWposture::Upright, OWactionState::Bored},
        {3, OWposture::Upright, OWactionState::Idle},
        {14, OWposture::Crouched, OWactionState::Idle},
        {45, OWposture::DeadOnBack, OWactionState::Idle},
        {47, OWposture::Dead, OWactionState::Idle},
        {48, OWposture::Lying, OWactionState::Idle},
        {134, OWposture::HiddenUpright, OWactionState::Idle},
        {136, OWposture::HiddenLow, OWactionState::Idle},
        {159, OWposture::Sitting, OWactionState::Idle},
        {162, OWposture::Napping, OWactionState::Idle},
        {219, OWposture::Tied, OWactionState::Idle},
        {270, OWposture::Upright, OWactionState::Idle},
        {999, OWposture::Upright, OWactionState::Idle},
    };
    for (const auto& c : cases) {
        // Each row gets a new character, so a posture left by the row before cannot pass for the
        // result.
        OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
        pc->InitializeAction(static_cast<OWanimation>(c.animation));
        EXPECT_EQ(pc->mSprite.mPosture, c.posture) << c.animation;
        EXPECT_EQ(pc->GetActionState(), c.state) << c.animation;
    }
}

TEST_F(PCTest, PicturesAndTooltipsByCharacterAndAction)
{
    // The pictures of a hero's slots follow one another, so slot 2 is slot 0 plus 2, as in 43 and
    // 45 for Bramlet. The peasants have a picture for slot 0 but none for slot 2. Names are
    // matched with their case: "bramlet" gets the default face 71 and no action pictures.
    const struct
    {
        const char* name;
        int face, slot0, slot2;
    } cases[] = {
        {"Tarlen des bois", 71, 76, 78}, {"Bramlet", 42, 43, 45},    {"Ysmere", 73, 82, 84},
        {"Paysan A", 113, 192, -1},      {"Paysan C", 115, 194, -1}, {"bramlet", 71, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OWElementActorPC::GetResourceForCharacter(c.name), c.face) << c.name;
        EXPECT_EQ(OWElementActorPC::ConvertActionToResource(c.name, A::Bow, 0), c.slot0) << c.name;
        EXPECT_EQ(OWElementActorPC::ConvertActionToResource(c.name, A::Bow, 2), c.slot2) << c.name;
        EXPECT_EQ(OWElementActorPC::ConvertActionToResource(c.name, A::Bow, 3), -1) << c.name;
    }
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    // AddPC names its profile "Bramlet", so this is the fighting picture for that name.
    EXPECT_EQ(pc->GetFightingResourceForCharacter(), 302);
    EXPECT_TRUE(OWElementActorPC::GetTooltipTextForAction(A::Lever).empty());
    EXPECT_TRUE(OWElementActorPC::GetTooltipTextForAction(A::Jump).empty());
}
