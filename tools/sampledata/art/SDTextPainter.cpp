/*
 * Renders text into a mask with the font face and stamps that mask on a canvas in a colour. Label
 * puts the text and its shadow on a canvas of their own, which PaintCentredWithShadow merely
 * centres and draws. Wrap uses the same face to measure but paints nothing, so its lines are left
 * to the caller. The face is held by reference and must outlive the painter.
 */
#include "sampledata/art/SDTextPainter.h"

#include <sstream>

int SDTextPainter::Paint(SDCanvas& canvas, const std::string& utf8, int x, int y,
                         const SDColour& colour) const
{
    const SDMask mask = mFace.Render(utf8);
    canvas.Stamp(mask, x, y, colour);
    return mask.miWidth;
}

void SDTextPainter::PaintCentred(SDCanvas& canvas, const std::string& utf8, SDPoint centre,
                                 const SDColour& colour) const
{
    const SDMask mask = mFace.Render(utf8);
    canvas.Stamp(mask, int(std::lround(centre.x - float(mask.miWidth) * 0.5f)),
                 int(std::lround(centre.y - float(mask.miHeight) * 0.5f)), colour);
}

void SDTextPainter::PaintCentredWithShadow(SDCanvas& canvas, const std::string& utf8, SDPoint centre,
                                           const SDColour& colour, const SDColour& shadow, int offset) const
{
    const SDCanvas label = Label(utf8, colour, shadow, offset);
    canvas.Draw(label, int(std::lround(centre.x - float(label.GetWidth()) * 0.5f)),
                int(std::lround(centre.y - float(label.GetHeight()) * 0.5f)));
}

SDCanvas SDTextPainter::Label(const std::string& utf8, const SDColour& colour, const SDColour& shadow,
                              int offset) const
{
    // The text sits in the middle, with room around it for the shadow to spread.
    const SDMask mask = mFace.Render(utf8);
    // With an offset of 2 the margin is 6: the text lands at 6 and the shadow at 8, on a canvas 12
    // pixels larger each way than the mask. Equal margins mean that centring the label centres the
    // text itself.
    const int margin = 3 * offset;
    SDCanvas shape(mask.miWidth + 2 * margin, mask.miHeight + 2 * margin);
    shape.Stamp(mask, margin + offset, margin + offset, shadow);
    SDCanvas label = shape.Shadow(float(offset) * 2.0f, shadow);
    label.Stamp(mask, margin, margin, colour);
    return label;
}

std::vector<std::string> SDTextPainter::Wrap(const std::string& utf8, int width) const
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(utf8);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word;
        std::string line;
        while (words >> word) {
            std::string longer = line;
            if (!longer.empty())
                longer += ' ';
            longer += word;
            // A single word wider than the width still gets a line of its own, since an empty line
            // takes any word and words are not split.
            if (!line.empty() && mFace.Measure(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // A blank paragraph passes through here with an empty line, which keeps the gap in the
        // text.
        lines.push_back(line);
    }
    return lines;
}
