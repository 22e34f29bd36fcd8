// How a group of selected PCs shares out one clicked point: whether it keeps its shape (a formation) or
// spreads round the point, where the places of a spread lie, and which PC takes which place. None of it
// needs the level: the group move feeds in positions and gets back who goes where.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>
#include <vector>

// A PC needs a linked neighbour nearer than this for the group to move in formation; a neighbour this
// near or nearer crowds it, and the group spreads.
inline constexpr float kGroupLinkDistance = 70.0f;
inline constexpr float kGroupCrowdingDistance = 10.0f;
// The places of a spread lie on a circle of this radius round the point, the first straight up.
inline constexpr float kGroupSpreadRadius = 23.0f;

enum class OWgroupManner
{
    Formation = 0,
    Spread = 1,
};

// One claim on a place: the claiming PC's position in the selection and its distance to the place.
struct OWcandidate
{
    uint16_t muwPosition = 0;
    float mfDistance = 0.0f;
};

// One place offered to the group, and who claims it in the present round.
struct OWdestinationCandidate
{
    ZEGeoPoint2D mPoint;
    std::vector<OWcandidate> mlistClaims;
};

// A PC sent to a place. A contested place is one that several PCs claimed.
struct OWgroupAssignment
{
    uint16_t muwPosition = 0;
    ZEGeoPoint2D mPoint;
    bool mbContested = false;
};

// The key of the pair of selection positions {first, second}: the smaller in the high half.
uint32_t GroupJunctionKey(uint16_t first, uint16_t second);

// The connectedness test over the PCs' map positions, in selection order: each PC in turn needs a
// neighbour, linked through a pair not used before, nearer than the link distance and farther than
// the crowding distance. Fewer than two PCs always keep formation.
OWgroupManner ChooseGroupManner(const std::vector<ZEGeoPoint2D>& positions, ZEList<uint32_t>& junctions);

// Where the place of the PC at this selection position lies from the point, in a spread of count PCs.
ZEGeoVector2D GetSpreadOffset(uint16_t position, uint16_t count);

// Shares the places out among the PCs whose flag is clear, round after round: each such PC claims the
// place nearest to it, a place claimed once goes to its claimant, and a contested one to the farthest
// claimant, the others trying again in the next round. The flags of the PCs placed are set; the
// assignments come in the order they are made.
std::vector<OWgroupAssignment> DistributeDestinations(std::vector<OWdestinationCandidate> candidates,
                                                      const std::vector<ZEGeoPoint2D>& positions,
                                                      std::vector<bool>& placed);
