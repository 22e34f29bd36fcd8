// A level for the pathfinder's tests: motion areas written as the level files hold them, the graph
// after them in the same chunk, and the grid and pathfinder that read them back.
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraph.h"
#include "sampledata/level/SDPathGraphBuilder.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class PathGraphTest : public ::testing::Test
{
protected:
    void SetUp() override { gswTotalNumberOfSectors = 0; }

    void TearDown() override
    {
        // A test that set the worker going leaves it running; it is stopped before it goes.
        if (mpPathFinder)
            mpPathFinder->TurnOff();
        mpPathFinder.reset();
        mpGrid.reset();
    }

    // Writes the motion chunk, reads it back as the level engine does and applies the initial states.
    void Load(uint16_t widthBlocks = 10, uint16_t heightBlocks = 8, bool initialize = true)
    {
        SDChunkWriter out;
        out.Begin("STAT", 2);
        mMap.WriteMotionGridPart(out);
        if (mWriteGraph)
            mWriteGraph(out);
        else
            mGraph.Write(out);
        out.End();
        const std::string path = mFolder / "proto";
        ASSERT_TRUE(out.Write(path));
        mpPathFinder.reset();
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(widthBlocks, heightBlocks);
        mpPathFinder = std::make_unique<OWPathFinder>();
        ZEFile file(path, ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        Toolbox::ChunkStart(file, "STAT", 2);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, mpPathFinder.get());
        OWPathFinder::InitializeGraphFromProtoStream(file);
        Toolbox::ChunkEnd(file);
        mpGrid->Finalize();
        if (initialize)
            OWPathFinder::Initialize();
    }

    // Loads the map, makes its graph from what was loaded, as the sample data's writer does, and loads the
    // map with that graph.
    void LoadWithMadeGraph()
    {
        mGraph.mLayers = {{{}}};
        Load();
        mGraph = SDPathGraphBuilder::Make(mMap);
        Load();
    }

    // The search state of a request for size class s on area 0 of layer 0, without searching.
    static void Aim(uint16_t sizeClass, uint16_t layer = 0, uint16_t area = 0)
    {
        OWPathFinder::muwCurrentLayer = layer;
        OWPathFinder::muwCurrentHalfDiagonal = sizeClass;
        OWPathFinder::mCurrentHalfDiagonal = OWPathFinder::mListHalfDiagonals[sizeClass];
        OWPathFinder::mlpCurrentMotionArea = OWPathFinder::mlpListMoveLayers[layer][area].get();
        OWPathFinder::mlpCurrentPathGraphArea = &OWPathFinder::mListPathGraphLayers[layer][area];
    }

    static std::vector<ZEGeoPoint2D> Points(const ZEGeoPolyLine2DList& path)
    {
        return {path.GetPoints().begin(), path.GetPoints().end()};
    }

    SDLevelMap mMap;
    SDPathGraph mGraph;
    // Writes the graph's part of the chunk in place of mGraph, for streams no level would hold.
    std::function<void(SDChunkWriter&)> mWriteGraph;
    TemporaryFolder mFolder;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWPathFinder> mpPathFinder;
};
