/*
 * Painting and conversion behind the canvas. The shape calls work out a box and a distance to the
 * outline, then hand both to Fill, which visits the pixels in reach and gives each one to Blend.
 * Text masks come in through Stamp and whole layers through Draw, and these lean on Blend too.
 * Pixels stay straight floating-point colour throughout, so painting order decides what covers
 * what. ToPicture comes last, because it reduces each pixel to sixteen bits and the soft edges are
 * gone after that.
 */
#include "sampledata/art/SDCanvas.h"

#include "sampledata/art/SDPixel565.h"

SDCanvas::SDCanvas(int width, int height, SDColour fill)
    : miWidth(width), miHeight(height), maPixels(size_t(width) * size_t(height), fill)
{}

// Shapes may hang over the edge, since a pixel outside the canvas is skipped here. Opaque red at
// coverage 0.5 over opaque blue gives source 0.5 and below 0.5, hence an even mix with opacity 1.
// Over an empty pixel below is 0, so the red stays pure and only its opacity becomes 0.5.
void SDCanvas::Blend(int x, int y, const SDColour& colour, float coverage)
{
    if (x < 0 || y < 0 || x >= miWidth || y >= miHeight)
        return;
    SDColour& pixel = maPixels[Index(x, y)];
    // Leaving when there is nothing to lay down also keeps the divisions below from dividing by
    // zero on an empty pixel.
    const float source = colour.a * coverage;
    if (source <= 0)
        return;
    const float below = pixel.a * (1.0f - source);
    const float out = source + below;
    pixel.r = (colour.r * source + pixel.r * below) / out;
    pixel.g = (colour.g * source + pixel.g * below) / out;
    pixel.b = (colour.b * source + pixel.b * below) / out;
    pixel.a = out;
}

void SDCanvas::FillRect(const SDRect& box, const SDColour& colour)
{
    FillRoundedBox(box, 0, colour);
}

void SDCanvas::FillRoundedBox(const SDRect& box, float radius, const SDColour& colour)
{
    FillRoundedBoxWith(box, radius, [&](SDPoint) { return colour; });
}

void SDCanvas::StrokeRoundedBox(const SDRect& box, float radius, float width, const SDColour& colour)
{
    // The line straddles the box's edge, half its width to either side, so the area visited has to
    // reach that much further out than the box.
    const float half = width * 0.5f;
    Fill(
        box.Inset(-half),
        [&](SDPoint p) { return SDCoverage(std::fabs(SDDistanceToRoundedBox(p, box, radius)) - half); },
        [&](SDPoint) { return colour; });
}

void SDCanvas::FillCircle(SDPoint centre, float radius, const SDColour& colour)
{
    FillEllipse(centre, radius, radius, colour);
}

void SDCanvas::StrokeCircle(SDPoint centre, float radius, float width, const SDColour& colour)
{
    // The ink ends at radius plus half the width; the box is a little more generous. Radius 10 and
    // width 3 paint out to 11.5 and visit out to 13.
    const float reach = radius + width;
    Fill(
        {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach},
        [&](SDPoint p) {
            return SDCoverage(std::fabs(SDDistanceToCircle(p, centre, radius)) - width * 0.5f);
        },
        [&](SDPoint) { return colour; });
}

void SDCanvas::FillEllipse(SDPoint centre, float radiusX, float radiusY, const SDColour& colour)
{
    Fill(
        {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY},
        [&](SDPoint p) { return SDCoverage(SDDistanceToEllipse(p, centre, radiusX, radiusY)); },
        [&](SDPoint) { return colour; });
}

void SDCanvas::Line(SDPoint a, SDPoint b, float width, const SDColour& colour)
{
    Polyline({a, b}, width, colour);
}

void SDCanvas::Polyline(const std::vector<SDPoint>& points, float width, const SDColour& colour)
{
    const float half = width * 0.5f;
    // The whole line is one shape, so that joints are not painted twice.
    Fill(
        BoundsOf(points).Inset(-half),
        [&](SDPoint p) {
            // Starts far beyond any canvas, so a list with a single point, which has no segment to
            // measure, keeps this distance.
            float nearest = 1e9f;
            for (size_t i = 1; i < points.size(); ++i)
                nearest = std::min(nearest, SDDistanceToSegment(p, points[i - 1], points[i]));
            return SDCoverage(nearest - half);
        },
        [&](SDPoint) { return colour; });
}

void SDCanvas::FillPolygon(const std::vector<SDPoint>& corners, const SDColour& colour)
{
    FillPolygonWith(corners, [&](SDPoint) { return colour; });
}

void SDCanvas::Draw(const SDCanvas& other, int x, int y, float opacity)
{
    // Only the rows and columns that land on this canvas; the films lay five layers per frame.
    const int firstRow = std::max(0, -y);
    // A layer 32 rows high laid at y = 2 on a canvas of 32 rows is read from row 0 up to row 30;
    // laid at y = -3 it is read from row 3 up to row 32.
    const int lastRow = std::min(other.miHeight, miHeight - y);
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(other.miWidth, miWidth - x);
    for (int row = firstRow; row < lastRow; ++row)
        for (int column = firstColumn; column < lastColumn; ++column) {
            const SDColour& source = other.At(column, row);
            if (source.a <= 0)
                continue;
            // An opaque pixel at full opacity replaces what is below. Blend would come to the same
            // colour, only more slowly.
            if (source.a >= 1 && opacity >= 1)
                maPixels[Index(x + column, y + row)] = source;
            else
                Blend(x + column, y + row, source, opacity);
        }
}

