// A soldier in a swordfight: how he enters and leaves it, and how he reconsiders it each time a step of
// the fight ends: chase, another opponent, help for a friend who fights two, a better place to fight
// from, or a special strike.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/ai/soldier/OWcombatPosition.h"
#include "game/map/OWLineJump.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
constexpr uint32_t kSwordfightFrames = 20;
constexpr uint32_t kQuitFrames = 3;
constexpr uint16_t kNoFriendYet = 65432;
constexpr uint16_t kNearFighter = 500;
constexpr uint16_t kSeekRadius = 300;
constexpr uint16_t kSeekLostFlags = 258;
constexpr uint16_t kChaseAbility = 59;
constexpr uint16_t kTableReach = 30;
constexpr float kTrainerLeash = 20.0f;
constexpr uint16_t kChase = kRun | kWithSword;

void Launch(OWSequenceElement* element)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

// An entry into a swordfight already queued or waiting behind the present element.
bool EnteringSwordfight(const OWElementActorSoldier* soldier)
{
    if (OWSequenceManager::mpInstance->SequenceElementIsAboutToBeLaunched(soldier,
                                                                          OWcommand::EnterSwordfight))
        return true;
    const OWSequenceElement* current = soldier->mpCurrentElement;
    return current != nullptr && current->mpPostponed != nullptr &&
           current->mpPostponed->mCommand == OWcommand::EnterSwordfight;
}

// Animations in which the enemy cannot be surprised by a prepared strike.
bool IsGuardedAnimation(OWanimation animation)
{
    const auto a = static_cast<uint32_t>(animation);
    return a == 102 || (a >= 104 && a <= 110);
}

OWposition PostOf(const OWElementActorNPC& npc)
{
    OWposition post;
    post.SetPoint(npc.mPostPosition);
    post.mpSector = npc.mpPostSector;
    post.muwLayer = npc.muwPostLayer;
    return post;
}

}   // namespace

void OWArtificialMalignity::BeginSwordfight()
{
    StopAll();
    NearbyCiviliansPanic();
    OWElementActorHuman* enemy = TargetOf(*this);
    if (enemy != nullptr && !HasOpponents(enemy)) {
        const uint32_t state = ActionState(enemy);
        if (state == 2 || state == 3)
            enemy->Stop(OWpriority::Normal);
    }
    auto* enter = new OWSequenceElementGeneric(1, OWcommand::EnterSwordfight, mpSoldier);
    enter->SetProperty(OWfield::Opponent, static_cast<OWElement*>(enemy));
    enter->SetProperty(OWfield::JumpLineExit, mpTableSwordfightLine);
    enter->SetProperty(OWfield::SwordfightFlag, false);
    Launch(enter);
    mpSoldier->UpdateLeftCombatNeighbour(nullptr);
    mpSoldier->UpdateRightCombatNeighbour(nullptr);
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    Say(Remark(mpSoldier->IsVIP() ? 108 : 5), 0);
    SetEmoticon(OWemoticonType::None);
    SetState(OWaIState::Attacking, Sub::AttackingSwordfight);
    LaunchTimer(kSwordfightFrames);
}

void OWArtificialMalignity::EndSwordfight()
{
    if (HasOpponents(mpSoldier))
        Launch(new OWSequenceElement(1, OWcommand::QuitSwordfight, mpSoldier));
}

