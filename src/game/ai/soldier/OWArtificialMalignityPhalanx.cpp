// Shield bearers against arrows: the raised shield, the phalanx that covers the archers of their side
// (joining it, turning it, advancing it, breaking it), the pairing of a bearer with the archer behind
// him, and the block in which an officer draws up the soldiers he alerts.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleFormulas.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSector.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWDetectable.h"

#include <cstdlib>
#include <vector>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
// The squared limits are compared with SquareDistance, which spares a square root; change the
// number and the pixel note together.
constexpr float kTooNearSquared = 10000.0f;     // 100 pixels
constexpr float kArcherFarSquared = 22500.0f;   // 150 pixels
constexpr float kNearbySquared = 250000.0f;     // 500 pixels
constexpr uint16_t kNearestBearer = 500;
constexpr uint32_t kShieldFrames = 10;
constexpr uint16_t kAlarmFrames = 30;
constexpr float kLineSpacing = 25.0f;
constexpr float kBehindBearer = 30.0f;
constexpr float kAdvance = 70.0f;
constexpr uint16_t kNoneNearer = 65432;
constexpr float kBlockForward = 50.0f;
constexpr float kBlockRow = 30.0f;
constexpr float kBlockSide = 50.0f;

// Tests the straight line for the walker's move box in his present posture. Without a grid nothing
// counts as walkable, so callers then find no place.
bool CanWalk(const OWElementActorHuman* walker, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
             uint16_t layer)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid != nullptr && grid->IsStraightMovementAutorized(
                                  from, to, layer, walker->mSprite.GetMoveBox(walker->mSprite.mPosture));
}

// The caller decides whether a bearer on the advance, number 184, still counts as part of the
// phalanx.
bool InPhalanxSubstate(OWsubstate substate, bool advancing)
{
    switch (Number(substate)) {
    case 183:
    case 187:
    case 188: return true;
    case 184: return advancing;
    default: return false;
    }
}

OWArtificialMalignity* RightOf(const OWArtificialMalignity& brain)
{
    return MalignityOf(brain.mpSoldier->GetRightCombatNeighbour());
}
OWArtificialMalignity* LeftOf(const OWArtificialMalignity& brain)
{
    return MalignityOf(brain.mpSoldier->GetLeftCombatNeighbour());
}

}   // namespace

// Returns true when it has given the soldier something to do: run to a phalanx, or raise the
// shield where he stands. On false no new order or state has been given here, and the caller goes
// on with its own choice.
bool OWArtificialMalignity::RefreshArrowProtection(bool bNotWhileAdvancing)
{
    const uint32_t s = Number(mSubstate);
    const bool watching = (s >= 152 && s <= 159) || (s >= 164 && s <= 168) || s == 191 || s == 249 ||
                          (s == 184 && !bNotWhileAdvancing);
    if (!watching || !IsShieldBearer(mpSoldier))
        return false;
    OWElementActorHuman* primary = GetNewPrimaryTarget(4);
    // With an enemy closer than 100 pixels he does not turn to arrow protection, whatever the
    // archers do.
    if (primary == nullptr || SquareDistance(primary) < kTooNearSquared)
        return false;

    OWElementActorHuman* archer = nullptr;
    const auto& enemies = mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)];
    // Takes the first archer in list order who is detected, at least 150 pixels away and has his
    // bow ready; it need not be the nearest.
    for (unsigned i = 0; i < enemies.Size() && archer == nullptr; ++i) {
        const OWDetectable* detectable = enemies.Get(i);
        OWElementActorHuman* human = HumanOf(detectable->mpElement);
        if (human != nullptr && detectable->mbDetected && SquareDistance(human) >= kArcherFarSquared &&
            BowReady(human))
            archer = human;
    }
    // A threatening archer comes first. Without one the shield is still worth raising when nearby
    // archers lack cover, and then it is turned to the primary target.
    if (archer != nullptr)
        mpEnemy = archer;
    else if (NumberOfNearbyArchersWhoNeedProtection() > 0)
        mpEnemy = primary;
    else
        return false;
    mpSoldier->Focus(mpEnemy);

    OWposition place;
    uint16_t direction = 0;
    OWElementActorSoldier* left = nullptr;
    OWElementActorSoldier* right = nullptr;
    // Joining a line is preferred to standing alone. The alert place and direction must be stored
    // before the substate changes, because GetShieldBearerPosition answers from them while he is
    // running.
    if (FindPhalanxPlace(place, direction, left, right)) {
        Say(Remark(53), 0);
        mposAlert = place;
        muwPhalanxDirection = direction;
        mpSoldier->UpdateLeftCombatNeighbour(left);
        mpSoldier->UpdateRightCombatNeighbour(right);
        SetState(OWaIState::Attacking, Sub::AttackingRunningToPhalanx);
        GoTo(place, kRun, 1.0f);
        return true;
    }
    // No place in a line: he covers himself where he stands, with the shield turned to the enemy's
    // position.
    StopAll();
    auto* raise = new OWSequenceElementGeneric(1, OWcommand::RaiseShield, mpSoldier);
    raise->SetProperty(OWfield::DangerPoint, mpEnemy->mSprite.mpoint3DPosition);
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, raise);
    // The alarm sign and remark are for an archer in view, and are left out while he advances with
    // the shield.
    if (archer == nullptr || mSubstate == Sub::AttackingAdvancingWithShield) {
        SetEmoticon(OWemoticonType::None);
    } else {
        SetTransientEmoticon(OWemoticonType::Alarmed, kAlarmFrames);
        Say(Remark(52), 0);
    }
    SetState(OWaIState::Attacking, Sub::AttackingProtectingWithShield);
    LaunchTimer(kShieldFrames);
    return true;
}

