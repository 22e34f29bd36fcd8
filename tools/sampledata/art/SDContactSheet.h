// Lays many pictures side by side with their names under them, so that the whole of the generated art
// can be looked at in one go. Transparent pixels show as a chequer, shadow pixels as dark blue.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <string>
#include <vector>

class SDContactSheet
{
public:
    explicit SDContactSheet(int width) : miWidth(width) {}

    // Pictures wider or taller than the largest cell are shown at a half, a third and so on.
    void Add(const std::string& label, const ZEPictureSixteen& picture);
    // Every picture of the other sheet, after those of this one.
    void Append(const SDContactSheet& other);
    SDCanvas Compose() const;

    static SDColour ColourOf(uint16_t pixel, int x, int y);

private:
    struct Entry
    {
        std::string mstrLabel;
        ZEPictureSixteen mPicture;
    };

    int miWidth;
    std::vector<Entry> maEntries;
};
