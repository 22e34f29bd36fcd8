// What a wondering soldier expects: the looks about after something odd, the chase of a child who threw
// an apple, money lying about and the brawls over it, the looting of the rivals knocked out, free ale,
// an officer who breaks up a brawl and lectures the brawlers, and a whistle heard far off.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/elements/OWElementObject.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWSoldierProfile.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsNPC;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::CampSoldiers;
using OWMalignityToolbox::Human;
using OWMalignityToolbox::Is;
using OWMalignityToolbox::RandomSide;
using OWMalignityToolbox::Remark;
using OWSoldierLaunches::On;
using OWSoldierLaunches::Plain;

// The shortest pause between two looks; OnLookingSidewards adds 0 to 7 frames, giving 30 to 37.
constexpr uint32_t kLookAgainFrames = 30;
constexpr uint32_t kWhistleWatchFrames = 60;
constexpr uint32_t kAdviceFrames = 100;
constexpr uint16_t kChaseReach = 5;
constexpr uint16_t kChaseFlags = 0x401;
constexpr uint32_t kChaseStepFrames = 10;
constexpr uint32_t kChaseEndFrames = 30;
constexpr uint16_t kMoneyReach = 20;
constexpr uint16_t kMoneyWalk = 0x200;
constexpr uint16_t kMoneyRun = 0x201;
// Slightly wider than kMoneyReach, the distance asked of GoNear: he walks to within 20 and may
// take within 25, so stopping a little short still counts.
constexpr float kTakeReach = 25.0f;
constexpr uint32_t kMoneyWatchFrames = 20;
constexpr uint32_t kMoneyStartFrames = 5;
constexpr uint16_t kShortEmoticon = 20;
constexpr uint16_t kLongEmoticon = 50;
constexpr uint16_t kBrawlReach = 30;
constexpr float kOpponentMoved = 3.0f;
// Leaves 3 units of slack over kBrawlReach, so a rival who shifts slightly as the soldier arrives
// can still be hit without another approach.
constexpr float kHitReach = 33.0f;
constexpr uint32_t kBrawlFaceFrames = 30;
constexpr uint32_t kBrawlNextFrames = 10;
constexpr float kLootReach = 100.0f;
constexpr uint16_t kAleWalkFrames = 20;
constexpr uint32_t kAleAwayFrames = 30;
constexpr uint16_t kOfficerReach = 100;
constexpr uint32_t kStillSpeakingFrames = 50;
constexpr uint32_t kLectureFrames = 200;
constexpr uint32_t kCleanUpWaitFrames = 10;
using OWMalignityToolbox::kRun;
constexpr uint16_t kWhistleSearchFlags = 6;
// Turn the profile's value into a search radius in OnWatchingWhistling: 2 gives 0, 50 gives 19200
// / 98 = 195 after integer division, and 100 gives 39200 / 98 = 400.
constexpr int kSearchSkillFactor = 400;
constexpr int kSearchSkillOffset = 800;
constexpr int kSearchSkillDivisor = 98;
constexpr uint16_t kSayMyTalk2 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk2);
// Indexed by the brawler's turn in the lecture, 0 to 2, so its length must match the three
// CallYourtalk cases of OnSoldierLookingOfficer.
constexpr uint16_t kBrawlerVoices[] = {0x900, 0xA00, 0xC00};

bool IsMoneyOrLootSubstate(OWsubstate substate)
{
    // A range test on the enumerators: whatever is declared between WonderingMoneyReactiontime and
    // WonderingLooting counts, both ends included. A sub-state inserted there also begins to
    // receive the news that money has been taken.
    const auto s = static_cast<uint32_t>(substate);
    return s >= static_cast<uint32_t>(Sub::WonderingMoneyReactiontime) &&
           s <= static_cast<uint32_t>(Sub::WonderingLooting);
}

// ---- Looking around.

int OnLooking(Brain& brain, const OWStimulus& stimulus, Sub sidewards)
{
    // First half of a look: the pause is over and he glances to a random side. The caller passes
    // the matching sidewards sub-state, so one function serves all three looks.
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetState(OWaIState::Wondering, sidewards);
    brain.LookSidewards(RandomSide());
    return 0;
}

// Second half of a look, entered when the glance is done. It leads to the next numbered look; the
// third glance does not come here but ends in ReturnToDuty straight from the dispatcher.
int OnLookingSidewards(Brain& brain, const OWStimulus& stimulus, Sub next)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    brain.SetState(OWaIState::Wondering, next);
    // Directions run from 0 to 15, and the remainder wraps the turn: from 13 he goes to 18 % 16 =
    // 2. Three steps of 5 would nearly close the circle.
    brain.FaceTo(static_cast<uint16_t>((brain.mpSoldier->mSprite.muwDirection + 5) % 16), false);
    // The random part keeps soldiers who started together from turning in step.
    brain.LaunchTimer(kLookAgainFrames + (static_cast<unsigned>(std::rand()) & 7u));
    return 0;
}

int OnHeardWhistling(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // mposAlert must already hold the place of the whistle; it is used again for the officer's
    // noise and for the search that follows the watch.
    brain.Face(brain.mposAlert, -1, false);
    brain.SetState(OWaIState::Wondering, Sub::WonderingWatchingWhistling);
    brain.LaunchTimer(kWhistleWatchFrames);
    return 0;
}

