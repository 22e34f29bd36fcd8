/*
 * Arranges labelled pictures on one canvas for looking over. Add and Append gather copies in
 * order, and Compose first gives every picture a place and a scale, then makes the sheet and
 * paints it. ColourOf turns each stored pixel back into a colour, with stand-out colours for the
 * two special values.
 */
#include "sampledata/art/SDContactSheet.h"

#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDPixel565.h"
#include "sampledata/art/SDTextPainter.h"

#include <algorithm>

namespace {

constexpr int kLargestCell = 520;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kLabelSize = 10;
constexpr int kChequer = 4;
constexpr SDColour kSheet = SDColour::FromBytes(96, 96, 104);
constexpr SDColour kChequerLight = SDColour::FromBytes(200, 120, 200);
constexpr SDColour kChequerDark = SDColour::FromBytes(150, 90, 150);
constexpr SDColour kShadowShown = SDColour::FromBytes(20, 20, 90);

// Rounds up, so the longer side always fits the cell: 520 pixels keep scale 1, 521 go to 2, and a
// map 629 wide is shown at a half.
int ScaleOf(const ZEPictureSixteen& picture)
{
    return std::max(1, (std::max<int>(picture.GetWidth(), picture.GetHeight()) + kLargestCell - 1) /
                           kLargestCell);
}

}   // namespace

void SDContactSheet::Add(const std::string& label, const ZEPictureSixteen& picture)
{
    maEntries.push_back({label, picture});
}

void SDContactSheet::Append(const SDContactSheet& other)
{
    maEntries.insert(maEntries.end(), other.maEntries.begin(), other.maEntries.end());
}

// The two special values must be caught before the bits are unpacked, or they would show as
// ordinary colours. The place only matters for the chequer, whose squares are four pixels wide.
SDColour SDContactSheet::ColourOf(uint16_t pixel, int x, int y)
{
    if (pixel == SDPixel565::kTransparent)
        return ((x / kChequer + y / kChequer) % 2) != 0 ? kChequerLight : kChequerDark;
    if (pixel == SDPixel565::kShadow)
        return kShadowShown;
    // Five bits of red, six of green and five of blue, each divided by its largest value, so that
    // a full field comes out as exactly 1.
    return {float(pixel >> 11) / 31.0f, float((pixel >> 5) & 0x3F) / 63.0f, float(pixel & 0x1F) / 31.0f,
            1.0f};
}

SDCanvas SDContactSheet::Compose() const
{
    // Shelf packing: left to right, a new shelf when the next picture does not fit.
    struct Place
    {
        int x, y, scale;
    };
    // Places are settled before anything is painted, because the sheet's height is known only
    // after the last shelf.
    std::vector<Place> places;
    int x = kGap;
    int y = kGap;
    int shelf = 0;
    for (const Entry& entry : maEntries) {
        const int scale = ScaleOf(entry.mPicture);
        const int w = entry.mPicture.GetWidth() / scale;
        const int h = entry.mPicture.GetHeight() / scale + kLabelHeight;
        // The second condition lets a picture too wide for the sheet stand first on its shelf
        // instead of leaving an empty one above it.
        if (x + w + kGap > miWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        places.push_back({x, y, scale});
        // A narrow picture still takes 60 pixels, which leaves its label some room.
        x += std::max(w, 60) + kGap;
        shelf = std::max(shelf, h);
    }
    SDCanvas sheet(miWidth, y + shelf + kGap, kSheet);
    const SDTrueTypeFace face(SDTypeface::Sans, kLabelSize);
    const SDTextPainter painter(face);
    for (size_t i = 0; i < maEntries.size(); ++i) {
        const ZEPictureSixteen& picture = maEntries[i].mPicture;
        const Place& place = places[i];
        const int w = picture.GetWidth() / place.scale;
        const int h = picture.GetHeight() / place.scale;
        // Takes one pixel out of each scale by scale block. Averaging would mix the transparent
        // and shadow values into colours that mean nothing.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                sheet.Set(place.x + px, place.y + py,
                          ColourOf(picture.GetPixel16(uint16_t(px * place.scale), uint16_t(py * place.scale)),
                                   px, py));
        painter.Paint(sheet, maEntries[i].mstrLabel, place.x, place.y + h + 1, SDPalette::kWhite);
    }
    return sheet;
}