// Counts archers without a bearer as plus one and phalanx bearers without an archer as minus one.
// Three open archers and one free bearer give 2. The result can be negative, so test it for being
// above zero.
int16_t OWArtificialMalignity::NumberOfNearbyArchersWhoNeedProtection()
{
    int16_t balance = 0;
    ZEArray<OWElementActorSoldier*>* soldiers = SoldiersOfCamp(OwnCamp(*this));
    for (unsigned i = 0; soldiers && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* mate = soldiers->Get(i);
        const OWArtificialMalignity& brain = mate->GetMalignity();
        const auto state = static_cast<uint32_t>(brain.mState);
        // Only comrades within 500 pixels and in states 2 to 4 take part in the count.
        if (!(SquareDistance(mate) < kNearbySquared) || state < 2 || state > 4)
            continue;
        if (HasBow(mate) && brain.mpShieldBearerBeforeMe == nullptr && !brain.mbTowerGuard)
            ++balance;
        // The soldier himself is left out, since the question is whether the others already give
        // enough cover.
        if (mate != mpSoldier && IsShieldBearer(mate) && brain.mpArcherBehindMe == nullptr &&
            InPhalanxSubstate(brain.mSubstate, true))
            --balance;
    }
    return balance;
}

// A bearer looking for a line may choose any bearer in it, whereas someone else needs one with no
// archer behind him. Nobody within 500 gives null. The searcher is not excluded by name, but the
// substates that RefreshArrowProtection lets through are not among 183, 187 and 188, so there he
// does not find himself.
OWElementActorSoldier* OWArtificialMalignity::GetNearestFreeShieldBearer()
{
    const bool bearer = IsShieldBearer(mpSoldier);
    uint16_t best = kNearestBearer;
    OWElementActorSoldier* choice = nullptr;
    ZEArray<OWElementActorSoldier*>* soldiers = SoldiersOfCamp(OwnCamp(*this));
    for (unsigned i = 0; soldiers && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* mate = soldiers->Get(i);
        const OWArtificialMalignity& brain = mate->GetMalignity();
        if (!IsShieldBearer(mate) || !InPhalanxSubstate(brain.mSubstate, false))
            continue;
        if (!bearer && brain.mpArcherBehindMe != nullptr)
            continue;
        const uint16_t distance = TruncatedWord(MaxNormDistance(mate));
        if (distance < best) {
            best = distance;
            choice = mate;
        }
    }
    return choice;
}

