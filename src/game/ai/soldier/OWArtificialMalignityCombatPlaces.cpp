// Where a swordfighter could stand: around an enemy, in a line beside his comrades, or across a table,
// and the choice of the best of those places against the fights of his friends and enemies.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWCombatFormulas.h"
#include "game/ai/soldier/OWcombatPosition.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLineJump.h"
#include "game/profiles/OWSoldierProfile.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace OWBrainToolbox;

namespace {
// Compared with the size of mlistUs: two entries are too few for a line, three are enough.
constexpr unsigned int kLineNeedsMoreThan = 2;
// An offset of (3, 2) has a largest part of 3 and needs no move; (4, 0) does.
constexpr float kStandsAlready = 3.0f;

// A record of a fighter where it stands, against its principal opponent when it has one.
OWcombatPosition* PresentFight(OWElementActorHuman* fighter, const OWposition& at,
                               OWElementActorHuman* opponent, const OWposition& opponentAt)
{
    // The caller owns the new record; in this file it goes into an auto-deleting list or back to a
    // caller who puts it in one. Without an opponent the opponent fields keep their defaults.
    auto* record = new OWcombatPosition;
    record->mpFighter = fighter;
    record->mpositionFighter = at;
    if (opponent) {
        record->mpOpponent = opponent;
        record->mpositionOpponent = opponentAt;
        record->muwOpponentDirection = opponent->mSprite.muwDirection;
    }
    return record;
}

uint16_t SwordRange(const OWElementActorHuman* human, OWWeaponDistance distance)
{
    // Without a sword the range is 0, and in a line no enemy can then be near enough.
    return human->mpSword ? human->mpSword->GetRange(distance) : 0;
}
// On a table's jump line across from the target: as far from the line's second end as the target's
// nearest point of the partner line lies along it.
OWposition TableFightPlace(const OWLineJump* line, const OWElementActorHuman* target)
{
    OWposition place;
    place.mpSector = line->mpSector;
    place.muwLayer = line->muwLayer;
    const ZEGeoPoint2D a = line->p0;
    const ZEGeoPoint2D b = line->p1;
    place.SetPoint(line->GetMiddle());
    const OWLineJump* partner = line->mpPartner;
    const ZEGeoVector2D along(a, b);
    // The middle of the line is the answer when there is no partner line or the own line has no
    // length. This also keeps the division by the length of along further down from dividing by
    // zero.
    if (!partner || along.SquareNorm() == 0.0f)
        return place;
    const ZEGeoVector2D across(partner->p0, partner->p1);
    const float length = across.Norm();
    float t = 0.0f;
    if (length > 0.0f) {
        const ZEGeoVector2D toTarget(partner->p0, target->mSprite.mpointMapPosition);
        // Projects the target onto the partner line. With the line from (0, 0) to (100, 0) and the
        // target at (30, 40), t is 3000 / 10000 = 0.3. The clamp keeps a target beyond either end
        // at that end.
        t = std::clamp((toTarget * across) / (length * length), 0.0f, 1.0f);
    }
    const ZEGeoVector2D unit = along / along.Norm();
    // With the own line from (100, 50) to (0, 50) and t = 0.3, unit is (-1, 0) and the place is
    // (30, 50), right across from a target at x = 30. Measuring from the second end fits two lines
    // that run in opposite directions.
    place.SetPoint({b.x - unit.x * t * length, b.y - unit.y * t * length});
    return place;
}

}   // namespace

