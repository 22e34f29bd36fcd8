// Greed and thirst: the money and ale a soldier has seen, the rivals he comes to blows with over the
// coins, the officer who ends the brawl and has the knocked-out brawlers woken, the thrown apple that
// angers him, and the list of the enemies he has in sight.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sight/OWDetectable.h"

namespace {

using Sub = OWsubstate;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::CampSoldiers;

constexpr uint16_t kFullGreed = 100;
// Only a starting bound for the search in NearestIndex.
constexpr uint16_t kNoneNearer = 65432;
constexpr uint16_t kOtherLayer = 300;
constexpr float kNearbyCoin = 500.0f;
constexpr uint16_t kMoneyDistance = 20;
constexpr uint16_t kRunForMoneyFlags = 0x201;
constexpr uint16_t kTellWhenSaid = 0x100;
constexpr uint32_t kAppleFrames = 50;
constexpr OWremark kRemarkWhoThrew = static_cast<OWremark>(37);
constexpr OWremark kRemarkVenison = static_cast<OWremark>(117);
constexpr OWremark kRemarkStopBrawl = static_cast<OWremark>(58);

// The limits are raw numbers of OWsubstate. Renumbering that enumeration silently changes who
// counts as a brawler, here and in the other Between tests of these methods.
bool IsBrawling(const OWArtificialIntelligence& brain)
{
    return Between(brain.mSubstate, 41, 52);
}

}   // namespace

