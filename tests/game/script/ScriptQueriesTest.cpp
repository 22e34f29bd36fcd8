// What scripts ask of the level's elements and player characters, the values they read and change by
// number, and the ids by which they name the level's objects.
#include "ScriptLevel.h"

#include "game/actors/combat/OWBow.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWObjectScript.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"

#include <string>

namespace {

using Ops = OWScriptOperations;

class ScriptQueries : public ScriptLevel
{};

TEST_F(ScriptQueries, KindPredicatesTestTheTableAndTheKind)
{
    const OWscriptHandle pc = HandleOf(AddPC(ZEGeoPoint2D(200.0f, 300.0f)));
    const OWscriptHandle civilian = HandleOf(AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f)));
    const OWscriptHandle soldier = HandleOf(AddNPC<OWElementActorSoldier>(ZEGeoPoint2D(300.0f, 300.0f)));
    auto* stranger = new OWElementActorCivilian(false, nullptr);
    mpEngine->AddElement(stranger, false, true);   // in the level, without a script id
    const OWscriptHandle unlisted = HandleOf(stranger);
    const OWscriptHandle point = PointAt(10.0f, 10.0f);

    struct Case
    {
        const char* what;
        OWscriptHandle handle;
        bool character, pc, npc, civilian, soldier, animal, object;
    };
    const Case cases[] = {
        {"pc", pc, true, true, false, false, false, false, false},
        {"civilian", civilian, true, false, true, true, false, false, false},
        {"soldier", soldier, true, false, true, false, true, false, false},
        {"unlisted", unlisted, false, false, false, false, false, false, false},
        {"point", point, false, false, false, false, false, false, false},
        {"null", 0, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ops::IsActorCharacter(c.handle), c.character);
        EXPECT_EQ(Ops::IsActorPC(c.handle), c.pc);
        EXPECT_EQ(Ops::IsActorNPC(c.handle), c.npc);
        EXPECT_EQ(Ops::IsActorCivilian(c.handle), c.civilian);
        EXPECT_EQ(Ops::IsActorSoldier(c.handle), c.soldier);
        EXPECT_EQ(Ops::IsActorAnimal(c.handle), c.animal);
        EXPECT_EQ(Ops::IsActorObject(c.handle), c.object);
        EXPECT_FALSE(Ops::IsActorCart(c.handle));
        EXPECT_FALSE(Ops::IsActorAnimation(c.handle));
    }
    EXPECT_EQ(Ops::GetSoldierRank(soldier), 0);
    EXPECT_EQ(Ops::GetSoldierRank(civilian), 0);
    EXPECT_FALSE(Ops::IsActorRider(soldier));
    EXPECT_FALSE(Ops::IsActorRider(unlisted));
}

TEST_F(ScriptQueries, PosturesAndActionStatesReadAsScriptCodes)
{
    auto* civilian = AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f));
    const OWscriptHandle handle = HandleOf(civilian);
    struct Case
    {
        OWposture posture;
        bool unconscious;
        int16_t life;
        int32_t code;
    };
    const Case cases[] = {
        {OWposture::Upright, false, 100, 0}, {OWposture::Lying, false, 100, 2},
        {OWposture::Lying, true, 100, 17},   {OWposture::Carried, false, 100, 6},
        {OWposture::Carried, false, 0, 15},  {OWposture::Sitting, false, 100, 16},
        {OWposture::Tied, false, 100, 666},
    };
    for (const Case& c : cases) {
        civilian->mSprite.mPosture = c.posture;
        civilian->mbUnconscious = c.unconscious;
        civilian->muwLifePoints = static_cast<uint16_t>(c.life);
        EXPECT_EQ(Ops::GetActorPosture(handle), c.code) << static_cast<int>(c.posture);
    }
    EXPECT_TRUE(Ops::IsActorTied(handle));
    EXPECT_TRUE(Ops::IsActorHS(handle));
    EXPECT_EQ(Ops::GetActorPosture(PointAt(1.0f, 1.0f)), -1);

    civilian->SetActionState(OWactionState::Listening);
    EXPECT_EQ(Ops::GetActorActionState(handle), 17);
    civilian->SetActionState(static_cast<OWactionState>(18));
    EXPECT_EQ(Ops::GetActorActionState(handle), 666);
    civilian->SetActionState(OWactionState::Running);
    EXPECT_EQ(Ops::GetMovementStyle(handle), 1);
    EXPECT_EQ(Ops::GetCurrentAction(handle), 283);   // no order
    EXPECT_EQ(Ops::GetActorActionState(0), -1);
}

