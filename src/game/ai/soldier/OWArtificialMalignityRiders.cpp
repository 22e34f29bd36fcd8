// A rider does not fence: he charges past his enemy so close that his sword reaches him on the right,
// runs on to get distance, turns and charges again.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleFormulas.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include <cmath>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
constexpr float kPassBy = 40.0f;         // the charge line passes this far left of the target
constexpr float kRunOn = 80.0f;          // past the tangent point
constexpr float kStrikeLength = 80.0f;   // of the strip the sword sweeps
constexpr float kStrikeWidth = 65.0f;    // to the right of the charge line
constexpr float kPassingSquared = 6400.0f;
constexpr uint16_t kPassingFlags = 0xC001;
constexpr uint16_t kApproachFlags = 0x4001;
constexpr int kFarthestRunOut = 500;
constexpr int kNearestRunOut = 20;
constexpr int kRunOutStep = 10;

// Without a grid the answer is no, so no charge and no run-out is planned. The move box is that of
// the rider's present posture.
bool CanRide(const OWElementActorHuman* rider, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
             uint16_t layer)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid != nullptr && grid->IsStraightMovementAutorized(
                                  from, to, layer, rider->mSprite.GetMoveBox(rider->mSprite.mPosture));
}

bool CanBeCharged(const OWElementActorHuman* human)
{
    return !human->IsDead() && !human->mbUnconscious && human->mSprite.mPosture != OWposture::Tied;
}

}   // namespace

// Keeps the present enemy if a charge at him works out, else takes the first of mlistThem who
// offers a line and makes him mpEnemy. When it returns false, enemy, state and movement are as
// they were.
bool OWArtificialMalignity::MaybeMakeRiderAttack()
{
    OWposition destination;
    bool passing = false;
    OWElementActorHuman* target = TargetOf(*this);
    if (target == nullptr || !CanBeCharged(target) ||
        !GetGoodRiderAttackDestination(target, destination, passing)) {
        OWElementActorHuman* previous = target;
        target = nullptr;
        // The enemy refused above is not tried twice. Destination and passing are written just
        // before a plan succeeds, so after the loop both belong to the target found.
        for (unsigned i = 0; i < mlistThem.Size() && target == nullptr; ++i) {
            OWElementActorHuman* them = mlistThem.Get(i);
            if (them != previous && GetGoodRiderAttackDestination(them, destination, passing))
                target = them;
        }
        if (target == nullptr)
            return false;
        mpEnemy = target;
    }
    mposAlert = Position(target, false);
    mpSoldier->Focus(target);
    uint16_t flags = kApproachFlags;
    if (passing) {
        mpSoldier->Focus(static_cast<OWElement*>(nullptr));
        Say(Remark(9), 0);
        SetState(OWaIState::Attacking, Sub::AttackingRiderChargingPassing);
        flags = kPassingFlags;
    } else {
        SetState(OWaIState::Attacking, Sub::AttackingRiderChargingApproaching);
    }
    GoTo(destination, flags, 1.0f);
    return true;
}

