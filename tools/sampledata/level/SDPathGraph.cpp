/*
 * Writes a finished path graph into a chunk that the caller has opened: size classes, nodes nested
 * by floor, area and obstacle, links, then configurations. Nodes name links, and links name nodes
 * and configurations, by their place in these lists, so the lists must go out in the order they
 * were built in.
 */
#include "sampledata/level/SDPathGraph.h"

#include <cstring>

namespace {

constexpr uint8_t kNoPassageMarker = 0xFF;
constexpr uint8_t kPassageMarker = 0;

// Sends the float's bits unchanged: 8.0 becomes 0x41000000.
void WriteFloat(SDChunkWriter& out, float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    out.U32(bits);
}

void WriteNode(SDChunkWriter& out, const SDGraphNode& node)
{
    out.U16(static_cast<uint16_t>(node.maubPlaces.size()));
    for (uint8_t place : node.maubPlaces)
        out.U8(place);
    out.I16(node.x);
    out.I16(node.y);
    // Wedge B comes first in the file.
    out.I16(node.mwWedgeBx);
    out.I16(node.mwWedgeBy);
    out.I16(node.mwWedgeAx);
    out.I16(node.mwWedgeAy);
    out.U32(node.mulCondition);
    out.U16(static_cast<uint16_t>(node.muwLinks.size()));
    for (uint16_t link : node.muwLinks)
        out.U16(link);
}

// The four numbers follow the nesting of mLayers, from the floor down to the node.
void WriteReference(SDChunkWriter& out, const SDGraphNodeRef& ref)
{
    out.U16(ref.muwLayer);
    out.U16(ref.muwArea);
    out.U16(ref.muwObstacle);
    out.U16(ref.muwNode);
}

void WritePlaces(SDChunkWriter& out, const std::vector<uint8_t>& places)
{
    out.U16(static_cast<uint16_t>(places.size()));
    for (uint8_t place : places)
        out.U8(place);
}

}   // namespace

void SDPathGraph::Write(SDChunkWriter& out) const
{
    out.U16(static_cast<uint16_t>(mHalfDiagonals.size()));
    for (auto [hx, hy] : mHalfDiagonals) {
        WriteFloat(out, hx);
        WriteFloat(out, hy);
    }
    out.U16(static_cast<uint16_t>(mLayers.size()));
    for (const auto& layer : mLayers) {
        out.U16(static_cast<uint16_t>(layer.size()));
        for (const auto& area : layer) {
            out.U16(static_cast<uint16_t>(area.size()));
            for (const auto& obstacle : area) {
                out.U16(static_cast<uint16_t>(obstacle.size()));
                for (const SDGraphNode& node : obstacle)
                    WriteNode(out, node);
            }
        }
    }
    // A link's end comes before its start.
    out.U16(static_cast<uint16_t>(mLinks.size()));
    for (const SDGraphLink& link : mLinks) {
        WriteReference(out, link.mTo);
        WriteReference(out, link.mFrom);
        WriteFloat(out, link.mfCost);
        out.U32(link.mulCondition);
        // One entry per size class, in the order of mHalfDiagonals.
        out.U16(static_cast<uint16_t>(link.muwConfigurations.size()));
        for (uint16_t configuration : link.muwConfigurations)
            out.U16(configuration);
    }
    out.U16(static_cast<uint16_t>(mConfigurations.size()));
    for (const SDGraphConfiguration& configuration : mConfigurations) {
        // Here the marker is the whole record. A passage from place 1 to place 4 takes eight bytes
        // instead: marker, arrival, and two lists of a 16-bit count and one place.
        if (configuration.mbNoPassage) {
            out.U8(kNoPassageMarker);
            continue;
        }
        out.U8(kPassageMarker);
        out.U8(configuration.mubArrival);
        // Each list has its own count, yet they are read as pairs, so both must be equally long.
        WritePlaces(out, configuration.maubFrom);
        WritePlaces(out, configuration.maubTo);
    }
}
