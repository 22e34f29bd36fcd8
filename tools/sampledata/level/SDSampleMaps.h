// The two maps of the sample campaign. Brackfell is the gang's camp in the greenwood: a clearing with a
// hut, a camp fire and a rock with a ladder, a road from edge to edge, a stream and a bush. Greymarch is
// the town: a street and a yard behind a wall, joined by gates, a rampart with lifts, houses, a gap to
// jump and ledges to climb. The missions place their people on the free ground these places name.
#pragma once

#include "sampledata/level/SDLevel.h"

#include <cstdint>

namespace SDSampleMaps {

inline constexpr uint32_t kBrackfellId = 1;
inline constexpr uint32_t kGreymarchId = 2;
inline constexpr int16_t kWidth = 2048;
inline constexpr int16_t kHeight = 1536;

// Brackfell: the clearing round the hut, where the gang gathers.
inline constexpr SDMapPoint kBrackfellCamp = {1000, 600};
inline constexpr SDMapPoint kBrackfellHutDoor = {1000, 500};
inline constexpr SDMapPoint kBrackfellFire = {1120, 620};
// Greymarch: the street runs along the bottom, the yard lies behind the wall in the upper part.
inline constexpr SDMapPoint kGreymarchStreet = {400, 1300};
// The paved square round that point, where the gang comes in and where it meets again to leave.
inline constexpr SDMapPoint kGreymarchSquareMin = {224, 1184};
inline constexpr SDMapPoint kGreymarchSquareMax = {568, 1364};
inline constexpr SDMapPoint kGreymarchYard = {900, 420};
inline constexpr SDMapPoint kGreymarchStocks = {1300, 380};

SDLevel Brackfell();
SDLevel Greymarch();

}   // namespace SDSampleMaps
