// The orders of the player character's lasting states: holding up a shield, alone or over another,
// begging disguised as a beggar, listening and whistling.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/elements/OWElementTarget.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"

using namespace OWPCOrders;
using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;
using R = OWorderResult;

namespace {

constexpr float kProtectorSeekDistance = 50.0f;
// A protector walks up to its protégé once it is farther than this (squared).
constexpr float kProtectorSlack2 = 25.0f;
// The first tick of a listen order only sets the counter and each later one takes 1 off, so the
// order ends on its 25th tick, not its 24th.
constexpr uint32_t kListenTicks = 24;
constexpr uint32_t kWhistleTicks = 25;

// The zero vector stands for "no danger point", so the comparison is exact on purpose: a point
// such as (0, 0, 0.5) already counts as a danger.
bool IsZero(const ZEGeoVector3D& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}   // namespace

// The method only ever writes false to `handled`, for an animation it has no case for. A caller
// that wants to tell the two outcomes apart must set it to true first, since the Running returned
// with it looks like that of a state still going on.
OWorderResult OWElementActorPC::ExecuteState(OWOrder* order, bool& handled)
{
    const A animation = order->mAnimation;
    switch (animation) {
    case A::RaiseShield: {
        // The facing is chosen once, on the first tick, and only when there is a danger point and
        // no partner in mpShieldProtector. The Turn() that follows runs on each tick, so the PC
        // turns while the shield goes up.
        if (mbFirstTick && mpShieldProtector == nullptr && !IsZero(mDangerPoint))
            FacePoint(GetPositionGround(), ZEGeoPoint2D(mDangerPoint.x, mDangerPoint.y), kGroundScale);
        mSprite.Turn();
        const R result = OWElementActorHuman::Execute(order);
        // The seek is launched only once the shield is fully up. Without a danger point the PC
        // runs to within 50 units of the partner; with one it walks, the distance is 0 and the
        // SeekShield flag is set.
        if (result == R::Finished && mpShieldProtector != nullptr) {
            const bool noDanger = IsZero(mDangerPoint);
            Launch(new OWSequenceElementMovement(1, C::Seek, this, noDanger ? A::Run : A::Walk,
                                                 mpShieldProtector, noDanger ? kProtectorSeekDistance : 0.0f,
                                                 noDanger ? OWmovementFlags()
                                                          : OWmovementFlags(OWmovementFlag::SeekShield)));
        }
        return result;
    }
    case A::HoldShield: {
        if (!IsZero(mDangerPoint))
            FacePoint(GetPositionGround(), ZEGeoPoint2D(mDangerPoint.x, mDangerPoint.y - mDangerPoint.z),
                      kGroundScale);
        // Turn() runs on each tick, but the shield is updated only on those where it returns true.
        if (mSprite.Turn())
            UpdateShield();
        if (Play(order, A::HoldShield) == R::Started)
            SetStates(P::Upright, S::ShieldHeld);
        // The result of the animation is not passed on, so this order never finishes by itself:
        // the shield stays up until something else ends or replaces the order.
        return R::Running;
    }
    case A::WalkWithShield: {
        // FaceDangerPoint gets a copy, so order->mPoint stays as it was for WalkWith, which reads
        // the order itself.
        ZEGeoPoint2D point = order->mPoint;
        const A walk = FaceDangerPoint(point);
        const R result = WalkWith(order, walk, OWmotionMethod::Walk, CurrentSpeed());
        UpdateShield();
        // Both action states count as holding a shield in CheckSequenceElementValidity, so a PC
        // standing behind this one may stay there while it walks and after it stops.
        SetStates(P::Upright, result == R::Finished ? S::ShieldHeld : S::ShieldWalking);
        return result;
    }
    case A::LowerShield: {
        const R result = OWElementActorHuman::Execute(order);
        // The partner, the danger mark and the shield state are given up together at the action
        // frame. An order broken off before that frame leaves the three as they were.
        if (result == R::ActionFrame) {
            SetShieldProtected(nullptr);
            if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits)
                OWEngine::mpEngine->mpTitbits->RemoveTitbit(OWtitbitKind::DangerPoint, this);
            SetStates(P::Upright, S::Idle);
        }
        return result;
    }
    case A::StayBehindShield: {
        // CheckSequenceElementValidity asks that the target of this command has its own shield up,
        // so the PC called `protege` here is the bearer, and this PC is the one who stands behind
        // it.
        auto* protege = IsPCElement(TargetOf(mpCurrentElement))
                            ? static_cast<OWElementActorPC*>(TargetOf(mpCurrentElement))
                            : nullptr;
        // The PC to protect may be gone: a save read back gives none for a target that no longer
        // exists, and a damaged one may name an element that is no PC. Standing behind nobody would
        // reach through nothing; the order ends instead.
        if (protege == nullptr)
            return R::Finished;
        // The bearer is told who stands behind it once per order. Validity then refuses a second
        // PC, as the bearer's mpShieldProtector is neither null nor that PC.
        if (mbFirstTick)
            protege->SetShieldProtected(this);
        if (!CheckCurrent(false))
            return R::Finished;
        const ZEGeoPoint2D point = protege->mSprite.GetCurrentPointMap();
        const float dx = point.x - mSprite.mpointMapPosition.x;
        const float dy = point.y - mSprite.mpointMapPosition.y;
        const OWFastFindGrid* grid =
            OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mpFastFindGrid.get() : nullptr;
        // The PC moves only when it is more than 5 units from its place: an offset of (3, 4) gives
        // 25 and it stays, (4, 4) gives 32 and it follows. Reachability is tested from the
        // bearer's own position on the bearer's layer, not from where this PC stands.
        if (dx * dx + dy * dy > kProtectorSlack2 && grid != nullptr &&
            grid->IsReachable(protege->mSprite.mpointMapPosition, point, protege->mSprite.muwLayer)) {
            auto* walk = new OWSequenceElementMovement(1, C::Seek, this, A::Creep, protege, 0.0f,
                                                       OWmovementFlags(OWmovementFlag::SeekPoint));
            // The creep ends this state, so the same command is hung on as the post-seek sequence
            // and the PC takes up its place again on arrival. Without it, following the bearer
            // once would end the protection.
            walk->mpPostSeekSequence = std::make_unique<OWSequence>();
            walk->mpPostSeekSequence->Append(
                new OWSequenceElementInteraction(1, C::StayBehindShield, this, protege));
            auto* sequence = new OWSequence();
            sequence->Append(walk);
            Launch(sequence);
        }
        return R::Running;
    }
    case A::StartBegging: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::ActionFrame) {
            SetStates(P::Begging, S::Idle);
            Wait(OWpriority::Wait);
            SendPC(OWsubTypePCMessage::MSG_SELECT_ACTION, this, static_cast<uint32_t>(OWaction::Beggar));
            // Has to be undone with false when the begging stops, as StopBegging does at its own
            // action frame.
            SetBeggarFlagsOfNearCoinsOnGround(true);
            OWElementActorNPC::AddBeggarForAllIntelligentSeekingSoldiers(this);
        }
        return result;
    }
    case A::Beg: {
        if (TurnAndPlay(order, animation, false) == R::Started)
            SetStates(P::Begging, S::Idle);
        // Runs on each tick whatever the animation reports; like HoldShield, the state goes on
        // until another order ends it.
        BidForMoney();
        return R::Running;
    }
    case A::StopBegging: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::ActionFrame) {
            LeaveSpecialPosture(OWaction::Beggar);
            SetBeggarFlagsOfNearCoinsOnGround(false);
        }
        return result;
    }
    case A::StartListening: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::ActionFrame) {
            // Listening changes the action state and leaves the posture upright, which is why the
            // transition for StopListening tests an action flag where StopBegging has a posture
            // flag.
            SetStates(P::Upright, S::Listening);
            SendPC(OWsubTypePCMessage::MSG_SELECT_ACTION, this, static_cast<uint32_t>(OWaction::Listen));
        }
        return result;
    }
    case A::Listen: return ExecuteListen(order);
    case A::StopListening: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::ActionFrame)
            LeaveSpecialPosture(OWaction::Listen);
        return result;
    }
    case A::Whistle: {
        if (mbFirstTick)
            mulWaitCounter = kWhistleTicks;
        const R result = Play(order, animation);
        if (mulWaitCounter > 0)
            --mulWaitCounter;
        // The noise goes out at the action frame, so a whistle cut short before it is heard by no
        // NPC.
        if (result == R::ActionFrame) {
            OWposition where;
            mSprite.GetPosition(where);
            OWElementActorNPC::Noise(OWnoiseType::Whistle, where, mSprite.mpoint3DPosition.z, nullptr);
        }
        return result;
    }
    default: break;
    }
    // Reached only from the default case, as the other cases return by themselves.
    handled = false;
    return R::Running;
}

