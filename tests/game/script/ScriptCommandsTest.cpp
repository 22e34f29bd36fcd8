// Characters and items changed at once by the level script: postures, action states, directions, places,
// the game's presence of a character, custom values, minimap dots, targets, scrolls and relics.
#include "ScriptYard.h"

#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementTarget.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "support/TestScreen.h"

using Ops = OWScriptOperations;

// Changes characters, targets and scrolls through OWScriptOperations and checks the element's own
// fields right after the call, with no game frame in between. The tests set a known starting
// value, issue a script code through a handle, and compare; refused codes and handles must leave
// that starting value alone. Characters come from the yard, while targets and scrolls are local
// objects that a test has to take out of the script's tables itself before it ends. Some calls
// answer false and still change part of the element, which the location test pins down.
TEST_F(ScriptYard, StandingUpFromCarryingKeepsTheConcussion)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    const struct
    {
        OWposture before;
        bool concussionCleared;
    } cases[] = {{OWposture::CarryingBody, false}, {OWposture::Lying, true}, {OWposture::Sitting, true}};
    for (const auto& c : cases) {
        // The posture is written straight to the sprite, so that only the call under test can
        // touch the concussion.
        guard->mSprite.mPosture = c.before;
        guard->mbUnconscious = false;
        // Loaded afresh in each round, because the case before may have cleared it.
        guard->muwConcussion = 50;
        Ops::SetActorPosture(handle, 0);
        EXPECT_EQ(guard->mSprite.mPosture, OWposture::Upright) << static_cast<int>(c.before);
        // Compares two truth values: after CarryingBody the 50 is still there, so the left side is
        // false, as the table says; after Lying and Sitting it is true.
        EXPECT_EQ(guard->muwConcussion == 0, c.concussionCleared) << static_cast<int>(c.before);
    }
}

TEST_F(ScriptYard, PostureCodesOfTheScript)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    // The codes leave gaps and 100 lies far from the rest, so a range check is not enough to tell
    // valid codes from refused ones.
    const struct
    {
        int32_t code;
        OWposture posture;
    } cases[] = {{2, OWposture::Lying},
                 {7, OWposture::Tied},
                 {10, OWposture::Crouched},
                 {16, OWposture::Sitting},
                 {100, OWposture::HiddenArcher}};
    for (const auto& c : cases) {
        guard->mSprite.mPosture = OWposture::Upright;
        Ops::SetActorPosture(handle, c.code);
        EXPECT_EQ(guard->mSprite.mPosture, c.posture) << c.code;
    }
    // Codes the script may not set leave the posture alone.
    for (int32_t refused : {4, 5, 6, 8, 9, 11, 1, 3, -1, 101}) {
        // Set again in each round: a posture left by a wrongly accepted code would otherwise make
        // the next code fail too.
        guard->mSprite.mPosture = OWposture::Upright;
        Ops::SetActorPosture(handle, refused);
        EXPECT_EQ(guard->mSprite.mPosture, OWposture::Upright) << refused;
    }
    guard->mSprite.mPosture = OWposture::Upright;
    // 17 does two things: it lays the guard down, as 2 does, and it sets the concussion to 300.
    Ops::SetActorPosture(handle, 17);
    EXPECT_EQ(guard->mSprite.mPosture, OWposture::Lying);
    EXPECT_EQ(guard->muwConcussion, 300);
    // Stands last because it kills the guard.
    Ops::SetActorPosture(handle, 15);
    EXPECT_TRUE(guard->IsDead());
}

TEST_F(ScriptYard, ActionStatesAndDirections)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    Ops::SetActorActionState(handle, 17);
    EXPECT_EQ(guard->GetActionState(), OWactionState::Listening);
    Ops::SetActorActionState(handle, 18);
    // 18 and -1 lie outside the accepted codes. The state stays at Listening and does not fall
    // back to a default.
    Ops::SetActorActionState(handle, -1);
    EXPECT_EQ(guard->GetActionState(), OWactionState::Listening);

    // Directions wrap at 16 and are not refused: 20 - 16 = 4, -1 + 16 = 15, and INT32_MIN is a
    // multiple of 16 and gives 0. The C++ remainder alone would leave -1 at -1.
    const struct
    {
        int32_t direction;
        uint16_t sector;
    } cases[] = {{20, 4}, {15, 15}, {-1, 15}, {INT32_MIN, 0}, {16, 0}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Ops::SetActorDirection(handle, c.direction));
        EXPECT_EQ(guard->mSprite.muwDirection, c.sector) << c.direction;
        // The wanted direction has to follow in the same call, so that no turn is left pending.
        EXPECT_EQ(guard->mSprite.muwWantedDirection, c.sector) << c.direction;
    }
    OWElementActorSoldier* stranger = Soldier(mGuard, {150, 250});
    EXPECT_FALSE(Ops::SetActorDirection(Unknown(stranger), 3));
    EXPECT_EQ(stranger->mSprite.muwDirection, 0);
}

