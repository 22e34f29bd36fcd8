// A soldier against the strikes of his opponent: the strikes he has learnt to fear, and his parry,
// step back or counter-strike when one of them is announced; the laugh of his special action.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleFormulas.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/campaign/OWCampaign.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <cmath>
#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
using OWSoldierLaunches::Launch;
// The test is strictly greater, so a fighting ability of 50 is the lowest that may step back.
constexpr uint16_t kStepBackAbility = 49;
constexpr uint16_t kStepBackExtra = 20;
constexpr uint16_t kStepBackMinimalExtra = 10;
constexpr uint32_t kParryMargin = 10;
constexpr uint16_t kWarnAbility = 69;
// Half the side of a square around the soldier, measured on each axis apart, not a radius.
constexpr float kWarnBox = 400.0f;
// Distances are held in 16 bits; an opponent at this distance or beyond can't beat the starting
// value, so he is not chosen.
constexpr uint16_t kNoneNearer = 65432;
const OWanimation kNoOrderAnimation = static_cast<OWanimation>(283);

// Only these kinds of strike give a reach, and without a reach there is no step back.
bool Sweeps(OWthrustKind kind)
{
    return kind == OWthrustKind::PushAside || kind == OWthrustKind::TrueCircle ||
           kind == OWthrustKind::FalseCircle;
}

}   // namespace

// Reacts only when the striker's current command is one of the three remembered strikes.
// ProposeGoodSwordStrike then picks the answer: a parry, which becomes a step back when a good
// goal exists, or a strike of his own. With any other answer the soldier carries on with what he
// was doing, since StopAll is called only inside the branches.
void OWArtificialMalignity::ConsiderToBeginParade(OWElementActorHuman* striker)
{
    if (striker == nullptr)
        return;
    const OWcommand announced = striker->GetCommand();
    if (announced != mcommandBadStrike1 && announced != mcommandBadStrike2 && announced != mcommandBadStrike3)
        return;
    // Meeting a feared strike again counts as a new experience, recorded before the answer is
    // chosen.
    MakeBadSwordstrikeExperience(announced, true);

    // How far the strike sweeps; a strike no sword knows, or no order at all, reaches nowhere.
    const OWOrder* order = striker->GetCurrentOrder();
    const OWswordStrike strike =
        OWElementActorHuman::GetSwordStrikeOfAnimation(order ? order->mAnimation : kNoOrderAnimation);
    uint16_t reach = 0;
    // The unsigned comparison refuses negative values as well as Charge and those after it, so the
    // sword is asked only about strikes below Charge.
    if (striker->mpSword && static_cast<uint32_t>(strike) < static_cast<uint32_t>(OWswordStrike::Charge) &&
        Sweeps(striker->mpSword->GetStrikeKind(strike)))
        reach = striker->mpSword->GetStrikeMaximalDistance(strike);

    OWElementActorSoldier* soldier = mpSoldier;
    const OWcommand answer = soldier->ProposeGoodSwordStrike(true);
    if (answer == OWcommand::Parry) {
        StopAll();
        OWposition goal;
        // The goal is sought only with enough ability and a sweeping strike. A reach of 60 asks
        // for 80, with 70 as the minimum; if no goal is found, he parries on the spot.
        if (soldier->GetFightingAbility() > kStepBackAbility && reach != 0 &&
            ProposeGoodStepBackGoal(Position(striker, false), static_cast<uint16_t>(reach + kStepBackExtra),
                                    static_cast<uint16_t>(reach + kStepBackMinimalExtra), goal, 1.0f)) {
            SetState(OWaIState::Attacking, Sub::AttackingSwordfightStepBack);
            // A rider keeps his sword out but is not given the run flag.
            GoTo(goal, soldier->IsRider() ? kWithSword : static_cast<uint16_t>(kWithSword | kRun), 1.0f);
            return;
        }
        Launch(new OWSequenceElement(1, OWcommand::Parry, soldier));
        SetState(OWaIState::Attacking, Sub::AttackingSwordfightParade);
        // The parry is timed by the striker's animation: 12 frames until the action is done give a
        // timer of 22. Without an order only the margin of 10 remains.
        const uint32_t untilAction =
            order ? striker->mSprite.GetFramesFromStartTillActionDone(order->mAnimation) : 0;
        LaunchTimer(untilAction + kParryMargin);
        return;
    }
    if (IsSwordStrikeCommand(answer)) {
        SetEmoticon(OWemoticonType::Alarmed);
        SetState(OWaIState::Attacking, Sub::AttackingSwordfightSpecialStrike);
        StopAll();
        Launch(new OWSequenceElementInteraction(1, answer, soldier, soldier->GetPrincipalOpponent()));
    }
}

