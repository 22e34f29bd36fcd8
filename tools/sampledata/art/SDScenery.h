// Landscape for the full-screen pictures and the films: skies, hills, lines of pines, a moon and the
// hooded archer who stands for the hero. Positions are in the canvas's pixels; the same calls paint the
// still pictures and every frame of a film, so they take a horizontal offset for panning.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDValueNoise.h"

namespace SDScenery {

void Sky(SDCanvas& canvas, const SDColour& top, const SDColour& horizon, float horizonY);
void Stars(SDCanvas& canvas, const SDValueNoise& noise, float belowY, float brightness);
void Moon(SDCanvas& canvas, SDPoint centre, float radius, const SDColour& colour);
// A rolling ridge whose top wanders around the base line by the amplitude.
void Hills(SDCanvas& canvas, const SDValueNoise& noise, float baseY, float amplitude, const SDColour& colour,
           float offsetX);
void Pine(SDCanvas& canvas, SDPoint foot, float height, const SDColour& colour);
// Pines along the base line, about one per spacing, their heights from the noise.
void TreeLine(SDCanvas& canvas, const SDValueNoise& noise, float baseY, float height, float spacing,
              const SDColour& colour, float offsetX);
// The hero in his hood with a drawn bow, facing right, his feet at the point.
void Archer(SDCanvas& canvas, SDPoint foot, float height, const SDColour& colour);
// Flecks of light drifting in the air, as fireflies at dusk; phase moves them.
void Fireflies(SDCanvas& canvas, const SDValueNoise& noise, const SDRect& area, int count, float phase);

}   // namespace SDScenery
