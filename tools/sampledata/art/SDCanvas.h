// The surface every picture of the sample data is painted on: floating-point colour with opacity, so
// that shapes, gradients and text can be laid over one another with soft edges, and brought down to a
// 5-6-5 picture only once, when the drawing is finished.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/art/SDShapes.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The opacity of each pixel of a rasterised shape or text, row by row.
struct SDMask
{
    int miWidth = 0;
    int miHeight = 0;
    std::vector<float> mafCoverage;

    float At(int x, int y) const { return mafCoverage[size_t(y) * size_t(miWidth) + size_t(x)]; }
};

class SDCanvas
{
public:
    // Pixels whose opacity stays under this when brought down become the transparent colour.
    static constexpr float kOpaqueThreshold = 0.5f;

    SDCanvas(int width, int height, SDColour fill = SDColour{0, 0, 0, 0});

    int GetWidth() const { return miWidth; }
    int GetHeight() const { return miHeight; }
    SDRect GetBounds() const { return {0, 0, float(miWidth), float(miHeight)}; }
    const SDColour& At(int x, int y) const { return maPixels[Index(x, y)]; }
    void Set(int x, int y, const SDColour& colour) { maPixels[Index(x, y)] = colour; }

    // Lays the colour over the pixel with its own opacity scaled by the coverage.
    void Blend(int x, int y, const SDColour& colour, float coverage);

    // Paints every pixel of the box whose centre the coverage function reaches, with the colour that
    // the paint function gives for that place. Both take the pixel's centre.
    template <class Coverage, class Paint> void Fill(const SDRect& box, Coverage coverage, Paint paint)
    {
        const int left = std::max(0, int(std::floor(box.x0)) - 1);
        const int top = std::max(0, int(std::floor(box.y0)) - 1);
        const int right = std::min(miWidth, int(std::ceil(box.x1)) + 1);
        const int bottom = std::min(miHeight, int(std::ceil(box.y1)) + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const SDPoint centre{float(x) + 0.5f, float(y) + 0.5f};
                const float c = coverage(centre);
                if (c > 0)
                    Blend(x, y, paint(centre), c);
            }
    }

    void FillRect(const SDRect& box, const SDColour& colour);
    void FillRoundedBox(const SDRect& box, float radius, const SDColour& colour);
    template <class Paint> void FillRoundedBoxWith(const SDRect& box, float radius, Paint paint)
    {
        Fill(
            box, [&](SDPoint p) { return SDCoverage(SDDistanceToRoundedBox(p, box, radius)); }, paint);
    }
    void StrokeRoundedBox(const SDRect& box, float radius, float width, const SDColour& colour);
    void FillCircle(SDPoint centre, float radius, const SDColour& colour);
    void StrokeCircle(SDPoint centre, float radius, float width, const SDColour& colour);
    void FillEllipse(SDPoint centre, float radiusX, float radiusY, const SDColour& colour);
    void Line(SDPoint a, SDPoint b, float width, const SDColour& colour);
    // A line through all the points, joints rounded.
    void Polyline(const std::vector<SDPoint>& points, float width, const SDColour& colour);
    void FillPolygon(const std::vector<SDPoint>& corners, const SDColour& colour);
    template <class Paint> void FillPolygonWith(const std::vector<SDPoint>& corners, Paint paint)
    {
        Fill(
            BoundsOf(corners), [&](SDPoint p) { return SDCoverage(SDDistanceToPolygon(p, corners)); }, paint);
    }

    // Lays another canvas over this one with its top-left corner at (x, y).
    void Draw(const SDCanvas& other, int x, int y, float opacity = 1.0f);
    // Lays the mask over the canvas in one colour, its top-left corner at (x, y).
    void Stamp(const SDMask& mask, int x, int y, const SDColour& colour);
    // Multiplies every pixel's colour by the factor that the function gives for its centre.
    template <class Factor> void Shade(Factor factor)
    {
        for (int y = 0; y < miHeight; ++y)
            for (int x = 0; x < miWidth; ++x) {
                SDColour& pixel = maPixels[Index(x, y)];
                pixel = pixel.Shade(factor(SDPoint{float(x) + 0.5f, float(y) + 0.5f}));
            }
    }
    // A soft shadow of everything painted so far, as a new canvas of the same size.
    SDCanvas Shadow(float radius, const SDColour& colour) const;
    // The part of the canvas inside the box.
    SDCanvas Crop(int x, int y, int width, int height) const;

    // The 5-6-5 picture. Pixels of little opacity become the transparent colour; the others are laid
    // over the matte, the colour the picture is expected to be seen on, so that soft edges do not
    // show a fringe. The transparent and shadow colours never come out of an ordinary pixel.
    ZEPictureSixteen ToPicture(ZEPictureCompression compression, const SDColour& matte) const;
    // The same, and where the picture stays transparent but the shadow canvas is opaque, the shadow
    // colour, which darkens what the picture is drawn over.
    ZEPictureSixteen ToPicture(ZEPictureCompression compression, const SDColour& matte,
                               const SDCanvas& shadow) const;
    // The same for a picture that is opaque all over.
    ZEPictureSixteen ToPicture(ZEPictureCompression compression) const;

    static SDRect BoundsOf(const std::vector<SDPoint>& points);

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(miWidth) + size_t(x); }

    int miWidth;
    int miHeight;
    std::vector<SDColour> maPixels;
};
