/*
 * Reads script zones from records built in memory order and checks their outline, their script
 * class and what they save. The global bScriptsEnabled decides whether a class name is merely kept
 * or bound to a class known to the virtual machine, so the tests that name a class set it before
 * reading. A saved game holds only a zone's changing state: a zone must first be read from its
 * mission record, and Serialize then fills in the rest.
 */
#include "game/core/OWGlobalOptions.h"
#include "game/map/OWSectorScript.h"

#include "MapRecords.h"
#include "sampledata/script/SDScriptAssembler.h"
#include "virtualmachine/ZESimpleVirtualMachine.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

TEST(ScriptZone, ReadsItsRecordAndLiesJustBelowItsRows)
{
    // After the outline come the motion area, the layer and a byte that says whether a class name
    // follows.
    RecordFile file(MapRecord().Outline({{0, 100}, {50, 100}, {50, 150}}).U16(12).U16(1).U8(0));
    OWSectorScript zone;
    zone.InitializeFromMissionStream(*file);
    ASSERT_EQ(zone.Size(), 3u);
    // Only the outline's points are shifted by the offset; it is positive, so a point exactly on
    // row 100 of the picture no longer lies below the zone's upper edge.
    EXPECT_EQ(zone.Get(0).y, 100.0f + OWSectorScript::kEdgeOffset);
    EXPECT_GT(zone.Get(0).y, 100.0f);
    EXPECT_EQ(zone.GetBoundingBox().GetMin().y, 100.0f);   // the box keeps the rows as read
    EXPECT_EQ(zone.muwMotionArea, 12);
    EXPECT_EQ(zone.GetLayer(), 1);
    EXPECT_FALSE(zone.mbScripted);
    EXPECT_TRUE(zone.mstrScriptClass.empty());
    EXPECT_EQ(zone.GetScriptObjectKind(), OWscriptObjectKind::Zone);
    EXPECT_EQ(zone.mulProductionType, OWSectorScript::kNoProduction);
    // The whole record must be consumed, or whatever follows it in a mission file would be read
    // from the wrong place.
    EXPECT_EQ((*file).GetPosition(), (*file).GetSize());
}

TEST(ScriptZone, WithScriptsOffANamedClassIsKeptButNotRun)
{
    gGlobalOptions.bScriptsEnabled = false;
    // The 1 announces a class name, and the 6 is its length.
    RecordFile file(
        MapRecord().Outline({{0, 0}, {10, 0}, {10, 10}}).U16(0xFFFF).U16(0).U8(1).U16(6).Text("Cellar"));
    OWSectorScript zone;
    zone.InitializeFromMissionStream(*file);
    EXPECT_EQ(zone.mstrScriptClass, "Cellar");
    EXPECT_FALSE(zone.mbScripted);
    EXPECT_EQ(zone.mpZoneMachine, nullptr);
}

// With scripts on, the part of a name that the file held names no class of the script.
TEST(ScriptZone, WithScriptsOnANameCutShortByTheFileEndNamesNoClass)
{
    // The name claims 500 characters, but the file ends after three.
    RecordFile file(
        MapRecord().Outline({{0, 0}, {10, 0}, {10, 10}}).U16(0).U16(0).U8(1).U16(500).Text("Cel"));
    OWSectorScript zone;
    // The option is switched on inside the block that runs in the child process, so the tests
    // after this one do not inherit it.
    EXPECT_EXIT(
        {
            gGlobalOptions.bScriptsEnabled = true;
            zone.InitializeFromMissionStream(*file);
        },
        testing::ExitedWithCode(1), "script reference that does not exist");
}