// The maximum-norm distance of the nearest rules, 300 farther on another layer; the first of equals wins.
template <class T> static int NearestIndex(const OWArtificialMalignity& brain, const ZEList<T*>& list)
{
    const OWposition own = brain.Position(brain.mpSoldier, true);
    uint16_t best = kNoneNearer;
    // Starting at the first entry means a list with entries always yields a valid index, even if
    // no distance beats the starting bound; -1 stands for an empty list alone.
    int found = list.Size() != 0 ? 0 : -1;
    for (unsigned i = 0; i < list.Size(); ++i) {
        T* candidate = list.Get(i);
        auto distance = static_cast<uint16_t>(
            static_cast<int32_t>((brain.Position(candidate, true) - own).MaxNorm(kZEGeoNoVerticalScale)));
        // A coin 250 away on another layer counts as 550 and loses to one 400 away on the
        // soldier's own.
        if (candidate->mSprite.muwLayer != own.muwLayer)
            distance = static_cast<uint16_t>(distance + kOtherLayer);
        if (distance < best) {
            best = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Weighs greed against the share of brawlers already knocked out. With a greed of 50, one victim
// and two men still fighting, himself included, the share is 33 and he goes on; with one victim
// and only himself left it is 50, and he stops because greed must be strictly greater. Without a
// profile greed is 0, so only drink keeps him fighting.
bool OWArtificialMalignity::WantsToContinueMoneyFight()
{
    const uint16_t greed = mpProfile ? mpProfile->moneyFightValue : 0;
    // The share always stays below 100, so full greed would win anyway; leaving here spares the
    // walk through the camp.
    if (greed == kFullGreed || mubBloodAlcohol != 0)
        return true;
    uint16_t victims = 0;
    // Starts at one for the soldier himself, whom the loop skips. This also keeps the divisor
    // below from being zero.
    uint16_t fighters = 1;
    if (ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier)) {
        for (unsigned i = 0; i < soldiers->Size(); ++i) {
            OWElementActorSoldier* other = soldiers->Get(i);
            if (other == mpSoldier || other->IsDead() || !mpSoldier->IsDetecting360Degrees(other))
                continue;
            const OWArtificialMalignity& brain = other->GetMalignity();
            if (brain.mSubstate == Sub::SleepingUnconscious && brain.mbBrawlVictim)
                ++victims;
            else if (IsBrawling(brain))
                ++fighters;
        }
    }
    const auto share = static_cast<uint16_t>(victims * 100u / static_cast<uint16_t>(victims + fighters));
    return greed > share;
}

// On false, the parameter receives the place to look at: the rival, the ale or the soldier
// himself. On true it is left untouched, so the caller must not read it then.
bool OWArtificialMalignity::IsBeerStillAvailable(OWposition& position)
{
    OWElement* ale = mpSeenObject;
    // A mug taken away and cleared from the seen object leaves nothing to read the place of: the
    // soldier's own place stands in, instead of a read through a null pointer.
    if (!ale) {
        position = Position(mpSoldier, true);
        return false;
    }
    const OWposition alePosition = Position(ale, true);
    if (!ale->IsActive()) {
        position = alePosition;
        return false;
    }
    const float own = (Position(mpSoldier, true) - alePosition).SquareNorm(kZEGeoNoVerticalScale);
    ZEArray<OWElementActorNPC*>& npcs = OWEngine::mpEngine->marrayNPCs;
    for (unsigned i = 0; i < npcs.Size(); ++i) {
        OWElementActorNPC* npc = npcs.Get(i);
        if (npc == mpSoldier)
            continue;
        const OWArtificialIntelligence& brain = npc->GetBrain();
        // Only somebody with the same mug as his seen object can be a rival for it.
        if (brain.mpSeenObject != ale)
            continue;
        const bool goingFor = brain.mSubstate == Sub::WonderingAleReactiontime ||
                              brain.mSubstate == Sub::WonderingApproachingAle;
        const bool drinking = brain.mSubstate == Sub::WonderingDrinkingAle;
        if (!goingFor && !drinking)
            continue;
        // A rival the soldier cannot see does not count, so he may still go for a mug that
        // somebody else is nearer to.
        if (!mpSoldier->IsDetecting180Degrees(npc))
            continue;
        const OWposition theirs = Position(npc, true);
        // Whoever drinks already has the mug, whatever the distance. One who is still on his way
        // wins only when strictly nearer, so at equal distance the soldier keeps his claim.
        if (drinking || (theirs - alePosition).SquareNorm(kZEGeoNoVerticalScale) < own) {
            position = theirs;
            return false;
        }
    }
    return true;
}

bool OWArtificialMalignity::ThereIsAnotherGuyInSightApproachingToMoney()
{
    ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    if (!soldiers)
        return false;
    for (unsigned i = 0; i < soldiers->Size(); ++i) {
        OWElementActorSoldier* other = soldiers->Get(i);
        // The range starts one later than in IsBrawling, so a comrade in substate 41 is a brawler
        // there but is not reported here.
        if (other != mpSoldier && Between(other->GetMalignity().mSubstate, 42, 52) &&
            mpSoldier->IsDetecting180Degrees(other))
            return true;
    }
    return false;
}

// Everything hangs on the first question: a soldier who takes no new stimulus keeps his state, his
// task and his alert place.
void OWArtificialMalignity::GetAngryAboutApple(OWposition& from)
{
    if (!AnswerQuestion(OWquestion::TakesNewStimulus, false))
        return;
    muwCurrentTaskPriority = muwNewTaskPriority;
    // The object he was busy with goes to the postponed list before the new state takes over, so
    // it is not lost.
    PostponeObjectInProgress();
    StopAll();
    mposAlert = from;
    SetState(OWaIState::Wondering, Sub::WonderingAppleReactiontime);
    Say(mpSoldier->IsVIP() ? kRemarkVenison : kRemarkWhoThrew, 0);
    Face(mposAlert, -1, false);
    SetEmoticon(OWemoticonType::Suspicious);
    LaunchTimer(kAppleFrames);
}

// Rebuilds the list from scratch, so rivals added earlier by StolenMoneyStandardProcedure are
// dropped unless they are brawling and in sight now.
void OWArtificialMalignity::CreateNewListOfMoneyFightEnemies()
{
    mlistMoneyFightEnemies.Destroy();
    ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    if (!soldiers)
        return;
    for (unsigned i = 0; i < soldiers->Size(); ++i) {
        OWElementActorSoldier* other = soldiers->Get(i);
        if (other == mpSoldier || other->mbUnconscious || other->IsDead())
            continue;
        if (mpSoldier->IsDetecting360Degrees(other) && IsBrawling(other->GetMalignity()))
            mlistMoneyFightEnemies.InsertLast(other);
    }
}

// Leaves the enemy on the list, unlike the search for money; RemoveFromListOfMoneyFightEnemies has
// to be called separately.
OWElementActorNPC* OWArtificialMalignity::GetNearestMoneyFightEnemy()
{
    const int index = NearestIndex(*this, mlistMoneyFightEnemies);
    return index < 0 ? nullptr : mlistMoneyFightEnemies.Get(static_cast<unsigned>(index));
}

// Takes out one entry per call, and does nothing for somebody who is not listed.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC* npc)
{
    const int index = mlistMoneyFightEnemies.Find(npc);
    if (index >= 0)
        mlistMoneyFightEnemies.Delete(static_cast<unsigned>(index));
}

// Drops money that is no longer active, from the list and from the seen object alike. The index
// advances only past entries that are kept, because a deletion pulls the next one into its place.
void OWArtificialMalignity::CleanUpListOfSeenMoney()
{
    for (unsigned i = 0; i < mlistSeenMoney.Size();) {
        if (!mlistSeenMoney.Get(i)->IsActive())
            mlistSeenMoney.Delete(i);
        else
            ++i;
    }
    if (mpSeenObject && !mpSeenObject->IsActive())
        mpSeenObject = nullptr;
}

// Cleaning comes first, so the result is active money or null, and the index is searched in the
// list it is used on. The caller must keep the pointer, as the soldier's list no longer holds it.
OWElementObject* OWArtificialMalignity::GetNearestSeenMoneyAndRemoveItFromList()
{
    CleanUpListOfSeenMoney();
    const int index = NearestIndex(*this, mlistSeenMoney);
    if (index < 0)
        return nullptr;
    OWElementObject* money = mlistSeenMoney.Get(static_cast<unsigned>(index));
    mlistSeenMoney.Delete(static_cast<unsigned>(index));
    return money;
}

void OWArtificialMalignity::ForgetAllNearbyCoins()
{
    auto& objects = mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Object)];
    for (unsigned i = 0; i < objects.Size();) {
        OWDetectable* record = objects.Get(i);
        const auto* object = dynamic_cast<const OWElementObject*>(record->mpElement);
        // The order of the tests matters: a record without an element fails the cast and never
        // reaches the distance measurement.
        if (object && object->GetObjectType() == OWobjectType::Coin &&
            MaxNormDistance(record->mpElement) < kNearbyCoin) {
            // The record is taken out of the array before it is freed, so the array never holds a
            // dangling pointer.
            objects.Delete(i);
            delete record;
        } else {
            ++i;
        }
    }
    // The list goes as a whole, including money farther away than the limit above, whose detection
    // records remain.
    mlistSeenMoney.Destroy();
}