void OWArtificialMalignity::ReconsiderSwordfight(bool bAdversaryWeak)
{
    OWElementActorSoldier* soldier = mpSoldier;
    if (mSubstate == Sub::AttackingSwordfight)
        LaunchTimer(kSwordfightFrames);
    if (EnteringSwordfight(soldier))
        return;
    if (!HasOpponents(soldier)) {
        Think(OWstimulusType::EventQuitSwordfight);
        return;
    }
    // An enemy who has come over to our side is no enemy: the soldier puts his sword away.
    OWElementActorHuman* enemy = TargetOf(*this);
    if (enemy != nullptr && IsFriend(*enemy)) {
        EndSwordfight();
        soldier->UpdateLeftCombatNeighbour(nullptr);
        soldier->UpdateRightCombatNeighbour(nullptr);
        SetState(OWaIState::Attacking, Sub::AttackingQuittingSwordfight);
        LaunchTimer(kQuitFrames);
        return;
    }
    enemy = soldier->GetPrincipalOpponent();
    mpEnemy = enemy;
    if (enemy == nullptr)
        return;

    // Out of sight: where did he go?
    if (!soldier->IsDetecting360Degrees(enemy)) {
        enemy->ForecastDestinationForIA(mposAlert, muwLostEnemyDirection);
        mpLostEnemy = enemy;
        mbLostEnemyForecast = true;
        EndSwordfight();
        soldier->Focus(static_cast<OWElement*>(nullptr));
        if (IsPC(enemy) && AnswerQuestion(OWquestion::JoinsCombat, false)) {
            Say(Remark(4), 0);
            SeekArea(mposAlert, kSeekRadius, kSeekLostFlags, muwLostEnemyDirection);
            return;
        }
        const ZEGeoVector2D toEnemy(Position(soldier, false).GetPoint(), Position(enemy, false).GetPoint());
        soldier->mSprite.muwDirection = ViewSector(toEnemy);
        soldier->mSprite.muwWantedDirection = soldier->mSprite.muwDirection;
        GetBattleOverview(0);
        return;
    }

    // Only a soldier who faces his enemy goes on thinking.
    const ZEGeoVector2D facing(soldier->mSprite.mpointMapPosition, enemy->mSprite.mpointMapPosition);
    const uint16_t turn =
        static_cast<uint16_t>((soldier->mSprite.muwDirection + 16u - ViewSector(facing)) % 16u);
    if (turn != 0 && turn != 1 && turn != 15)
        return;

    // Who fights beside him, and the nearest friend who fights two.
    mlistUs.Destroy();
    mlistUs.InsertLast(soldier);
    OWElementActorHuman* friendInNeed = nullptr;
    uint16_t nearest = kNoFriendYet;
    ZEArray<OWElementActorHuman*>* own = HumansOfCamp(OwnCamp(*this));
    for (unsigned i = 0; own && i < own->Size(); ++i) {
        OWElementActorHuman* human = own->Get(i);
        if (!HasOpponents(human) || human == soldier)
            continue;
        const uint16_t distance = TruncatedWord(MaxNormDistance(human));
        if (distance >= kNearFighter)
            continue;
        mlistUs.InsertLast(human);
        if (human->mlistOpponents.Size() >= 2 && distance < nearest) {
            nearest = distance;
            friendInNeed = human;
        }
    }
    const unsigned usCount = mlistUs.Size();
    mlistThem.Destroy();
    unsigned themFighting = 0;
    ZEArray<OWElementActorHuman*>* other = HumansOfCamp(OtherCamp(*this));
    for (unsigned i = 0; other && i < other->Size(); ++i) {
        OWElementActorHuman* human = other->Get(i);
        if (!human->IsAbleToFight() || !soldier->IsDetecting360Degrees(human))
            continue;
        mlistThem.InsertLast(human);
        if (HasOpponents(human))
            ++themFighting;
    }

    if (IsFellhandForest() && HasBow(soldier) && FellhandForestCassos())
        return;

    // A friend who fights two: take one of his enemies when the soldier is the nearest of the fighters
    // of his own opponent to that enemy.
    OWElementActorHuman* principal = soldier->GetPrincipalOpponent();
    if (principal != nullptr && principal->mlistOpponents.Size() >= 2 && friendInNeed != nullptr) {
        OWElementActorHuman* x = CalculateOpponentOfDraveltWhoIsNearestToUlso(friendInNeed, soldier);
        // An enemy of the friend whom the soldier fights already, or one too far off to engage, is no
        // help to take: stopping here for him would end every reconsideration before a strike, and the
        // soldier would stand in his fight for ever. He fights on with his own opponent.
        if (x != nullptr && !soldier->HasAsOpponent(x) &&
            CalculateOpponentOfDraveltWhoIsNearestToUlso(principal, x) == soldier &&
            soldier->EnterSwordFight(x, false, nullptr)) {
            mpEnemy = x;
            return;
        }
    }
    mpEnemy = principal;
    enemy = principal;
    if (enemy == nullptr)
        return;

    if (mbStupidSoldiersCheat)
        return;
    if (std::rand() % 100 <= mubBloodAlcohol)
        return;
    if (std::rand() % 100 <= mubBloodAlcohol)
        return;

    const uint16_t reach = SwordRange(soldier, OWWeaponDistance::Reach);
    const uint16_t combat = SwordRange(soldier, OWWeaponDistance::Combat);
    if (bAdversaryWeak && Rank(*this) == OWProfileRank::Soldier && Distance(enemy) > combat &&
        soldier->GetFightingAbility() > kChaseAbility) {
        SetState(OWaIState::Attacking, Sub::AttackingMovingAroundOldEnemy);
        GoNear(Position(principal, false), reach, kChase);
        return;
    }

    // A better place to fight from, now and then.
    if (!mbCombatTrainer && !(usCount == 1 && themFighting == 1) && std::rand() % 3 == 0) {
        const OWcombatPosition place = ProposeGoodCombatPosition();
        mposAlert = place.mpositionFighter;
        mpTableSwordfightLine = place.mpTableLine;
        if (place.mpOpponent != nullptr && place.mpOpponent != TargetOf(*this)) {
            mpEnemy = place.mpOpponent;
            if (!place.mbMoveNeeded) {
                SetState(OWaIState::Attacking, Sub::AttackingSwordfight);
                soldier->SetAsNewPrincipalOpponent(place.mpOpponent);
                LaunchTimer(kSwordfightFrames);
                return;
            }
            SetState(OWaIState::Attacking, Sub::AttackingApproachingNewEnemy);
            if (place.mpTableLine != nullptr)
                GoNear(mposAlert, kTableReach, kWithSword);
            else
                GoTo(mposAlert, kWithSword, 1.0f);
            return;
        }
        if (place.mbMoveNeeded) {
            SetState(OWaIState::Attacking, Sub::AttackingMovingAroundOldEnemy);
            GoTo(mposAlert, kWithSword, 1.0f);
            return;
        }
    }
    enemy = TargetOf(*this);
    if (enemy == nullptr)
        return;

    const auto dist = static_cast<uint16_t>(static_cast<int32_t>(
        ZEGeoVector2D(Position(soldier, false).GetPoint(), Position(enemy, false).GetPoint()).Norm()));
    if (dist > combat && dist > SwordRange(enemy, OWWeaponDistance::Combat) &&
        mpTableSwordfightLine == nullptr) {
        if (!mbCombatTrainer) {
            SetState(OWaIState::Attacking, Sub::AttackingMovingAroundOldEnemy);
            GoNear(Position(principal, false), reach, kWithSword);
            return;
        }
    }
    if (mbCombatTrainer) {
        const OWposition post = PostOf(*soldier);
        if (ZEGeoVector2D(Position(soldier, false).GetPoint(), post.GetPoint()).MaxNorm() > kTrainerLeash) {
            SetState(OWaIState::Attacking, Sub::AttackingMovingAroundOldEnemy);
            GoTo(post, kWithSword, 1.0f);
            return;
        }
    }

    // A special strike, prepared while a player character can see it coming.
    const OWOrder* order = enemy->GetCurrentOrder();
    if ((order != nullptr && IsGuardedAnimation(order->mAnimation)) || !SwordDrawn(enemy))
        return;
    const OWcommand strike = soldier->ProposeGoodSwordStrike(false);
    if (strike == OWcommand::None)
        return;
    auto* sequence = new OWSequence;
    uint16_t preparation = 0;
    if (IsPC(enemy)) {
        soldier->StartHulk(3, 2, true, 1.0f);
        preparation = ComputeSpecialStrikePreparationTime();
    }
    SetState(OWaIState::Attacking, Sub::AttackingSwordfightSpecialStrike);
    StopAll();
    switch (static_cast<uint32_t>(strike)) {
    case 61:
    case 64:
    case 65:
    case 66:
    case 67: Say(Remark(soldier->IsVIP() ? 112 : 9), 0); break;
    default: break;
    }
    auto* wait = new OWSequenceElementGeneric(1, OWcommand::TimedWait, soldier);
    wait->SetProperty(OWfield::Ticks, preparation);
    sequence->Append(wait);
    sequence->Append(new OWSequenceElementInteraction(2, strike, soldier, soldier->GetPrincipalOpponent()));
    OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
}
