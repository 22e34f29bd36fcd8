#include "PathGraphFixture.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <filesystem>
#include <fstream>

namespace {

// The two areas of a floor, one of them with a gate zone that the state switches.
class Saved : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        mMap.AddArea(0, SDOutline::Box(0, 0, 300, 300))
            .mObstacles.push_back({0x2, SDOutline::Box(20, 20, 40, 40)});
        mMap.AddArea(0, SDOutline::Box(320, 0, 600, 300));
        mGraph.mLayers = {{{}, {}}};
        Load();
    }

    std::string Save(const char* name)
    {
        std::string path = mFolder / name;
        ZEFile file(path, ZEfileMode::Write);
        EXPECT_TRUE(mpPathFinder->Serialize(file));
        return path;
    }

    static std::string Bytes(const std::string& path)
    {
        std::string bytes(std::filesystem::file_size(path), '\0');
        std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    bool Restore(const std::string& path)
    {
        ZEFile file(path, ZEfileMode::Read);
        return mpPathFinder->Serialize(file);
    }
};

TEST_F(Saved, AnEmptyQueueAndTheAreaStatesComeBack)
{
    ZEList<OWSector*> switchedOn;
    OWPathFinder::SetStateSector(0, 0, 0, switchedOn);
    const std::string path = Save("first");
    EXPECT_EQ(std::filesystem::file_size(path), 16u + 1u + 2u + 2u * 4u);
    // Saving twice gives the same bytes.
    const std::string again = Save("again");
    EXPECT_EQ(Bytes(path), Bytes(again));

    Load();   // the level as it was at the start
    ASSERT_EQ(OWPathFinder::GetState(0, 0), OWPathFinder::kInitialState);
    ASSERT_TRUE(Restore(path));
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0x55555556u);
    EXPECT_EQ(OWPathFinder::GetState(0, 1), OWPathFinder::kInitialState);
    EXPECT_EQ(OWPathFinder::mlpListMoveLayers[0][0]->mlistObstacleSectors.Size(),
              1u);                                                    // the gate is in force
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Idle);   // and the worker on
    mpPathFinder->TurnOff();
}

TEST_F(Saved, AShortSaveFailsTheLoadWithTheWorkerOff)
{
    const std::string path = Save("whole");
    std::filesystem::resize_file(path, 16 + 1 + 2 + 4);
    EXPECT_FALSE(Restore(path));
    EXPECT_EQ(OWPathFinder::GetStatus(), OWpathfinderStatus::Off);

    // Cut after the drop flag: the queue of the game being left is gone all the same.
    mpPathFinder->AddPathRequest(new OWpathRequest);
    std::filesystem::resize_file(path, 16 + 1);
    EXPECT_FALSE(Restore(path));
    EXPECT_EQ(mpPathFinder->GetRequestCount(), 0u);
}

// The queue is saved from its head, less a head whose path was to be dropped, and after loading the new
// head is in the worker's hands at once. A request keeps its movement element even when the actor it
// names is no longer there: the engine builds the orders all the same.
TEST_F(Saved, TheQueueComesBackWithoutADroppedHead)
{
    OWSequenceManager manager;
    auto* sequence = new OWSequence;
    manager.mlistSequences.InsertLast(sequence);
    OWSequenceElementMovement* elements[2] = {new OWSequenceElementMovement, new OWSequenceElementMovement};
    for (uint32_t i = 0; i < 2; ++i) {
        elements[i]->mulID = 70 + i;
        elements[i]->AppendToSequence(sequence);
        auto* request = new OWpathRequest;
        request->mpElement = elements[i];
        request->mAnimation = i == 0 ? OWanimation::Run : OWanimation::Creep;
        request->mStart = {50, 100};
        request->mGoal = {250.0f + static_cast<float>(i), 100};
        request->mfDistance = 12.5f;
        request->muwSizeClass = 2;
        mpPathFinder->AddPathRequest(request);
    }
    mpPathFinder->RestartPathRequests();   // the head queued again behind itself, its path dropped
    ASSERT_EQ(mpPathFinder->GetRequestCount(), 3u);

    constexpr uintmax_t kRecord = 4 + 1 + 1 + 4 + 1 + 2 + 2 + 2 + 2 + 8 + 8 + 4 + 4 + 4;
    const std::string path = Save("queue");
    EXPECT_EQ(std::filesystem::file_size(path), 16u + 1u + 2u + 2u * kRecord + 2u * 4u);
    EXPECT_EQ(Bytes(path)[16], '\0');   // the drop flag

    ASSERT_TRUE(Restore(path));
    ASSERT_EQ(mpPathFinder->GetRequestCount(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        const OWpathRequest& request = mpPathFinder->GetRequest(i);
        EXPECT_EQ(request.mpElement, elements[i]) << i;
        EXPECT_EQ(request.mpActor, nullptr) << i;
        EXPECT_EQ(request.mGoal.x, 250.0f + static_cast<float>(i)) << i;
        EXPECT_EQ(request.mfDistance, 12.5f) << i;
        EXPECT_EQ(request.muwSizeClass, 2u) << i;
        EXPECT_FALSE(request.mbDropPath) << i;
    }
    EXPECT_NE(OWPathFinder::GetStatus(), OWpathfinderStatus::Idle);   // the head handed over
    ASSERT_TRUE(OWPathFinder::WaitUntilSettled(2000));
    OWpathRequest* collected = nullptr;
    ZEGeoPolyLine2DList points;
    ASSERT_TRUE(mpPathFinder->ProcessPathRequests(&collected, points, ZEGeoBoundingBox2D()));
    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(collected->mpElement, elements[0]);
    EXPECT_EQ(collected->mAnimation, OWanimation::Run);
    delete collected;
    mpPathFinder->TurnOff();
}

}   // namespace
