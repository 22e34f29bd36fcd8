// The path graph of a level as plain records, written the way the level files hold it after the grid's
// part of the motion chunk: the size classes, per floor, area and obstacle the corner nodes, then the
// links between nodes and the shared configurations that tell how a box of each class follows a link.
#pragma once

#include "sampledata/level/SDChunkWriter.h"

#include <cstdint>
#include <utility>
#include <vector>

struct SDGraphNode
{
    int16_t x = 0, y = 0;
    std::vector<uint8_t> maubPlaces;   // per size class, the docking places where a box of it fits
    uint32_t mulCondition = 0;
    std::vector<uint16_t> muwLinks;   // the links leaving the node
    // Its useless wedge: (1, 0) and (-1, 0) leave no direction useless.
    int16_t mwWedgeAx = 1, mwWedgeAy = 0, mwWedgeBx = -1, mwWedgeBy = 0;
};

struct SDGraphNodeRef
{
    uint16_t muwLayer = 0, muwArea = 0, muwObstacle = 0, muwNode = 0;
};

struct SDGraphLink
{
    SDGraphNodeRef mTo, mFrom;
    float mfCost = 0;
    uint32_t mulCondition = 0;
    std::vector<uint16_t> muwConfigurations;   // per size class
};

// Entry i of the two place lists pairs a place at the link's start with one at its end; a configuration
// of no passage is the lone marker byte.
struct SDGraphConfiguration
{
    bool mbNoPassage = false;
    uint8_t mubArrival = 0;
    std::vector<uint8_t> maubFrom, maubTo;

    bool operator==(const SDGraphConfiguration&) const = default;
};

struct SDPathGraph
{
    // Every level knows the same two size classes: walkers and riders.
    std::vector<std::pair<float, float>> mHalfDiagonals{{8, 5}, {14, 9}};
    // floors, areas, obstacles, nodes
    std::vector<std::vector<std::vector<std::vector<SDGraphNode>>>> mLayers;
    std::vector<SDGraphLink> mLinks;
    std::vector<SDGraphConfiguration> mConfigurations;

    void Write(SDChunkWriter& out) const;
};
