// Script variables in a saved game and the events that reach a machine.
#include "ScriptLevel.h"

#include "game/core/IActorScript.h"
#include "game/core/IScrollScript.h"
#include "game/core/IZoneScript.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementTarget.h"
#include "game/map/OWObjectScript.h"
#include "game/script/IEngineScript.h"
#include "game/script/OWScriptOperations.h"
#include "sampledata/script/SDSampleScripts.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>

namespace {

class ScriptVariables : public ScriptLevel
{
protected:
    static std::int32_t Cell(VMCore& machine, int member)
    {
        std::int32_t value = 0;
        const std::int32_t offset =
            machine.GetBoundClass()->marrayMembers[static_cast<std::size_t>(member)].mslOffset;
        std::memcpy(&value, machine.GetInstanceMembers().GetPtr(offset), sizeof value);
        return value;
    }

    static void SetCell(VMCore& machine, int member, std::int64_t value)
    {
        const auto word = static_cast<std::int32_t>(value);
        const std::int32_t offset =
            machine.GetBoundClass()->marrayMembers[static_cast<std::size_t>(member)].mslOffset;
        machine.GetInstanceMembers().Set(offset, &word, sizeof word);
    }

    bool Save(VMCore& machine, std::uintmax_t* size = nullptr)
    {
        bool saved = false;
        {
            ZEFile file(mFolder / "vars.sav", ZEfileMode::Write);
            saved = machine.SerializeMemberVariable(file);
        }
        if (size)
            *size = std::filesystem::file_size(mFolder / "vars.sav");
        return saved;
    }

    bool Restore(VMCore& machine)
    {
        ZEFile file(mFolder / "vars.sav", ZEfileMode::Read);
        return machine.SerializeMemberVariable(file);
    }
};

TEST_F(ScriptVariables, MembersOfNativeTypesComeBackAsWhatTheyHeld)
{
    SDScriptAssembler script;
    SDScriptClass& vars = script.AddClass("Vars");
    vars.AddMember("count", SCType::Integer);
    vars.AddMember("who", SCType::NativeType, "Actor");
    vars.AddMember("where", SCType::NativeType, "Location");
    vars.AddMember("zone", SCType::NativeType, "Location");
    vars.AddMember("gone", SCType::NativeType, "Actor");
    VMCoreCustom& machine = Machine(script, "Vars");

    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    const OWscriptHandle where = PointAt(120.5f, 80.25f);
    OWObjectScript zone(OWscriptObjectKind::Zone);
    auto* stray = new OWElementActorCivilian(false, nullptr);   // never in the level
    SetCell(machine, 0, 41);
    SetCell(machine, 1, HandleOf(pc));
    SetCell(machine, 2, where);
    SetCell(machine, 3, OWScriptHandles::Get(OWhandleKind::Location, &zone));
    SetCell(machine, 4, HandleOf(stray));
    ASSERT_TRUE(Save(machine));
    delete stray;

    for (int member = 0; member < 5; ++member)
        SetCell(machine, member, 0x5555);
    ASSERT_TRUE(Restore(machine));
    EXPECT_EQ(Cell(machine, 0), 41);
    EXPECT_EQ(Cell(machine, 1), HandleOf(pc));
    // The point is a new one of the location storage, at the same place.
    const OWObjectScript* back = OWScriptHandles::FindLocation(Cell(machine, 2));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetScriptObjectKind(), OWscriptObjectKind::Point);
    const auto* point = dynamic_cast<const OWPointScript*>(back);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 120.5f);
    EXPECT_EQ(point->y, 80.25f);
    EXPECT_GE(OWScript::mlistLocationStorage.Find(const_cast<OWPointScript*>(point)), 0);
    // A zone has no saved form: it is saved as none, as is an element the level does not hold.
    EXPECT_EQ(Cell(machine, 3), 0);
    EXPECT_EQ(Cell(machine, 4), 0);
}