int OnWatchingWhistling(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // Curiosity is asked first, and a soldier without it goes back at once. The others fall
    // through the rank cases: an officer may send someone, a plain soldier may turn to an officer,
    // and whoever finds no such way out searches the area himself.
    if (!brain.AnswerQuestion(OWquestion::CuriousInCompany, false)) {
        brain.ReturnToDuty(0);
        return 0;
    }
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Officer:
        // An officer who does not call for help leaves the switch and searches in person.
        if (brain.AnswerQuestion(OWquestion::CallsForHelp, false)) {
            brain.OfficerLookForSoldier(OWreportType::Noise);
            return 0;
        }
        break;
    case OWProfileRank::Soldier:
        // Only an officer near enough and busy with the same noise will do. With none, the soldier
        // takes the search upon himself; with one, he leaves the Wondering state and waits 100
        // frames facing him.
        if (OWElementActorSoldier* officer =
                brain.NearOfficerWhoIsWonderningAboutTheSameNoise(brain.mposAlert)) {
            brain.Face(officer, false);
            brain.SetState(OWaIState::Default, Sub::DefaultLookingOfficerForAdvice);
            brain.SetEmoticon(OWemoticonType::Suspicious);
            brain.LaunchTimer(kAdviceFrames);
            return 0;
        }
        break;
    default: break;
    }
    const int skill = brain.mpProfile != nullptr ? brain.mpProfile->eventValue : 0;
    const auto radius =
        static_cast<uint16_t>((skill * kSearchSkillFactor - kSearchSkillOffset) / kSearchSkillDivisor);
    brain.SeekArea(brain.mposAlert, radius, kWhistleSearchFlags, Brain::kNoDirection);
    return 0;
}

int OnAppleSauce(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // The stars go before GetAngryAboutApple chooses the next behaviour. The manager may be
    // absent, and then only the anger follows.
    if (OWTitbits::mpTitbitsManager != nullptr)
        OWTitbits::mpTitbitsManager->RemoveUnconsciousStarsIf(brain.mpSoldier);
    brain.GetAngryAboutApple(brain.mposAlert);
    return 0;
}

// ---- A child threw an apple.

int OnAppleReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // The short circuit matters: ChaseChilds is called only after a yes to the question, and its
    // own result tells whether a chase began. A no from either sends him back to duty.
    if (!(brain.AnswerQuestion(OWquestion::Panicky, false) && brain.ChaseChilds()))
        brain.ReturnToDuty(0);
    return 0;
}

int OnAppleChasingChild(Brain& brain, const OWStimulus& stimulus)
{
    // The child chased is kept in mpCounterpart and read afresh on each event, since it can vanish
    // between two steps.
    OWElement* child = brain.mpCounterpart;
    if (Is(stimulus, Type::EventTimer)) {
        // A child gone meanwhile can be neither faced nor followed: that would read a null pointer.
        if (child == nullptr) {
            brain.ReturnToDuty(0);
        } else if (brain.mubPanicRunsLeft == 0) {
            brain.SetState(OWaIState::Wondering, Sub::WonderingAppleChasingChildEnd);
            brain.Face(child, false);
            brain.LaunchTimer(kChaseEndFrames);
        } else {
            // The zero test above comes first, so the counter never wraps below zero. With 3 left,
            // three timers each send him after the child's current position, and the fourth stops
            // him to stare for 30 frames.
            --brain.mubPanicRunsLeft;
            brain.GoNear(brain.Position(child, true), kChaseReach, kChaseFlags);
            brain.LaunchTimer(kChaseStepFrames);
        }
    } else if (Is(stimulus, Type::EventMytalk1)) {
        if (IsNPC(child))
            static_cast<OWElementActorNPC*>(child)->GetBrain().Think(Type::CallYourtalk1);
    } else if (Is(stimulus, Type::EventReachpoint)) {
        // Catching up does not end the chase. He pauses 10 frames, and OnAppleChasingChildWaiting
        // then restarts the stepping without using up a run, so the child may get away again.
        brain.SetState(OWaIState::Wondering, Sub::WonderingAppleChasingChildWaiting);
        brain.LaunchTimer(kChaseStepFrames);
    }
    return 0;
}

int OnAppleChasingChildWaiting(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        brain.SetState(OWaIState::Wondering, Sub::WonderingAppleChasingChild);
        // One frame is enough: the timer only serves to bring OnAppleChasingChild its next
        // EventTimer.
        brain.LaunchTimer(1);
    }
    return 0;
}

// ---- Money lying about.

int OnMoneyReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // Without money in view there is no officer to be angry about it.
    const bool angryOfficer = brain.mpSeenObject != nullptr &&
                              brain.IsAnyAngryOfficerNear(brain.Position(brain.mpSeenObject, true));
    // Greed alone is not enough; an angry officer near the money holds him back. Both cases end in
    // the refusal below.
    if (brain.AnswerQuestion(OWquestion::WantsMoney, false) && !angryOfficer) {
        // The object noticed first has precedence. Only if it is missing or no longer active does
        // he take the nearest one from his list, which also removes it there.
        if (brain.mpSeenObject == nullptr || !brain.mpSeenObject->IsActive())
            brain.mpSeenObject = brain.GetNearestSeenMoneyAndRemoveItFromList();
        brain.Say(Remark(40), 0);
        if (brain.mpSeenObject == nullptr) {
            brain.ReturnToDuty(0);
            return 0;
        }
        brain.CleanUpListOfSeenMoney();
        brain.SetState(OWaIState::Wondering, Sub::WonderingApproachingMoney);
        brain.SetTransientEmoticon(OWemoticonType::Pleased, kShortEmoticon);
        brain.GoNear(brain.Position(brain.mpSeenObject, true), kMoneyReach, kMoneyWalk);
        // Starts the watch for rivals early, after 5 frames; OnGoingForMoney then repeats it every
        // 20.
        brain.LaunchTimer(kMoneyStartFrames);
        return 0;
    }
    brain.SetTransientEmoticon(OWemoticonType::Displeased, kLongEmoticon);
    brain.Say(brain.mpSoldier->IsVIP() ? Remark(119) : Remark(41), 0);
    // A refusal covers all the money he has seen, not just this piece: the list is emptied and the
    // nearby coins forgotten, so that the next one does not put the same question to him again.
    brain.mlistSeenMoney.Destroy();
    brain.ForgetAllNearbyCoins();
    brain.ReturnToDuty(1);
    return 0;
}

int OnReachingMoney(Brain& brain)
{
    OWElement* money = brain.mpSeenObject;
    // Measured by the largest component, not the straight distance: an offset of 20 by 20 passes
    // although it is about 28 long, while 25 along one axis fails.
    const bool near =
        money != nullptr && money->IsActive() &&
        (brain.Position(brain.mpSoldier, true) - brain.Position(money, true)).MaxNorm() < kTakeReach;
    // Someone else was faster or he fell short. He looks both ways, and the end of that look leads
    // through OnWatchingForMoreMoney to the rivals lying about.
    if (!near) {
        brain.SetState(OWaIState::Wondering, Sub::WonderingWatchingForMoreMoney);
        brain.LookSidewards(OWlookDirection::LeftThenRight);
        return 0;
    }
    brain.StopAll();
    On(OWcommand::Take, brain.mpSoldier, money);
    // Tells the others which money is gone and who took it. The two elements keep this order:
    // first the money, then the taker.
    OWStimulus away;
    away.mType = Type::EventObjectAway;
    away.mInfoKind = OWStimulus::InfoKind::TwoElements;
    away.minfo.mpElement = money;
    away.minfo.mpSecondElement = brain.mpSoldier;
    if (const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(brain.mpSoldier)) {
        for (unsigned i = 0; i < soldiers->Size(); ++i) {
            OWElementActorSoldier* other = soldiers->Get(i);
            // Only comrades busy with money or loot are told, and he leaves himself out, for the
            // same event would disturb his own taking.
            if (other != brain.mpSoldier && IsMoneyOrLootSubstate(other->GetMalignity().mSubstate))
                other->GetBrain().Think(away);
        }
    }
    // Set after the others have been told; from here the next expected event of whatever type
    // brings OnTakingMoney.
    brain.SetState(OWaIState::Wondering, Sub::WonderingTakingMoney);
    return 0;
}

// Serves the walk and the run alike. Arrival is handled the same way for both, while the timer
// watches for competitors.
int OnGoingForMoney(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventReachpoint))
        return OnReachingMoney(brain);
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // No rival yet, so he keeps walking and looks again in 20 frames. Once there is one he runs,
    // and the timer is not launched again: the run ends on EventReachpoint.
    if (!brain.ThereIsAnotherGuyInSightApproachingToMoney()) {
        brain.LaunchTimer(kMoneyWatchFrames);
        return 0;
    }
    // Money gone meanwhile has no position to run to; reading it would go through a null pointer.
    if (brain.mpSeenObject == nullptr)
        return 0;
    brain.SetState(OWaIState::Wondering, Sub::WonderingRunningForMoney);
    brain.GoNear(brain.Position(brain.mpSeenObject, true), kMoneyReach, kMoneyRun);
    // A patrol led by an officer is disciplined early: if the chief has the soldier in view, he is
    // told of a brawl as soon as the running starts, before a blow has fallen. The rank is read
    // only after IsSoldier has said yes.
    OWElementActorNPC* chief = brain.mpPatrolChief;
    if (IsSoldier(chief) && SoldierRank(chief) == OWProfileRank::Officer &&
        chief->IsDetecting180Degrees(brain.mpSoldier))
        chief->GetBrain().Think(Type::EventSeesBrawl, brain.mpSoldier);
    return 0;
}

// Takes the next piece of money off the list. It goes back through WonderingMoneyReactiontime
// rather than straight to walking, so the wish for money and the angry officer are checked anew
// for each piece.
int OnTakingMoney(Brain& brain)
{
    brain.mpSeenObject = brain.GetNearestSeenMoneyAndRemoveItFromList();
    if (brain.mpSeenObject == nullptr) {
        brain.SetState(OWaIState::Wondering, Sub::WonderingWatchingForMoreMoney);
        brain.LookSidewards(OWlookDirection::LeftThenRight);
    } else {
        brain.SetState(OWaIState::Wondering, Sub::WonderingMoneyReactiontime);
        brain.LaunchTimer(1);
    }
    return 0;
}

