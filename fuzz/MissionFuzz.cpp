// The mission file of the sample campaign's Rescue mission, read as the mission starts.
#include "FuzzMission.h"

#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"

#include <cstdint>

namespace {

constexpr const char* kFile = "Data/Levels/Rescue.owm";
// Money as a damaged file may give it: the largest sum a counter holds, which any more money carried
// in the level takes past the top.
constexpr uint32_t kLargestSum = 0x7FFFFFFF;

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    FuzzTarget target = MakeMissionTarget(kFile, false);
    target.seeds = [] {
        SDSampleMissions::Mission rescue = SDSampleMissions::Rescue(SDSampleMaps::Greymarch());
        if (!rescue.mFile.mCivilians.empty())
            rescue.mFile.mCivilians.front().mulMoney = kLargestSum;
        return std::vector<FuzzBytes>{ReadFile(kFile), rescue.mFile.Bytes(rescue.mMap)};
    };
    return target;
}
