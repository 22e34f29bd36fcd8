// The soldier's battle decisions: whom he may attack, how he weighs his side against the other, the
// stock he takes of a battle and the decision he draws from it.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleStock.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/ai/soldier/OWCombatFormulas.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
using Decision = OWdecision;

// Compared with squared distances, so no root is taken: an enemy at 200 pixels gives 40000 and
// counts as far, one at 100 gives 10000 and counts as near.
constexpr uint32_t kNear = 22500;   // 150 pixels, squared
constexpr uint16_t kLastReserveCompany = 100;
constexpr uint32_t kSoldierStrength = 100;
constexpr uint16_t kOfficerMoraleFactor = 30;
constexpr double kObserverCourageFactor = 0.045;
constexpr uint32_t kSeekRadius = 300;
constexpr uint16_t kSeekThemFlags = 2;
constexpr uint16_t kSeekThemDirection = 666;
constexpr uint16_t kSeekLostFlags = 258;
constexpr uint16_t kSleepingReach = 20;
constexpr uint32_t kWaitOnPointFrames = 1000;
constexpr uint32_t kWaitOnBendFrames = 500;
constexpr uint16_t kBendingHeight = 50;
constexpr uint32_t kReactionWindow = 99;
constexpr float kNearBoxX = 50.0f;
constexpr float kNearBoxY = 30.0f;
constexpr float kCoverBehind = 30.0f;
constexpr float kCoverReached = 25.0f;

Decision Make(uint32_t value)
{
    return static_cast<Decision>(value);
}

// A forced decision outside this list is turned into decision 0 by BattleDecisions; it does not
// fall back to the normal weighing.
bool IsForceable(Decision decision)
{
    switch (static_cast<uint32_t>(decision)) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
    case 16:
    case 17:
    case 18: return true;
    default: return false;
    }
}

// What the soldier counts of his friends and enemies before he decides.
struct Tally
{
    // Starts at the largest value so that the first able enemy replaces it through std::min.
    uint32_t mulNear = 0xFFFFFFFF;    // U: the smallest squared distance to an able enemy
    uint16_t muwOwnEnemies = 0;       // N
    uint16_t muwLowerCompany = 0;     // W
    // Holds more than those fighting: a mate who is attacking and stands closer to this soldier's
    // target than he does is counted too.
    uint16_t muwEngagedFriends = 0;   // V
    bool mbLesserFriend = false;
    bool mbPlainSoldier = false;
    bool mbNoPC = true;
    ZEList<OWElementActorHuman*> mlistSleeping;
};

// Only mates in states 1 to 4 enter the us list, and so only they add to the strength, the worth
// comparison and the reserve count.
bool CountsAsFriendInBattle(const OWArtificialMalignity& friendBrain)
{
    const auto state = static_cast<uint32_t>(friendBrain.mState);
    return state >= 1 && state <= 4;
}

void AddOnce(ZEList<OWElementActorHuman*>& list, OWElementActorHuman* human)
{
    // Find gives a negative index when the entry is absent. A human entered twice would be summed
    // twice in the strength of our side.
    if (list.Find(human) < 0)
        list.InsertLast(human);
}

}   // namespace

// A VIP attacks nobody but the hero; anybody else spares the NPCs who are VIPs.
bool OWArtificialMalignity::IsAllowedToAttack(OWElementActorHuman* human)
{
    const bool npc = IsSoldier(human) || IsCivilian(human);
    // The VIP rule comes first, so a VIP refuses every NPC whether or not that NPC is a VIP as
    // well.
    if (mpSoldier->IsVIP() && (npc || !human->IsTarlen()))
        return false;
    return !npc || !human->IsVIP();
}

