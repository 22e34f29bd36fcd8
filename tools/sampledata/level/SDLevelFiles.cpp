// Writes a level's proto-level file and its two pictures: the map, and the minimap, the map in small
// inside the margin that the minimap window leaves round it.
#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDValueNoise.h"
#include "sampledata/level/SDLevel.h"
#include "sampledata/resources/SDOutputFile.h"

#include <algorithm>

namespace {

constexpr int kMinimapWidth = 228;
constexpr int kMinimapHeight = 198;
constexpr int kMinimapMarginX = 14;
constexpr int kMinimapMarginY = 24;
// Fixed, so the noise behind the margin's parchment does not depend on the level.
constexpr uint32_t kMinimapSeed = 7;

// Each pixel of the small picture is the mean of the map's pixels under it.
}   // namespace

// Parchment covers the whole picture first; the inner 200 by 150 pixels are then overwritten,
// which leaves it showing in the margin.
SDCanvas SDLevel::Minimap(const SDCanvas& map)
{
    const SDValueNoise noise(kMinimapSeed);
    SDCanvas small(kMinimapWidth, kMinimapHeight);
    small.Fill(
        small.GetBounds(), [](SDPoint) { return 1.0f; },
        [&](SDPoint p) { return SDMaterials::Parchment(noise, p); });
    const int inner = kMinimapWidth - 2 * kMinimapMarginX;
    const int innerHeight = kMinimapHeight - 2 * kMinimapMarginY;
    // Each axis has its own step, so a map of other proportions is squeezed to fit, not cropped. A
    // map of 1600 by 1200 gives 8 and 8, or 64 map pixels to a small one.
    const float stepX = float(map.GetWidth()) / float(inner);
    const float stepY = float(map.GetHeight()) / float(innerHeight);
    for (int y = 0; y < innerHeight; ++y)
        for (int x = 0; x < inner; ++x) {
            // One span ends where the next starts: at a step of 2.5 the first two cover pixels 0
            // to 1 and 2 to 4. On a map smaller than the inner picture, x0 + 1 keeps a span from
            // being empty.
            const int x0 = int(float(x) * stepX), x1 = std::max(x0 + 1, int(float(x + 1) * stepX));
            const int y0 = int(float(y) * stepY), y1 = std::max(y0 + 1, int(float(y + 1) * stepY));
            SDColour sum{0, 0, 0, 1};
            int count = 0;
            for (int v = y0; v < std::min(y1, map.GetHeight()); ++v)
                for (int u = x0; u < std::min(x1, map.GetWidth()); ++u) {
                    const SDColour& c = map.At(u, v);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    ++count;
                }
            // For a map without pixels the count stays 0; dividing by 1 then gives black.
            const float n = float(std::max(count, 1));
            small.Set(kMinimapMarginX + x, kMinimapMarginY + y, SDColour{sum.r / n, sum.g / n, sum.b / n, 1});
        }
    return small;
}

namespace {

bool WritePicture(const std::filesystem::path& path, const SDCanvas& canvas, ZEPictureCompression compression)
{
    ZEPictureSixteen picture = canvas.ToPicture(compression);
    SDOutputFile out(path);
    // A failed save is marked on the output file, since Finish gives the result for the whole
    // write.
    if (out.IsGood() && !picture.SaveToStream(out.GetFile()))
        out.Fail();
    return out.Finish();
}

}   // namespace

bool SDLevel::WriteBackground(const std::filesystem::path& folder, const std::string& background,
                              const SDCanvas& map)
{
    // If the map cannot be written, the minimap is neither computed nor written.
    return WritePicture(folder / (background + ".map"), map, ZEPictureCompression::Zlib) &&
           WritePicture(folder / (background + ".min"), Minimap(map), ZEPictureCompression::Raw);
}

bool SDLevel::Write(const std::filesystem::path& levels, const std::string& background,
                    SDCanvas* painted) const
{
    {
        SDOutputFile out(levels / (mstrName + ".owp"));
        out.PutBytes(ProtoLevelBytes());
        // Failing here returns before anything is painted and leaves the caller's canvas
        // untouched.
        if (!out.Finish())
            return false;
    }
    const SDCanvas map = Paint();
    const bool written = WriteBackground(levels / "Day", background, map);
    // The caller gets the painted map even if writing the pictures failed.
    if (painted != nullptr)
        *painted = map;
    return written;
}
