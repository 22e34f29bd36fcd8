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
    const SDMask mask = mFace.Render(utf8);
    const int x = int(std::lround(centre.x - float(mask.miWidth) * 0.5f));
    const int y = int(std::lround(centre.y - float(mask.miHeight) * 0.5f));
    SDCanvas shade(mask.miWidth + 4 * offset, mask.miHeight + 4 * offset);
    shade.Stamp(mask, 2 * offset, 2 * offset, shadow);
    canvas.Draw(shade.Shadow(float(offset) * 2.0f, shadow), x - offset, y - offset);
    canvas.Stamp(mask, x, y, colour);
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
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && mFace.Measure(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}