// With scripts off a zone's class is never bound, so a name that the file's end cuts short costs nothing:
// the zone keeps what the file held of it, runs nothing, and the level goes on loading.
TEST(ScriptZone, WithScriptsOffANameCutShortByTheFileEndStopsNothing)
{
    // Expectations that fail in a child process would not reach the parent, so the outcome travels
    // as the exit code: 0 if all holds, 2 if not. Only the first three characters are compared, as
    // the file held no more of the six announced.
    EXPECT_EXIT(
        {
            gGlobalOptions.bScriptsEnabled = false;
            RecordFile file(
                MapRecord().Outline({{0, 0}, {10, 0}, {10, 10}}).U16(0).U16(0).U8(1).U16(6).Text("Cel"));
            OWSectorScript zone;
            zone.InitializeFromMissionStream(*file);
            const bool kept = zone.mstrScriptClass.compare(0, 3, "Cel") == 0;
            std::exit(!zone.mbScripted && zone.mpZoneMachine == nullptr && kept ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ScriptZone, AFlatTrajectoryZoneIsNoScriptZoneAnyMore)
{
    OWSectorScript zone;
    zone.TransformIntoSectorApex(42.5f);
    // The kind is replaced as a whole rather than added to, which is why the Script and Trigger
    // bits are gone.
    EXPECT_EQ(zone.mKind.GetBits(), 0x20000u);
    EXPECT_FALSE(zone.HasKind(OWsectorType::Script));
    EXPECT_FALSE(zone.HasKind(OWsectorType::Trigger));
    EXPECT_EQ(zone.mfApexHeight, 42.5f);
}

TEST(ScriptZone, AnEmptyZoneSavesItsOccupantCount)
{
    OWSectorScript zone;
    TemporaryFolder folder;
    {
        ZEFile out(folder / "zone", ZEfileMode::Write);
        ASSERT_TRUE(zone.Serialize(out));
        // The last 2 bytes are the occupant count; a zone without a script adds no members.
        EXPECT_EQ(out.GetPosition(), 16 + 2);
    }
    ZEFile in(folder / "zone", ZEfileMode::Read);
    ASSERT_TRUE(zone.Serialize(in));
    EXPECT_EQ(zone.mlistOccupants.Size(), 0u);
}

TEST(ScriptZone, AScriptedZoneKeepsItsMembersInASavedGame)
{
    gGlobalOptions.bScriptsEnabled = true;
    // The class must be registered before a zone is read, because the zone binds to it by name
    // during that read.
    SDScriptAssembler script;
    script.AddClass("Cellar").AddMember("visits", SCType::Integer);
    for (ClassInformations& information : script.Assemble())
        ZESimpleVirtualMachine::GetCodeManager().AddClass(std::move(information));
    // Both zones are read from the same record, as a level is loaded again before a saved game is
    // applied to it.
    const auto record = [] {
        return MapRecord().Outline({{0, 0}, {10, 0}, {10, 10}}).U16(0).U16(0).U8(1).U16(6).Text("Cellar");
    };
    // The instance's members are raw bytes with the only one, visits, at offset 0; copying them
    // out avoids reading them through a pointer of another type.
    const auto visits = [](OWSectorScript& zone) {
        int32_t value = 0;
        std::memcpy(&value, zone.GetInstanceMembers().GetPtr(0), sizeof value);
        return value;
    };
    TemporaryFolder folder;
    {
        RecordFile file(record());
        OWSectorScript zone;
        zone.InitializeFromMissionStream(*file);
        ASSERT_TRUE(zone.mbScripted);
        const int32_t three = 3;
        std::memcpy(zone.GetInstanceMembers().GetPtr(0), &three, sizeof three);
        ZEFile out(folder / "zone", ZEfileMode::Write);
        ASSERT_TRUE(zone.Serialize(out));
        // The Integer member adds 4 bytes to the 18 of a zone without a script.
        EXPECT_EQ(out.GetPosition(), 16 + 2 + 4);
    }
    RecordFile file(record());
    OWSectorScript zone;
    zone.InitializeFromMissionStream(*file);
    // The fresh zone starts at 0, so the 3 found after loading can only come from the save.
    ASSERT_EQ(visits(zone), 0);
    ZEFile in(folder / "zone", ZEfileMode::Read);
    ASSERT_TRUE(zone.Serialize(in));
    EXPECT_EQ(visits(zone), 3);
    // Nothing may be left over, or the next object in a saved game would start at the wrong byte.
    EXPECT_EQ(in.GetPosition(), in.GetSize());
    ZESimpleVirtualMachine::Destroy();
}
