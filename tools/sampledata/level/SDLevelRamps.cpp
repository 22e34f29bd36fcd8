// Walkways that climb from the ground and come down again: their parapets as obstacle zones of the
// ground's area, each stretch a sloped walkable top, and the elevation lines between the ground and the
// stretches, where they are seen on the map.
#include "sampledata/level/SDLevel.h"

#include "sampledata/level/SDLevelShapes.h"
#include "sampledata/level/SDSightObstacleRecord.h"

#include <stdexcept>

namespace {

// The parapets reach a little beyond the feet, so that the corners that walkers go round lie off the
// elevation lines there.
constexpr int16_t kParapetReach = 6;

int16_t SeenAt(const SDRamp::Stop& stop)
{
    return static_cast<int16_t>(stop.y - stop.mwHeight);
}

}   // namespace

void SDLevel::AddRamp(const SDRamp& ramp)
{
    const auto& stops = ramp.mProfile;
    if (stops.size() < 2 || stops.front().mwHeight != 0 || stops.back().mwHeight != 0)
        throw std::invalid_argument("a walkway starts and ends on the ground");
    if (ramp.mwRight - ramp.mwLeft <= 2 * SDRamp::kParapet)
        throw std::invalid_argument("a walkway is wider than its parapets");
    for (size_t s = 0; s + 1 < stops.size(); ++s) {
        const int run = stops[s].y - stops[s + 1].y;
        const int rise = stops[s + 1].mwHeight - stops[s].mwHeight;
        // Seen from the front at the view's angle, a stretch as steep as its run would hide itself.
        if (run <= 0 || rise >= run || -rise >= run || stops[s].mwHeight < 0)
            throw std::invalid_argument("a walkway's stretch runs backwards or is too steep to be seen");
    }
    mRamps.push_back(ramp);
}

void SDLevel::DeriveRampParapets()
{
    auto& areas = mMap.mFloors[kGroundFloor];
    maiRampAreas.clear();
    for (const SDRamp& ramp : mRamps) {
        const int16_t front = ramp.mProfile.front().y;
        const int16_t back = ramp.mProfile.back().y;
        const float x = (ramp.mwLeft + ramp.mwRight) / 2.0f;
        const float y = (front + back) / 2.0f;
        size_t a = 0;
        while (a < areas.size() && !SDLevelShapes::IsInside(areas[a].mOutline, x, y))
            ++a;
        if (a == areas.size())
            throw std::logic_error("a walkway lies on no ground");
        maiRampAreas.push_back(static_cast<int>(a));
        const auto top = static_cast<int16_t>(back - kParapetReach);
        const auto bottom = static_cast<int16_t>(front + kParapetReach);
        areas[a].mObstacles.push_back(
            {0,
             SDOutline::Box(ramp.mwLeft, top, static_cast<int16_t>(ramp.mwLeft + SDRamp::kParapet), bottom)});
        areas[a].mObstacles.push_back(
            {0, SDOutline::Box(static_cast<int16_t>(ramp.mwRight - SDRamp::kParapet), top, ramp.mwRight,
                               bottom)});
    }
}

void SDLevel::DeriveRampTops()
{
    for (size_t r = 0; r < mRamps.size(); ++r) {
        const SDRamp& ramp = mRamps[r];
        const uint16_t area = GroundSerial(static_cast<uint16_t>(maiRampAreas[r]));
        const auto& stops = ramp.mProfile;
        uint16_t behind = SDLevelMap::kNoSerial;   // the ground before the front foot
        for (size_t s = 0; s + 1 < stops.size(); ++s) {
            const SDRamp::Stop& near = stops[s];
            const SDRamp::Stop& far = stops[s + 1];
            SDSightObstacleRecord record;
            record.mCorners = SDOutline::Box(ramp.mwLeft, far.y, ramp.mwRight, near.y);
            record.mfTops = {float(far.mwHeight), float(far.mwHeight), float(near.mwHeight),
                             float(near.mwHeight)};
            record.mbGround = true;
            record.muwMotionArea = area;
            record.muwLayer = kGroundFloor;
            record.mubMaterial = static_cast<uint8_t>(ramp.mMaterial);
            const auto obstacle = static_cast<uint16_t>(mMap.mSightObstacleRecords.size());
            mMap.mSightObstacleRecords.push_back(record.Bytes());
            // Where the stretch begins as it is seen: from what lies before it onto it.
            const int16_t seen = SeenAt(near);
            mMap.mElevationLines.push_back(
                {{ramp.mwLeft, seen, ramp.mwRight, seen}, behind, obstacle, kGroundFloor});
            behind = obstacle;
        }
        const int16_t backFoot = stops.back().y;
        mMap.mElevationLines.push_back(
            {{ramp.mwLeft, backFoot, ramp.mwRight, backFoot}, behind, SDLevelMap::kNoSerial, kGroundFloor});
    }
}
