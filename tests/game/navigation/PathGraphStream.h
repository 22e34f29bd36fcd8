// The path graph stream of a level as plain records, written the way the level files hold it after
// the grid's part of the motion chunk.
#pragma once

#include "sampledata/level/SDChunkWriter.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// The entries of links are indices into TestGraph::links, and places is indexed by size class.
struct TestNode
{
    int16_t x = 0, y = 0;
    std::vector<uint8_t> places;   // per size class
    uint32_t condition = 0;
    std::vector<uint16_t> links;
    int16_t wedgeAx = 1, wedgeAy = 0, wedgeBx = -1, wedgeBy = 0;
};

// Four nested indices into TestGraph::layers, outermost first.
struct TestNodeRef
{
    uint16_t layer = 0, area = 0, obstacle = 0, node = 0;
};

// Each entry of configurations is an index into TestGraph::configurations.
struct TestLink
{
    TestNodeRef to, from;
    float cost = 0;
    uint32_t condition = 0;
    std::vector<uint16_t> configurations;   // per size class
};

// from and to are read in pairs and should be equally long. With noPassage set the other fields
// are not written.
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

    // Every list is preceded by its 16-bit count. Indices and list lengths are written unchecked,
    // so the caller must keep them consistent and below 65536.
    void Write(SDChunkWriter& out) const
    {
        // Writes the float's bit pattern, not its rounded value: 8.0 goes out as 0x41000000.
        // Copying the bytes avoids reading a float through an integer pointer.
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
                        // A node with two places and one link takes 24 bytes: 4 for the places and
                        // their count, 4 for the position, 8 for the wedge, 4 for the condition
                        // and 4 for the link and its count.
                        out.U16(static_cast<uint16_t>(node.places.size()));
                        for (uint8_t place : node.places)
                            out.U8(place);
                        out.I16(node.x);
                        out.I16(node.y);
                        // The B side goes before the A side, the reverse of the order in TestNode.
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
            // The target comes before the source. With two configurations a link takes 30 bytes,
            // 16 of them for the two references.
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
                // The first byte tells the two kinds of record apart: 0xFF stands alone, while 0
                // is followed by the arrival mask and both lists.
                out.U8(0xFF);
                continue;
            }
            out.U8(0);
            out.U8(c.arrival);
            out.U16(static_cast<uint16_t>(c.from.size()));
            for (uint8_t p : c.from)
                out.U8(p);
            // The second list has a count of its own, so a record with one passage takes 8 bytes.
            out.U16(static_cast<uint16_t>(c.to.size()));
            for (uint8_t p : c.to)
                out.U8(p);
        }
    }
};