TEST_F(ScriptVariables, TheMemberPassStopsAtATypeWithoutASerialiserBothWays)
{
    SDScriptAssembler script;
    SDScriptClass& none = script.AddClass("NoWhere");
    none.AddMember("where", SCType::NativeType, "Location");
    SDScriptClass& odd = script.AddClass("Odd");
    odd.AddMember("first", SCType::Integer);
    odd.AddMember("banner", SCType::NativeType, "Actor");
    odd.AddMember("last", SCType::Integer);
    // A compiled script may name a native type that saved games do not know.
    std::vector<ClassInformations> classes = script.Assemble();
    classes[1].marrayMembers[1].mstrTypeName = "Blazon";
    VMCoreCustom& empty = Machine(std::move(classes), "NoWhere");
    VMCoreCustom& machine = Machine(std::vector<ClassInformations>{}, "Odd");

    std::uintmax_t size = 0;
    ASSERT_TRUE(Save(empty, &size));
    EXPECT_EQ(size, 1u);   // a location holding none is one 0 byte

    SetCell(machine, 0, 7);
    SetCell(machine, 2, 9);
    EXPECT_FALSE(Save(machine, &size));
    EXPECT_EQ(size, 4u);   // the first member only
    SetCell(machine, 0, 0);
    SetCell(machine, 2, 0);
    EXPECT_FALSE(Restore(machine));
    EXPECT_EQ(Cell(machine, 0), 7);
    EXPECT_EQ(Cell(machine, 2), 0);

    VMCoreCustom unbound;
    EXPECT_FALSE(Save(unbound));
}

TEST_F(ScriptVariables, EventsPassHandlesAndTheirArgumentsInOrder)
{
    SDScriptAssembler script;
    SDScriptClass& events = script.AddClass("Events");
    SDScriptFunction& filter = events.AddFunction("FilterAIEvent", 2);
    filter.ReturnVal(filter.Argument(0));
    SDScriptFunction& change = events.AddFunction("ActionChange", 2);
    change.ReturnVal(change.Native("BitwiseXor", {change.Argument(0), change.Argument(1)}));
    SDScriptFunction& taken = events.AddFunction("IsTaken", 1);
    taken.ReturnVal(taken.Native("IsActorPC", {taken.Argument(0)}));
    SDScriptFunction& hourglass = events.AddFunction("Hourglass", 1);
    hourglass.ReturnVal(
        hourglass.Apply(VMopcode::Affect2IntegerSub, hourglass.Argument(0), hourglass.Constant(1)));
    VMCoreCustom& machine = Machine(script, "Events");

    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    auto* civilian = AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f));
    IActorScript actor(&machine);
    EXPECT_EQ(actor.FilterAIEvent(reinterpret_cast<intptr_t>(static_cast<OWElement*>(civilian)), 5),
              HandleOf(civilian));
    EXPECT_EQ(actor.FilterAIEvent(0, 5), 0);
    EXPECT_EQ(actor.ActionChange(283, 6), 283 ^ 6);
    EXPECT_EQ(IScrollScript(&machine).IsTaken(pc), 1);
    EXPECT_EQ(IEngineScript(&machine).Hourglass(25), 24);
    // A function the class lacks runs nothing: the answer is the machine's last one.
    EXPECT_EQ(IEngineScript(&machine).CheckVictoryCondition(3), 24);
    EXPECT_EQ(IActorScript(nullptr).ActionChange(1, 2), 0);
}

// Hearing a target is no event of an actor: its script sees the current actor of whoever was running.
TEST_F(ScriptVariables, AHeardTargetLeavesTheCurrentActorAsItWas)
{
    SDScriptAssembler script;
    SDScriptFunction& heard = script.AddClass("Bell").AddFunction("ActivatedByListenable", 1);
    heard.ReturnVal(heard.Native("ThisActor"));
    for (ClassInformations& information : script.Assemble())
        ZESimpleVirtualMachine::GetCodeManager().AddClass(std::move(information));
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    OWElementTarget bell;
    bell.InitializeExtensions();
    ASSERT_TRUE(bell.Bind("Bell"));
    gGlobalOptions.bScriptsEnabled = true;
    for (OWElement* running : {static_cast<OWElement*>(pc), static_cast<OWElement*>(nullptr)}) {
        bell.mFilter = OWtargetFilters::FromBits(0x200);
        OWScript::pScriptThis = running;
        EXPECT_EQ(bell.Heard(pc), static_cast<int>(HandleOf(running)));
        EXPECT_EQ(OWScript::pScriptThis, running);
    }
    OWScript::pScriptThis = nullptr;
}

