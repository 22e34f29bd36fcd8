#include "PathGraphFixture.h"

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
}

}   // namespace
