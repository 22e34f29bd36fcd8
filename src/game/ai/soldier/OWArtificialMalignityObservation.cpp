// A soldier who stands by a fight: whom he watches, when he joins in, and how he keeps his distance or
// steps aside while others fight.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/map/OWFastFindGrid.h"

#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
// Reach within which fighters of either camp enter the lists. The comparison is strict, so
// somebody at exactly 500 is left out.
constexpr float kNearFighter = 500.0f;
constexpr uint32_t kWatchFrames = 20;
constexpr uint16_t kStepBackWanted = 250;
constexpr uint16_t kStepBackMinimal = 50;
// Below this isometric distance the soldier wants to join in whatever the enemy is doing.
constexpr uint16_t kTooClose = 30;
// Slack on both sides of the wanted distance, so that small shifts in the fight don't set the
// soldier walking. With 150 wanted, he stays put anywhere from 100 to 200.
constexpr uint16_t kTolerance = 50;
constexpr float kSideStep = 50.0f;

bool CanWalk(const OWElementActorSoldier* soldier, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
             uint16_t layer)
{
    // Without a grid no move is allowed, so the caller falls back to standing and watching. The
    // box tested is the one for the soldier's current posture.
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid != nullptr && grid->IsStraightMovementAutorized(
                                  from, to, layer, soldier->mSprite.GetMoveBox(soldier->mSprite.mPosture));
}

uint16_t IsoLength(const ZEGeoVector2D& vector)
{
    // The fraction is dropped, so 29.9 counts as 29 and is already under kTooClose.
    return static_cast<uint16_t>(static_cast<int32_t>(vector.Norm(kIso)));
}

}   // namespace