void OWArtificialMalignity::StopBrawlingAndCollectMoney()
{
    CleanUpListOfSeenMoney();
    // Whatever he was after before is replaced and does not return to the list.
    mpSeenObject = GetNearestSeenMoneyAndRemoveItFromList();
    if (mpSeenObject) {
        SetState(OWaIState::Wondering, Sub::WonderingRunningForMoney);
        GoNear(Position(mpSeenObject, true), kMoneyDistance, kRunForMoneyFlags);
    } else {
        SetState(OWaIState::Wondering, Sub::WonderingWatchingForMoreMoney);
        LookSidewards(OWlookDirection::LeftThenRight);
    }
}

// The soldier calls off the brawl among those who can see him. mlistUs is emptied and refilled
// with the men he told, so its earlier content, which the weighing of combat places reads, is lost
// even when nobody is brawling.
void OWArtificialMalignity::FinishBrawl()
{
    mpCounterpart = nullptr;
    mlistUs.Destroy();
    ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    // A brawler may be told to stop inside this walk and change the lists: walk by index.
    for (unsigned i = 0; soldiers && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* other = soldiers->Get(i);
        if (OWBrainToolbox::SoldierRank(other) != OWProfileRank::Soldier ||
            !IsBrawling(other->GetMalignity()) || !other->IsDetecting360Degrees(mpSoldier))
            continue;
        other->GetBrain().Think(OWstimulusType::CallFinishBrawl, mpSoldier);
        // The call to Think can itself change the lists, so membership is checked only after it.
        if (mlistUs.Find(other) < 0)
            mlistUs.InsertLast(other);
        // The first man told becomes the one he turns to and shouts at; if there is none, he does
        // neither.
        if (!mpCounterpart)
            mpCounterpart = other;
    }
    if (!mpCounterpart)
        return;
    Face(Position(mpCounterpart, true), ZENarrow<int16_t>(mpCounterpart->mSprite.mpoint3DPosition.z), false);
    Say(kRemarkStopBrawl, kTellWhenSaid);
}

