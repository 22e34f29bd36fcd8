// A level for the pathfinder's tests: motion areas written as the level files hold them, the graph
// after them in the same chunk, and the grid and pathfinder that read them back.
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "sampledata/level/SDLevelMap.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

struct TestNode
{
    int16_t x = 0, y = 0;
    std::vector<uint8_t> places;   // per size class
    uint32_t condition = 0;
    std::vector<uint16_t> links;
    int16_t wedgeAx = 1, wedgeAy = 0, wedgeBx = -1, wedgeBy = 0;
};

struct TestNodeRef
{
    uint16_t layer = 0, area = 0, obstacle = 0, node = 0;
};

struct TestLink
{
    TestNodeRef to, from;
    float cost = 0;
    uint32_t condition = 0;
    std::vector<uint16_t> configurations;   // per size class
};

struct TestConfiguration
{
    bool noPassage = false;
    uint8_t arrival = 0;
    std::vector<uint8_t> from, to;
};

struct TestGraph
{
    std::vector<std::pair<float, float>> halfDiagonals{{8, 5}, {14, 9}};
    // layers, areas, obstacles, nodes
    std::vector<std::vector<std::vector<std::vector<TestNode>>>> layers;
    std::vector<TestLink> links;
    std::vector<TestConfiguration> configurations;

    void Write(SDChunkWriter& out) const
    {
        const auto f32 = [&out](float value) {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            out.U32(bits);
        };
        out.U16(static_cast<uint16_t>(halfDiagonals.size()));
        for (auto [hx, hy] : halfDiagonals) {
            f32(hx);
            f32(hy);
        }
        out.U16(static_cast<uint16_t>(layers.size()));
        for (const auto& layer : layers) {
            out.U16(static_cast<uint16_t>(layer.size()));
            for (const auto& area : layer) {
                out.U16(static_cast<uint16_t>(area.size()));
                for (const auto& obstacle : area) {
                    out.U16(static_cast<uint16_t>(obstacle.size()));
                    for (const TestNode& node : obstacle) {
                        out.U16(static_cast<uint16_t>(node.places.size()));
                        for (uint8_t place : node.places)
                            out.U8(place);
                        out.I16(node.x);
                        out.I16(node.y);
                        out.I16(node.wedgeBx);
                        out.I16(node.wedgeBy);
                        out.I16(node.wedgeAx);
                        out.I16(node.wedgeAy);
                        out.U32(node.condition);
                        out.U16(static_cast<uint16_t>(node.links.size()));
                        for (uint16_t link : node.links)
                            out.U16(link);
                    }
                }
            }
        }
        const auto ref = [&out](const TestNodeRef& r) {
            out.U16(r.layer);
            out.U16(r.area);
            out.U16(r.obstacle);
            out.U16(r.node);
        };
        out.U16(static_cast<uint16_t>(links.size()));
        for (const TestLink& link : links) {
            ref(link.to);
            ref(link.from);
            f32(link.cost);
            out.U32(link.condition);
            out.U16(static_cast<uint16_t>(link.configurations.size()));
            for (uint16_t c : link.configurations)
                out.U16(c);
        }
        out.U16(static_cast<uint16_t>(configurations.size()));
        for (const TestConfiguration& c : configurations) {
            if (c.noPassage) {
                out.U8(0xFF);
                continue;
            }
            out.U8(0);
            out.U8(c.arrival);
            out.U16(static_cast<uint16_t>(c.from.size()));
            for (uint8_t p : c.from)
                out.U8(p);
            out.U16(static_cast<uint16_t>(c.to.size()));
            for (uint8_t p : c.to)
                out.U8(p);
        }
    }
};

class PathGraphTest : public ::testing::Test
{
protected:
    void SetUp() override { gswTotalNumberOfSectors = 0; }

    void TearDown() override
    {
        mpPathFinder.reset();
        mpGrid.reset();
    }

    // Writes the motion chunk, reads it back as the level engine does and applies the initial states.
    void Load(uint16_t widthBlocks = 10, uint16_t heightBlocks = 8, bool initialize = true)
    {
        SDChunkWriter out;
        out.Begin("STAT", 2);
        mMap.WriteMotionGridPart(out);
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
    TestGraph mGraph;
    TemporaryFolder mFolder;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWPathFinder> mpPathFinder;
};
