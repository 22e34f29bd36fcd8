// Draws the jointed figure of a look in a pose, as the map shows it: seen from the south and from
// above, the ground foreshortened, with the shadow that a light from the north-west casts on the
// ground. Every figure is drawn on one canvas with its foot point at the same place.
#pragma once

#include "sampledata/art/SDColour.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

struct SDFigureLook;
struct SDPose;

namespace SDFigure {

inline constexpr int kCanvasSize = 96;
inline constexpr int kFootX = 48;
inline constexpr int kFootY = 80;
inline constexpr int kFacings = 16;             // 0 up the screen, then clockwise
inline constexpr float kGroundScale = 0.574f;   // how much the view shortens the ground's depth
inline constexpr float kHeightScale = 0.819f;   // and a height

// The figure on the whole canvas: the transparent colour around it, the shadow marker under it.
ZEPictureSixteen Paint(const SDFigureLook& look, const SDPose& pose, int facing);
// A horse without a rider, its legs in the stride of the pose.
ZEPictureSixteen PaintHorse(const SDPose& stride, int facing, const SDColour& blanket);

}   // namespace SDFigure
