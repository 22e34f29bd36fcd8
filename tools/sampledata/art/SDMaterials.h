// The surfaces the sample art is made of, as colour at a point: parchment, wood, foliage, stone and
// water. Each is noise over a palette colour, so large areas look handmade rather than flat.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/art/SDShapes.h"
#include "sampledata/art/SDValueNoise.h"

namespace SDMaterials {

SDColour Parchment(const SDValueNoise& noise, SDPoint p);
// Darker towards the edges of the box, as old paper browns.
SDColour AgedParchment(const SDValueNoise& noise, SDPoint p, const SDRect& box);
// Grain running along x (or along y when upright).
SDColour Wood(const SDValueNoise& noise, SDPoint p, bool upright = false);
SDColour DarkWood(const SDValueNoise& noise, SDPoint p, bool upright = false);
SDColour Foliage(const SDValueNoise& noise, SDPoint p);
SDColour Stone(const SDValueNoise& noise, SDPoint p);
SDColour Water(const SDValueNoise& noise, SDPoint p);
// A dark green felt for the menu panels, on which light text reads well.
SDColour Felt(const SDValueNoise& noise, SDPoint p);

}   // namespace SDMaterials