void OWArtificialMalignity::ReconsiderSwordfightObservation()
{
    // Each pass rebuilds both fighter lists, picks a target, then takes the first course that
    // applies: retreat, attack, correct the distance, step aside, or stand and watch.
    OWElementActorSoldier* soldier = mpSoldier;
    if (RefreshArrowProtection(false))
        return;

    mlistThem.Destroy();
    ZEArray<OWElementActorHuman*>* other = HumansOfCamp(OtherCamp(*this));
    for (unsigned i = 0; other && i < other->Size(); ++i) {
        OWElementActorHuman* human = other->Get(i);
        if (!human->IsAbleToFight() || !(MaxNormDistance(human) < kNearFighter) ||
            !soldier->IsDetecting180Degrees(human))
            continue;
        mlistThem.InsertLast(human);
        // The counters are cleared here and filled by the loop over his own camp, so this loop has
        // to run first.
        human->muwEngagedAttackers = 0;
    }
    mlistUs.Destroy();
    // The soldier heads his own list. The loop below therefore skips him, and later walks over
    // mlistUs have to exclude his own brain.
    mlistUs.InsertLast(soldier);
    ZEArray<OWElementActorHuman*>* own = HumansOfCamp(OwnCamp(*this));
    for (unsigned i = 0; own && i < own->Size(); ++i) {
        OWElementActorHuman* human = own->Get(i);
        if (!human->IsAbleToFight() || human == soldier ||
            TruncatedWord(MaxNormDistance(human)) >= kNearFighter)
            continue;
        if (mlistUs.Find(human) < 0)
            mlistUs.InsertLast(human);
        OWArtificialMalignity* brain = MalignityOf(human);
        OWElementActorHuman* target = brain ? TargetOf(*brain) : nullptr;
        // Only comrades who are attacking in an engaged substate count. One who merely watches the
        // same enemy adds nothing.
        if (brain != nullptr && brain->mState == OWaIState::Attacking && target != nullptr &&
            IsEngaged(brain->mSubstate))
            ++target->muwEngagedAttackers;
    }

    mpEnemy = GetNewPrimaryTarget(2);
    OWElementActorHuman* enemy = TargetOf(*this);
    soldier->Focus(enemy);
    if (enemy == nullptr) {
        GetBattleOverview(0);
        return;
    }
    const OWposition o = Position(soldier, false);
    const OWposition e = Position(enemy, false);
    // Shared ending for every case without a move. It reads o and e by reference and rearms the
    // timer, which brings the next look at the fight.
    auto watch = [&] {
        soldier->mSprite.muwWantedDirection = ViewSector(ZEGeoVector2D(o.GetPoint(), e.GetPoint()));
        soldier->Focus(enemy);
        StopAll();
        SetState(OWaIState::Attacking, Sub::AttackingObserve);
        LaunchTimer(kWatchFrames);
    };
    // Placed before the retreat and the attack, so a combat trainer with a target only ever
    // watches from here.
    if (mbCombatTrainer) {
        watch();
        return;
    }
    if (MakeBattlePredecisions() == 2) {
        mposAlert = e;
        OWposition goal;
        // The goal is sought between the wanted 250 and the minimal 50 from the enemy. If there is
        // none, he panics away from the same alert point.
        if (ProposeGoodStepBackGoal(mposAlert, kStepBackWanted, kStepBackMinimal, goal, kIso)) {
            SetState(OWaIState::Fleeing, Sub::FleeingRetireFromCombat);
            GoTo(goal, kRun, 1.0f);
        } else {
            Panic(mposAlert.GetPoint(), 8, OWalert::Red);
        }
        return;
    }

    // Join in when the enemy is open to it, unless somebody is on his way already.
    const ZEGeoVector2D toEnemy(o.GetPoint(), e.GetPoint());
    const uint16_t d1 = IsoLength(toEnemy);
    OWElementActorHuman* enemyOpponent = enemy->GetPrincipalOpponent();
    // The product is positive when the enemy looks the way the soldier would walk to reach him, so
    // his back is turned. With toEnemy (100, 0), facing (1, 0) gives 100 and facing (-1, 0) gives
    // -100.
    const bool back = SectorVector(enemy->mSprite.muwDirection, kIso) * toEnemy > 0.0f;
    if (back || !HasOpponents(enemy) || (enemyOpponent && enemyOpponent->mlistOpponents.Size() > 2) ||
        d1 < kTooClose) {
        bool onTheWay = false;
        for (unsigned i = 0; i < mlistUs.Size() && !onTheWay; ++i) {
            OWArtificialMalignity* brain = MalignityOf(mlistUs.Get(i));
            onTheWay = brain != nullptr && brain != this && brain->mpEnemy == enemy &&
                       Between(brain->mSubstate, 155, 157);
        }
        if (!onTheWay) {
            AttackEnemy(enemy);
            return;
        }
    }

    // Keep the wanted distance from the enemy, or from the nearer of his opponents.
    const uint16_t wanted = ValueBetween(200, 100, static_cast<uint8_t>(Courage(*this)));
    ZEGeoPoint2D reference = e.GetPoint();
    uint16_t d = d1;
    // The soldier may be the principal opponent himself. His distance would then be 0 and leave no
    // direction to move in, so he is excluded.
    if (enemyOpponent != nullptr && enemyOpponent != soldier) {
        const ZEGeoPoint2D there = Position(enemyOpponent, false).GetPoint();
        const uint16_t toOpponent = IsoLength(ZEGeoVector2D(o.GetPoint(), there));
        if (toOpponent < d) {
            reference = there;
            d = toOpponent;
        }
    }
    const ZEGeoVector2D fromReference(reference, o.GetPoint());
    bool allowed = false;
    OWposition t = o;
    // Standing on the reference itself gives no way to go: no move.
    if (fromReference.SquareNorm() != 0.0f && (d + kTolerance < wanted || d > wanted + kTolerance)) {
        const ZEGeoVector2D away = fromReference.GetNormalized(kIso);
        // The step covers only the difference. With 150 wanted, a distance of 90 gives 60 outwards
        // and one of 210 gives 60 inwards. Direction and distance both use the isometric norm, so
        // the lengths agree.
        const ZEGeoVector2D step = d + kTolerance < wanted ? away * static_cast<float>(wanted - d)
                                                           : -away * static_cast<float>(d - wanted);
        t.SetPoint(o.GetPoint() + step);
        allowed = CanWalk(soldier, o.GetPoint(), t.GetPoint(), o.muwLayer);
    }
    // Reached when the distance is already right or the corrective step is blocked. The coin toss
    // keeps him from shifting at every pass.
    if (!allowed && fromReference.SquareNorm() != 0.0f && (std::rand() & 1) == 0) {
        bool side = ProposeStepDirectionWhileObservingCombat();
        // The proposed side is tried first, then the opposite one.
        for (int attempt = 0; attempt < 2 && !allowed; ++attempt, side = !side) {
            const ZEGeoVector2D aside =
                (-fromReference).GetNormal(side, kIso).GetNormalized(kIso) * kSideStep;
            // t may still hold the rejected point of an earlier try, so it starts again from o,
            // which also restores the layer.
            t = o;
            t.SetPoint(o.GetPoint() + aside);
            allowed = CanWalk(soldier, o.GetPoint(), t.GetPoint(), o.muwLayer) &&
                      CanWalk(soldier, o.GetPoint(), reference, o.muwLayer) &&
                      CanWalk(soldier, t.GetPoint(), reference, o.muwLayer);
        }
    }
    if (allowed) {
        SetState(OWaIState::Attacking, Sub::AttackingObserveAndMove);
        soldier->Focus(enemy);
        GoTo(t, kWithSword, 1.0f);
        return;
    }
    watch();
}
