/*
 * Writes an NPC to a temporary file, reads the record back into a second NPC and compares what the
 * two hold. The fixture's round trip makes both passes and keeps the raw bytes, so a test can
 * check the record itself as well as the NPC that was read. Detection records and the view's focus
 * refer to elements by pointer, so the tests cover such a reference both when the level holds the
 * element and when it does not.
 */
#include "NPCLevel.h"

#include "game/sight/OWDetectable.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using D = OWdetectableType;
// Set on the file before writing and again before reading, so that both passes work to the same
// version.
constexpr uint32_t kVersion = 48;
// Where the addresses of the watched element and of the post's area once stood in the record.
constexpr long kFocusSlot = 140;
constexpr long kPostSectorSlot = 192;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class NPCSave : public NPCLevel
{
protected:
    // Writes the NPC and reads the record back into the other one; the bytes written are kept.
    void RoundTrip(OWElementActorNPC* saved, OWElementActorNPC* read)
    {
        // The stream outlives both ZEFile objects, which borrow it; FileCloser closes it when the
        // helper returns.
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        {
            // False writes and true reads. The inner block ends the writer before the stream is
            // flushed and measured.
            ZEFile file(stream.get(), false);
            file.SetVersion(kVersion);
            ASSERT_TRUE(saved->Serialize(file));
        }
        std::fflush(stream.get());
        // Writing left the position at the end of the stream, so ftell gives the length of the
        // record.
        mBytes.assign(static_cast<size_t>(std::ftell(stream.get())), 0);
        std::rewind(stream.get());
        ASSERT_EQ(std::fread(mBytes.data(), 1, mBytes.size(), stream.get()), mBytes.size());
        // The fread above moved the position to the end again; without this second rewind the
        // other NPC would find nothing to read.
        std::rewind(stream.get());
        ZEFile file(stream.get(), true);
        file.SetVersion(kVersion);
        ASSERT_TRUE(read->Serialize(file));
        EXPECT_EQ(file.GetPosition(), static_cast<int>(mBytes.size())) << "the whole record is read";
    }
    // Copies the records by value, in list order. The type's number is the index of its list.
    static std::vector<OWDetectable> Records(OWElementActorNPC* npc, D type)
    {
        std::vector<OWDetectable> records;
        for (const OWDetectable* record : npc->marrayDetectables[static_cast<size_t>(type)])
            records.push_back(*record);
        return records;
    }
    // Tests the four bytes from the offset on. at() throws when the record ends before them, so a
    // record that is too short fails the test.
    bool ZeroAt(long offset) const
    {
        for (long i = offset; i < offset + 4; ++i)
            if (mBytes.at(static_cast<size_t>(i)) != 0)
                return false;
        return true;
    }

    std::vector<unsigned char> mBytes;
};