void OWArtificialMalignity::GetShieldBearerPosition(OWposition& place, uint16_t& direction)
{
    // While he is running, his reserved place counts and not where he happens to be. The next
    // bearer or the archer behind him can then line up on the spot he will reach.
    if (mSubstate == Sub::AttackingRunningToPhalanx) {
        place = mposAlert;
        direction = muwPhalanxDirection;
        return;
    }
    place = Position(mpSoldier, false);
    direction = mpSoldier->mSprite.muwDirection;
}

// Finds the nearest bearer, follows his neighbours to both ends of the line and offers a place
// beside one end. The output values are filled only on true; the neighbour on the open side is
// null.
bool OWArtificialMalignity::FindPhalanxPlace(OWposition& place, uint16_t& direction,
                                             OWElementActorSoldier*& leftNeighbour,
                                             OWElementActorSoldier*& rightNeighbour)
{
    if (mbPhalanxBroken)
        return false;
    OWElementActorSoldier* nearest = GetNearestFreeShieldBearer();
    if (nearest == nullptr)
        return false;
    OWArtificialMalignity* leftmost = &nearest->GetMalignity();
    // Stops at an end, or on coming back to the start, so neighbours linked in a ring don't make
    // it run for ever.
    for (OWArtificialMalignity* next = LeftOf(*leftmost); next != nullptr && next != &nearest->GetMalignity();
         next = LeftOf(*leftmost))
        leftmost = next;
    OWArtificialMalignity* rightmost = &nearest->GetMalignity();
    for (OWArtificialMalignity* next = RightOf(*rightmost);
         next != nullptr && next != &nearest->GetMalignity(); next = RightOf(*rightmost))
        rightmost = next;

    const uint16_t layer = leftmost->mpSoldier->mSprite.muwLayer;
    auto candidate = [&](OWArtificialMalignity& end, bool toTheRight, OWposition& at, uint16_t& facing) {
        OWposition from;
        end.GetShieldBearerPosition(from, facing);
        // The vector is taken unscaled, turned at a right angle, and only then flattened with
        // kIso. Flattening before the turn would give the wrong sideways direction on the map.
        ZEGeoVector2D v = SectorVector(facing, 1.0f) * kLineSpacing;
        v.Normal(toTheRight, 1.0f);
        v.y *= kIso;
        at = from;
        at.SetPoint(from.GetPoint() + v);
        // Tests the step from the end of the line to the new place, not the way the joining
        // soldier has to come.
        return CanWalk(mpSoldier, from.GetPoint(), at.GetPoint(), layer);
    };
    OWposition leftPlace;
    OWposition rightPlace;
    uint16_t leftFacing = 0;
    uint16_t rightFacing = 0;
    const bool leftUsable = candidate(*leftmost, false, leftPlace, leftFacing);
    const bool rightUsable = candidate(*rightmost, true, rightPlace, rightFacing);
    bool joinLeft = false;
    if (leftUsable && rightUsable) {
        const ZEGeoPoint2D here = Position(mpSoldier, false).GetPoint();
        // With both ends free he takes the nearer one; on equal distances he joins on the right.
        joinLeft = ZEGeoVector2D(here, rightPlace.GetPoint()).SquareNorm() >
                   ZEGeoVector2D(here, leftPlace.GetPoint()).SquareNorm();
    } else if (leftUsable) {
        joinLeft = true;
    } else if (!rightUsable) {
        return false;
    }
    if (joinLeft) {
        place = leftPlace;
        direction = leftFacing;
        // Joining on the left makes the former left end his right neighbour; the other branch
        // mirrors this.
        leftNeighbour = nullptr;
        rightNeighbour = leftmost->mpSoldier;
    } else {
        place = rightPlace;
        direction = rightFacing;
        leftNeighbour = rightmost->mpSoldier;
        rightNeighbour = nullptr;
    }
    return true;
}

