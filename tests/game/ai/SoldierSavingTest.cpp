// A soldier's brain in a saved game: written and read back over a running level, with the seek points
// he owns, the versions that lack the later fields, and files that end too soon.
#include "SoldierMindLevel.h"

#include "game/map/OWSeekPoint.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Mal = OWArtificialMalignity;

constexpr uint32_t kVersion = 48;

class SoldierSaving : public SoldierMindLevel
{
protected:
    void SetUp() override
    {
        SoldierMindLevel::SetUp();
        mpReader = Soldier({kFieldX + 100, kFieldY}, 1);
        for (uint16_t i = 0; i < 2; ++i) {
            auto* point = new OWSeekPoint;
            point->mPosition = At({kFieldX + 10.0f * i, kFieldY - 50});
            point->muwIndex = i;
            Mal::marraySeekPoints.InsertLast(point);
        }
    }
    void TearDown() override
    {
        for (OWSeekPoint* point : Mal::marraySeekPoints)
            delete point;
        Mal::marraySeekPoints.Destroy();
        Mal::marrayAmbushPoints.Destroy();
        SoldierMindLevel::TearDown();
    }

    std::string Save(Mal& brain, uint32_t version)
    {
        std::string path = (spFolder->Path() / ("soldier" + std::to_string(++mulFiles))).string();
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(version);
        EXPECT_TRUE(brain.SerializeExactlyThisAI(out));
        return path;
    }
    bool Load(Mal& brain, const std::string& path, uint32_t version, bool whole = true)
    {
        ZEFile in(path, ZEfileMode::Read);
        in.SetVersion(version);
        const bool ok = brain.SerializeExactlyThisAI(in);
        if (ok && whole) {
            EXPECT_EQ(in.GetPosition(), in.GetSize()) << "the whole record is read";
        }
        return ok;
    }
    // The file cut to its first bytes, or with four bytes from the offset replaced.
    std::string Altered(const std::string& path, size_t keep, size_t patchAt = 0, uint32_t patch = 0)
    {
        std::vector<char> bytes;
        {
            ZEFile in(path, ZEfileMode::Read);
            bytes.resize(static_cast<size_t>(in.GetSize()));
            EXPECT_EQ(in.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
        }
        bytes.resize(keep);
        if (patchAt != 0)
            for (size_t i = 0; i < 4; ++i)
                bytes[patchAt + i] = static_cast<char>((patch >> (8 * i)) & 0xFF);
        std::string altered = path + "altered";
        ZEFile out(altered, ZEfileMode::Write);
        EXPECT_EQ(out.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
        return altered;
    }
    size_t Size(const std::string& path)
    {
        ZEFile in(path, ZEfileMode::Read);
        return static_cast<size_t>(in.GetSize());
    }

    OWElementActorSoldier* mpReader = nullptr;
    unsigned mulFiles = 0;
};

TEST_F(SoldierSaving, ASavedBrainLoadsBackOverARunningLevel)
{
    Mal& saved = Mind();
    OWElementActorSoldier* enemy = Soldier({kFieldX + 200, kFieldY}, 0);
    OWElementObject* ale = Object({kFieldX - 40, kFieldY}, OWobjectType::Ale);
    OWElementObject* coin = Object({kFieldX - 60, kFieldY}, OWobjectType::Coin);
    for (int i = 0; i < 3; ++i)
        Mal::marrayAmbushPoints.InsertLast(nullptr);   // only their number is saved
    saved.mstimulusLastDispatched.mType = OWstimulusType::EventHear;
    saved.mulLastEnemySeenTime = 777;
    saved.muwPanicCount = 4;
    saved.mlistSeenAle.InsertLast(ale);
    saved.mpLostEnemy = enemy;
    saved.muwLostEnemyDirection = 9;
    saved.mlistCharlyPositions.InsertLast(new OWposition(At({1, 2})));
    saved.mlistCharlyPositions.InsertLast(new OWposition(At({3, 4})));
    saved.muwCurrentTaskPriority = 6;
    saved.muwDefaultTaskPriority = 2;
    saved.muwNewTaskPriority = 8;
    saved.mlistKnownCharlies.InsertLast(mpReader);
    saved.mlistThem.InsertLast(enemy);
    saved.marrayAmbushStatus.Destroy();
    for (uint32_t status : {5u, 6u, 7u})
        saved.marrayAmbushStatus.InsertLast(status);
    saved.mpPrivateSeekPoint1 = new OWSeekPoint(&saved.mpositionSearchCentre);
    saved.mpPrivateSeekPoint1->muwIndex = Mal::kPrivateSeekPoint1Id;
    saved.mpPrivateSeekPoint2 = new OWSeekPoint(&saved.mpositionSearchCentre);
    saved.mpPrivateSeekPoint2->muwIndex = Mal::kPrivateSeekPoint2Id;
    // Private point 2 before private point 1; a hole where a point was.
    saved.mlistSeekPoints.InsertLast(Mal::marraySeekPoints.Get(1));
    saved.mlistSeekPoints.InsertLast(saved.mpPrivateSeekPoint2);
    saved.mlistSeekPoints.InsertLast(nullptr);
    saved.mlistSeekPoints.InsertLast(saved.mpPrivateSeekPoint1);
    saved.mpCurrentSeekPoint = saved.mpPrivateSeekPoint2;
    saved.mlistDirectionsToWatch.InsertLast(3);
    saved.mlistDirectionsToWatch.InsertLast(11);
    saved.mpositionSearchCentre = At({kFieldX + 5, kFieldY + 5});
    saved.muwPendingJobs = 0x18;
    saved.mForcedDecision = OWdecision::DecisionShoot;
    saved.muwSyncWaypoint = 4;
    saved.muwCompanyNumber = 100;
    saved.mpLeftCombatNeighbour = mpReader;
    saved.mbTowerGuard = true;
    saved.mpositionGoBack = At({kFieldX + 7, kFieldY});
    saved.mStateBeforeCharly = State::Seeking;
    saved.mSubstateBeforeCharly = Sub::SeekingCharly;
    saved.mbSentToOfficer = true;
    saved.mlistSeenMoney.InsertLast(coin);
    saved.mlistMoneyFightEnemies.InsertLast(mpReader);
    saved.muwPhalanxDirection = 12;
    saved.muwArcheryPathSector = 2;
    saved.msbArcheryPathStep = -1;
    saved.mcommandBadStrike2 = OWcommand::StrikeA;
    const std::string path = Save(saved, kVersion);
    EXPECT_EQ(saved.mlistSeekPoints.Size(), 3u) << "the hole is gone before it is written";

    // The reader's level went on: other statuses, a distraction, a private point of his own.
    Mal& loaded = mpReader->GetMalignity();
    loaded.marrayAmbushStatus.InsertLast(99);
    loaded.mpositionBeforeDistraction = At({kFieldX, kFieldY});
    loaded.mpPrivateSeekPoint1 = new OWSeekPoint(&loaded.mpositionSearchCentre);
    loaded.mlistDirectionsToWatch.InsertLast(1);
    loaded.mlistCharlyPositions.InsertLast(new OWposition(At({9, 9})));
    ASSERT_TRUE(Load(loaded, path, kVersion));

    EXPECT_EQ(loaded.mstimulusLastDispatched.mType, OWstimulusType::EventHear);
    EXPECT_EQ(loaded.mulLastEnemySeenTime, 777u);
    EXPECT_EQ(loaded.muwPanicCount, 4);
    ASSERT_EQ(loaded.mlistSeenAle.Size(), 1u);
    EXPECT_EQ(loaded.mlistSeenAle.Get(0), ale);
    EXPECT_EQ(loaded.mpLostEnemy, enemy);
    EXPECT_EQ(loaded.muwLostEnemyDirection, 9);
    ASSERT_EQ(loaded.mlistCharlyPositions.Size(), 2u);
    EXPECT_FLOAT_EQ(loaded.mlistCharlyPositions.Get(1)->x, 3.0f);
    EXPECT_EQ(loaded.muwCurrentTaskPriority, 6);
    EXPECT_EQ(loaded.muwNewTaskPriority, 8);
    EXPECT_GE(loaded.mlistKnownCharlies.Find(mpReader), 0);
    EXPECT_EQ(loaded.mlistThem.Size(), 1u);
    ASSERT_EQ(loaded.marrayAmbushStatus.Size(), 3u) << "exactly the file's statuses";
    EXPECT_EQ(loaded.marrayAmbushStatus.Get(2), 7u);
    ASSERT_EQ(loaded.mlistSeekPoints.Size(), 3u);
    EXPECT_EQ(loaded.mlistSeekPoints.Get(0), loaded.mpPrivateSeekPoint1) << "private point 1 first";
    EXPECT_EQ(loaded.mlistSeekPoints.Get(1), Mal::marraySeekPoints.Get(1));
    EXPECT_EQ(loaded.mlistSeekPoints.Get(2), loaded.mpPrivateSeekPoint2) << "private point 2 last";
    EXPECT_EQ(loaded.mpCurrentSeekPoint, loaded.mpPrivateSeekPoint2);
    EXPECT_EQ(loaded.mpPrivateSeekPoint1->muwIndex, Mal::kPrivateSeekPoint1Id);
    EXPECT_EQ(loaded.mlistDirectionsToWatch.Size(), 2u);
    EXPECT_EQ(loaded.mlistDirectionsToWatch.Get(1), 11);
    EXPECT_FLOAT_EQ(loaded.mpositionSearchCentre.x, kFieldX + 5);
    EXPECT_EQ(loaded.muwPendingJobs, 0x18);
    EXPECT_EQ(loaded.mForcedDecision, OWdecision::DecisionShoot);
    EXPECT_EQ(loaded.muwSyncWaypoint, 4);
    EXPECT_EQ(loaded.muwCompanyNumber, 100);
    EXPECT_EQ(loaded.mpLeftCombatNeighbour, mpReader);
    EXPECT_TRUE(loaded.mbTowerGuard);
    EXPECT_FLOAT_EQ(loaded.mpositionGoBack.x, kFieldX + 7);
    EXPECT_EQ(loaded.mSubstateBeforeCharly, Sub::SeekingCharly);
    EXPECT_TRUE(loaded.mbSentToOfficer);
    EXPECT_EQ(loaded.mlistSeenMoney.Size(), 1u);
    EXPECT_EQ(loaded.mlistMoneyFightEnemies.Size(), 1u);
    EXPECT_EQ(loaded.mpShootingPoint, nullptr);
    EXPECT_EQ(loaded.muwPhalanxDirection, 12);
    EXPECT_EQ(loaded.muwArcheryPathSector, 2);
    EXPECT_EQ(loaded.msbArcheryPathStep, -1);
    EXPECT_EQ(loaded.mcommandBadStrike2, OWcommand::StrikeA);
    EXPECT_EQ(loaded.mpositionBeforeDistraction.mpSector, nullptr) << "no distraction survives a load";
}

TEST_F(SoldierSaving, OlderFilesLackTheLaterFields)
{
    Mind().mulLastEnemySeenTime = 55;
    Mind().mulReserved = 9;
    Mind().mcommandBadStrike1 = OWcommand::StrikeA;
    const std::string v20 = Save(Mind(), 20);
    const std::string v4 = Save(Mind(), 4);
    EXPECT_LT(Size(v20), Size(Save(Mind(), kVersion)));

    Mal& loaded = mpReader->GetMalignity();
    ASSERT_TRUE(Load(loaded, v20, 20));
    EXPECT_EQ(loaded.mulLastEnemySeenTime, 55u) << "version 20 has it";
    EXPECT_EQ(loaded.mulReserved, 0u) << "but not what came at 26";
    EXPECT_EQ(loaded.mcommandBadStrike1, OWcommand::StrikeA);

    loaded.mcommandBadStrike1 = OWcommand::Parry;
    loaded.mulLastEnemySeenTime = 1;
    ASSERT_TRUE(Load(loaded, v4, 4));
    EXPECT_EQ(loaded.mcommandBadStrike1, OWcommand::Parry) << "no bad strikes before version 5";
    EXPECT_EQ(loaded.mulLastEnemySeenTime, 1u);
}

TEST_F(SoldierSaving, ALastDispatchedStimulusOfAnUnknownKindIsPassedOver)
{
    // A kind the game does not know keeps nothing after its head, so the fields after it still read.
    Mind().mstimulusLastDispatched.mType = OWstimulusType::EventHear;
    Mind().mstimulusLastDispatched.mInfoKind = static_cast<OWStimulus::InfoKind>(42);
    Mind().muwPanicCount = 4;
    Mind().mcommandBadStrike3 = OWcommand::StrikeA;
    const std::string path = Save(Mind(), kVersion);

    Mal& loaded = mpReader->GetMalignity();
    ASSERT_TRUE(Load(loaded, path, kVersion));
    EXPECT_EQ(loaded.mstimulusLastDispatched.mType, OWstimulusType::EventHear);
    EXPECT_EQ(loaded.muwPanicCount, 4);
    EXPECT_EQ(loaded.mcommandBadStrike3, OWcommand::StrikeA);
}

TEST_F(SoldierSaving, AFileThatEndsTooSoonOrPromisesTooMuchIsAFailedLoad)
{
    const std::string full = Save(Mind(), 10);
    Mal& loaded = mpReader->GetMalignity();
    // Cut in the first field after the signature.
    EXPECT_FALSE(Load(loaded, Altered(full, 17), 10, false));
    // The very last field: the bad strikes.
    EXPECT_FALSE(Load(loaded, Altered(full, Size(full) - 1), 10, false));
    // A count of the Charly's places far beyond the file: signature 16, direction 2, position 28,
    // element 2, byte, element 2, byte.
    EXPECT_FALSE(Load(loaded, Altered(full, Size(full), 52, 0xFFFFFFFFu), 10, false));
    EXPECT_EQ(loaded.mlistCharlyPositions.Size(), 0u);
}

}   // namespace
