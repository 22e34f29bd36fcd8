#include "NPCLevel.h"

#include "sampledata/level/SDChunkWriter.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

constexpr uint16_t kNone = 0xFFFF;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class NPCRecord : public NPCLevel
{
protected:
    // The start of an NPC's record as the mission file holds it, and the profile field after it.
    void Write(int16_t x, int16_t y, uint32_t facing, uint32_t action, uint16_t obstacle, uint16_t area,
               uint16_t layer, uint32_t material, uint32_t profile)
    {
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
        std::fflush(mpStream.get());
        std::rewind(mpStream.get());
    }
    // Reads the record's start and places the NPC as it says.
    OWnpcMissionRecord ReadInto(OWElementActorNPC* npc)
    {
        ZEFile file(mpStream.get(), true);
        const OWnpcMissionRecord record = OWElementActorNPC::ReadMissionRecordHead(file, "OILE");
        EXPECT_EQ(file.GetPosition(), 26) << "the common fields and the profile";
        npc->PlaceFromMissionRecord(record, "Civilian");
        return record;
    }

    std::unique_ptr<std::FILE, FileCloser> mpStream;
};

TEST_F(NPCRecord, TheRecordPlacesTheNPCOnItsAreaFacingItsWay)
{
    OWElementActorNPC* npc = Guard({20, 20}, 0);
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
    Write(150, 260, 0, 0, 500, Yard()->GetSerial(), 0, 0, 0);
    EXPECT_EXIT(ReadInto(npc), testing::ExitedWithCode(1), "Civilian \\(150,260\\).*projection area");
    Write(150, 260, 0, 0, kNone, 4000, 0, 0, 0);
    EXPECT_EXIT(ReadInto(npc), testing::ExitedWithCode(1), "names sector 4000");
    SDChunkWriter out;
    out.I16(150);
    out.I16(260);
    mpStream.reset(std::tmpfile());
    std::fwrite(out.GetBytes().data(), 1, out.GetBytes().size(), mpStream.get());
    std::rewind(mpStream.get());
    EXPECT_EXIT(ReadInto(npc), testing::ExitedWithCode(1), "OILE");
}

}   // namespace