// ---- Money brawls.

int OnBrawlReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.CleanUpListOfSeenMoney();
    // A rival gone meanwhile has no position to run to: reading it would go through a null pointer.
    if (brain.mpBrawlOpponent == nullptr) {
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlApproaching);
    brain.SetEmoticon(OWemoticonType::Angry);
    brain.Say(Remark(42), 0);
    // Remembers where the rival stood when the run was aimed; OnBrawlApproaching measures his
    // movement against it.
    brain.mposAlert = brain.Position(brain.mpBrawlOpponent, true);
    brain.GoNear(brain.mposAlert, kBrawlReach, kRun);
    brain.LaunchTimer(1);
    return 0;
}

int OnBrawlApproaching(Brain& brain, const OWStimulus& stimulus)
{
    OWElement* opponent = brain.mpBrawlOpponent;
    if (Is(stimulus, Type::EventTimer)) {
        if (opponent == nullptr)
            return 0;
        const OWposition there = brain.Position(opponent, true);
        // A new path is ordered only after a shift of more than 3 units, which avoids planning a
        // route for every small step. A rival 2 units off the remembered place leaves the path as
        // it is.
        if ((there - brain.mposAlert).MaxNorm() > kOpponentMoved) {
            brain.mposAlert = there;
            brain.GoNear(brain.mposAlert, kBrawlReach, kRun);
            brain.LaunchTimer(1);
        }
        return 0;
    }
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    if (opponent == nullptr) {
        brain.ReturnToDuty(0);
        return 0;
    }
    if (IsNPC(opponent) &&
        static_cast<OWElementActorNPC*>(opponent)->GetBrain().mState == OWaIState::Sleeping) {
        // Nobody hits a sleeping rival. He is struck off and the pointer cleared, then the soldier
        // passes himself an EventDone as if a blow had landed, so that OnBrawlHitting chooses the
        // next rival. The sub-state must change first, because the dispatcher goes by it.
        brain.RemoveFromListOfMoneyFightEnemies(static_cast<OWElementActorNPC*>(opponent));
        brain.mpBrawlOpponent = nullptr;
        brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlHitting);
        brain.Think(Type::EventDone);
        return 0;
    }
    // Straight distance this time, with the limit itself included: at 33 he strikes, at 34 he
    // closes in again and waits for another EventReachpoint.
    if ((brain.Point(brain.mpSoldier) - brain.Point(opponent)).Norm() <= kHitReach) {
        brain.StopAll();
        On(OWcommand::Hit, brain.mpSoldier, opponent);
        brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlHitting);
    } else {
        brain.GoNear(brain.Position(opponent, true), kBrawlReach, kRun);
    }
    return 0;
}

void FrightenOnlookers(Brain& brain)
{
    // Every civilian who has the fighter in his 180-degree view gets one and the same EventPanic
    // naming the soldier. Without an engine the loop does not start.
    const OWEngine* engine = OWEngine::mpEngine;
    OWStimulus panic;
    panic.mType = Type::EventPanic;
    panic.mInfoKind = OWStimulus::InfoKind::Element;
    panic.minfo.mpElement = brain.mpSoldier;
    for (unsigned i = 0; engine != nullptr && i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        if (OWBrainToolbox::IsCivilian(npc) && npc->IsDetecting180Degrees(brain.mpSoldier))
            npc->GetBrain().Think(panic);
    }
}

int OnBrawlHitting(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    // Onlookers and officers react to each finished blow, before the soldier decides whether to go
    // on.
    FrightenOnlookers(brain);
    brain.MaybeOfficerSeesMeFighting();
    // The opponent may be gone: one found asleep was struck off as the soldier came up to him.
    auto* opponent = dynamic_cast<OWElementActorNPC*>(brain.mpBrawlOpponent);
    // The order of the next steps counts: the unconscious rival leaves the list first, so that an
    // empty list is noticed and filled afresh before WantsToContinueMoneyFight is asked.
    if (opponent != nullptr && opponent->mbUnconscious)
        brain.RemoveFromListOfMoneyFightEnemies(opponent);
    if (brain.mlistMoneyFightEnemies.Size() == 0)
        brain.CreateNewListOfMoneyFightEnemies();
    if (!brain.WantsToContinueMoneyFight()) {
        brain.mlistMoneyFightEnemies.Destroy();
        brain.StopBrawlingAndCollectMoney();
        return 0;
    }
    OWElementActorHuman* human = Human(brain.mpBrawlOpponent);
    // A rival still on his feet is dealt with before others: face him, wait 30 frames, go at him
    // again. If he is out, the nearest enemy on the list follows after 10 frames, and with an
    // empty list the fight is over.
    if (human != nullptr && !human->mbUnconscious) {
        brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlReactiontime);
        brain.Face(human, false);
        brain.LaunchTimer(kBrawlFaceFrames);
    } else if (brain.mlistMoneyFightEnemies.Size() != 0) {
        brain.mpBrawlOpponent = brain.GetNearestMoneyFightEnemy();
        brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlReactiontime);
        brain.LaunchTimer(kBrawlNextFrames);
    } else {
        brain.StopBrawlingAndCollectMoney();
    }
    return 0;
}