// Keeps the victims sorted by distance, nearest first, for AwakeNextMoneyFightVictimIfAny to take
// from the front.
void OWArtificialMalignity::CreateListOfNearMoneyFightVictims()
{
    mlistMoneyFightVictims.Destroy();
    ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* other = soldiers->Get(i);
        if (!other->mbUnconscious || other->IsDead() || !other->GetBrain().mbBrawlVictim)
            continue;
        // The key is kept on the other soldier himself, so a later sort that uses the same field
        // overwrites it; the order holds only as of this call.
        other->mfSortKey = SquareDistance(other);
        if (!mpSoldier->IsDetecting360Degrees(other))
            continue;
        unsigned at = 0;
        // Stops at the first key that is not smaller: a new 9 going into 4, 9, 16 stops at index
        // 1, ahead of the older 9.
        while (at < mlistMoneyFightVictims.Size() &&
               mlistMoneyFightVictims.Get(at)->mfSortKey < other->mfSortKey)
            ++at;
        mlistMoneyFightVictims.Insert(other, at);
    }
}

// Handles one victim per call and has to be called again for the next. The empty list is the way
// out of the round and sends him back to duty.
void OWArtificialMalignity::AwakeNextMoneyFightVictimIfAny()
{
    if (mlistMoneyFightVictims.Size() == 0) {
        ReturnToDuty(0);
        return;
    }
    mpBody = mlistMoneyFightVictims.Get(0);
    // Removed before he sets out, so the next call moves on to another victim even if this one was
    // never reached.
    mlistMoneyFightVictims.DeleteFirst();
    SetState(OWaIState::Wondering, Sub::WonderingApproachingBrawlVictim);
    GoNear(Position(mpBody, true), kMoneyDistance, 0);
}

// Fills the list that the combat methods walk through, in the order of the detection records. Dead
// enemies and those not detected at present are left out.
void OWArtificialMalignity::ReinitializeThemList()
{
    mlistThem.Destroy();
    const auto& enemies = mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)];
    for (unsigned i = 0; i < enemies.Size(); ++i) {
        if (!enemies.Get(i)->mbDetected)
            continue;
        // The same index is used for the detection record and for GetEnemy, so the two must number
        // the enemies alike.
        auto* human = static_cast<OWElementActorHuman*>(mpSoldier->GetEnemy(static_cast<uint16_t>(i)));
        if (human && !human->IsDead() && mlistThem.Find(human) < 0)
            mlistThem.InsertLast(human);
    }
}

void OWArtificialMalignity::PostponeObjectInProgress()
{
    if (!mpObjectInProgress)
        return;
    // An object already waiting is not queued a second time, but it still stops being the one in
    // progress.
    if (mlistPostponedObjects.Find(mpObjectInProgress) < 0)
        mlistPostponedObjects.InsertLast(mpObjectInProgress);
    mpObjectInProgress = nullptr;
}

// Reacts when somebody takes money the soldier wanted. He must see the taker, have had the money
// as his target or on his list, and be one who loots; otherwise nothing changes.
void OWArtificialMalignity::StolenMoneyStandardProcedure(OWElementObject* money, OWElementActorNPC* taker)
{
    if (!taker || !mpSoldier->IsDetecting180Degrees(taker))
        return;
    if (money != mpSeenObject && mlistSeenMoney.Find(money) < 0)
        return;
    if (!AnswerQuestion(OWquestion::Loots, false))
        return;
    // The wish to fight is weighed anew at each theft, so a brawler can give up here once enough
    // others lie on the ground. He then forgets all his rivals and turns to the remaining coins.
    if (!WantsToContinueMoneyFight()) {
        mlistMoneyFightEnemies.Destroy();
        StopBrawlingAndCollectMoney();
    } else if (Between(mSubstate, 41, 44)) {
        BreakMacro();
        Face(taker, false);
        SetEmoticon(OWemoticonType::Suspicious);
        SetState(OWaIState::Wondering, Sub::WonderingBrawlReactiontime);
        mlistMoneyFightEnemies.InsertLast(taker);
        React(30);
        mpBrawlOpponent = taker;
    } else if (Between(mSubstate, 45, 52)) {
        mlistMoneyFightEnemies.InsertLast(taker);
    }
}