// Collects candidate places, records the present fights of enemies and friends, scores each
// candidate against them and returns the best. It also changes state: mpEnemy, the attacker counts
// of the enemies and the soldier's own neighbours.
OWcombatPosition OWArtificialMalignity::ProposeGoodCombatPosition()
{
    // Must be up to date before the places are proposed, because ProposeCombatPositionsAround
    // treats the present enemy differently from the others.
    mpEnemy = mpSoldier->GetPrincipalOpponent();
    auto* enemy = static_cast<OWElementActorHuman*>(mpEnemy);

    // The three lists own their records and delete them on return, which is why the result is
    // handed back as a copy.
    ZEListAutoDelete<OWcombatPosition*> candidates;
    candidates.InsertLast(PresentFight(mpSoldier, Position(mpSoldier, false), enemy,
                                       enemy ? Position(enemy, false) : OWposition{}));
    ProposeCombatPositions(candidates);

    ZEListAutoDelete<OWcombatPosition*> enemies;
    for (OWElementActorHuman* them : mlistThem) {
        // Cleared for each enemy before the friends are counted below; otherwise the counts would
        // grow with every call.
        them->muwEngagedAttackers = 0;
        OWElementActorHuman* opponent = them->GetPrincipalOpponent();
        enemies.InsertLast(PresentFight(them, Position(them, false), opponent,
                                        opponent ? Position(opponent, false) : OWposition{}));
    }
    ZEListAutoDelete<OWcombatPosition*> friends;
    for (OWElementActorHuman* us : mlistUs) {
        // His own fight is left out, so it neither counts as an engaged attacker nor competes with
        // his candidates.
        if (us == mpSoldier)
            continue;
        OWcombatPosition* record = nullptr;
        if (IsSoldier(us)) {
            // A fellow soldier's own mind supplies the record; for other friends it is made from
            // where they stand. Both are new objects, and the list takes them over.
            record = static_cast<OWElementActorSoldier*>(us)->GetMalignity().GetCombatPosition();
        } else {
            OWElementActorHuman* opponent = us->GetPrincipalOpponent();
            record = PresentFight(us, Position(us, false), opponent,
                                  opponent ? Position(opponent, false) : OWposition{});
        }
        // Two friends against the same enemy bring his count to 2. This has to be finished before
        // the scoring starts.
        if (record->mpOpponent)
            ++record->mpOpponent->muwEngagedAttackers;
        friends.InsertLast(record);
    }

    OWcombatPosition* chosen = nullptr;
    int32_t best = -INT32_MAX;
    for (OWcombatPosition* candidate : candidates) {
        const int32_t score = EvaluateCombatPosition(candidate, friends, enemies);
        // The first candidate is taken whatever its score, and a later one has to be strictly
        // better. As the present place is first in the list, a tie leaves him where he is.
        if (!chosen || score > best) {
            chosen = candidate;
            best = score;
        }
    }
    // The present place is always a candidate, so one is chosen; an empty list would leave the soldier
    // where he stands, with no opponent.
    if (chosen == nullptr)
        return OWcombatPosition{};
    // Candidates such as the present place carry no table line yet, so it is looked up once for
    // the winner.
    if (!chosen->mpTableLine && chosen->mpOpponent)
        chosen->mpTableLine = mpSoldier->IsTableSwordfightNeeded(chosen->mpOpponent);
    // Done for whatever place won, in a line or not, so that his neighbours follow the choice.
    mpSoldier->UpdateLeftCombatNeighbour(chosen->mpLeftNeighbour);
    mpSoldier->UpdateRightCombatNeighbour(chosen->mpRightNeighbour);
    return *chosen;
}

// Adds to the list, which already holds the present place. Plain soldiers with enough comrades try
// for a place in a line; in other cases places around every enemy are proposed.
void OWArtificialMalignity::ProposeCombatPositions(ZEListAutoDelete<OWcombatPosition*>& list)
{
    // Any drink in him and he fights where he stands.
    if (mubBloodAlcohol != 0)
        return;
    bool lineTried = false;
    if (mpProfile && mpProfile->rank == OWProfileRank::Soldier && mlistUs.Size() > kLineNeedsMoreThan &&
        mpProfile->combatPositions) {
        OWElementActorHuman* left = nullptr;
        OWElementActorHuman* right = nullptr;
        ProposeLeftAndRightNeighbour(left, right);
        // True as soon as one neighbour is found, even if no line place comes of it. Places around
        // the enemies are then not tried, and he may be left with his present place alone.
        lineTried = left || right;
        if (left && right)
            ProposeCombatPositionsBetween(list, left, right);
        else if (left)
            ProposeCombatPositionsRightOf(list, left);
        else if (right)
            ProposeCombatPositionsLeftOf(list, right);
    }
    if (!lineTried) {
        for (OWElementActorHuman* enemy : mlistThem)
            ProposeCombatPositionsAround(list, enemy);
    }
    CleanUpListOfCombatPositions(list);
}