int OnBrawlGotHit(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlRecovering);
    brain.MaybeOfficerSeesMeFighting();
    brain.SetEmoticon(OWemoticonType::Angry);
    // Whoever struck him becomes an enemy to pay back. The check for a soldier comes before the
    // cast, and it keeps other elements out of the list.
    if (IsSoldier(brain.mpBrawlOpponent))
        brain.mlistMoneyFightEnemies.InsertLast(static_cast<OWElementActorNPC*>(brain.mpBrawlOpponent));
    // Knocked to the ground, he must get up first, and the end of Recover brings the EventDone.
    // Still standing, he sends it himself; as the sub-state is already WonderingBrawlRecovering,
    // both ways meet in OnBrawlRecovering.
    if (brain.mpSoldier->mSprite.mPosture == OWposture::Lying) {
        brain.StopAll();
        Plain(OWcommand::Recover, brain.mpSoldier);
    } else {
        brain.Think(Type::EventDone);
    }
    return 0;
}

int OnBrawlRecovering(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    // The enemies gathered so far decide what follows: none means back to the money, otherwise he
    // goes for the nearest at once, without the reaction time of a fresh quarrel.
    if (brain.mlistMoneyFightEnemies.Size() == 0) {
        brain.StopBrawlingAndCollectMoney();
        return 0;
    }
    brain.mpBrawlOpponent = brain.GetNearestMoneyFightEnemy();
    brain.SetState(OWaIState::Wondering, Sub::WonderingBrawlApproaching);
    if (brain.mpBrawlOpponent != nullptr)
        brain.GoNear(brain.Position(brain.mpBrawlOpponent, true), kBrawlReach, kRun);
    brain.MaybeOfficerSeesMeFighting();
    return 0;
}

// ---- Looting the rivals knocked out.

// The next rival lying about whom nobody else sees to yet; false when there is none.
bool GoToNextVictim(Brain& brain)
{
    while (brain.mlistMoneyFightVictims.Size() != 0) {
        OWElementActorNPC* victim = brain.mlistMoneyFightVictims.Get(0);
        // Removed from the list before he is judged, so each victim is considered once and the
        // loop must end. With three victims of whom the first is taken care of, the second is
        // chosen and the third stays for the call from OnLooting.
        brain.mlistMoneyFightVictims.DeleteFirst();
        OWArtificialIntelligence& theirs = victim->GetBrain();
        if (theirs.mbBrawlVictimHandled)
            continue;
        brain.mpBody = victim;
        // Kept in the victim's own brain, where other looters see it too; set before setting out,
        // so that two of them do not walk to the same man.
        theirs.mbBrawlVictimHandled = true;
        brain.SetState(OWaIState::Wondering, Sub::WonderingApproachingToLoot);
        brain.GoNear(brain.Position(victim, true), kMoneyReach, 0);
        return true;
    }
    return false;
}

int OnWatchingForMoreMoney(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    // Reached when the look around has found no further money: now the victims of the fight are
    // collected, and with none to loot he returns to duty.
    brain.CreateListOfNearMoneyFightVictims();
    if (!GoToNextVictim(brain))
        brain.ReturnToDuty(0);
    return 0;
}

int OnApproachingToLoot(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    auto* victim = dynamic_cast<OWElementActorNPC*>(brain.mpBody);
    // The victim is gone or was moved more than 100 away. Switching to WonderingLooting and
    // sending EventDone skips the search and lets OnLooting go on to the next one.
    if (victim == nullptr || brain.MaxNormDistance(victim) > kLootReach) {
        brain.SetState(OWaIState::Wondering, Sub::WonderingLooting);
        brain.Think(Type::EventDone);
        return 0;
    }
    if (victim->mSprite.mPosture != OWposture::Tied) {
        // The purse before the search; OnLooting compares against it, so it has to be noted before
        // the Search command is given.
        brain.muwLootMoneyCount = static_cast<uint16_t>(brain.mpSoldier->mulMoney);
        brain.SetState(OWaIState::Wondering, Sub::WonderingLooting);
        brain.StopAll();
        On(OWcommand::Search, brain.mpSoldier, victim);
        return 0;
    }
    // Tied up: that is a body found, no rival.
    brain.mreport.mlistHumansSeen.InsertLast(victim);
    // Relies on the order of the report types: a report of lesser rank becomes BodySeen with this
    // place, while one of MissingSoldier or above keeps its type and position. The victim is added
    // to the humans seen in either case.
    if (brain.mreport.mReportType < OWreportType::MissingSoldier) {
        brain.mreport.mReportType = OWreportType::BodySeen;
        brain.mreport.mposReported = brain.Position(victim, true);
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingBody);
    // He already stands beside the body, so the arrival is reported at once instead of walking
    // there. It must follow SetState, or the looting handler would get the event once more.
    brain.Think(Type::EventReachpoint);
    return 0;
}