// Places the archer 30 pixels behind his bearer, against the bearer's direction and flattened by
// kIso. The place is written before the walk test, so it may be used only when the result is true.
bool OWArtificialMalignity::ComputePositionBehindMyShieldBearer(OWposition& place)
{
    if (mpEnemy == nullptr || mpShieldBearerBeforeMe == nullptr)
        return false;
    OWposition bearer;
    uint16_t direction = 0;
    mpShieldBearerBeforeMe->GetMalignity().GetShieldBearerPosition(bearer, direction);
    place = bearer - SectorVector(direction, kIso) * kBehindBearer;
    return CanWalk(mpSoldier, bearer.GetPoint(), place.GetPoint(), place.muwLayer);
}

// Keeps the pair linked from both sides: the former archer loses his bearer before the new one is
// entered. Passing null only releases the former archer. Calls on a soldier who is no shield
// bearer, or with the same archer, change nothing.
void OWArtificialMalignity::UpdateArcherBehindMe(OWElementActorSoldier* archer)
{
    if (!IsShieldBearer(mpSoldier) || archer == mpArcherBehindMe)
        return;
    if (mpArcherBehindMe != nullptr)
        mpArcherBehindMe->GetMalignity().mpShieldBearerBeforeMe = nullptr;
    mpArcherBehindMe = archer;
    if (archer != nullptr)
        archer->GetMalignity().mpShieldBearerBeforeMe = mpSoldier;
}

// The mirror of UpdateArcherBehindMe, called on the archer; it writes the bearer's field directly,
// so the two methods don't call each other.
void OWArtificialMalignity::UpdateShieldBearerBeforeMe(OWElementActorSoldier* shieldBearer)
{
    if (!HasBow(mpSoldier) || shieldBearer == mpShieldBearerBeforeMe)
        return;
    if (mpShieldBearerBeforeMe != nullptr)
        mpShieldBearerBeforeMe->GetMalignity().mpArcherBehindMe = nullptr;
    mpShieldBearerBeforeMe = shieldBearer;
    if (shieldBearer != nullptr)
        shieldBearer->GetMalignity().mpArcherBehindMe = mpSoldier;
}