// Proposes places in a circle around one enemy, at sword reach. Someone he is already fighting, or
// a fight across a table, is handled first and gives at most one place.
void OWArtificialMalignity::ProposeCombatPositionsAround(ZEListAutoDelete<OWcombatPosition*>& list,
                                                         OWElementActorHuman* enemy)
{
    const OWposition enemyAt = Position(enemy, false);
    const OWposition self = Position(mpSoldier, false);
    const float reach = SwordRange(mpSoldier, OWWeaponDistance::Reach);
    // Matches no sector, so by default none is left out.
    int skipped = -1;
    if (enemy->HasAsOpponent(mpSoldier)) {
        // Already in a fight with this man, who is not his present enemy: a change of opponent
        // without a step is the one thing proposed.
        if (enemy != mpEnemy) {
            list.InsertLast(PresentFight(mpSoldier, self, enemy, enemyAt));
            return;
        }
        // Leaves out the sector with the number of his own direction; the mask brings it into 0 to
        // 15, so 18 becomes 2.
        skipped = mpSoldier->mSprite.muwDirection & 15u;
        // Already at a table with his present enemy, he gets no further places around him.
        if (mpTableSwordfightLine)
            return;
    }
    OWLineJump* table = mpSoldier->IsTableSwordfightNeeded(enemy);
    if (table && mpTableSwordfightLine) {
        auto* target = static_cast<OWElementActorHuman*>(mpEnemy);
        OWcombatPosition* place = PresentFight(mpSoldier, self, enemy, enemyAt);
        // The place is measured against his present enemy, and against the enemy at hand only if
        // he has none.
        place->mpositionFighter = TableFightPlace(table, target ? target : enemy);
        place->mbMoveNeeded = true;
        place->mpTableLine = table;
        list.InsertLast(place);
        return;
    }
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoBoundingBox2D& box = mpSoldier->mSprite.GetMoveBox(mpSoldier->mSprite.mPosture);
    for (int sector = 0; sector < ZEGeoVector2D::kSectorCount; ++sector) {
        if (sector == skipped)
            continue;
        // Sector and layer are copied from the enemy; only the point changes.
        OWposition place = enemyAt;
        place.SetPoint(PlaceAroundEnemy(enemyAt.GetPoint(), static_cast<uint8_t>(sector), reach));
        // The whole straight way must be free for his move box, not just its end. Without a grid
        // this cannot be tested, and no place is proposed.
        if (!grid ||
            !grid->IsStraightMovementAutorized(self.GetPoint(), place.GetPoint(), place.muwLayer, box))
            continue;
        OWcombatPosition* candidate = PresentFight(mpSoldier, place, enemy, enemyAt);
        candidate->mbMoveNeeded = true;
        list.InsertLast(candidate);
    }
}

// Either result may be null. The same man cannot be both, since the two tests ask for opposite
// signs of the same value.
void OWArtificialMalignity::ProposeLeftAndRightNeighbour(OWElementActorHuman*& leftNeighbour,
                                                         OWElementActorHuman*& rightNeighbour)
{
    const ZEGeoPoint2D self = mpSoldier->mSprite.mpointMapPosition;
    auto nearest = [&](bool left) -> OWElementActorHuman* {
        OWElementActorHuman* best = nullptr;
        float bestDistance = 0.0f;
        for (OWElementActorHuman* us : mlistUs) {
            if (us == mpSoldier || !(left ? CanBeLeftNeighbour(us) : CanBeRightNeighbour(us)))
                continue;
            // Squared distances are enough for finding the nearest.
            const float distance = ZEGeoVector2D(self, us->mSprite.mpointMapPosition).SquareNorm();
            if (!best || distance < bestDistance) {
                best = us;
                bestDistance = distance;
            }
        }
        return best;
    };
    OWElementActorHuman* left = mpSoldier->GetLeftCombatNeighbour();
    // A present neighbour who still qualifies is kept even if another is nearer, which keeps the
    // line from changing all the time.
    leftNeighbour = left && CanBeLeftNeighbour(left) ? left : nearest(true);
    OWElementActorHuman* right = mpSoldier->GetRightCombatNeighbour();
    rightNeighbour = right && CanBeRightNeighbour(right) ? right : nearest(false);
}

