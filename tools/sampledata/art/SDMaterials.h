// The surfaces the sample art is made of, as colour at a point: parchment, wood, foliage, stone and
// water. Each is noise over a palette colour, so large areas look handmade rather than flat.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/art/SDNoise.h"
#include "sampledata/art/SDShapes.h"

namespace SDMaterials {

SDColour Parchment(const SDNoise& noise, SDPoint p);
// Darker towards the edges of the box, as old paper browns.
SDColour AgedParchment(const SDNoise& noise, SDPoint p, const SDRect& box);
// Grain running along x (or along y when upright).
SDColour Wood(const SDNoise& noise, SDPoint p, bool upright = false);
SDColour DarkWood(const SDNoise& noise, SDPoint p, bool upright = false);
SDColour Foliage(const SDNoise& noise, SDPoint p);
SDColour Stone(const SDNoise& noise, SDPoint p);
SDColour Water(const SDNoise& noise, SDPoint p);
// A dark green felt for the menu panels, on which light text reads well.
SDColour Felt(const SDNoise& noise, SDPoint p);

}   // namespace SDMaterials