// Returns 1 when he is willing to fight and 2 when he backs off. It reads mlistUs and mlistThem,
// so both must be filled and cleaned first, and its last step is random: the same battle can give
// different answers.
uint16_t OWArtificialMalignity::MakeBattlePredecisions()
{
    // An archer without arrows, or one already caught by opponents, backs off before morale is
    // weighed, however strong his side is.
    if (HasBow(mpSoldier) && (HasNoArrows(mpSoldier) || HasOpponents(mpSoldier)))
        return 2;
    if (mState == OWaIState::Fleeing)
        return 2;
    uint32_t ours = 0;
    bool officer = false;
    for (unsigned i = 0; i < mlistUs.Size(); ++i) {
        OWElementActorHuman* us = mlistUs.Get(i);
        if (IsPC(us)) {
            ours += kSoldierStrength;
        } else if (IsSoldier(us)) {
            // The soldier himself is in the list and adds his own worth here, but the test below
            // keeps an officer from raising his own morale.
            ours += kSoldierStrength + WorthOf(us);
            if (us != mpSoldier && SoldierRank(us) == OWProfileRank::Officer)
                officer = true;
        }
    }
    // Enemies weigh a flat 100 whatever their worth, while our soldiers add theirs. Two of ours
    // worth 20 each give 240 against 200 for two enemies.
    const uint32_t theirs = kSoldierStrength * mlistThem.Size();
    uint16_t morale = BattleMorale(BattleStrengthRatio(ours, theirs));
    morale = WoundedMorale(morale, mpSoldier->GetLifePoints(), mpSoldier->GetMaxLifePoints());
    // Only a plain soldier gains from another officer on his side. The factor comes after the
    // wounds are taken off, so a morale of 2 becomes 60. The product must fit 16 bits, which holds
    // up to a morale of 2184.
    if (Rank(*this) == OWProfileRank::Soldier && officer)
        morale = static_cast<uint16_t>(morale * kOfficerMoraleFactor);
    const int32_t courage = Courage(*this);
    // Courage lowers the bar: with courage 40 a morale of 30 is enough, and with courage 100 the
    // bar is 0, which any morale meets.
    if (int32_t{morale} >= 50 - courage / 2)
        return 1;
    // Below the bar courage decides by lot. The draw runs from 0 to 99, so with courage 40 the 59
    // values from 41 up make him back off.
    return std::rand() % 100 > courage ? 2 : 1;
}