void SDCanvas::Stamp(const SDMask& mask, int x, int y, const SDColour& colour)
{
    for (int row = 0; row < mask.miHeight; ++row)
        for (int column = 0; column < mask.miWidth; ++column)
            Blend(x + column, y + row, colour, mask.At(column, row));
}

namespace {

// One box blur along rows (step 1) or columns (step = width) by a running sum: the edge pixels repeat.
void BoxBlur(const std::vector<float>& from, std::vector<float>& to, int lines, int length, size_t lineStep,
             size_t step, int reach)
{
    // The window covers the pixel itself and reach neighbours on both sides, so reach 1 averages
    // three values.
    const float scale = 1.0f / float(2 * reach + 1);
    for (int line = 0; line < lines; ++line) {
        const size_t start = size_t(line) * lineStep;
        const auto at = [&](int i) { return from[start + size_t(std::clamp(i, 0, length - 1)) * step]; };
        float sum = 0;
        // The sum for pixel 0, in which the places before the line count as its first pixel again.
        for (int k = -reach; k <= reach; ++k)
            sum += at(k);
        for (int i = 0; i < length; ++i) {
            to[start + size_t(i) * step] = sum * scale;
            // Slides the window on by one: with reach 1, going from pixel 0 to pixel 1 adds value
            // 2 and drops value -1, which is value 0 repeated. It reads behind the pixel just
            // written, so from and to must be different buffers.
            sum += at(i + reach + 1) - at(i - reach);
        }
    }
}

}   // namespace

SDCanvas SDCanvas::Shadow(float radius, const SDColour& colour) const
{
    // Two box blurs of the opacity come close enough to a soft, round shadow.
    const int reach = std::max(1, int(radius * 0.5f));
    std::vector<float> opacity(maPixels.size());
    for (size_t i = 0; i < maPixels.size(); ++i)
        opacity[i] = maPixels[i].a;
    std::vector<float> scratch(opacity.size());
    for (int pass = 0; pass < 2; ++pass) {
        // Rows go into scratch and columns bring the result back into opacity, where the next pass
        // expects it. For the columns the two steps swap roles: neighbouring lines are 1 apart and
        // neighbouring pixels a whole row apart.
        BoxBlur(opacity, scratch, miHeight, miWidth, size_t(miWidth), 1, reach);
        BoxBlur(scratch, opacity, miWidth, miHeight, 1, size_t(miWidth), reach);
    }
    SDCanvas shadow(miWidth, miHeight);
    // The painted colours play no part, only their opacity. The clamp takes off what rounding in
    // the running sum may add beyond 0 to 1.
    for (size_t i = 0; i < opacity.size(); ++i)
        shadow.maPixels[i] = colour.WithAlpha(colour.a * std::clamp(opacity[i], 0.0f, 1.0f));
    return shadow;
}

// Where the box reaches past the right or bottom edge, the new canvas keeps its transparent fill.
SDCanvas SDCanvas::Crop(int x, int y, int width, int height) const
{
    SDCanvas part(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (x + column < miWidth && y + row < miHeight)
                part.Set(column, row, At(x + column, y + row));
    return part;
}

ZEPictureSixteen SDCanvas::ToPicture(ZEPictureCompression compression, const SDColour& matte) const
{
    ZEPictureSixteen picture;
    ZEPicture plain(uint16_t(miWidth), uint16_t(miHeight), ZEPicturePixel::RGB16);
    picture.Clone(plain);
    picture.SetCompression(compression);
    for (int y = 0; y < miHeight; ++y)
        for (int x = 0; x < miWidth; ++x) {
            const SDColour& pixel = At(x, y);
            uint16_t value = SDPixel565::kTransparent;
            // A pixel of opacity 0.6 becomes six parts its own colour and four parts matte, fully
            // opaque; one of 0.4 is dropped altogether. The dither goes by the pixel's place.
            if (pixel.a >= kOpaqueThreshold)
                value = SDPixel565::FromColour(SDMix(matte, pixel, pixel.a), SDPixel565::Dither(x, y));
            picture.SetPixel16(uint16_t(x), uint16_t(y), value);
        }
    return picture;
}

ZEPictureSixteen SDCanvas::ToPicture(ZEPictureCompression compression, const SDColour& matte,
                                     const SDCanvas& shadow) const
{
    // The picture has to be finished first, because the shadow may only take pixels that it left
    // transparent. A shadow canvas of another size counts where the two overlap.
    ZEPictureSixteen picture = ToPicture(compression, matte);
    for (int y = 0; y < std::min(miHeight, shadow.miHeight); ++y)
        for (int x = 0; x < std::min(miWidth, shadow.miWidth); ++x)
            // A soft shadow becomes a dithered one: the engine darkens by a fixed amount or not at all.
            if (shadow.At(x, y).a >= kOpaqueThreshold + SDPixel565::Dither(x, y) &&
                picture.GetPixel16(uint16_t(x), uint16_t(y)) == SDPixel565::kTransparent)
                picture.SetPixel16(uint16_t(x), uint16_t(y), SDPixel565::kShadow);
    return picture;
}

ZEPictureSixteen SDCanvas::ToPicture(ZEPictureCompression compression) const
{
    // On this black ground every pixel ends up opaque, so none falls under the threshold and the
    // matte passed on has no visible effect.
    SDCanvas opaque(miWidth, miHeight, SDColour{0, 0, 0, 1});
    opaque.Draw(*this, 0, 0);
    return opaque.ToPicture(compression, SDColour{0, 0, 0, 1});
}

SDRect SDCanvas::BoundsOf(const std::vector<SDPoint>& points)
{
    // Starts inside out, so that the first point sets all four sides. An empty list leaves it that
    // way, and Fill then finds no pixel to visit.
    SDRect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const SDPoint& p : points) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}