TEST_F(ScriptVariables, MakingAScriptedObjectAbandonsARecording)
{
    ASSERT_TRUE(OWScriptOperations::Start());
    ASSERT_NE(OWScript::mpSequence, nullptr);
    ASSERT_TRUE(OWScriptOperations::RecordTimer(10));
    VMCoreCustom made;   // the sanitizers see the abandoned sequence go
    EXPECT_EQ(OWScript::mpSequence, nullptr);
    EXPECT_EQ(OWScript::muwSequenceLevel, 0);
    EXPECT_FALSE(OWScriptOperations::RecordTimer(10));
    EXPECT_FALSE(OWScriptOperations::Thanx());
}

}   // namespace

namespace {

// The sample rescue's level script, on a yard that has none of its places: its start sets the globals
// it counts on, and its victory check answers that the mission goes on until the captives are free.
TEST_F(ScriptVariables, TheSampleRescueScriptRunsItsLevelEvents)
{
    SDSampleScripts::RescuePlaces places;
    places.mCaptives = {7};
    places.mCarriedScroll = 8;
    places.mScrollCarrier = 9;
    const SDScriptAssembler script = SDSampleScripts::Rescue(places);
    VMCoreCustom& level = Machine(script, "StartUp");
    ASSERT_FALSE(mpEngine->IsValidScriptGlobalID(1));
    IEngineScript events(&level);
    events.Initialize();
    EXPECT_TRUE(mpEngine->IsValidScriptGlobalID(1));
    EXPECT_EQ(mpEngine->GetScriptGlobal(0), 0);
    EXPECT_EQ(events.CheckVictoryCondition(3), 0);
    mpEngine->SetScriptGlobal(0, 1);   // freed; but nobody stands in the street, which the yard lacks
    EXPECT_EQ(events.CheckVictoryCondition(6), 0);

    // A zone's event for a character that is no PC does nothing.
    VMCoreCustom& yard = Machine(std::vector<ClassInformations>{}, SDSampleScripts::kYardZoneClass);
    IZoneScript zone;
    zone.mpZoneMachine = &yard;
    zone.EnterZone(AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(250.0f, 300.0f)));
    EXPECT_EQ(mpEngine->GetScriptGlobal(1), 0);
}

}   // namespace

namespace {

// The level script's own variables go into the level's saved game and come back naming what they named:
// an element made again from the save, and a point of the location storage.
TEST_F(ScriptVariables, TheLevelScriptsVariablesSurviveASavedGame)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("Level");
    level.AddMember("count", SCType::Integer);
    level.AddMember("prize", SCType::NativeType, "Scroll");
    level.AddMember("where", SCType::NativeType, "Location");
    for (ClassInformations& information : script.Assemble())
        ZESimpleVirtualMachine::GetCodeManager().AddClass(std::move(information));
    ASSERT_TRUE(mpEngine->Bind("Level"));
    gGlobalOptions.bScriptsEnabled = true;

    auto* prize = new OWElementBonus(OWobjectType::BonusBlazon, false, 1);
    prize->muwRecordCode = OWrecordCode::BonusBlazon;
    mpEngine->AddElement(prize, false, true);
    const uint32_t number = prize->GetCreationNumber();
    SetCell(*mpEngine, 0, 12);
    SetCell(*mpEngine, 1, HandleOf(prize));
    SetCell(*mpEngine, 2, PointAt(330.0f, 440.0f));
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Write);
        file.SetVersion(48);
        ASSERT_TRUE(mpEngine->Serialize(file));
    }
    SetCell(*mpEngine, 0, 0);
    SetCell(*mpEngine, 1, 0);
    SetCell(*mpEngine, 2, 0);
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Read);
        file.SetVersion(48);
        ASSERT_TRUE(mpEngine->Serialize(file));
    }
    EXPECT_EQ(Cell(*mpEngine, 0), 12);
    const OWElement* remade = OWScriptHandles::Resolve<OWElement>(Cell(*mpEngine, 1), OWhandleKind::Element);
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->GetCreationNumber(), number);
    EXPECT_EQ(remade, mpEngine->FindElement(number));
    const auto* point = dynamic_cast<const OWPointScript*>(OWScriptHandles::FindLocation(Cell(*mpEngine, 2)));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 330.0f);
    EXPECT_EQ(point->y, 440.0f);
    // The storage was emptied before the machines were read, so the loaded point is the only one.
    ASSERT_EQ(OWScript::mlistLocationStorage.Size(), 1u);
    EXPECT_EQ(OWScript::mlistLocationStorage[0], point);
}

}   // namespace