TEST_F(NPCSave, AnNPCComesBackWithWhatItTracksInTheSameOrder)
{
    OWElementActorNPC* saved = Guard({200, 250}, 4);
    OWElementActorNPC* body = Guard({100, 250}, 0);
    OWElementActorPC* pc = Hero({260, 250});
    saved->AddDetectable(pc, D::Enemy);
    saved->AddDetectable(body, D::Body);
    saved->AddDetectable(pc, D::Body);
    OWDetectable& enemy = *saved->marrayDetectables[0].Get(0);
    // mbSeen stays false, so the checks after loading show that each flag keeps its own value.
    enemy.mbDetected = enemy.mbShadowSeen = true;
    enemy.mfVisibility = 0.375f;
    // The maximum and its type are fields of their own beside the array, so they are set by hand
    // to agree with the largest entry, 345.
    saved->marraySuspectLevels = {12, 345, 0, 0, 6, 0};
    saved->muwMaxSuspectLevel = 345;
    saved->mulMaxSuspectType = D::Body;
    saved->marrayCustomValues[3] = -17;
    saved->mulMoney = 35;
    // This count and the status bar flag are made non-default so that the checks can tell a value
    // left out of the load from one that was restored.
    saved->muwStuckFrames = 9;
    saved->mbShowDoubleStatusBar = true;
    saved->StoreInitialPositionParameters();
    saved->mViewParameters.mubViewStatus = OWviewStatus::WatchingElement;
    saved->mViewParameters.mpFocusElement = pc;
    saved->mViewParameters.mFocusPoint = ZEGeoPoint2D(260, 250);
    saved->muwDeafness = 120;

    // Stands elsewhere and has its own register number, so the post and the number found after
    // loading come from the record.
    OWElementActorNPC* read = Guard({20, 20}, 0);
    RoundTrip(saved, read);

    const std::vector<OWDetectable> enemies = Records(read, D::Enemy);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].mpElement, pc);
    EXPECT_TRUE(enemies[0].mbDetected);
    EXPECT_TRUE(enemies[0].mbShadowSeen);
    EXPECT_FALSE(enemies[0].mbSeen);
    EXPECT_FLOAT_EQ(enemies[0].mfVisibility, 0.375f);
    const std::vector<OWDetectable> bodies = Records(read, D::Body);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].mpElement, body);
    EXPECT_EQ(bodies[1].mpElement, pc);
    EXPECT_EQ(bodies[1].mulType, D::Body);
    EXPECT_EQ(read->marraySuspectLevels, saved->marraySuspectLevels);
    EXPECT_EQ(read->muwMaxSuspectLevel, 345);
    EXPECT_EQ(read->mulMaxSuspectType, D::Body);
    EXPECT_EQ(read->marrayCustomValues[3], -17);
    EXPECT_EQ(read->mulMoney, 35u);
    EXPECT_EQ(read->muwDeafness, 120);
    EXPECT_EQ(read->muwRegisterNumber, saved->muwRegisterNumber);
    EXPECT_EQ(read->mViewParameters.mpFocusElement, pc);
    EXPECT_EQ(read->mViewParameters.mubViewStatus, OWviewStatus::WatchingElement);
    EXPECT_EQ(read->mPostPosition, ZEGeoPoint2D(200, 250));
    EXPECT_EQ(read->mpPostSector, Yard());
    EXPECT_EQ(read->muwStuckFrames, 0) << "not kept across a load";
    EXPECT_FALSE(read->mbShowDoubleStatusBar);
    EXPECT_TRUE(ZeroAt(kFocusSlot)) << "no address reaches the file";
    EXPECT_TRUE(ZeroAt(kPostSectorSlot));
}

TEST_F(NPCSave, ReferencesToWhatIsGoneReadAsNone)
{
    OWElementActorNPC* saved = Guard({200, 250}, 4);
    // A local object that is never handed to the level, so loading has nothing to match its
    // reference with.
    OWElementActorHuman gone(OWelementKind::PC, false, nullptr);
    OWElementActorPC* pc = Hero({260, 250});
    saved->AddDetectable(&gone, D::Body);
    saved->AddDetectable(pc, D::Body);
    saved->mViewParameters.mubViewStatus = OWviewStatus::WatchingElement;
    saved->mViewParameters.mpFocusElement = &gone;
    saved->mViewParameters.mFocusPoint = ZEGeoPoint2D(300, 250);

    OWElementActorNPC* read = Guard({20, 20}, 0);
    RoundTrip(saved, read);
    const std::vector<OWDetectable> bodies = Records(read, D::Body);
    ASSERT_EQ(bodies.size(), 1u) << "the record of an element the level does not hold is dropped";
    EXPECT_EQ(bodies[0].mpElement, pc);
    read->CleanUpDetectables(D::Body);
    EXPECT_EQ(read->mViewParameters.mpFocusElement, nullptr);
    // With the focus element gone, refreshing the view must leave the saved focus point where it
    // was.
    read->RefreshView();
    EXPECT_EQ(read->mViewParameters.mFocusPoint, ZEGeoPoint2D(300, 250));
}

}   // namespace