TEST_F(ScriptQueries, PlayerCharactersTheirActionsAndTheSelection)
{
    OWElementActorPC* bramlet = AddPC(ZEGeoPoint2D(200.0f, 300.0f), "Bramlet");
    OWElementActorPC* quellin = AddPC(ZEGeoPoint2D(220.0f, 300.0f), "Quellin");
    OWElementActorPC* stranger = AddPC(ZEGeoPoint2D(240.0f, 300.0f), "Nobody");
    const OWscriptHandle npc = HandleOf(AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f)));
    quellin->mulActions[1] = OWaction::Stone;

    EXPECT_EQ(Ops::GetNumberOfPCs(), 3);
    EXPECT_EQ(Ops::GetPC(1), HandleOf(quellin));
    EXPECT_EQ(Ops::GetPC(256), HandleOf(bramlet));   // the index is taken modulo 256
    EXPECT_EQ(Ops::GetPC(3), 0);
    EXPECT_EQ(Ops::GetPC(-1), 0);
    EXPECT_EQ(Ops::GetPCType(HandleOf(quellin)), 3);
    EXPECT_EQ(Ops::GetPCType(HandleOf(stranger)), -1);
    EXPECT_EQ(Ops::GetPCType(npc), -1);

    EXPECT_TRUE(Ops::HasPCAction(HandleOf(quellin), 4));   // script code 4 is the stone, action 5
    EXPECT_FALSE(Ops::HasPCAction(HandleOf(bramlet), 4));
    EXPECT_FALSE(Ops::HasPCAction(HandleOf(quellin), 22));
    EXPECT_TRUE(Ops::HasAnyPCAction(4));
    quellin->SetPlayable(false);
    EXPECT_FALSE(Ops::HasAnyActivePCAction(4));
    EXPECT_TRUE(Ops::HasAnyPCActionWhoIsInThisLevelOrCouldMaybeComeFromBrackfell(4));

    EXPECT_TRUE(Ops::IsActionAvailable(HandleOf(quellin), 1));
    EXPECT_FALSE(Ops::IsActionAvailable(HandleOf(quellin), 3));
    EXPECT_FALSE(Ops::IsActionAvailable(HandleOf(quellin), -1));
    EXPECT_FALSE(Ops::IsActionAvailable(npc, 0));
    EXPECT_TRUE(Ops::SetActionAvailable(HandleOf(quellin), 5, false));
    EXPECT_FALSE(Ops::SetActionAvailable(HandleOf(quellin), 6, false));
    EXPECT_FALSE(Ops::SetActionAvailable(npc, 0, false));

    mpEngine->mlistSelectedPCs.InsertLast(bramlet);
    mpEngine->mlistSelectedPCs.InsertLast(quellin);
    EXPECT_TRUE(Ops::IsPCSelected(HandleOf(bramlet)));
    EXPECT_FALSE(Ops::IsPCSelected(HandleOf(stranger)));
    EXPECT_TRUE(Ops::IsPCSelected(npc));   // a failure answers true
    EXPECT_EQ(Ops::GetNumberOfSelectedPCs(), 2);
    EXPECT_EQ(Ops::GetSelectedPC(1), HandleOf(quellin));
    EXPECT_EQ(Ops::GetSelectedPC(2), 0);
    EXPECT_EQ(Ops::GetSelectedPC(0x10001), HandleOf(quellin));   // unsigned 16-bit
    EXPECT_TRUE(Ops::Select(1));
}

TEST_F(ScriptQueries, PersistentPropertiesByKindAndWidth)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    auto* civilian = AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f));
    const OWscriptHandle hero = HandleOf(pc);
    const OWscriptHandle npc = HandleOf(civilian);

    EXPECT_TRUE(Ops::SetPersistentProperty(npc, 1, 70000));
    EXPECT_EQ(Ops::GetPersistentProperty(npc, 1), 70000);
    // Stones in a slot that holds many: the amount is cut to 16 bits, within the character's maximum.
    pc->mulActions[0] = OWaction::Stone;
    pc->muwMaximalAmmo[0] = 5000;
    EXPECT_TRUE(Ops::SetPersistentProperty(hero, 5, 70000));
    EXPECT_EQ(Ops::GetPersistentProperty(hero, 5), 70000 % 65536);
    // Without a bow there are no arrows to set.
    ASSERT_EQ(civilian->mpBow, nullptr);
    EXPECT_FALSE(Ops::SetPersistentProperty(npc, 0, 12));
    EXPECT_EQ(Ops::GetPersistentProperty(npc, 0), 0);

    struct Refusal
    {
        OWscriptHandle handle;
        int32_t property;
    };
    for (const Refusal r : {Refusal{npc, 4}, Refusal{hero, 1}, Refusal{npc, 12}, Refusal{hero, 12},
                            Refusal{hero, -1}, Refusal{0, 2}, Refusal{PointAt(1.0f, 1.0f), 2}}) {
        EXPECT_EQ(Ops::GetPersistentProperty(r.handle, r.property), -1) << r.property;
    }
    EXPECT_FALSE(Ops::SetPersistentProperty(npc, 12, 0));
    EXPECT_FALSE(Ops::SetPersistentProperty(hero, 12, 3));
    EXPECT_FALSE(Ops::SetPersistentProperty(hero, 13, 0));
    EXPECT_TRUE(Ops::SetPersistentProperty(hero, 12, 2));
}