// Works in a fixed order: count friends and enemies, clean the enemy list, deal with the case of
// nobody left to fight, then choose one decision and hand it over with the stock. Each stage
// relies on the lists and tallies left by the one before.
void OWArtificialMalignity::BattleDecisions()
{
    OWbattleStock stock;
    stock.mSubstateAtStart = mSubstate;
    Tally tally;

    // Taking stock: the enemies, the friends around, and who fights whom.
    mpSoldier->Unfocus();
    const unsigned ownEnemies = mlistThem.Size();
    // The counters must be cleared before the loop over the camp, which raises them for each
    // engaged mate.
    for (unsigned i = 0; i < mlistThem.Size(); ++i)
        mlistThem.Get(i)->muwEngagedAttackers = 0;
    mpEnemy = GetNewPrimaryTarget(0);
    OWElementActorHuman* target = TargetOf(*this);
    // The 0 for a missing target is not compared with anything, since the distance test below
    // first asks for a target.
    const uint32_t targetDistance = target ? static_cast<uint32_t>(SquareDistance(target)) : 0;

    // The list is rebuilt from nothing with the soldier first, as the strength sum expects to find
    // him in it. The loop below skips him for that reason.
    mlistUs.Destroy();
    mlistUs.InsertLast(mpSoldier);
    const uint16_t company = muwCompanyNumber;
    ZEArray<OWElementActorHuman*>* camp = HumansOfCamp(OwnCamp(*this));
    for (unsigned i = 0; camp && i < camp->Size(); ++i) {
        OWElementActorHuman* mate = camp->Get(i);
        if (mate == mpSoldier || !mate->IsAbleToFight() || !mpSoldier->IsDetecting360Degrees(mate))
            continue;
        // A player character has no soldier's brain to question, so he adds no target and no
        // engagement. He counts as lower company for any soldier whose own company is not 0.
        if (IsPC(mate)) {
            AddOnce(mlistUs, mate);
            if (company != 0)
                ++tally.muwLowerCompany;
            continue;
        }
        OWArtificialMalignity* mateBrain = MalignityOf(mate);
        if (mateBrain == nullptr || !CountsAsFriendInBattle(*mateBrain))
            continue;
        AddOnce(mlistUs, mate);
        // Mates of a lower company number count towards holding this soldier in reserve, but only
        // while he is still reacting or when they are really attacking.
        if (mateBrain->muwCompanyNumber < company &&
            (mSubstate == Sub::AttackingReactiontime || mateBrain->mState == OWaIState::Attacking))
            ++tally.muwLowerCompany;
        if (Worth(*mateBrain) < Worth(*this))
            tally.mbLesserFriend = true;
        if (Rank(*mateBrain) == OWProfileRank::Soldier)
            tally.mbPlainSoldier = true;
        if (mateBrain->mSubstate == Sub::SeekingRunningToOfficer)
            stock.mbRunner = true;
        OWElementActorHuman* mateTarget = TargetOf(*mateBrain);
        if (mateBrain->mState != OWaIState::Attacking || mateTarget == nullptr)
            continue;
        // Targets of mates go behind his own enemies. The cleaning below depends on this order:
        // positions under ownEnemies are his own, later ones came from mates.
        mlistThem.InsertLast(mateTarget);
        if (IsEngaged(mateBrain->mSubstate)) {
            ++mateTarget->muwEngagedAttackers;
            ++tally.muwEngagedFriends;
        } else if (target != nullptr &&
                   ZEGeoVector2D(Position(mate, false).GetPoint(), Position(target, false).GetPoint())
                           .SquareNorm() < static_cast<float>(targetDistance)) {
            ++tally.muwEngagedFriends;
        }
    }

    // Clean the them list: friends and the fallen go, the sleeping are noted.
    tally.muwOwnEnemies = static_cast<uint16_t>(ownEnemies);
    // Tracks the position each entry had before any deletion, while i stays put when an entry
    // goes. With two own enemies, if the first has fallen, the next is still read at i = 0 but has
    // original 1, so it is still known as his own.
    unsigned original = 0;
    for (unsigned i = 0; i < mlistThem.Size(); ++original) {
        OWElementActorHuman* them = mlistThem.Get(i);
        // Removing a friend leaves muwOwnEnemies as it was, so that count alone cannot tell
        // whether the list still holds anybody.
        if (IsFriend(*them)) {
            mlistThem.Delete(i);
            continue;
        }
        if (them->IsAbleToFight()) {
            tally.mulNear = std::min(tally.mulNear, static_cast<uint32_t>(SquareDistance(them)));
            // An enemy who has opponents, though no mate was counted against him, is still marked
            // as having one attacker.
            if (HasOpponents(them) && them->muwEngagedAttackers == 0)
                them->muwEngagedAttackers = 1;
            if (IsPC(them))
                tally.mbNoPC = false;
            ++i;
            continue;
        }
        // Only the list entry goes; the pointer taken above is still used to see whether he can be
        // noted as sleeping.
        mlistThem.Delete(i);
        if (original < ownEnemies && tally.muwOwnEnemies > 0)
            --tally.muwOwnEnemies;
        if (!them->IsDead() && them->mbUnconscious && !them->IsCarried())
            tally.mlistSleeping.InsertLast(them);
    }
    // Includes the targets of mates, unlike muwOwnEnemies, which covers only those he had himself.
    const unsigned enemies = mlistThem.Size();

    // A list emptied of friends leaves nobody to decide about, whatever the count says: every decision
    // would aim at a target there is none of, and give an alarm, an order to attack or a call for help
    // about nobody, or watch an empty place.
    if (tally.muwOwnEnemies == 0 || enemies == 0) {
        // No enemy of his own left able to fight.
        if (mbCombatTrainer) {
            ReturnToDuty(0);
            return;
        }
        if (mpShootingPoint != nullptr) {
            // He leans when he stands at least 50 above the stored enemy height: with a height of
            // 100, from 150 upwards.
            const bool bending = mpSoldier->mSprite.mpoint3DPosition.z >=
                                 static_cast<float>(muwArcheryEnemyHeight + kBendingHeight);
            auto* ready = new OWSequenceElement(1, bending ? OWcommand::ReadyBowLeaning : OWcommand::ReadyBow,
                                                mpSoldier);
            OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, ready);
            SetState(OWaIState::Attacking, bending ? Sub::AttackingArcherWaitOnAcheryPathBending
                                                   : Sub::AttackingArcherWaitOnAcheryPath);
            LaunchTimer(kWaitOnPointFrames);
            return;
        }
        if (HasBow(mpSoldier) && mbEnemyIsBelowMe && PostureOf(mpSoldier) == 19) {
            SetState(OWaIState::Attacking, Sub::AttackingArcherWaitOnBendPoint);
            LaunchTimer(kWaitOnBendFrames);
            return;
        }
        // With his own count at 0, whatever is left came from his mates, so he searches around the
        // first of their targets.
        if (mlistThem.Size() != 0) {
            mposAlert = Position(mlistThem.Get(0), false);
            SeekArea(mposAlert, kSeekRadius, kSeekThemFlags, kSeekThemDirection);
            return;
        }
        if (IsPC(mpLostEnemy) && mbLostEnemyForecast && AnswerQuestion(OWquestion::JoinsCombat, false)) {
            Say(Remark(4), 0);
            // The forecast has to come before the search, which uses the same alert position and
            // direction.
            mpLostEnemy->ForecastDestinationForIA(mposAlert, muwLostEnemyDirection);
            SeekArea(mposAlert, kSeekRadius, kSeekLostFlags, muwLostEnemyDirection);
            return;
        }
        // The sleeping were taken out of the list during cleaning, so they are put back before a
        // primary target is chosen again.
        if (tally.mlistSleeping.Size() != 0 && !IsFellhandForest()) {
            for (unsigned i = 0; i < tally.mlistSleeping.Size(); ++i)
                mlistThem.InsertLast(tally.mlistSleeping.Get(i));
            mpEnemy = GetNewPrimaryTarget(0);
            if (mpEnemy == nullptr) {
                ReturnToDuty(0);
                return;
            }
            SetState(OWaIState::Attacking, Sub::AttackingApproachingSleepingEnemy);
            GoNear(Position(mpEnemy, false), kSleepingReach, kRun);
            return;
        }
        // Reached when no earlier case applied, including when sleepers were noted but the forest
        // check ruled out approaching them.
        KillNearbySleepingEnemies();
        return;
    }

    // Choosing.
    const uint32_t near = tally.mulNear;
    const uint16_t n = tally.muwOwnEnemies;
    Decision decision = Make(0);
    // A forced decision skips morale, rank and even the combat trainer's rule.
    if (static_cast<uint32_t>(mForcedDecision) != 0) {
        decision = IsForceable(mForcedDecision) ? mForcedDecision : Make(0);
    } else {
        // Asked once and kept, because a second call could draw another random number and
        // contradict the first.
        const uint16_t ready = MakeBattlePredecisions();
        const bool drunk = mubBloodAlcohol != 0;
        const bool bow = HasBow(mpSoldier);
        if (mbCombatTrainer) {
            // A drunken archer takes this branch too and is handled like a man without a bow.
            decision = Decision::DecisionObserve;
        } else if (ready == 1 && (!bow || drunk)) {
            if (mbTowerGuard) {
                // A tower guard gives the alarm first, and only afterwards fights an enemy closer
                // than 150 pixels or watches one farther off.
                if (!mbBattleAlertGiven)
                    decision = Decision::DecisionTowerGuardAlert;
                else
                    decision = near < kNear ? Decision::DecisionFight : Decision::DecisionTowerGuardObserve;
            } else if (Rank(*this) == OWProfileRank::Officer && tally.mbPlainSoldier && !mbBattleAlertGiven &&
                       !drunk) {
                decision = Decision::DecisionAlertSoldiers;
            } else if (tally.muwLowerCompany >= enemies && near > kNear) {
                // With three enemies, three counted mates of lower companies keep him in reserve,
                // provided the nearest enemy is beyond 150 pixels. At exactly 22500 neither
                // reserve case applies.
                decision = Decision::DecisionReserve;
            } else if (near > kNear && company == kLastReserveCompany) {
                decision = Decision::DecisionLastReserve;
            } else if (tally.mbLesserFriend && IsTooProudToAttack()) {
                // The lesser friend is tested first because the pride check replaces mpEnemy; when
                // it answers no, the cases below go on with that new enemy.
                decision = Decision::DecisionTooProudToAttack;
            } else if (OwnCamp(*this) == 1 && !tally.mbLesserFriend) {
                // The braver he is, the more engaged friends it takes to make him watch. With 2
                // enemies and courage 20 the sum is 2 + 1.8 = 3.8, so four friends let him observe
                // and three make him fight.
                const double enough = double(n) + double(n) * double(Courage(*this)) * kObserverCourageFactor;
                decision = double(tally.muwEngagedFriends) >= enough ? Decision::DecisionObserve
                                                                     : Decision::DecisionFight;
            } else {
                decision = Decision::DecisionFight;
            }
        } else if (ready == 1) {
            // An archer with his wits about him.
            target = TargetOf(*this);
            if (mbTowerGuard) {
                decision = mbBattleAlertGiven ? Decision::DecisionShoot : Decision::DecisionTowerGuardAlert;
            } else if (target != nullptr && ArcherIsToNearToEnemy(Position(mpSoldier, false), target)) {
                decision = Decision::DecisionArcherStepBack;
            } else if (mpShieldBearerBeforeMe == nullptr) {
                // Without a target there is no point to choose nor a bearer to seek: he shoots, or
                // watches when there is nobody to shoot. So does he when he has neither.
                decision = Decision::DecisionShoot;
                // A shooting point he already holds is kept and he shoots. A shield bearer is
                // sought only when no good point can be chosen.
                if (target != nullptr && mpShootingPoint == nullptr) {
                    if (ChooseGoodShootingPoint(Position(target, false)))
                        decision = Decision::DecisionRunToArcheryPoint;
                    else if ((stock.mpShieldBearer = GetNearestFreeShieldBearer()) != nullptr)
                        decision = Decision::DecisionCoverBehindShieldBearer;
                }
            } else {
                OWposition place;
                uint16_t direction = 0;
                mpShieldBearerBeforeMe->GetMalignity().GetShieldBearerPosition(place, direction);
                // The place to stand is 30 behind the bearer, opposite to the direction he faces.
                const OWposition cover = place - SectorVector(direction, kIso) * kCoverBehind;
                const float off =
                    ZEGeoVector2D(Position(mpSoldier, false).GetPoint(), cover.GetPoint()).MaxNorm();
                stock.mpShieldBearer = mpShieldBearerBeforeMe;
                // The larger of the two axis offsets counts, so 20 by 24 is close enough to shoot,
                // while 25 on either axis sends him back to cover.
                decision =
                    off < kCoverReached ? Decision::DecisionShoot : Decision::DecisionCoverBehindShieldBearer;
            }
        } else if (HasBow(mpSoldier) && HasNoArrows(mpSoldier)) {
            // An archer who backs off with arrows left, because he was caught or lost heart, goes
            // on to the choice by rank below.
            decision = Decision::DecisionRunForNewArrows;
        } else {
            // Running for help is left out once the alert is given, when no player character is
            // among the enemies, or when he is drunk. A knight takes the same decision either way.
            const bool flee = mbBattleAlertGiven || tally.mbNoPC || mubBloodAlcohol != 0;
            switch (Rank(*this)) {
            case OWProfileRank::Officer:
                decision = flee ? Decision::DecisionCassos : Decision::DecisionRunAndAlertSoldiers;
                break;
            case OWProfileRank::Knight: decision = Decision::DecisionCassos; break;
            default: decision = flee ? Decision::DecisionCassos : Decision::DecisionLook4Help; break;
            }
        }
    }
    CarryOutBattleDecision(*this, decision, stock);
}

