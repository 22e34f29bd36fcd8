// Lays words into the sample pictures: titles on backdrops, captions on slides, lines of the credits. It
// places one face's text on a canvas, centred or from a corner, optionally with a soft shadow, and
// breaks long texts into lines.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/fonts/SDTrueTypeFace.h"

#include <string>
#include <vector>

class SDTextPainter
{
public:
    explicit SDTextPainter(const SDTrueTypeFace& face) : mFace(face) {}

    // The text with its top-left corner at (x, y); answers the width painted.
    int Paint(SDCanvas& canvas, const std::string& utf8, int x, int y, const SDColour& colour) const;
    // The text centred on the point, horizontally and by its line height.
    void PaintCentred(SDCanvas& canvas, const std::string& utf8, SDPoint centre,
                      const SDColour& colour) const;
    // Centred, over a shadow moved down and right by the offset.
    void PaintCentredWithShadow(SDCanvas& canvas, const std::string& utf8, SDPoint centre,
                                const SDColour& colour, const SDColour& shadow, int offset) const;
    // The text over its shadow on a canvas of their own, to be laid on a picture later, as a film
    // does once per frame.
    SDCanvas Label(const std::string& utf8, const SDColour& colour, const SDColour& shadow, int offset) const;
    // Words put in lines no wider than the width; a line feed always starts a new line.
    std::vector<std::string> Wrap(const std::string& utf8, int width) const;

private:
    const SDTrueTypeFace& mFace;
};
