/*
 * Checks how an NPC is placed from the start of his mission record: point, facing, sector,
 * material, first action and projection area. Write puts a record into a temporary file, and
 * ReadInto reads it back and applies it to an NPC that already stands elsewhere. Records that name
 * something the level lacks, or that fit the ground badly, must end the process with a message, so
 * they run as death tests in a child process. Those tests first stop the pathfinder's thread.
 */
#include "NPCLevel.h"

#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"
#include "sampledata/level/SDChunkWriter.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// In the obstacle field this means no projection area, in the area field the default motion area.
constexpr uint16_t kNone = 0xFFFF;

struct FileCloser
{
    // Lets a unique_ptr hold the stream, so that replacing it or ending the test closes the
    // temporary file.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class NPCRecord : public NPCLevel
{
protected:
    // The start of an NPC's record as the mission file holds it, and the profile field after it.
    void Write(int16_t x, int16_t y, uint32_t facing, uint32_t action, uint16_t obstacle, uint16_t area,
               uint16_t layer, uint32_t material, uint32_t profile)
    {
        // Order and width of the fields must match the reader. They come to 2+2+4+4+2+2+2+4+4 = 26
        // bytes, the position that ReadInto expects afterwards.
        SDChunkWriter out;
        out.I16(x);
        out.I16(y);
        out.U32(facing);
        out.U32(action);
        out.U16(obstacle);
        out.U16(area);
        out.U16(layer);
        out.U32(material);
        out.U32(profile);
        mpStream.reset(std::tmpfile());
        const std::vector<uint8_t>& bytes = out.GetBytes();
        std::fwrite(bytes.data(), 1, bytes.size(), mpStream.get());
        // The bytes have to leave the buffer and the position return to the start, or the reader
        // would begin behind the record.
        std::fflush(mpStream.get());
        std::rewind(mpStream.get());
    }
    // Reads the record's start and places the NPC as it says.
    OWnpcMissionRecord ReadInto(OWElementActorNPC* npc, const char* kind = "Civilian")
    {
        ZEFile file(mpStream.get(), true);
        const OWnpcMissionRecord record = OWElementActorNPC::ReadMissionRecordHead(file, "OILE");
        EXPECT_EQ(file.GetPosition(), 26) << "the common fields and the profile";
        npc->PlaceFromMissionRecord(record, kind);
        return record;
    }

    std::unique_ptr<std::FILE, FileCloser> mpStream;
};

TEST_F(NPCRecord, TheRecordPlacesTheNPCOnItsAreaFacingItsWay)
{
    OWElementActorNPC* npc = Guard({20, 20}, 0);
    // The facing 0x13 has a bit set above the low four. Masked it gives 3, so a reader that took
    // the whole value would show 19.
    Write(150, 260, 0x13, 159, kNone, Yard()->GetSerial(), 0, 3, 7);
    const OWnpcMissionRecord record = ReadInto(npc);
    EXPECT_EQ(record.mulProfile, 7u);
    EXPECT_EQ(npc->mSprite.mpointMapPosition, ZEGeoPoint2D(150, 260));
    EXPECT_EQ(npc->mSprite.mpointMapPositionPrevious, ZEGeoPoint2D(150, 260));
    EXPECT_EQ(npc->mSprite.muwDirection, 3) << "the low four bits of the facing";
    EXPECT_EQ(npc->mSprite.muwWantedDirection, 3);
    EXPECT_EQ(npc->mSprite.mpSector, Yard());
    EXPECT_EQ(npc->mSprite.mpObstacle, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(npc->mSprite.mMaterial), 3u);
    EXPECT_EQ(npc->GetBrain().mulInitialAction, 159u);

    // The same NPC is placed a second time, so the default area has to replace the yard he got
    // from the first record.
    Write(150, 260, 0, 0, kNone, kNone, 0, 0, 0);
    ReadInto(npc);
    EXPECT_EQ(npc->mSprite.mpSector, OWFastFindGrid::mpFastFindGrid->mpDefaultMotionArea)
        << "0xFFFF: the default";
}

TEST_F(NPCRecord, AReferenceToWhatTheLevelLacksIsAFaultOfTheFile)
{
    // The reader dies alone: the pathfinder's thread is stopped first.
    mpEngine->mpPathFinder->TurnOff();
    OWElementActorNPC* npc = Guard({20, 20}, 0);
    Write(150, 260, 0, 0, kNone, 4000, 0, 0, 0);
    EXPECT_EXIT(ReadInto(npc), testing::ExitedWithCode(1), "names sector 4000");
    // Only the two coordinates are written, 4 bytes of 26, so the reader runs out in the middle of
    // the record. Its report must carry the tag that ReadInto passed in.
    SDChunkWriter out;
    out.I16(150);
    out.I16(260);
    mpStream.reset(std::tmpfile());
    std::fwrite(out.GetBytes().data(), 1, out.GetBytes().size(), mpStream.get());
    std::rewind(mpStream.get());
    EXPECT_EXIT(ReadInto(npc), testing::ExitedWithCode(1), "OILE");
}

TEST_F(NPCRecord, AProjectionAreaThatDoesNotHoldTheNPCIsFatalNamingItsKind)
{
    mpEngine->mpPathFinder->TurnOff();
    OWElementActorNPC* npc = Guard({20, 20}, 0);
    // A wall is no ground to stand on; a ground whose screen box lies elsewhere does not hold him.
    OWSightObstacle wall;
    wall.mScreenBox = ZEGeoBoundingBox2D(100, 200, 200, 300);
    OWSightObstacle ground{OWsightObstacleTypes(OWsightObstacleType::Ground)};
    ground.mScreenBox = ZEGeoBoundingBox2D(0, 0, 50, 50);
    OWSightObstacle under{OWsightObstacleTypes(OWsightObstacleType::Ground)};
    under.mScreenBox = ZEGeoBoundingBox2D(100, 200, 200, 300);
    // The record names them among all the level's sight obstacles, where a wall stands too.
    ZEArray<OWSightObstacle*>& areas = OWFastFindGrid::mpFastFindGrid->marraySightObstacles;
    // The size before the insertion is the index of the first new entry: the wall gets first, the
    // distant ground first + 1 and the ground under the NPC first + 2.
    const auto first = static_cast<uint16_t>(areas.Size());
    for (OWSightObstacle* area : {&wall, &ground, &under})
        areas.InsertLast(area);
    const struct
    {
        uint16_t area;
        const char* kind;
        const char* report;
    } cases[] = {
        {first, "Civilian",
         "DA F.*LLT MIR NICHTS MEHR EIN ! Civilian \\(150,260\\) not lying on projection area !"},
        {first, "Soldier",
         "DA F.*LLT MIR NICHTS MEHR EIN ! Soldier \\(150,260\\) not lying on projection area !"},
        {static_cast<uint16_t>(first + 1), "Civilian",
         "Civilian \\(150,260\\) map position not lying in projection area screen box !"},
        {static_cast<uint16_t>(first + 1), "Soldier",
         "Soldier \\(150,260\\) map position not lying in projection area screen box !"},
    };
    for (const auto& c : cases) {
        Write(150, 260, 0, 0, c.area, Yard()->GetSerial(), 0, 0, 0);
        EXPECT_EXIT(ReadInto(npc, c.kind), testing::ExitedWithCode(1), c.report) << c.area;
    }
    Write(150, 260, 0, 0, static_cast<uint16_t>(first + 2), Yard()->GetSerial(), 0, 0, 0);
    // This one must succeed, so it runs in the test's own process, where its effect on the NPC can
    // be looked at.
    ReadInto(npc, "Soldier");
    EXPECT_EQ(npc->mSprite.mpObstacle, &under) << "a ground under him is his projection area";
    // The obstacles live on the stack of this test. The NPC has to let go of his and the level's
    // table has to drop all three before they are destroyed.
    npc->mSprite.SetObstacle(nullptr);
    areas.Delete(first, first + 2);
}

TEST_F(NPCRecord, ASoldierWhoseProjectionAreaIsNoObstacleOfTheLevelStandsOnNone)
{
    mpEngine->mpPathFinder->TurnOff();
    OWElementActorNPC* npc = Guard({20, 20}, 0);
    // The table's size is the first index that names nothing. It is tried along with the next one
    // and one far beyond.
    const auto count = static_cast<uint16_t>(OWFastFindGrid::mpFastFindGrid->marraySightObstacles.Size());
    // Only an obstacle that is there is tested and taken: an index past the table names none.
    for (const uint16_t beyond : {count, static_cast<uint16_t>(count + 1), uint16_t{500}}) {
        Write(150, 260, 0, 0, beyond, Yard()->GetSerial(), 0, 0, 0);
        // The child gives its verdict through its exit code: 0 when the NPC stands in the yard
        // with no obstacle, 2 when he was placed otherwise. A fatal report would end with 1, so
        // the three outcomes stay apart.
        EXPECT_EXIT(
            {
                ReadInto(npc, "Soldier");
                std::exit(npc->mSprite.mpObstacle == nullptr && npc->mSprite.mpSector == Yard() ? 0 : 2);
            },
            testing::ExitedWithCode(0), "")
            << "projection area " << beyond << " of a level with " << count << " obstacles";
    }
}

}   // namespace
