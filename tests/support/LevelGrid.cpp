/*
 * Fills an engine's grid and path graph from one chunked level file. The grid is sized first, the
 * chunks inside MEUH are then read in whatever order they come, and the grid is finalized before
 * the path finder is initialized and turned on. A failed assertion returns at once and leaves the
 * engine partly filled.
 */
#include "support/LevelGrid.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWPathFinder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

void ReadLevelGrid(OWEngine& engine, const std::filesystem::path& protoFile, int width, int height)
{
    OWFastFindGrid& grid = *engine.mpFastFindGrid;
    // Integer division drops a partial block at the edge.
    ASSERT_TRUE(grid.SizeMap(static_cast<uint16_t>(width / OWFastFindGrid::kBlockSize),
                             static_cast<uint16_t>(height / OWFastFindGrid::kBlockSize)));
    ZEFile file(protoFile.string(), ZEfileMode::Read);
    ASSERT_TRUE(file.IsOpen());
    Toolbox::ChunkStart(file, "MEUH", 2);
    // The loop runs to the end of the file, so nothing may follow MEUH.
    while (file.Tell() < file.GetSize()) {
        const std::string tag = Toolbox::GetNextChunk(file);
        if (tag == "STAT") {
            Toolbox::ChunkStart(file, tag, 2);
            // Two readers share this chunk, so it is opened here and they take its content in this
            // order.
            grid.InitializeMotionObstaclesFromProtoStream(file, engine.mpPathFinder.get());
            OWPathFinder::InitializeGraphFromProtoStream(file);
            Toolbox::ChunkEnd(file);
        } else if (tag == "TEXT") {
            grid.InitializeMaterialSectorsFromProtoStream(file);
        } else if (tag == "WOAW") {
            grid.InitializeSightObstaclesFromProtoStream(file);
        } else if (tag == "007 ") {
            grid.InitializeElevationLinesFromProtoStream(file);
        } else if (tag == " AZ ") {
            grid.InitializeLiftsFromProtoStream(file);
        } else if (tag == "FARM") {
            grid.InitializeBuildingsFromProtoStream(file);
        } else if (tag == "PPPP") {
            grid.InitializeJumpStuffFromProtoStream(file);
        } else {
            ASSERT_EQ(Toolbox::SkipChunk(file), ZEFile::kNoError) << tag;
        }
    }
    Toolbox::ChunkEnd(file);
    grid.Finalize();
    OWPathFinder::Initialize();
    engine.mpPathFinder->TurnOn();
}
