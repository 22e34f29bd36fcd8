// Makes the path graph of a level from its motion areas the way the game will walk them: nodes at the
// corners that jut into the walkable ground and along every long edge, the docking places where each
// size class fits, and a link wherever a box goes straight from place to place. It asks the
// pathfinder's own free-way tests, so the grid and the pathfinder must hold the map's motion records
// (with any graph of the right shape) when Make is called; MakeForLevel loads them itself.
//
//     const SDPathGraph graph = SDPathGraphBuilder::MakeForLevel(map, widthBlocks, heightBlocks);
//     out.Begin("STAT", 2);
//     map.WriteMotionGridPart(out);
//     graph.Write(out);
//     out.End();
#pragma once

#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraph.h"

#include <limits>
#include <stdexcept>

class SDPathGraphBuilder
{
public:
    static constexpr float kUnlimitedReach = std::numeric_limits<float>::max();

    // Links are made only between nodes closer than the reach. Throws std::runtime_error when an area
    // switches more than two state fields, which the graph cannot follow.
    static SDPathGraph Make(const SDLevelMap& map, float reach = kUnlimitedReach);
    // Reads the map's motion records into a grid and a pathfinder of its own, of the map's size in
    // blocks, and makes the graph on them. Throws std::runtime_error when the graph has more nodes, links
    // or configurations than its 16-bit numbers can name.
    static SDPathGraph MakeForLevel(const SDLevelMap& map, uint16_t widthBlocks, uint16_t heightBlocks,
                                    float reach = kUnlimitedReach);
    // A graph without nodes, of the map's floors and areas, that the pathfinder reads before the real one
    // exists.
    static SDPathGraph Empty(const SDLevelMap& map);
};