int OnLooting(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    // Success is read from the purse: 12 before and 15 after makes him pleased, 12 and 12
    // displeased. Either way the next victim follows.
    if (static_cast<uint16_t>(brain.mpSoldier->mulMoney) > brain.muwLootMoneyCount) {
        brain.SetTransientEmoticon(OWemoticonType::Pleased, kShortEmoticon);
        brain.Say(Remark(43), 0);
    } else {
        brain.SetTransientEmoticon(OWemoticonType::Displeased, kShortEmoticon);
        brain.Say(Remark(44), 0);
    }
    if (!GoToNextVictim(brain))
        brain.ReturnToDuty(1);
    return 0;
}

// ---- Ale.

void GoForAle(Brain& brain, OWElement* ale, uint32_t frames)
{
    // The later steps work on mpObjectInProgress, not on mpSeenObject: it is the object handed to
    // DrinkAle. The caller sets the first check, 20 frames for a fresh find and 1 for a further
    // ale.
    brain.mpObjectInProgress = dynamic_cast<OWElementObject*>(ale);
    brain.SetState(OWaIState::Wondering, Sub::WonderingApproachingAle);
    brain.GoNear(brain.Position(ale, true), kMoneyReach, kMoneyWalk);
    brain.mpositionBeforeDistraction = brain.Position(brain.mpSoldier, true);
    brain.LaunchTimer(frames);
}

int OnAleReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // Decided before looking whether the ale is still there, so a soldier who does not drink
    // voices his refusal even if it has gone.
    if (!brain.AnswerQuestion(OWquestion::Drinks, false)) {
        brain.SetTransientEmoticon(OWemoticonType::Displeased, kLongEmoticon);
        brain.Say(brain.mpSoldier->IsVIP() ? Remark(115) : Remark(35), 0);
        brain.ReturnToDuty(1);
        return 0;
    }
    // The ale may have gone from sight meanwhile.
    if (brain.mpSeenObject == nullptr) {
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetTransientEmoticon(OWemoticonType::Pleased, kShortEmoticon);
    brain.Say(Remark(34), 0);
    GoForAle(brain, brain.mpSeenObject, kAleWalkFrames);
    return 0;
}

void AleIsAway(Brain& brain, const OWposition& where)
{
    // The place comes from IsBeerStillAvailable, which fills it in for OnApproachingAle; he stares
    // at it angrily for 30 frames, and TakeNextAle follows.
    brain.Face(where, -1, false);
    brain.SetEmoticon(OWemoticonType::Angry);
    brain.SetState(OWaIState::Wondering, Sub::WonderingAleAway);
    brain.LaunchTimer(kAleAwayFrames);
}

int OnApproachingAle(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint) && !Is(stimulus, Type::EventTimer))
        return 0;
    OWposition where;
    // Checked on arrival as well as on each timer, so he notices a vanished ale on the way and
    // never starts to drink one that is gone. While it is there, the timer repeats every 20 frames
    // until he arrives.
    if (!brain.IsBeerStillAvailable(where)) {
        AleIsAway(brain, where);
    } else if (Is(stimulus, Type::EventTimer)) {
        brain.LaunchTimer(kAleWalkFrames);
    } else {
        On(OWcommand::DrinkAle, brain.mpSoldier, brain.mpObjectInProgress);
        brain.SetState(OWaIState::Wondering, Sub::WonderingDrinkingAle);
    }
    return 0;
}

void TakeNextAle(Brain& brain)
{
    // Comes after a drink and after a disappointment alike, so he works through all the ale he has
    // seen before he goes back to duty.
    if (brain.mlistSeenAle.Size() == 0) {
        brain.ReturnToDuty(0);
        return;
    }
    OWElementObject* ale = brain.mlistSeenAle.Get(0);
    brain.mlistSeenAle.DeleteFirst();
    brain.mpSeenObject = ale;
    GoForAle(brain, ale, 1);
}

// ---- An officer breaks up a brawl.

int OnOfficerSeeingBrawl(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetState(OWaIState::Wondering, Sub::WonderingOfficerApproachingBrawl);
    brain.SetEmoticon(OWemoticonType::None);
    // A brawler gone meanwhile has no position to walk to; reading it would go through a null pointer.
    if (brain.mpBrawlOpponent != nullptr)
        brain.GoNear(brain.Position(brain.mpBrawlOpponent, true), kOfficerReach, 0);
    return 0;
}

