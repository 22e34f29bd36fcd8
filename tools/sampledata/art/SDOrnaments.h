// The pieces of furniture shared by the interface pictures: wooden frames, parchment panels, scrolls,
// shields and studs. Each paints into a box of a canvas, so screens of every size share one look.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDValueNoise.h"

namespace SDOrnaments {

// A bevelled wooden frame filling the band between the box's edge and the inset by thickness, with a
// thin gold line on its inner side and a brass stud at each corner.
void WoodFrame(SDCanvas& canvas, const SDRect& box, float thickness, const SDValueNoise& noise);
// Aged parchment with a darker, slightly ragged rim.
void ParchmentPanel(SDCanvas& canvas, const SDRect& box, float radius, const SDValueNoise& noise);
// A sheet of parchment between two wooden rollers, at the top and the bottom of the box.
void Scroll(SDCanvas& canvas, const SDRect& box, const SDValueNoise& noise);
// A heater shield filling the box, in the field colour, with a gold rim.
void Shield(SDCanvas& canvas, const SDRect& box, const SDColour& field, const SDColour& rim);
std::vector<SDPoint> ShieldOutline(const SDRect& box);
void Stud(SDCanvas& canvas, SDPoint centre, float radius);
// A light from above and a darkening towards the edges over the whole canvas.
void Vignette(SDCanvas& canvas, float strength);
// A row of small diamonds and a line between two points: a scribe's rule.
void Rule(SDCanvas& canvas, SDPoint from, SDPoint to, const SDColour& colour);

}   // namespace SDOrnaments