TEST_F(ScriptQueries, IdsOfTheTableAndOfTheLevelsObjects)
{
    std::vector<OWElement*> listed;
    listed.reserve(5);
    for (int i = 0; i < 5; ++i)
        listed.push_back(AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(100.0f + 20.0f * i, 300.0f)));
    const int first = OWScript::GetActorIndex(HandleOf(listed[0]));
    ASSERT_GE(first, 0);
    mpEngine->RemoveElement(listed[3], true, false);
    delete listed[3];
    // The element formerly at id first + 4 is found one place down, but keeps its stored id.
    EXPECT_EQ(OWScript::GetActorScript(first + 3), HandleOf(listed[4]));
    EXPECT_EQ(OWScript::GetActorIndex(HandleOf(listed[4])), first + 3);
    EXPECT_EQ(listed[4]->muwScriptID, first + 4);

    OWScript::UpdateElement(listed[4], 0x10000);   // outside the table: nothing changes
    EXPECT_EQ(OWScript::GetActorIndex(HandleOf(listed[4])), first + 3);
    OWScript::UpdateElement(listed[4], static_cast<uint32_t>(first));
    EXPECT_EQ(OWScript::GetActorScript(first), HandleOf(listed[4]));
    EXPECT_EQ(listed[4]->muwScriptID, first);

    for (int32_t id : {-1, 0, 7, -7})
        EXPECT_EQ(OWScript::GetDoorScript(id), 0) << id;   // the yard has no door, patch or way
    EXPECT_EQ(OWScript::GetPatchScript(3), 0);
    EXPECT_EQ(OWScript::GetBuildingScript(-1), 0);
    EXPECT_EQ(OWScript::GetWayScript(-1), 0);
    EXPECT_EQ(OWScript::GetWayIndex(0), 65535);
    EXPECT_EQ(OWScript::GetLocationScript(0), 0);
    EXPECT_EQ(OWScript::GetLocationIndex(PointAt(1.0f, 1.0f)), -1);
    // Without a sound engine there are no indexes, and nothing was kept.
    EXPECT_EQ(OWScript::GetSoundSourceIndex(0), -1);
    EXPECT_EQ(OWScript::GetSoundSourceScript(0), 0);
    EXPECT_EQ(OWScript::ThisScroll(), 0);
}

// While the sound engine does not run, the source found last is given again as it was kept, also when a
// script has destroyed it meanwhile: the handle is then no null handle, but it names nothing.
TEST_F(ScriptQueries, WithoutASoundEngineTheLastSourceFoundIsGivenAgainAsKept)
{
    const bool keptSoundEnabled = gGlobalOptions.bSoundEnabled;
    gGlobalOptions.bSoundEnabled = true;
    OWscriptHandle kept = 0;
    {
        OWSound sound;
        uint32_t reopened = OWSound::kNotReopened;
        std::string error;
        ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
        sound.Activate(nullptr, false);
        ASSERT_TRUE(sound.IsSoundOn());
        auto source = std::make_unique<OWSoundSource>();
        sound.CreateSoundSource(source);
        ASSERT_EQ(sound.GetSoundSourceManager().GetCount(), 1u);
        kept = OWScript::GetSoundSourceScript(0);
        ASSERT_NE(kept, 0);
        EXPECT_EQ(OWScript::GetSoundSourceIndex(kept), 0);
        Ops::DestroySoundSource(kept);
        sound.Deactivate(true);
    }
    gGlobalOptions.bSoundEnabled = keptSoundEnabled;
    EXPECT_EQ(OWScript::GetSoundSourceScript(5), kept);
    EXPECT_EQ(OWScriptLookup::SoundSource(kept), nullptr);
    EXPECT_EQ(OWScript::GetSoundSourceIndex(kept), -1);
}

TEST_F(ScriptQueries, FixedObjectsAreNumberedInTableOrderBeforeAnyScriptAsks)
{
    OWObjectScript first(OWscriptObjectKind::Point);
    OWObjectScript second(OWscriptObjectKind::Zone);
    ZEArray<OWObjectScript*>& table = OWFastFindGrid::mpFastFindGrid->marrayScriptObjects;
    table.InsertLast(&first);
    table.InsertLast(&second);
    OWScript::NumberFixedObjects();
    // Asked in the other order, the numbers stay those of the table's order.
    const OWscriptHandle later = OWScript::GetLocationScript(1);
    const OWscriptHandle earlier = OWScript::GetLocationScript(0);
    EXPECT_EQ(later, earlier + 1);
    EXPECT_EQ(OWScript::GetLocationIndex(later), 1);
    EXPECT_EQ(OWScriptHandles::FindLocation(earlier), &first);
    table.Delete(table.Size() - 1);
    table.Delete(table.Size() - 1);
}

}   // namespace
