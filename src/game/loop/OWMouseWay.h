// Tells which sword strike a gesture drawn with the mouse asks for. The shapes may be drawn anywhere on
// the screen: only the fighter's facing matters, which tells a straight thrust forward from one back
// or to either side. Free of any object, so that it can be tried on drawn shapes alone.
#pragma once

#include "game/core/OWCombatVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <vector>

// Below this span on both axes a trail that is no shape is a click.
constexpr float kMouseWayClickSpan = 10.0f;

// The pattern of a trail of screen points, oldest first, for a fighter facing along facing.
OWmouseWayPattern RecogniseMouseWay(const std::vector<ZEGeoPoint2D>& trail, const ZEGeoVector2D& facing);

// True when the trail reaches kMouseWayClickSpan across or down.
bool SpansBeyondClick(const std::vector<ZEGeoPoint2D>& trail);