// Decides for the line whether to break, hold, advance or turn. True means that something was
// started; false leaves the phalanx as it stands.
bool OWArtificialMalignity::ReconsiderPhalanx()
{
    SetEmoticon(OWemoticonType::None);
    OWElementActorHuman* near = GetNewPrimaryTarget(0);
    // Tested by every member, before the left end takes over: one enemy within 100 pixels of
    // anyone breaks the line.
    if (near != nullptr && SquareDistance(near) < kTooNearSquared) {
        BreakPhalanx(true, true);
        return true;
    }
    // Only the left end goes on, so one member commands the whole line and orders don't compete.
    if (mpSoldier->GetLeftCombatNeighbour() != nullptr)
        return false;
    ZEListUnique<OWElementActorHuman*> collected;
    PhalanxReinitializeThemList(collected, Point(mpSoldier));
    // No member knows of an enemy any more, so the line has nothing to face and a new overview of
    // the battle is taken.
    if (mlistThem.Size() == 0) {
        GetBattleOverview(0);
        return true;
    }

    mpSoldier->UpdateShield();
    std::vector<OWArtificialMalignity*> members;
    // Collects the line from left to right and gives each the same enemy. A member still moving or
    // otherwise busy stops the decision, since a new order needs the line in place.
    for (OWArtificialMalignity* member = this; member != nullptr; member = RightOf(*member)) {
        if (!members.empty() && member == this)
            break;
        member->mpEnemy = mpEnemy;
        if (member->mSubstate != Sub::AttackingPhalanx)
            return false;
        members.push_back(member);
    }
    const auto n = static_cast<uint16_t>(members.size());
    if (n < 2 || mpEnemy == nullptr)
        return false;
    // Five members give index 2, the true middle; four also give 2, the right one of the two in
    // the middle.
    const uint16_t m = n / 2;
    const OWposition mid = Position(members[m]->mpSoldier, false);
    const OWposition enemy = Position(mpEnemy, false);
    const OWposition leftEnd = Position(members.front()->mpSoldier, false);
    const OWposition rightEnd = Position(members.back()->mpSoldier, false);
    const uint16_t s = ViewSector(enemy - mid);
    // The front is taken from the ends of the line, not from where the members look: the sector
    // from right end to left end plus a quarter turn, 4 of 16. A sector of 13 gives front 1.
    const uint16_t front = static_cast<uint16_t>((ViewSector(leftEnd - rightEnd) + 4u) % 16u);
    // The turn needed, counted from 0 to 15. With the enemy in sector 1 and the front at 15 it is
    // 2; adding 16 first avoids a negative value.
    const uint16_t d = static_cast<uint16_t>((s + 16u - front) % 16u);
    // Gives member i the place first plus i steps, so the step must run from left to right. The
    // substate is tested again because Think has already run for the members before him.
    auto command = [&](const OWposition& first, const ZEGeoVector2D& step) {
        for (uint16_t i = 0; i < n; ++i) {
            OWArtificialMalignity* member = members[i];
            if (member->mSubstate != Sub::AttackingPhalanx)
                continue;
            member->mpositionCommanded = first;
            member->mpositionCommanded.SetPoint(first.GetPoint() + step * static_cast<float>(i));
            member->muwCommandedDirection = s;
            member->mbCommandedFlag = true;
            member->Think(OWstimulusType::CallInstruction);
        }
    };

    // The enemy is within one sector of the front, so the line need not turn. It breaks if
    // encircled, holds if it covers archers, and otherwise advances one time in three.
    if (d == 15 || d == 0 || d == 1) {
        if (PhalanxIsEncercledByEnemies(mid, s)) {
            BreakPhalanx(true, true);
            return true;
        }
        if (PhalanxIsProtectingArchers())
            return false;
        if (std::rand() % 3 != 0)
            return false;
        // Moves 70 towards the enemy; the sideways step is made at a right angle to that and
        // brought to the 25 spacing between members.
        const ZEGeoVector2D f = (enemy - mid).GetNormalized(kIso) * kAdvance;
        const ZEGeoVector2D side = f.GetNormal(true, kIso).GetNormalized(kIso) * kLineSpacing;
        const OWposition newMid = mid + ZEGeoPoint2D(f.x, f.y);
        OWposition newLeft = newMid;
        // Four members, with 2 as the middle, put the left end 50 to one side and the right end 25
        // to the other.
        newLeft.SetPoint(newMid.GetPoint() - side * static_cast<float>(m));
        OWposition newRight = newMid;
        newRight.SetPoint(newMid.GetPoint() + side * static_cast<float>(n - 1 - m));
        const uint16_t layer = mid.muwLayer;
        // The new line must be free from end to end, but of the three ways leading to it, for the
        // two ends and the middle, one is enough.
        const bool allowed = CanWalk(mpSoldier, newLeft.GetPoint(), newRight.GetPoint(), layer) &&
                             (CanWalk(mpSoldier, leftEnd.GetPoint(), newLeft.GetPoint(), layer) ||
                              CanWalk(mpSoldier, rightEnd.GetPoint(), newRight.GetPoint(), layer) ||
                              CanWalk(mpSoldier, mid.GetPoint(), newMid.GetPoint(), layer));
        if (!allowed)
            return false;
        command(newLeft, side);
        return true;
    }

    // The enemy is elsewhere: the line turns about one of its members.
    const ZEGeoVector2D v = SectorVector(static_cast<uint16_t>((s + 4u) % 16u), kIso) * kLineSpacing;
    // A turn of 2 to 8 sectors tries the right end as pivot first, one of 9 to 14 the left; the
    // others follow in order.
    const bool rightward = d >= 2 && d <= 8;
    for (uint16_t j = 0; j < n; ++j) {
        const uint16_t k = rightward ? static_cast<uint16_t>(n - 1 - j) : j;
        const OWposition pivot = Position(members[k]->mpSoldier, false);
        OWposition base = pivot;
        // Goes back k steps from the pivot to find the left end, so member k is commanded to the
        // place he already holds.
        base.SetPoint(pivot.GetPoint() - v * static_cast<float>(k));
        if (CanWalk(mpSoldier, base.GetPoint(), base.GetPoint() + v * static_cast<float>(n - 1),
                    pivot.muwLayer)) {
            command(base, v);
            return true;
        }
    }
    // No pivot leaves room for the turned line, so each fights on alone.
    BreakPhalanx(true, true);
    return true;
}

