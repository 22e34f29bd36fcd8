// Where a patrol's leader has been, and the places its followers take behind it, in pairs to the right
// and left of the way it walked.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "zelibng/base/ZENarrow.h"

#include <vector>

namespace {

// Past this walked distance the history is rebased on its oldest entry.
constexpr int kRebaseLimit = 1000;
// Each pair of followers stands this much walked distance further back.
constexpr uint16_t kPairSpacing = 30;
// Applied to the side vector: the shares below turn 20 into 12, 6 and 0.
constexpr float kSideOffset = 20.0f;
// Where the full side step is barred, the follower tries these shares of it, then the way itself.
constexpr float kSideFallbacks[] = {0.6f, 0.3f, 0.0f};
constexpr float kBoxMargin = 3.0f;
// Directions are counted in sixteen sectors, so four make a quarter turn. The mask wraps the sum:
// 14 + 4 = 18 becomes 2.
constexpr uint8_t kQuarterTurn = 4;
constexpr uint8_t kSectorMask = 15;

// Measured with the view's vertical scale and returned as a whole number, so a very short step can
// count as 0.
int GroundDistance(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to)
{
    return ZENarrow<int>(ZEGeoVector2D(from, to).Norm(kZEGeoViewVerticalScale));
}

// Adds the margin on every side: a box 10 wide becomes 16 wide.
ZEGeoBoundingBox2D Grown(const ZEGeoBoundingBox2D& box)
{
    const ZEGeoVector2D margin(kBoxMargin, kBoxMargin);
    return ZEGeoBoundingBox2D(box.GetMin() - margin, box.GetMax() + margin);
}

}   // namespace

void OWPath::ResetHistory()
{
    // Without a path the history is kept.
    if (mpPath)
        mlistHistory.Destroy();
}

void OWPath::AddHistoryEntry(OWElementActorNPC* npc)
{
    OWposition position;
    npc->mSprite.GetPosition(position);
    AddHistoryEntry(position, static_cast<uint8_t>(npc->mSprite.muwDirection));
}

void OWPath::AddHistoryEntry(const OWposition& position, uint8_t direction)
{
    if (mlistHistory.Size() == 0) {
        mlistHistory.InsertLast({position, direction, 0});
        return;
    }
    const OWpathHistoryEntry& newest = mlistHistory.Get(mlistHistory.Size() - 1);
    const int distance = GroundDistance(newest.mPosition.GetPoint(), position.GetPoint());
    // Compared with the newest stored entry, not the last call, so tiny steps add up until they
    // count. Turning on the spot adds nothing.
    if (distance == 0)
        return;
    const int walked = newest.muwWalked + distance;
    if (walked <= kRebaseLimit) {
        mlistHistory.InsertLast({position, direction, static_cast<uint16_t>(walked)});
        return;
    }
    // Only differences between entries matter, so all can be lowered by the same amount. With the
    // oldest at 700, the newest at 990 and a step of 20, the newest becomes 290 and the new entry
    // 310.
    const uint16_t oldest = mlistHistory.Get(0).muwWalked;
    for (OWpathHistoryEntry& entry : mlistHistory)
        entry.muwWalked = static_cast<uint16_t>(entry.muwWalked - oldest);
    mlistHistory.InsertLast({position, direction, static_cast<uint16_t>(walked - oldest)});
}

void OWPath::InitializeHistoryEntriesOnPath()
{
    if (!mpPath || mubCurrent == 0)
        return;
    const auto& waypoints = mpPath->mWaypoints;
    int walked = 0;
    // Enters the waypoints before the current one as if they had been walked: with mubCurrent 3
    // these are 0, 1 and 2. Each needs a successor for its direction, so the last waypoint of the
    // path gets no entry.
    for (size_t i = 0; i < mubCurrent && i + 1 < waypoints.size(); ++i) {
        const OWWaypoint& here = *waypoints[i];
        const OWWaypoint& next = *waypoints[i + 1];
        const ZEGeoPoint2D from(here.mwX, here.mwY);
        const ZEGeoPoint2D to(next.mwX, next.mwY);
        OWposition position;
        position.SetPoint(from);
        position.mpSector = here.mpSector;
        position.muwLayer = here.muwLayer;
        mlistHistory.InsertLast({position, ZEGeoVector2D(from, to).GetSector0to15(kZEGeoViewVerticalScale),
                                 static_cast<uint16_t>(walked)});
        if (i + 1 < mubCurrent)
            walked += GroundDistance(from, to);
    }
}

void OWPath::ComputePatrolPositions(ZEList<OWposition>& positions, ZEList<uint16_t>& directions,
                                    uint16_t count, OWElementActorNPC* npc)
{
    ComputePatrolPositions(positions, directions, count, npc->mSprite.GetMoveBox());
}

void OWPath::ComputePatrolPositions(ZEList<OWposition>& positions, ZEList<uint16_t>& directions,
                                    uint16_t count, const ZEGeoBoundingBox2D& moveBox)
{
    if (mlistHistory.Size() == 0)
        return;
    // The entries by index, oldest first; the list is walked once.
    std::vector<const OWpathHistoryEntry*> entries;
    // The pointers hold because the list is not changed until the trimming at the end.
    for (const OWpathHistoryEntry& entry : mlistHistory)
        entries.push_back(&entry);
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoBoundingBox2D box = Grown(moveBox);
    int base = static_cast<int>(entries.size()) - 1;
    const uint16_t newest = entries[base]->muwWalked;
    uint16_t threshold = 0;
    ZEGeoVector2D side;
    for (uint16_t k = 0; k < count; ++k) {
        if (k % 2 == 1) {
            // The second of a pair uses the same entry, on the opposite side.
            side = -side;
        } else {
            threshold = static_cast<uint16_t>(threshold + kPairSpacing);
            // Steps back before testing, so the newest entry itself is not used. With entries at
            // 0, 25, 50, 75 and 100, the first pair (30) stands at 50 and the second (60) at 25.
            do {
                --base;
                // The history is too short for this pair: the lists stay shorter than count, and
                // nothing is trimmed.
                if (base < 0)
                    return;
            } while (static_cast<uint16_t>(newest - entries[base]->muwWalked) < threshold);
            side = ZEGeoVector2D();
            // A last follower without a partner gets no side step: of three, the third walks on
            // the way itself.
            if (k + 1 < count) {
                side.SetSector0to15(
                    static_cast<uint8_t>((entries[base]->mubDirection + kQuarterTurn) & kSectorMask),
                    kZEGeoViewVerticalScale);
                side = side * kSideOffset;
            }
        }
        const OWpathHistoryEntry& entry = *entries[base];
        const ZEGeoPoint2D from = entry.mPosition.GetPoint();
        ZEGeoPoint2D target = from + side;
        for (float share : kSideFallbacks) {
            // Tests the full step, then the shortened ones. The last share puts the target on the
            // entry itself, which is taken without a test. With no grid the full step stands.
            if (!grid || grid->IsStraightMovementAutorized(from, target, entry.mPosition.muwLayer, box))
                break;
            target = from + side * share;
        }
        OWposition position = entry.mPosition;
        position.SetPoint(target);
        positions.InsertLast(position);
        directions.InsertLast(entry.mubDirection);
    }
    // History behind the rearmost follower is no longer needed. The guard keeps base - 1 from
    // going below zero before the cast to unsigned.
    if (base >= 1)
        mlistHistory.Delete(0, static_cast<unsigned int>(base - 1));
}