// With bit 0 set he first tries to attack at once and returns the result of AttackEnemy. Without
// the bit, or when no fighter or target is found, he starts looking around and returns 0.
int OWArtificialMalignity::GetBattleOverview(uint16_t flags)
{
    if (flags & 1u) {
        mlistThem.Destroy();
        // Friends are gathered only after enemies were found, and both lists are filled before the
        // target is chosen.
        if (FillListWithAllNearFighters(mlistThem, static_cast<OWcamp>(OtherCamp(*this)))) {
            FillListWithAllNearFighters(mlistUs, static_cast<OWcamp>(OwnCamp(*this)));
            mpEnemy = GetNewPrimaryTarget(0);
            if (OWElementActorHuman* target = TargetOf(*this))
                return AttackEnemy(target);
        }
    }
    ReinitializeThemList();
    muwCurrentTaskPriority = muwDefaultTaskPriority;
    SetState(OWaIState::Attacking, Sub::AttackingOverviewLookLeft);
    // Stopping comes before the look is started, so the new look is not among the things stopped.
    StopAll();
    LookSidewards(static_cast<OWlookDirection>(0));
    return 0;
}

// Needs mlistUs filled, since the last test goes through it. A soldier of worth 0 or a drunken one
// has no pride.
bool OWArtificialMalignity::IsTooProudToAttack()
{
    if (Worth(*this) == 0 || mubBloodAlcohol != 0)
        return false;
    // The new target stays in mpEnemy after the call, even when the answer is no.
    mpEnemy = GetNewPrimaryTarget(2);
    OWElementActorHuman* target = TargetOf(*this);
    if (target == nullptr)
        return false;
    // Pride gives way when a target nobody is fighting stands within reach of his sword.
    if (!HasOpponents(target) && MaxNormDistance(target) <= SwordRange(mpSoldier, OWWeaponDistance::Combat))
        return false;
    // Past the sword test, he holds back at once while still reacting or waiting on his orders, or
    // when somebody already fights the target.
    if (mSubstate == Sub::AttackingReactiontime || mSubstate == Sub::AttackingOfficerGivingOrdersWaiting ||
        HasOpponents(target))
        return true;
    for (unsigned i = 0; i < mlistUs.Size(); ++i) {
        OWElementActorHuman* us = mlistUs.Get(i);
        OWArtificialMalignity* brain = MalignityOf(us);
        if (us == mpSoldier || brain == nullptr || !us->IsAbleToFight() || Worth(*brain) >= Worth(*this))
            continue;
        // A mate of lower worth already engaged with this very target is reason enough to leave it
        // to him.
        if (IsEngaged(brain->mSubstate) && brain->mpEnemy == target)
            return true;
        if (Between(brain->mSubstate, 166, 168) && brain->mpSoldier->IsDetecting180Degrees(target))
            return true;
    }
    return false;
}