// Gathers the enemies of the whole line while passing from neighbour to neighbour on the right,
// then hands the finished list back to each member on the return. Start it at the left end, with
// that member's point as leftEnd, so that everyone is reached.
void OWArtificialMalignity::PhalanxReinitializeThemList(ZEListUnique<OWElementActorHuman*>& collected,
                                                        ZEGeoPoint2D leftEnd)
{
    // The index moves on only when an entry is kept; after a deletion the next entry has slid into
    // the same slot.
    for (unsigned i = 0; i < mlistThem.Size();) {
        OWElementActorHuman* them = mlistThem.Get(i);
        if (them->IsAbleToFight() && mpSoldier->IsDetecting360Degrees(them) && !IsFriend(*them)) {
            collected.InsertLast(them);
            ++i;
        } else {
            mlistThem.Delete(i);
        }
    }
    const auto& enemies = mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)];
    // Newly found enemies must lie in the front half circle, while those already known above may
    // be anywhere around him.
    for (unsigned i = 0; i < enemies.Size(); ++i) {
        OWElementActorHuman* human = HumanOf(mpSoldier->GetEnemy(static_cast<uint16_t>(i)));
        if (human != nullptr && mpSoldier->IsDetecting180Degrees(human) && !human->IsDead() &&
            !human->mbUnconscious)
            collected.InsertLast(human);
    }
    OWArtificialMalignity* right = RightOf(*this);
    // Goes on only if the right neighbour names this soldier as his left one, so a one-sided link
    // ends the walk.
    if (right != nullptr && right->mpSoldier->GetLeftCombatNeighbour() == mpSoldier) {
        right->PhalanxReinitializeThemList(collected, leftEnd);
    } else if (collected.Size() != 0) {
        // Reached at the right end, when the list is complete. The enemy nearest to the middle
        // between leftEnd and this soldier is sought: ends at x 100 and 200 give 150.
        const ZEGeoPoint2D own = Point(mpSoldier);
        const ZEGeoPoint2D middle(leftEnd.x + (own.x - leftEnd.x) * 0.5f,
                                  leftEnd.y + (own.y - leftEnd.y) * 0.5f);
        uint16_t best = kNoneNearer;
        unsigned chosen = 0;
        for (unsigned i = 0; i < collected.Size(); ++i) {
            const uint16_t distance = TruncatedWord(
                ZEGeoVector2D(middle, Position(collected.Get(i), false).GetPoint()).MaxNorm(kIso));
            if (distance < best) {
                best = distance;
                chosen = i;
            }
        }
        // Swaps the nearest enemy into the first slot, because each member takes his enemy from
        // there.
        OWElementActorHuman* first = collected.Get(0);
        collected.Set(collected.Get(chosen), 0);
        collected.Set(first, chosen);
    }
    // If the caller passed this soldier's own list, destroying it here would lose the collected
    // enemies, so the copy is skipped.
    if (&collected != &mlistThem) {
        mlistThem.Destroy();
        for (unsigned i = 0; i < collected.Size(); ++i)
            mlistThem.InsertLast(collected.Get(i));
    }
    mpEnemy = mlistThem.Size() != 0 ? mlistThem.Get(0) : nullptr;
}