// Accepts soldiers of the lowest rank on the negative side. A side of 0 makes a man neither left
// nor right neighbour. The profile is tested before its rank is read.
bool OWArtificialMalignity::CanBeLeftNeighbour(OWElementActorHuman* human)
{
    return IsSoldier(human) && static_cast<OWElementActorSoldier*>(human)->GetProfile() &&
           static_cast<OWElementActorSoldier*>(human)->GetProfile()->rank == OWProfileRank::Soldier &&
           CombatNeighbourSide(
               static_cast<uint8_t>(mpSoldier->mSprite.muwDirection),
               static_cast<uint8_t>(human->mSprite.muwDirection),
               ZEGeoVector2D(mpSoldier->mSprite.mpointMapPosition, human->mSprite.mpointMapPosition)) < 0;
}

// The mirror of CanBeLeftNeighbour, with the positive side.
bool OWArtificialMalignity::CanBeRightNeighbour(OWElementActorHuman* human)
{
    return IsSoldier(human) && static_cast<OWElementActorSoldier*>(human)->GetProfile() &&
           static_cast<OWElementActorSoldier*>(human)->GetProfile()->rank == OWProfileRank::Soldier &&
           CombatNeighbourSide(
               static_cast<uint8_t>(mpSoldier->mSprite.muwDirection),
               static_cast<uint8_t>(human->mSprite.muwDirection),
               ZEGeoVector2D(mpSoldier->mSprite.mpointMapPosition, human->mSprite.mpointMapPosition)) > 0;
}

void OWArtificialMalignity::ProposeCombatPositionsRightOf(ZEListAutoDelete<OWcombatPosition*>& list,
                                                          OWElementActorHuman* leftNeighbour)
{
    // A line is formed only within one sector; with the neighbour in another, nothing is proposed.
    if (leftNeighbour->mSprite.mpSector != mpSoldier->mSprite.mpSector)
        return;
    const auto facing = static_cast<uint8_t>(leftNeighbour->mSprite.muwDirection);
    OWposition place = Position(leftNeighbour, false);
    place.SetPoint(LinePlaceBeside(place.GetPoint(), facing, true));
    ZEGeoVector2D d;
    // The direction in which the neighbour looks, as a vector; it later decides which enemies lie
    // in front of the line.
    d.SetSector0to15(facing, kZEGeoViewVerticalScale);
    ProposeLinePositionsThere(list, place, d, leftNeighbour, nullptr);
}

// As ProposeCombatPositionsRightOf, but on the other side, and with the man recorded as right
// neighbour.
void OWArtificialMalignity::ProposeCombatPositionsLeftOf(ZEListAutoDelete<OWcombatPosition*>& list,
                                                         OWElementActorHuman* rightNeighbour)
{
    if (rightNeighbour->mSprite.mpSector != mpSoldier->mSprite.mpSector)
        return;
    const auto facing = static_cast<uint8_t>(rightNeighbour->mSprite.muwDirection);
    OWposition place = Position(rightNeighbour, false);
    place.SetPoint(LinePlaceBeside(place.GetPoint(), facing, false));
    ZEGeoVector2D d;
    d.SetSector0to15(facing, kZEGeoViewVerticalScale);
    ProposeLinePositionsThere(list, place, d, nullptr, rightNeighbour);
}

