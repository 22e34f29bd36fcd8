/*
 * Turns simple footprints, polygons and trees, into masks: a box on the map, a bit for each pixel
 * covered, and the edge along the ground in front. BlockMask and TreeMask work out the box and
 * front edge, then hand MakeMask a coverage test, CoversBlock or CoversTree, which it asks about
 * each pixel before EncodeMaskRows packs the answers. Heights are subtracted from y, since y grows
 * downwards and raised things appear further up. The functions keep no state between calls.
 */
#include "sampledata/level/SDLevelShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kOctagonCorners = 8;
constexpr float kPi = 3.14159265f;
constexpr int kPixelsPerByte = 8;
// The top bit of a run's first byte tells a repeat from literal bytes, which leaves seven bits for
// the length and so limits both kinds to kLongestRun.
constexpr uint8_t kRepeatedRun = 0x80;
constexpr size_t kLongestRun = 0x7F;
constexpr size_t kLongestRow = 0xFF;
// A repeat costs two bytes, its length and its value, so a pair of equal bytes would gain nothing.
constexpr size_t kShortestRepeat = 3;
constexpr uint8_t kCharacters = 0x1;
constexpr uint8_t kProjectiles = 0x2;
constexpr uint8_t kObstacles = 0x10;
constexpr size_t kLargestPixelBlock = 65535;

// A mask over the box: its rows of bits, packed, and the front edge behind which figures are hidden.
SDMapMask MakeMask(int16_t left, int16_t top, int16_t right, int16_t bottom, std::vector<SDMapPoint> front,
                   uint16_t obstacle, const std::function<bool(float, float)>& covers)
{
    SDMapMask mask;
    mask.muwLayer = 0;
    mask.mubKind = kCharacters | kProjectiles | kObstacles;
    // The copy has to come before the move on the next line, which leaves front empty.
    mask.mBase = front;
    mask.mProjectile = std::move(front);
    mask.x = left;
    mask.y = top;
    mask.width = static_cast<int16_t>(right - left);
    mask.height = static_cast<int16_t>(bottom - top);
    std::vector<std::vector<bool>> rows(static_cast<size_t>(mask.height),
                                        std::vector<bool>(static_cast<size_t>(mask.width)));
    // Pixels are tested at their centres, so the one at left 10 asks about 10.5. The right and
    // bottom bounds are exclusive.
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            rows[size_t(y)][size_t(x)] = covers(float(left + x) + 0.5f, float(top + y) + 0.5f);
    mask.maubPixels = SDLevelShapes::EncodeMaskRows(rows);
    if (mask.maubPixels.size() > kLargestPixelBlock)
        throw std::runtime_error("a mask is too large for its pixel block");
    mask.mObstacles = {obstacle};
    return mask;
}

}   // namespace

SDOutline SDLevelShapes::Octagon(int16_t x, int16_t y, int16_t radius)
{
    SDOutline outline;
    // The half step of 22.5 degrees puts flat sides at the top, bottom, left and right. With
    // radius 10 the first corner lies at x + 4, y - 9.
    for (int k = 0; k < kOctagonCorners; ++k) {
        // From straight up, clockwise on the screen (y grows downwards).
        const float angle = -kPi / 2 + kPi / kOctagonCorners + 2 * kPi * float(k) / kOctagonCorners;
        outline.mPoints.push_back({static_cast<int16_t>(std::lround(x + radius * std::cos(angle))),
                                   static_cast<int16_t>(std::lround(y + radius * std::sin(angle)))});
    }
    return outline;
}

SDOutline SDLevelShapes::Raised(const SDOutline& footprint, int16_t height)
{
    SDOutline raised = footprint;
    for (auto& point : raised.mPoints)
        point.y = static_cast<int16_t>(point.y - height);
    return raised;
}

bool SDLevelShapes::IsInside(const SDOutline& outline, float x, float y)
{
    const auto& p = outline.mPoints;
    bool inside = false;
    // Counts the edges crossed to the right of the point; an odd count is inside. An empty outline
    // skips the loop and gives false.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const float xi = p[i].x, yi = p[i].y, xj = p[j].x, yj = p[j].y;
        // Comparing the two ends first also rules out level edges, so the division never meets a
        // zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Gives the outermost crossings of the column, so a hollow between two parts of an outline counts
// as filled. When false is returned, top and bottom are left as they were.
bool SDLevelShapes::ColumnSpan(const SDOutline& outline, float x, float& top, float& bottom)
{
    const auto& p = outline.mPoints;
    bool found = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const float x0 = p[j].x, y0 = p[j].y, x1 = p[i].x, y1 = p[i].y;
        if (x < std::min(x0, x1) || x > std::max(x0, x1))
            continue;
        // An upright edge has no single crossing, so both its ends enter the span.
        const float yAt = x1 == x0 ? std::min(y0, y1) : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        const float yOther = x1 == x0 ? std::max(y0, y1) : yAt;
        if (!found) {
            top = std::min(yAt, yOther);
            bottom = std::max(yAt, yOther);
            found = true;
        } else {
            top = std::min(top, std::min(yAt, yOther));
            bottom = std::max(bottom, std::max(yAt, yOther));
        }
    }
    return found;
}