TEST_F(ScriptYard, APlayerCharacterTakenOffTheMapComesBackOnAPoint)
{
    OWElementActorPC* hero = Hero({100, 250});
    // Made playable first, so that the cleared flag below is the work of the call.
    hero->SetPlayable(true);
    const OWscriptHandle handle = Known(hero);
    // A null location is no error here: it is the request to take the character off the map, and
    // it answers true.
    EXPECT_TRUE(Ops::SetActorLocation(handle, 0));
    EXPECT_FALSE(hero->IsActive());
    EXPECT_TRUE(hero->mbOffMap);
    EXPECT_FALSE(hero->mbPlayable);

    // A zone is no place to stand; the character is back in the game all the same.
    EXPECT_FALSE(Ops::SetActorLocation(handle, ZoneOver(0, 0, 10, 10)));
    EXPECT_TRUE(hero->IsActive());
    EXPECT_FALSE(hero->mbOffMap);

    EXPECT_TRUE(Ops::SetActorLocation(handle, PointAt({200, 260})));
    EXPECT_EQ(hero->mSprite.mpointMapPosition, ZEGeoPoint2D(200, 260));
    EXPECT_EQ(hero->mSprite.mpSector, Yard());
    // A point on no motion area moves the sprite and answers no.
    EXPECT_FALSE(Ops::SetActorLocation(handle, PointAt({210, 270}, false)));
    // The false answer does not mean that nothing happened: the sprite has moved from 200, 260 to
    // 210, 270.
    EXPECT_EQ(hero->mSprite.mpointMapPosition, ZEGeoPoint2D(210, 270));
}

TEST_F(ScriptYard, ANPCTakenOffTheMapHasItsBrainLocked)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    EXPECT_TRUE(Ops::SetActorLocation(handle, 0));
    // The same flag that LockAI sets and UnlockAI clears.
    EXPECT_TRUE(guard->GetBrain().mbScriptLocked);
    EXPECT_TRUE(guard->mbOffMap);
    OWElementActorSoldier* stranger = Soldier(mGuard, {150, 250});
    // Without a script id even the null location is refused, and neither flag changes.
    EXPECT_FALSE(Ops::SetActorLocation(Unknown(stranger), 0));
    EXPECT_FALSE(stranger->mbOffMap);
    EXPECT_FALSE(stranger->GetBrain().mbScriptLocked);
}

TEST_F(ScriptYard, ActivatingPlayerCharactersAndOthers)
{
    OWElementActorPC* hero = Hero({100, 250});
    OWElementActorSoldier* guard = Soldier(mGuard, {150, 250});
    const OWscriptHandle pc = Known(hero), npc = Known(guard);
    hero->SetPlayable(true);
    // For a player character only the playable flag goes and he stays active. For the NPC below it
    // is the active state itself that switches.
    EXPECT_TRUE(Ops::Deactivate(pc));
    EXPECT_FALSE(hero->mbPlayable);
    EXPECT_TRUE(hero->IsActive());
    EXPECT_TRUE(Ops::Activate(pc));
    EXPECT_TRUE(hero->mbPlayable);
    EXPECT_TRUE(Ops::Deactivate(npc));
    EXPECT_FALSE(guard->IsActive());
    EXPECT_TRUE(Ops::Activate(npc));
    EXPECT_TRUE(guard->IsActive());
    EXPECT_FALSE(Ops::Activate(0));
    EXPECT_FALSE(Ops::Deactivate(PointAt({1, 1})));
}

TEST_F(ScriptYard, CustomValuesOfNPCs)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    // 9 is the last valid index. 70000 does not fit in 16 bits, where it would be cut to 70000 -
    // 65536 = 4464, so the value needs the wider type.
    Ops::SetCustomNPCValue(handle, 9, 70000);
    EXPECT_EQ(Ops::GetCustomNPCValue(handle, 9), 70000);
    for (int32_t index : {10, -1}) {
        Ops::SetCustomNPCValue(handle, index, 5);
        // Outside 0 to 9 a write is dropped and a read answers -1.
        EXPECT_EQ(Ops::GetCustomNPCValue(handle, index), -1) << index;
    }
    const OWscriptHandle hero = Known(Hero({150, 250}));
    Ops::SetCustomNPCValue(hero, 0, 5);
    // Index 0 is in range, so the -1 is due to the hero not being an NPC.
    EXPECT_EQ(Ops::GetCustomNPCValue(hero, 0), -1);
    EXPECT_EQ(Ops::GetCustomNPCValue(Unknown(Soldier(mGuard, {150, 250})), 9), -1);
}