bool OWArtificialMalignity::IsTooProudToKeepOnFighting()
{
    OWElementActorHuman* target = TargetOf(*this);
    // He may be one of the opponents himself, so fewer than two leaves nobody to hand the fight
    // to.
    if (Worth(*this) == 0 || target == nullptr || target->mlistOpponents.Size() < 2)
        return false;
    for (unsigned i = 0; i < target->mlistOpponents.Size(); ++i) {
        // Another soldier of lower worth must be among the opponents; equal worth does not let him
        // withdraw.
        OWElementActorHuman* opponent = target->mlistOpponents.Get(i).mpOpponent;
        if (opponent != mpSoldier && IsSoldier(opponent) && WorthOf(opponent) < Worth(*this))
            return true;
    }
    return false;
}

void OWArtificialMalignity::IAmInTrouble(OWElement*) {}

// Raises the near event for enemies close by while he is still reacting, or shortly after he last
// saw one while in substate 166 or 167.
void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest()
{
    if (mbCombatTrainer)
        return;
    const uint32_t s = Number(mSubstate);
    const bool reacting = s == 152 || s == 153;
    const bool watching = (s == 166 || s == 167) && Now() - mulLastEnemySeenTime <= kReactionWindow;
    if (!reacting && !watching)
        return;
    const ZEGeoPoint2D here = mpSoldier->mSprite.mpointMapPosition;
    for (unsigned i = 0; i < mlistThem.Size(); ++i) {
        OWElementActorHuman* them = mlistThem.Get(i);
        const ZEGeoPoint2D there = them->mSprite.mpointMapPosition;
        // The test is a flat box on the map, wider than high: an offset of 40 by 30 is inside, 10
        // by 31 is outside.
        if (std::fabs(there.x - here.x) > kNearBoxX || std::fabs(there.y - here.y) > kNearBoxY)
            continue;
        // Only enemies in these postures raise the event, and several in one pass may each raise
        // it.
        switch (PostureOf(them)) {
        case 1:
        case 10:
        case 11:
        case 14:
        case 15: Think(OWstimulusType::EventEnemyNear, them); break;
        default: break;
        }
    }
}