bool SDLevelShapes::CoversBlock(const SDOutline& footprint, int16_t bottom, int16_t top, float x, float y)
{
    float spanTop = 0, spanBottom = 0;
    if (!ColumnSpan(footprint, x, spanTop, spanBottom))
        return false;
    // The roof raises the upper limit and the underside the lower one: a span of 100 to 120 with
    // bottom 10 and top 30 covers y from 70 to 110.
    return y >= spanTop - top && y <= spanBottom - bottom;
}

bool SDLevelShapes::CoversTree(int16_t x, int16_t y, int16_t trunk, int16_t crown, int16_t height, float px,
                               float py)
{
    // The crown is a disc centred height above the foot; the trunk is a strip from there down to
    // the foot.
    const float dx = px - x;
    const float dy = py - (y - height);
    if (dx * dx + dy * dy <= float(crown) * crown)
        return true;
    return std::fabs(dx) <= trunk * 0.6f && py <= y && py >= y - height;
}

SDMapMask SDLevelShapes::BlockMask(const SDOutline& footprint, int16_t bottom, int16_t top, uint16_t obstacle)
{
    // The footprint needs at least one point, as front() is undefined on an empty list.
    int16_t left = footprint.mPoints.front().x, right = left;
    int16_t highest = footprint.mPoints.front().y, lowest = highest;
    for (const auto& point : footprint.mPoints) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        highest = std::min(highest, point.y);
        lowest = std::max(lowest, point.y);
    }
    // The front edge: the lowest point of the footprint in every column where it turns.
    std::vector<SDMapPoint> front;
    std::vector<int16_t> columns;
    for (const auto& point : footprint.mPoints)
        columns.push_back(point.x);
    // Sorted and without duplicates, the columns give a front edge running left to right with one
    // point each; a box's four corners leave two.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (int16_t column : columns) {
        float spanTop = 0, spanBottom = 0;
        // The result can be ignored because each column is the x of a corner, so an edge always
        // meets it.
        ColumnSpan(footprint, column, spanTop, spanBottom);
        front.push_back({column, static_cast<int16_t>(std::lround(spanBottom))});
    }
    return MakeMask(left, static_cast<int16_t>(highest - top), right, static_cast<int16_t>(lowest - bottom),
                    front, obstacle,
                    [&](float x, float y) { return CoversBlock(footprint, bottom, top, x, y); });
}

SDMapMask SDLevelShapes::TreeMask(int16_t x, int16_t y, int16_t trunk, int16_t crown, int16_t height,
                                  uint16_t obstacle)
{
    const auto left = static_cast<int16_t>(x - crown);
    const auto right = static_cast<int16_t>(x + crown);
    std::vector<SDMapPoint> front = {{left, y}, {right, y}};
    // The box ends at the foot, so a crown larger than the height is cut off there.
    return MakeMask(left, static_cast<int16_t>(y - height - crown), right, y, front, obstacle,
                    [&](float px, float py) { return CoversTree(x, y, trunk, crown, height, px, py); });
}

// Each row is stored as its byte count followed by its runs. Forty set pixels make five bytes of
// 0xFF, stored as 02 85 FF; twelve make FF F0, stored as 03 02 FF F0.
std::vector<uint8_t> SDLevelShapes::EncodeMaskRows(const std::vector<std::vector<bool>>& rows)
{
    std::vector<uint8_t> block;
    for (const std::vector<bool>& row : rows) {
        // Rounded up to whole bytes; the spare bits at the end of a row stay zero.
        std::vector<uint8_t> bytes((row.size() + kPixelsPerByte - 1) / kPixelsPerByte, 0);
        for (size_t x = 0; x < row.size(); ++x)
            if (row[x])
                bytes[x / kPixelsPerByte] |= static_cast<uint8_t>(0x80u >> (x % kPixelsPerByte));
        std::vector<uint8_t> runs;
        size_t i = 0;
        while (i < bytes.size()) {
            size_t same = 1;
            while (i + same < bytes.size() && bytes[i + same] == bytes[i] && same < kLongestRun)
                ++same;
            if (same >= kShortestRepeat) {
                runs.push_back(static_cast<uint8_t>(kRepeatedRun | same));
                runs.push_back(bytes[i]);
                i += same;
                continue;
            }
            // Literal bytes up to the next repeat.
            size_t literal = 0;
            // At least one byte is taken here, since a repeat at i was ruled out above, so the
            // outer loop always moves on.
            while (i + literal < bytes.size() && literal < kLongestRun) {
                const size_t at = i + literal;
                if (at + 2 < bytes.size() && bytes[at] == bytes[at + 1] && bytes[at] == bytes[at + 2])
                    break;
                ++literal;
            }
            runs.push_back(static_cast<uint8_t>(literal));
            runs.insert(runs.end(), bytes.begin() + long(i), bytes.begin() + long(i + literal));
            i += literal;
        }
        // The count must fit in one byte. Without repeats, 253 bytes still fit, as runs of 127 and
        // 126 with a length byte each.
        if (runs.size() > kLongestRow)
            throw std::runtime_error("a mask row is too long for its byte count");
        block.push_back(static_cast<uint8_t>(runs.size()));
        block.insert(block.end(), runs.begin(), runs.end());
    }
    return block;
}