// Plans the charge as a tangent to a circle of radius kPassBy round the target. Both output
// parameters keep their old values when it returns false.
bool OWArtificialMalignity::GetGoodRiderAttackDestination(OWElementActorHuman* target,
                                                          OWposition& destination, bool& passing)
{
    const OWSprite& sprite = mpSoldier->mSprite;
    const ZEGeoPoint2D a = sprite.mpointMapPosition;
    ZEGeoVector2D v(a, target->mSprite.mpointMapPosition);
    // The tangent is built with y scaled by kGround; w.y is scaled by kIso before w is added to a,
    // so the result is a map point again.
    v.y *= kGround;
    // A negative product means the target lies more than a quarter turn from where the rider
    // faces; exactly abeam still passes.
    if (SectorVector(sprite.muwDirection, 1.0f) * v < 0.0f)
        return false;
    const float length = v.Norm();
    // At the pass-by distance or nearer there is no line that passes by him; exactly at it the tangent's
    // factor below is zero and the normal's length would divide by it.
    if (length <= kPassBy)
        return false;
    // k is the cosine between the line to the target and the tangent. At length 50 it is sqrt(1 -
    // 1600/2500) = 0.6, the normal becomes 40/0.6 = 66.7 long, and w gets 50 * 0.6 = 30: the
    // 30-40-50 triangle.
    const float k = std::sqrt(1.0f - kPassBy * kPassBy / (length * length));
    const ZEGeoVector2D n = v.GetNormal(false).GetNormalized() * (kPassBy / k);
    ZEGeoVector2D w = (v + n).GetNormalized() * (length * k);
    w.y *= kIso;
    const ZEGeoVector2D along = w.GetNormalized();
    const ZEGeoPoint2D d = a + w + along * kRunOn;
    if (!CanRide(mpSoldier, a, d, sprite.muwLayer))
        return false;

    const float stretch = RiderStrikeStretch(w.Norm());
    const ZEGeoVector2D right = along.GetNormal(true, kIso);
    // The strip starts short of the tangent point by the stretch. Its corners are added in order
    // round the outline, and the species is updated after the last one, before the strip is
    // tested.
    const ZEGeoPoint2D p0 = a + w - along * stretch;
    ZEGeoPolygon2DList strip;
    strip.AddLast(p0);
    strip.AddLast(p0 + along * kStrikeLength);
    strip.AddLast(p0 + along * kStrikeLength + right * kStrikeWidth);
    strip.AddLast(p0 + right * kStrikeWidth);
    strip.UpdateSpeciesOfPolygon();
    if (IsAnyFriendInThisPolygon(strip, sprite.muwLayer))
        return false;

    destination = Position(mpSoldier, false);
    destination.SetPoint(d);
    // Measured on the map and without the run beyond the tangent point: a leg of 79 gives 6241 and
    // is passing, one of 80 gives 6400 and is not.
    passing = w.SquareNorm() < kPassingSquared;
    return true;
}

// A missing camp list counts as no friend in the way. Dead or unconscious comrades and those on
// other layers do not hold the charge back.
bool OWArtificialMalignity::IsAnyFriendInThisPolygon(ZEGeoPolygon2DList& polygons, uint16_t layer)
{
    ZEArray<OWElementActorHuman*>* own = HumansOfCamp(OwnCamp(*this));
    for (unsigned i = 0; own && i < own->Size(); ++i) {
        OWElementActorHuman* human = own->Get(i);
        if (human == mpSoldier || human->mSprite.muwLayer != layer || human->IsDead() || human->mbUnconscious)
            continue;
        if (polygons.IsInside(human->mSprite.mpointMapPosition))
            return true;
    }
    return false;
}

// The farthest free run-out wins: 500 is tried straight ahead and one sector to either side before
// 490, and so on down to 20. On failure goal holds the last point tried, so use it only after
// true.
bool OWArtificialMalignity::GetGoodRiderReattackGoal(OWposition& goal)
{
    const OWposition p = Position(mpSoldier, false);
    const uint16_t facing = mpSoldier->mSprite.muwDirection;
    static constexpr int kOffsets[] = {0, 1, -1};
    for (int x = kFarthestRunOut; x >= kNearestRunOut; x -= kRunOutStep) {
        for (const int offset : kOffsets) {
            // Adding 16 keeps the sum from going negative: facing 0 with offset -1 gives sector
            // 15.
            const auto sector = static_cast<uint16_t>((facing + 16 + offset) % 16);
            goal = p;
            goal.SetPoint(p.GetPoint() + SectorVector(sector, kIso) * static_cast<float>(x));
            if (CanRide(mpSoldier, p.GetPoint(), goal.GetPoint(), p.muwLayer))
                return true;
        }
    }
    return false;
}

// With somebody in the list the choice goes back to BattleDecisions; with an empty one he rides to
// the stored alert position.
void OWArtificialMalignity::RiderReattack()
{
    ReinitializeThemList();
    if (mlistThem.Size() != 0) {
        BattleDecisions();
        return;
    }
    SetState(OWaIState::Attacking, Sub::AttackingRiderChargingApproachingBlindly);
    GoTo(mposAlert, kRun, 1.0f);
}
