// The pictures of the campaign: the map of the Brackfell country with its towns and crossings as
// buttons, the markers, flags and attack arrows laid over it, the short description's panel, the
// turns counter and the blazons. Towns and crossings sit where the campaign map places their buttons.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDWidgetArt.h"

#include <string>
#include <vector>

struct SDMapPlace
{
    std::string mstrName;
    SDPoint mCorner;   // of the place's button on the map
    bool mbTown;
};

enum class SDBlazon
{
    Missing,
    Held,
    Castle,
};

class SDCampaignArt
{
public:
    static constexpr int kMapWidth = 629;
    static constexpr int kMapHeight = 480;
    static constexpr int kTownWidth = 90;
    static constexpr int kTownHeight = 80;
    // Where a town's name is written on its picture: along the top, clear of the blazon marker that the
    // map lays over the houses and of the flag that it plants above the picture.
    static constexpr SDRect kNameBoard{3, 10, 87, 29};
    static constexpr int kCrossingSize = 35;
    static constexpr int kMarkerWidth = 20;
    static constexpr int kMarkerHeight = 24;
    static constexpr int kArrowWidth = 100;
    static constexpr int kArrowHeight = 60;
    static constexpr int kSummaryWidth = 220;
    static constexpr int kSummaryHeight = 100;
    static constexpr int kTurnsSize = 32;
    static constexpr int kTurnsShown = 5;

    // Wyke, Thornholt, Greymarch, Ostmere, Caldwick, then crossings 1 to 3.
    static const std::vector<SDMapPlace>& Places();
    static SDCanvas Map();
    // State 0 is the dull town, not yet reachable; 1 and 2 alternate when it blinks.
    static SDCanvas Town(const SDMapPlace& place, SDButtonState state);
    static SDCanvas Crossing(SDButtonState state);
    static SDCanvas Flag();
    static SDCanvas Marker(bool town);
    // The arrow at its corner of the map, pointing at the place it attacks; without a place, rightwards.
    static SDCanvas Arrow(SDPoint corner, const SDMapPlace* target);
    static SDCanvas Summary();
    static SDCanvas TurnsLeft(int turns);
    static SDCanvas Blazon(SDBlazon kind, int width, int height);
};