// Closes a gap: the place is halfway between the two, and the facing comes from the line through
// them rather than from either man's direction.
void OWArtificialMalignity::ProposeCombatPositionsBetween(ZEListAutoDelete<OWcombatPosition*>& list,
                                                          OWElementActorHuman* leftNeighbour,
                                                          OWElementActorHuman* rightNeighbour)
{
    if (leftNeighbour->mSprite.mpSector != mpSoldier->mSprite.mpSector ||
        rightNeighbour->mSprite.mpSector != mpSoldier->mSprite.mpSector)
        return;
    OWposition place = Position(leftNeighbour, false);
    const ZEGeoVector2D w(place.GetPoint(), rightNeighbour->mSprite.mpointMapPosition);
    place.SetPoint({place.x + w.x / 2.0f, place.y + w.y / 2.0f});
    // With the left man at (100, 100) and the right one at (160, 100), w is (60, 0), the place
    // (130, 100) and the facing (0, -60). Swapping the two men would turn the line round.
    ProposeLinePositionsThere(list, place, ZEGeoVector2D(w.y, -w.x), leftNeighbour, rightNeighbour);
}

// Tests one place in a line against all enemies and adds a candidate for each one in range and in
// front. They share the place and differ in the opponent, so the scoring also picks whom to fight.
void OWArtificialMalignity::ProposeLinePositionsThere(ZEListAutoDelete<OWcombatPosition*>& list,
                                                      const OWposition& place, const ZEGeoVector2D& facing,
                                                      OWElementActorHuman* leftNeighbour,
                                                      OWElementActorHuman* rightNeighbour)
{
    const OWposition self = Position(mpSoldier, false);
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid ||
        !grid->IsStraightMovementAutorized(self.GetPoint(), place.GetPoint(), place.muwLayer,
                                           mpSoldier->mSprite.GetMoveBox(mpSoldier->mSprite.mPosture)))
        return;
    const float enter = SwordRange(mpSoldier, OWWeaponDistance::EnterFight);
    // Within 3 on both axes he counts as standing there already and need not move.
    const bool moveNeeded = ZEGeoVector2D(self.GetPoint(), place.GetPoint()).MaxNorm() > kStandsAlready;
    for (OWElementActorHuman* enemy : mlistThem) {
        const OWposition enemyAt = Position(enemy, false);
        const ZEGeoVector2D v(place.GetPoint(), enemyAt.GetPoint());
        // The test on the larger part is a quick first sieve. With a range of 60, (40, 30) passes
        // at length 50, while (50, 50) passes the sieve but fails at 5000 against 3600. The
        // product must be positive, so enemies beside or behind the line are left out.
        if (!(v.MaxNorm() < enter && v.SquareNorm() < enter * enter && v * facing > 0.0f))
            continue;
        OWcombatPosition* candidate = PresentFight(mpSoldier, place, enemy, enemyAt);
        candidate->mbMoveNeeded = moveNeeded;
        candidate->mbLinePlace = true;
        candidate->mpLeftNeighbour = leftNeighbour;
        candidate->mpRightNeighbour = rightNeighbour;
        // A bonus stored in the record in favour of standing in a line.
        candidate->mswValueAdjustment = OWcombatPosition::kLinePlaceBonus;
        list.InsertLast(candidate);
    }
}

// Asked by comrades while they weigh their own places. Returns a new record that the caller has to
// delete or put into an owning list.
OWcombatPosition* OWArtificialMalignity::GetCombatPosition()
{
    OWElementActorHuman* opponent = nullptr;
    OWposition at;
    if (mSubstate == OWsubstate::AttackingApproachingNewEnemy ||
        mSubstate == OWsubstate::AttackingMovingAroundOldEnemy) {
        at = Position(mpSoldier, false);
        opponent = mpSoldier->GetPrincipalOpponent();   // none when the list has emptied
    } else {
        at = mposAlert;
        // An enemy that is not a human becomes null here, and the record then has no opponent.
        opponent = dynamic_cast<OWElementActorHuman*>(mpEnemy);
    }
    return PresentFight(mpSoldier, at, opponent, opponent ? Position(opponent, false) : OWposition{});
}