// Listening: after its ticks the PC hears what lies within reach and the order ends.
OWorderResult OWElementActorPC::ExecuteListen(OWOrder* order)
{
    // The scan runs once, on the tick that brings the counter to 0, and that tick returns before
    // the animation is played again.
    if (mbFirstTick) {
        mulWaitCounter = kListenTicks;
    } else if (mulWaitCounter > 0) {
        if (--mulWaitCounter == 0) {
            if (OWEngine::mpEngine != nullptr) {
                const ZEArray<OWElement*>& elements = OWEngine::mpEngine->marrayElements;
                for (unsigned int i = 0; i < elements.Size(); ++i) {
                    OWElement* element = elements.Get(i);
                    if (element == nullptr || element == this)
                        continue;
                    // An NPC or object is revealed only while it is still a blip, and a hotspot is
                    // told that it was heard whether it is a blip or not. ListenTo decides the
                    // reach in both branches, and stands last so that it is asked only for
                    // elements that matter.
                    if (element->mbBlip && (IsNPCElement(element) || IsObject(element->GetKind())) &&
                        ListenTo(element))
                        element->RevealBlip();
                    else if (IsTargetElement(element) && ListenTo(element))
                        static_cast<OWElementTarget*>(element)->Heard(this);
                }
            }
            return R::Finished;
        }
    }
    // A Finished from the animation is ignored: the counter alone decides how long the PC listens.
    if (TurnAndPlay(order, A::Listen, false) == R::Started)
        SetStates(P::Upright, S::Listening);
    return R::Running;
}