int OnOfficerApproachingBrawl(Brain& brain, const OWStimulus& stimulus)
{
    // Still speaking when he arrives, he waits 50 frames. The timer then passes without this test,
    // so a long remark can delay the lecture only once.
    if (Is(stimulus, Type::EventReachpoint) && brain.mCurrentRemark != OWremark::None) {
        brain.LaunchTimer(kStillSpeakingFrames);
        return 0;
    }
    if (!Is(stimulus, Type::EventReachpoint) && !Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetState(OWaIState::Wondering, Sub::WonderingOfficerFinishingBrawl);
    brain.FinishBrawl();
    brain.SetEmoticon(OWemoticonType::Angry);
    // A limit for the talk: if the chain of answers breaks off, the timer ends the lecture after
    // 200 frames.
    brain.LaunchTimer(kLectureFrames);
    return 0;
}

// The word passes to the k-th brawler; when he does not take it up, the officer goes on himself.
void LectureStep(Brain& brain, unsigned k)
{
    static constexpr Type kTalks[] = {Type::CallYourtalk1, Type::CallYourtalk2, Type::CallYourtalk3};
    // Here k counts from 1 to 3, while the table and mlistUs count from 0.
    const Type talk = kTalks[k - 1];
    // With two brawlers, the first two steps reach them. The third finds nobody, so the officer
    // sends himself CallYourtalk3 and comes straight to his closing remark. A zero answer from a
    // brawler is bridged in the same way.
    if (brain.mlistUs.Size() >= k) {
        OWElementActorHuman* brawler = brain.mlistUs.Get(k - 1);
        if (IsNPC(brawler) && static_cast<OWElementActorNPC*>(brawler)->GetBrain().Think(talk) != 0)
            return;
    }
    brain.Think(talk);
}

void EndLecture(Brain& brain)
{
    brain.ForgetAllNearbyCoins();
    // Works on a copy, because the brawlers think while the loop runs and a change to mlistUs must
    // not upset the index.
    const ZEList<OWElementActorHuman*> brawlers = brain.mlistUs;
    for (unsigned i = 0; i < brawlers.Size(); ++i) {
        OWElementActorHuman* brawler = brawlers.Get(i);
        // The counterpart is left out: he is the one who gets the order to clean up below, and a
        // return to duty would compete with it.
        if (brawler != brain.mpCounterpart && IsSoldier(brawler))
            static_cast<OWElementActorNPC*>(brawler)->GetBrain().Think(Type::EventReturnToDuty);
    }
    brain.mlistUs.Destroy();
    if (!IsNPC(brain.mpCounterpart)) {
        brain.ReturnToDuty(0);
        return;
    }
    static_cast<OWElementActorNPC*>(brain.mpCounterpart)->GetBrain().Think(Type::CallCleanUpAfterBrawl);
    brain.SetState(OWaIState::Wondering, Sub::WonderingOfficerFinishingBrawlWaiting);
    brain.LaunchTimer(kCleanUpWaitFrames);
}

int OnOfficerFinishingBrawl(Brain& brain, const OWStimulus& stimulus)
{
    // The officer's side of the relay. His own EventMytalk1 opens it; each CallYourtalk is an
    // answer coming back and passes the word one brawler further. The last answer brings the
    // closing remark, and its EventMytalk2 or the timer ends the lecture.
    switch (stimulus.mType) {
    case Type::EventMytalk1: LectureStep(brain, 1); break;
    case Type::CallYourtalk1: LectureStep(brain, 2); break;
    case Type::CallYourtalk2: LectureStep(brain, 3); break;
    case Type::CallYourtalk3: brain.Say(Remark(64), kSayMyTalk2); break;
    case Type::EventTimer:
    case Type::EventMytalk2: EndLecture(brain); break;
    default: break;
    }
    return 0;
}

int OnOfficerFinishingBrawlWaiting(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    const auto* partner =
        IsNPC(brain.mpCounterpart) ? static_cast<OWElementActorNPC*>(brain.mpCounterpart) : nullptr;
    // A missing partner counts as being on his post, which ends the wait instead of prolonging it.
    const OWsubstate theirs = partner != nullptr ? partner->GetBrain().mSubstate : Sub::DefaultOnpost;
    // Asks again every 10 frames for as long as the partner is walking to a victim or waking one;
    // in any other sub-state the officer returns to duty.
    if (theirs == Sub::WonderingApproachingBrawlVictim || theirs == Sub::WonderingAwakenBrawlVictim)
        brain.LaunchTimer(kCleanUpWaitFrames);
    else
        brain.ReturnToDuty(0);
    return 0;
}

int OnSoldierLookingOfficer(Brain& brain, const OWStimulus& stimulus)
{
    auto* officer =
        IsNPC(brain.mpCounterpart) ? static_cast<OWElementActorNPC*>(brain.mpCounterpart) : nullptr;
    switch (stimulus.mType) {
    case Type::EventTimer:
        // No more talk came in time: he drops the coins that started the quarrel and goes back.
        brain.ForgetAllNearbyCoins();
        brain.ReturnToDuty(0);
        return 0;
    case Type::EventMytalk1:
    case Type::EventMytalk2:
    case Type::EventMytalk3: {
        brain.SetEmoticon(OWemoticonType::None);
        // The offset carries over from one group of types to the other: EventMytalk2 gives 1 and
        // becomes CallYourtalk2 for the officer. Both groups must stay consecutive and in the same
        // order.
        const auto k = static_cast<uint32_t>(stimulus.mType) - static_cast<uint32_t>(Type::EventMytalk1);
        if (officer != nullptr)
            officer->GetBrain().Think(static_cast<Type>(static_cast<uint32_t>(Type::CallYourtalk1) + k));
        return 0;
    }
    case Type::CallYourtalk1:
    case Type::CallYourtalk2:
    case Type::CallYourtalk3: {
        const auto k = static_cast<uint32_t>(stimulus.mType) - static_cast<uint32_t>(Type::CallYourtalk1);
        // The variant, 0 to 2, is drawn only for the first brawler. It is a static member, so
        // those who speak after him keep to the same one.
        if (k == 0)
            OWArtificialIntelligence::muwCurrentSpeechVariant = static_cast<uint16_t>(std::rand() % 3);
        brain.SetEmoticon(OWemoticonType::Alarmed);
        brain.Say(Remark(50), kBrawlerVoices[k]);
        // Tells LectureStep that the word was taken up; with 0 the officer would carry on at once
        // and talk over the brawler.
        return 1;
    }
    default: return 0;
    }
}

}   // namespace

