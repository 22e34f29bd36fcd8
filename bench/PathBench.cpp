// The path search across a field of obstacles whose graph has about 500 nodes.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraphBuilder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Times a corner to corner path search through a square yard of 11 by 11 obstacles. Lattice
// describes the yard as a level map, writes it to a temporary file and reads it back into a grid
// and a path finder. It does so twice, because the graph is made between the two loads. The search
// itself goes through static members of OWPathFinder, so the Lattice must stay alive while it
// runs.
constexpr int kCount = 11;
constexpr int kSpacing = 170;
constexpr int kSide = 50;
constexpr int kBorder = 60;
// 11 * 170 + 60 = 1930. The last obstacle starts at 60 + 10 * 170 = 1760 and ends at 1810, which
// leaves a free strip along the far sides too.
constexpr int16_t kSize = kCount * kSpacing + kBorder;
// Corners farther apart than this are not linked, as in the level tools' graphs of large maps.
constexpr float kReach = 260.0f;

// A lattice of square obstacles in a large yard, read back as a level would be.
class Lattice
{
public:
    Lattice()
    {
        SDMotionArea& area = mMap.AddArea(0, SDOutline::Box(0, 0, kSize, kSize));
        for (int row = 0; row < kCount; ++row) {
            for (int column = 0; column < kCount; ++column) {
                const auto left = static_cast<int16_t>(kBorder + column * kSpacing);
                const auto top = static_cast<int16_t>(kBorder + row * kSpacing);
                area.mObstacles.push_back({0, SDOutline::Box(left, top, static_cast<int16_t>(left + kSide),
                                                             static_cast<int16_t>(top + kSide))});
            }
        }
        // The first load carries an empty graph, so that the grid is in place when Make links the
        // corners; the second load brings in the finished graph.
        mGraph = SDPathGraphBuilder::Empty(mMap);
        Load();
        mGraph = SDPathGraphBuilder::Make(mMap, kReach);
        Load();
        std::filesystem::remove(mPath);
    }

    size_t GetNodeCount() const { return mGraph.mLayers[0][0][0].size(); }

private:
    void Load()
    {
        SDChunkWriter out;
        out.Begin("STAT", 2);
        mMap.WriteMotionGridPart(out);
        mGraph.Write(out);
        out.End();
        out.Write(mPath);
        // This count is a global that outlives the grid, so it is zeroed before each load. The old
        // path finder also goes before the grid it was loaded with is replaced.
        gswTotalNumberOfSectors = 0;
        mpPathFinder.reset();
        mpGrid = std::make_unique<OWFastFindGrid>();
        const auto blocks = static_cast<uint16_t>(kSize / 64 + 1);
        mpGrid->SizeMap(blocks, blocks);
        mpPathFinder = std::make_unique<OWPathFinder>();
        ZEFile file(mPath, ZEfileMode::Read);
        // Reading mirrors the writing above: same chunk name and version, motion grid first, then
        // graph.
        Toolbox::ChunkStart(file, "STAT", 2);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, mpPathFinder.get());
        OWPathFinder::InitializeGraphFromProtoStream(file);
        Toolbox::ChunkEnd(file);
        mpGrid->Finalize();
        OWPathFinder::Initialize();
    }

    const std::string mPath = (std::filesystem::temp_directory_path() / "tk-path-bench").string();
    SDLevelMap mMap;
    SDPathGraph mGraph;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWPathFinder> mpPathFinder;
};

void BM_PathSearch(benchmark::State& state)
{
    const Lattice lattice;
    OWPathFinder::mSearchRequest.mbExtracted = false;
    const float end = static_cast<float>(kSize - 30);
    bool found = true;
    // The call stands left of &&, so the search still runs after a failure and one failed search
    // is enough to report the error. The ends, (30, 30) and (1900, 1900), lie in the free border.
    for (auto _ : state)
        found = OWPathFinder::FindPath(0, 0, 0, {30, 30}, {end, end}) && found;
    state.counters["nodes"] = static_cast<double>(lattice.GetNodeCount());
    state.counters["points"] = static_cast<double>(OWPathFinder::mPath.Size());
    if (!found)
        state.SkipWithError("no path");
}

}   // namespace

BENCHMARK(BM_PathSearch)->Name("Path/Search")->Unit(benchmark::kMicrosecond);