// Enemies up to 3 sectors either side of the front are in front; offsets 4 to 12 count as
// encircling. With the front at 2, sector 15 gives 3 and passes, sector 14 gives 4 and does not.
bool OWArtificialMalignity::PhalanxIsEncercledByEnemies(OWposition centre, uint16_t frontSector)
{
    for (unsigned i = 0; i < mlistThem.Size(); ++i) {
        const uint16_t sector = ViewSector(Position(mlistThem.Get(i), false) - centre);
        const uint16_t off = static_cast<uint16_t>((frontSector + 16u - sector) % 16u);
        if (off > 3 && off < 13)
            return true;
    }
    return false;
}

// Looks only from this member to the right, so it covers the whole line only when called on the
// left end. The second test ends the walk in a closed ring.
bool OWArtificialMalignity::PhalanxIsProtectingArchers()
{
    for (OWArtificialMalignity* member = this; member != nullptr; member = RightOf(*member)) {
        if (member->mpArcherBehindMe != nullptr)
            return true;
        if (RightOf(*member) == this)
            break;
    }
    return false;
}

// Spreads outwards through the links: the left neighbour passes it on only to the left, the right
// one only to the right, so nobody is called back. Each member cuts his own links after his calls
// have returned.
void OWArtificialMalignity::BreakPhalanx(bool bRightward, bool bLeftward)
{
    if (bLeftward) {
        if (OWArtificialMalignity* left = LeftOf(*this)) {
            left->BreakPhalanx(false, true);
        } else {
            // The left end shares the enemies out to the whole line before the first link is cut;
            // later the walk to the right would no longer reach everyone.
            ZEListUnique<OWElementActorHuman*> collected;
            PhalanxReinitializeThemList(collected, Point(mpSoldier));
        }
    }
    if (bRightward) {
        if (OWArtificialMalignity* right = RightOf(*this))
            right->BreakPhalanx(true, false);
    }
    mpSoldier->UpdateRightCombatNeighbour(nullptr);
    mpSoldier->UpdateLeftCombatNeighbour(nullptr);
    // Set before the battle decisions, so that FindPhalanxPlace refuses and he does not join a
    // line again at once.
    mbPhalanxBroken = true;
    BattleDecisions();
}

// Lays out count places in rows ahead of the origin. It returns false at the first one that can't
// be reached; the list then holds only those found before it, so use it only on true. A count of
// zero gives an empty list and true.
bool OWArtificialMalignity::CanPutSoldiersInThisDirection(ZEGeoPoint2D origin, uint16_t direction,
                                                          uint16_t count, ZEList<OWposition>& places)
{
    const uint16_t width = BlockRowWidth(count);
    const ZEGeoVector2D ahead = SectorVector(direction, kIso);
    const ZEGeoVector2D forward = ahead * kBlockForward;
    const ZEGeoVector2D row = ahead * kBlockRow;
    // Sideways is a quarter turn from the direction, 4 of 16 sectors; the remainder keeps 14 plus
    // 4 at 2.
    const ZEGeoVector2D side = SectorVector(static_cast<uint16_t>((direction + 4u) % 16u), kIso) * kBlockSide;
    const ZEGeoPoint2D first = origin + forward;

    OWposition place;
    place.mpSector = mpSoldier->mSprite.mpSector;
    place.muwLayer = mpSoldier->mSprite.muwLayer;
    // Indoors the block is drawn up on side A of his gate, so sector and layer come from there and
    // not from the room he stands in.
    if (mpSoldier->IsInsideBuilding() && mpGate != nullptr) {
        place.mpSector = mpGate->mpAreaA;
        place.muwLayer = mpGate->muwLayerA;
    }
    places.Destroy();
    for (uint16_t i = 0; i < count; ++i) {
        // Fills row by row: at a width of 4, place 6 is column 2 of row 1, which lies 80 ahead of
        // the origin, 50 to the first row and 30 more.
        const uint16_t j = i % width;
        const auto lateral = static_cast<float>(BlockLateral(j));
        const auto rank = static_cast<float>(i / width);
        place.SetPoint(first + side * lateral + row * rank);
        // Each place is tested straight from the origin, not from the neighbouring place.
        if (!CanWalk(mpSoldier, origin, place.GetPoint(), place.muwLayer))
            return false;
        places.InsertLast(place);
    }
    return true;
}