int OWArtificialMalignity::ThinkExpectedWondering(OWStimulus& stimulus)
{
    const bool timer = Is(stimulus, Type::EventTimer);
    const bool done = Is(stimulus, Type::EventDone);
    // The sub-state chooses the handler, and each handler filters the events it waits for and
    // ignores the rest. A handler that feeds itself an event must therefore set the new sub-state
    // first. Only the brawler's spoken answer in OnSoldierLookingOfficer returns anything but 0.
    switch (mSubstate) {
    case Sub::WonderingWatching:
    case Sub::WonderingWatchingTowerGuard:
    case Sub::WonderingAppleChasingChildEnd:
        if (timer)
            ReturnToDuty(0);
        return 0;
    case Sub::WonderingLooking1: return OnLooking(*this, stimulus, Sub::WonderingLooking1Sidewards);
    case Sub::WonderingLooking2: return OnLooking(*this, stimulus, Sub::WonderingLooking2Sidewards);
    case Sub::WonderingLooking3: return OnLooking(*this, stimulus, Sub::WonderingLooking3Sidewards);
    case Sub::WonderingLooking1Sidewards: return OnLookingSidewards(*this, stimulus, Sub::WonderingLooking2);
    case Sub::WonderingLooking2Sidewards: return OnLookingSidewards(*this, stimulus, Sub::WonderingLooking3);
    case Sub::WonderingLooking3Sidewards:
        if (done)
            ReturnToDuty(0);
        return 0;
    case Sub::WonderingHeardWhistling: return OnHeardWhistling(*this, stimulus);
    case Sub::WonderingWatchingWhistling: return OnWatchingWhistling(*this, stimulus);
    case Sub::WonderingAppleSauceInTheVisor: return OnAppleSauce(*this, stimulus);
    case Sub::WonderingAppleReactiontime: return OnAppleReactiontime(*this, stimulus);
    case Sub::WonderingAppleChasingChild: return OnAppleChasingChild(*this, stimulus);
    case Sub::WonderingAppleChasingChildWaiting: return OnAppleChasingChildWaiting(*this, stimulus);
    case Sub::WonderingMoneyReactiontime: return OnMoneyReactiontime(*this, stimulus);
    case Sub::WonderingApproachingMoney:
    case Sub::WonderingRunningForMoney: return OnGoingForMoney(*this, stimulus);
    // The stimulus is not passed on: any expected event ends the taking.
    case Sub::WonderingTakingMoney: return OnTakingMoney(*this);
    case Sub::WonderingBrawlReactiontime: return OnBrawlReactiontime(*this, stimulus);
    case Sub::WonderingBrawlApproaching: return OnBrawlApproaching(*this, stimulus);
    case Sub::WonderingBrawlHitting: return OnBrawlHitting(*this, stimulus);
    case Sub::WonderingBrawlGothit: return OnBrawlGotHit(*this, stimulus);
    case Sub::WonderingBrawlRecovering: return OnBrawlRecovering(*this, stimulus);
    case Sub::WonderingWatchingForMoreMoney: return OnWatchingForMoreMoney(*this, stimulus);
    case Sub::WonderingApproachingToLoot: return OnApproachingToLoot(*this, stimulus);
    case Sub::WonderingLooting: return OnLooting(*this, stimulus);
    case Sub::WonderingApproachingBrawlVictim:
        if (Is(stimulus, Type::EventReachpoint)) {
            SetState(OWaIState::Wondering, Sub::WonderingAwakenBrawlVictim);
            StopAll();
            // mpBody must be the victim here. The officer who gave the order polls this sub-state
            // and the next, and stays until both are over.
            On(OWcommand::WakeHuman, mpSoldier, mpBody);
        }
        return 0;
    case Sub::WonderingAwakenBrawlVictim:
        // One victim is up; the next is looked for until none is left.
        if (done)
            AwakeNextMoneyFightVictimIfAny();
        return 0;
    case Sub::WonderingAleReactiontime: return OnAleReactiontime(*this, stimulus);
    case Sub::WonderingApproachingAle: return OnApproachingAle(*this, stimulus);
    case Sub::WonderingDrinkingAle:
        if (done)
            TakeNextAle(*this);
        return 0;
    case Sub::WonderingAleAway:
        if (timer)
            TakeNextAle(*this);
        return 0;
    case Sub::WonderingOfficerSeeingBrawl: return OnOfficerSeeingBrawl(*this, stimulus);
    case Sub::WonderingOfficerApproachingBrawl: return OnOfficerApproachingBrawl(*this, stimulus);
    case Sub::WonderingOfficerFinishingBrawl: return OnOfficerFinishingBrawl(*this, stimulus);
    case Sub::WonderingOfficerFinishingBrawlWaiting: return OnOfficerFinishingBrawlWaiting(*this, stimulus);
    case Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl: return OnSoldierLookingOfficer(*this, stimulus);
    default: return 0;   // wasps in the armour, under a net, the civilians' sub-states: nothing is expected
    }
}