// Stores a strike among the three he fears and, when asked, passes it on to able comrades fighting
// nearby.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand command, bool bTellOthers)
{
    if (!IsSwordStrikeCommand(command))
        return;
    OWElementActorSoldier* soldier = mpSoldier;
    // Only these two strikes are passed on. Comrades are called with false, so the news travels
    // one step and the recursion ends there.
    if (bTellOthers && (command == OWcommand::StrikeH || command == OWcommand::StrikeI)) {
        const ZEGeoPoint2D here = soldier->mSprite.mpointMapPosition;
        ZEArray<OWElementActorSoldier*>* mates = SoldiersOfCamp(OwnCamp(*this));
        for (unsigned i = 0; mates && i < mates->Size(); ++i) {
            OWElementActorSoldier* mate = mates->Get(i);
            const ZEGeoPoint2D there = mate->mSprite.mpointMapPosition;
            // A mate offset by 390 on both axes still learns the strike; one offset by 410 on a
            // single axis does not.
            if (mate == soldier || mate->GetMalignity().mState != OWaIState::Attacking ||
                mate->GetFightingAbility() <= kWarnAbility || std::fabs(there.x - here.x) > kWarnBox ||
                std::fabs(there.y - here.y) > kWarnBox)
                continue;
            mate->GetMalignity().MakeBadSwordstrikeExperience(command, false);
        }
    }
    // The helper works on an array, so the three fields are copied in and written back in the same
    // order; their positions must keep matching.
    OWbadStrikes strikes = {mcommandBadStrike1, mcommandBadStrike2, mcommandBadStrike3};
    RememberBadStrike(strikes, command, soldier->GetFightingAbility());
    mcommandBadStrike1 = strikes[0];
    mcommandBadStrike2 = strikes[1];
    mcommandBadStrike3 = strikes[2];
}

void OWArtificialMalignity::ClearSwordstrikeExperiences()
{
    mcommandBadStrike1 = OWcommand::None;
    mcommandBadStrike2 = OWcommand::None;
    mcommandBadStrike3 = OWcommand::None;
}

uint16_t OWArtificialMalignity::ComputeSpecialStrikePreparationTime()
{
    return SpecialStrikePreparationTime(static_cast<uint32_t>(OWCampaign::GetDifficulty()),
                                        mpSoldier->GetFightingAbility());
}

void OWArtificialMalignity::MakeSpecialActionRemark()
{
    // A shield bearer speaks every time. The others do so one time in three, and only while no
    // remark is current.
    if (IsShieldBearer(mpSoldier)) {
        Say(Remark(74), 8);
        return;
    }
    if (mCurrentRemark == OWremark::None && std::rand() % 3 == 0)
        Say(Remark(74), 0);
}

// Goes through the opponents of dravelt but measures from ulso. An empty list gives null, and on
// equal distances the earlier entry stays.
OWElementActorHuman*
OWArtificialMalignity::CalculateOpponentOfDraveltWhoIsNearestToUlso(OWElementActorHuman* dravelt,
                                                                    OWElementActorHuman* ulso)
{
    OWElementActorHuman* answer = nullptr;
    uint16_t best = kNoneNearer;
    const OWposition from = Position(ulso, false);
    for (unsigned i = 0; i < dravelt->mlistOpponents.Size(); ++i) {
        OWElementActorHuman* opponent = dravelt->mlistOpponents.Get(i).mpOpponent;
        // The larger of the two axis offsets counts: 30 across and 40 down make 40.
        const uint16_t distance =
            TruncatedWord(ZEGeoVector2D(Position(opponent, false).GetPoint(), from.GetPoint()).MaxNorm());
        if (distance < best) {
            best = distance;
            answer = opponent;
        }
    }
    return answer;
}
