// The records of the path graph that a level file carries ready-made: corner nodes around the obstacles
// of each walkable area, the directed links between them, and per size class how a box of that size
// passes from one corner to the next. The pathfinder owns them all and keeps them in blocks.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>
#include <vector>

struct OWpathGraphLink;

// The four places around a node where a box can stand, one bit each; going 1, 2, 4, 8, 1 turns clockwise
// on the screen (y grows downwards).
enum class OWdockingPlace : uint8_t
{
    UpLeft = 1,
    UpRight = 2,
    DownRight = 4,
    DownLeft = 8,
};

struct OWpathGraphNode
{
    ZEGeoPoint2D mPosition;
    // The search's own fields, set anew by every search of the node's area.
    bool mbEstimated = false;
    float mfCost = 0.0f;
    float mfEstimate = 0.0f;
    float mfTotal = 0.0f;
    OWpathGraphLink* mlpParentLink = nullptr;
    uint8_t mubGoalPlaces = 0;
    uint8_t mubStartPlaces = 0;
    // Links leaving the node, switched on and off by the area states.
    std::vector<OWpathGraphLink*> mListLinks;
    std::vector<OWpathGraphLink*> mListInactiveLinks;
    uint32_t mulCondition = 0;
    // The node's useless wedge: a box wholly between these two vectors gains nothing by coming here.
    ZEGeoVector2D mWedgeA;
    ZEGeoVector2D mWedgeB;
    std::vector<uint8_t> marrayPlaces;   // per size class, the places where a box of that class fits
};

struct OWpathGraphLinkConfiguration
{
    static constexpr uint8_t kNoPassage = 0xFF;

    uint8_t mubMarker = 0;
    uint8_t mubArrivalPlaces = 0;
    // Entry i of the two lists pairs a place at the link's start with one at its end that a box of the
    // class joins in a straight move.
    std::vector<uint8_t> mListFromPlaces;
    std::vector<uint8_t> mListToPlaces;
};

struct OWpathGraphLink
{
    OWpathGraphNode* mlpTo = nullptr;
    OWpathGraphNode* mlpFrom = nullptr;
    float mfCost = 0.0f;
    uint32_t mulCondition = 0;
    // Per size class; null where a box of the class cannot follow the link.
    std::vector<OWpathGraphLinkConfiguration*> mListConfigurations;
};

// The active nodes of one obstacle, of one area, of one floor.
using OWpathGraphObstacle = std::vector<OWpathGraphNode*>;
using OWpathGraphArea = std::vector<OWpathGraphObstacle>;
using OWpathGraphLayer = std::vector<OWpathGraphArea>;
