/*
 * Decides whether a group keeps its shape or spreads out, and matches its members to places.
 * ChooseGroupManner links neighbours through pair keys, GetSpreadOffset lays places on a circle,
 * and DistributeDestinations hands places out in rounds of claims. A PC is known here only by its
 * index in the positions, so the placed flags must follow the same order and be at least as long.
 * Nothing is kept between calls: the junction list and the flags belong to the caller, and both
 * are changed.
 */
#include "game/level/commands/OWGroupDistribution.h"

#include "game/level/OWEngine.h"

#include <cstddef>

namespace {

constexpr uint32_t kJunctionShift = 16;
constexpr float kFullTurn = 6.2831855f;

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return ZEGeoVector2D(a, b).Norm();
}

// The place nearest to the point; of equally near places the earlier.
size_t NearestCandidate(const std::vector<OWdestinationCandidate>& candidates, const ZEGeoPoint2D& point,
                        float& distance)
{
    // Reads the first candidate unchecked, so the list must not be empty; the loop in
    // DistributeDestinations guarantees that.
    size_t nearest = 0;
    distance = Distance(candidates[0].mPoint, point);
    for (size_t index = 1; index < candidates.size(); ++index) {
        const float each = Distance(candidates[index].mPoint, point);
        if (each < distance) {
            distance = each;
            nearest = index;
        }
    }
    return nearest;
}

// The farthest claimant still to be placed, the first among equals. The first such claimant stands in
// from the start, so that claimants who all stand on the place itself still end the share-out.
const OWcandidate* ChooseClaimant(const std::vector<OWcandidate>& claims, const std::vector<bool>& placed)
{
    const OWcandidate* chosen = nullptr;
    for (const OWcandidate& claim : claims) {
        if (placed[claim.muwPosition])
            continue;
        // The strict comparison keeps the earlier claim on a tie: of distances 5, 8 and 8 the
        // second claim wins.
        if (!chosen || claim.mfDistance > chosen->mfDistance)
            chosen = &claim;
    }
    return chosen;
}

}   // namespace

uint32_t GroupJunctionKey(uint16_t first, uint16_t second)
{
    // Ordering the two makes the key independent of direction: (5, 2) and (2, 5) both give 2 *
    // 65536 + 5 = 131077.
    const uint16_t smaller = first < second ? first : second;
    const uint16_t larger = first < second ? second : first;
    return (static_cast<uint32_t>(smaller) << kJunctionShift) | larger;
}

bool OWEngine::IsNotAnUsedJunction(uint16_t first, uint16_t second, const ZEList<uint32_t>& junctions)
{
    return junctions.Find(GroupJunctionKey(first, second)) < 0;
}

void OWEngine::AddJunction(uint16_t first, uint16_t second, ZEList<uint32_t>& junctions)
{
    junctions.InsertLast(GroupJunctionKey(first, second));
}

OWgroupManner ChooseGroupManner(const std::vector<ZEGeoPoint2D>& positions, ZEList<uint32_t>& junctions)
{
    const auto count = static_cast<uint16_t>(positions.size());
    if (count < 2)
        return OWgroupManner::Formation;
    // Each PC needs a fresh pair, so two PCs, having only one, always spread. Three in a triangle
    // with sides of 50 use {0,1}, {1,2} and {0,2} and keep formation; three in a row at 0, 50 and
    // 100 spread, as the last finds {1,2} used and PC 0 too far.
    for (uint16_t current = 0; current < count; ++current) {
        bool linked = false;
        for (uint16_t other = 0; other < count; ++other) {
            if (other == current || !OWEngine::IsNotAnUsedJunction(other, current, junctions))
                continue;
            const float distance = Distance(positions[other], positions[current]);
            if (distance >= kGroupLinkDistance)
                continue;
            OWEngine::AddJunction(other, current, junctions);
            if (distance <= kGroupCrowdingDistance)
                return OWgroupManner::Spread;
            linked = true;
            break;
        }
        if (!linked)
            return OWgroupManner::Spread;
    }
    return OWgroupManner::Formation;
}

ZEGeoVector2D GetSpreadOffset(uint16_t position, uint16_t count)
{
    const ZEGeoVector2D first(0.0f, -kGroupSpreadRadius);
    // The count divides the full turn and must not be 0. With four PCs, position 2 is turned by
    // half a circle, from (0, -23) to about (0, 23).
    return first.GetRotated(static_cast<float>(position) * (kFullTurn / static_cast<float>(count)));
}

std::vector<OWgroupAssignment> DistributeDestinations(std::vector<OWdestinationCandidate> candidates,
                                                      const std::vector<ZEGeoPoint2D>& positions,
                                                      std::vector<bool>& placed)
{
    std::vector<OWgroupAssignment> assignments;
    // Places at 0 and 100, PCs at 10 and 30: both claim 0, the farther PC at 30 gets it as
    // contested, and the other takes 100 in the next round. Each round with a claim removes at
    // least one place, so the loop ends; with too few places, some flags stay clear.
    while (!candidates.empty()) {
        for (OWdestinationCandidate& candidate : candidates)
            candidate.mlistClaims.clear();
        bool claimed = false;
        for (size_t position = 0; position < positions.size(); ++position) {
            if (placed[position])
                continue;
            float distance = 0.0f;
            const size_t nearest = NearestCandidate(candidates, positions[position], distance);
            candidates[nearest].mlistClaims.push_back({static_cast<uint16_t>(position), distance});
            claimed = true;
        }
        // Nobody left to claim: the remaining places stay empty.
        if (!claimed)
            break;

        size_t index = 0;
        while (index < candidates.size()) {
            const std::vector<OWcandidate>& claims = candidates[index].mlistClaims;
            const OWcandidate* chosen = ChooseClaimant(claims, placed);
            if (!chosen) {
                ++index;
                continue;
            }
            const bool contested = claims.size() > 1;
            placed[chosen->muwPosition] = true;
            assignments.push_back({chosen->muwPosition, candidates[index].mPoint, contested});
            // Must come last: claims and chosen point into the erased candidate. The next one
            // slides into this index, so it is not advanced.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
            if (contested)
                index = 0;
        }
    }
    return assignments;
}