TEST_F(ScriptYard, MinimapDotsAndTheirColours)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    // 7 marks the colours as untouched, so that a later write to them can be seen.
    guard->mauwDotColours.fill(7);
    Ops::CustomizeMinimapDisplay(handle, 500);
    EXPECT_EQ(guard->muwMinimapCode, 500);
    EXPECT_EQ(guard->mauwDotColours[0], 7);
    Ops::CustomizeMinimapDisplay(handle, 222);
    EXPECT_EQ(guard->muwMinimapCode, 222);
    // 222 is stored and also turns colour 2 to full red. The 223 that follows is refused and
    // leaves 222 in place.
    EXPECT_EQ(guard->mauwDotColours[2], TestScreen().CreateColor(255, 0, 0));
    Ops::CustomizeMinimapDisplay(handle, 223);
    EXPECT_EQ(guard->muwMinimapCode, 222);

    OWElementTarget lever;
    const OWscriptHandle target = Known(&lever);
    // Targets do not store each code as given: 111 ends up as 1, while 101 stays 101.
    Ops::CustomizeMinimapDisplay(target, 111);
    EXPECT_EQ(lever.muwMinimapCode, 1);
    Ops::CustomizeMinimapDisplay(target, 101);
    EXPECT_EQ(lever.muwMinimapCode, 101);
    // lever lives on the stack, so the script's elements and the handle table must both let go of
    // it before the test returns. The checks above use EXPECT, which carries on after a failure
    // and so still reaches these lines.
    OWScript::RemoveElement(&lever);
    OWScriptHandles::Forget(&lever);
}

TEST_F(ScriptYard, AHandleTargetBecomesATakeTargetOnce)
{
    OWElementTarget lever;
    const OWscriptHandle handle = Known(&lever);
    // Two bits are set to show that only Handle is swapped for Take and that Lever survives.
    lever.mFilter = OWtargetFilters(OWtargetFilter::Handle) | OWtargetFilter::Lever;
    Ops::TransformHandleTargetToTakeTarget(handle);
    EXPECT_EQ(lever.mFilter, OWtargetFilters(OWtargetFilter::Take) | OWtargetFilter::Lever);
    // With no Handle bit left, the second call has nothing to change.
    Ops::TransformHandleTargetToTakeTarget(handle);
    EXPECT_EQ(lever.mFilter, OWtargetFilters(OWtargetFilter::Take) | OWtargetFilter::Lever);
    // Another kind of element is no target, and a target is no map animation to link.
    const OWscriptHandle guard = Known(Soldier(mGuard, {100, 250}));
    Ops::TransformHandleTargetToTakeTarget(guard);
    // Tried both ways round, as neither the target nor the soldier is an animation.
    Ops::LinkTargetToFX(handle, guard);
    Ops::LinkTargetToFX(guard, handle);
    EXPECT_EQ(lever.mlistLinkedAnimations.Size(), 0u);
    EXPECT_FALSE(Ops::IsAnimationActive(guard));
    EXPECT_FALSE(Ops::SetAnimationState(guard, false));
    OWScript::RemoveElement(&lever);
    OWScriptHandles::Forget(&lever);
}

TEST_F(ScriptYard, ScrollsAndRelics)
{
    OWElementScroll scroll;
    // The status calls work on a scroll without a script id, unlike the calls that steer an actor.
    const OWscriptHandle handle = Unknown(&scroll);
    Ops::SetScrollStatus(handle, 3);
    EXPECT_EQ(Ops::GetScrollStatus(handle), 3);
    // 3 is the highest status accepted; 4 and -1 leave the stored one in place.
    Ops::SetScrollStatus(handle, 4);
    Ops::SetScrollStatus(handle, -1);
    EXPECT_EQ(Ops::GetScrollStatus(handle), 3);
    const OWscriptHandle guard = Known(Soldier(mGuard, {100, 250}));
    EXPECT_EQ(Ops::GetScrollStatus(guard), 0);
    Ops::AttachScrollToNPC(guard, guard);
    // The cast holds only because this handle belongs to a soldier. A soldier handed over as a
    // scroll must not end up in mpScroll.
    EXPECT_EQ(static_cast<OWElementActorNPC*>(OWScriptLookup::Actor(guard))->mpScroll, nullptr);
    for (int32_t relic : {7, -1, 0})
        EXPECT_EQ(Ops::GetRelic(relic), 0) << relic;
    OWScriptHandles::Forget(&scroll);
}
