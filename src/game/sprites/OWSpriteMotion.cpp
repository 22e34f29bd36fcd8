// The sprite played by its element's orders: an animation where it stands, and the walking, running
// and creeping that move it along the ground by the distance each frame prescribes, round whatever is
// in the way.
#include "game/actors/OWElementActor.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZEError.h"

namespace {

// While turning, a step is cut to this share of its length, and never below the least step.
constexpr float kTurningShare = 0.6f;
constexpr float kLeastTurningStep = 0.7f;
// Steps longer than this in water leave a splash every third first tick of a frame.
constexpr float kSplashingStep = 2.0f;
constexpr uint8_t kStepsBetweenSplashes = 2;
constexpr uint32_t kNoTitbitID = 0xFFFFFFFF;

bool HasAnimationOf(const OWOrder* order, const OWOrder* other)
{
    return order != nullptr && other != nullptr && order->mAnimation == other->mAnimation;
}

}   // namespace

// The animation an order plays, through the replacements; one the profile lacks ends the game. The
// motion reports the number as unsigned, the action as signed.
OWanimation OWSprite::LookUpAnimation(OWanimation animation, bool motion) const
{
    const OWanimation played = GetReplacement(animation);
    if (GetFirstRow(played) != kNoAnimationRow)
        return played;
    if (motion)
        ZEError(true, __FILE__, __LINE__, "Trying to play non-existing animation %u of sprite %s",
                static_cast<unsigned int>(played), mstrMainProfile.c_str());
    else
        ZEError(true, __FILE__, __LINE__, "Trying to play non-existing animation %i of sprite %s",
                static_cast<int>(played), mstrMainProfile.c_str());
    return played;
}

bool OWSprite::IsOnActionMark() const
{
    return muwCurrentFrame == muwActionDoneFrame && muwWaitCounter == muwActionDoneWait;
}

OWorderResult OWSprite::PerformAction(OWOrder* order, OWanimation animation, OWframeProgression progression,
                                      bool restart)
{
    if (IsWorldFrozen())
        return OWorderResult::Running;
    const OWanimation played = LookUpAnimation(animation, false);
    ShowAnimationRow(played, muwDirection);
    OWorderResult result = OWorderResult::Running;
    bool ended = false;
    if (order != nullptr && order->mulID != mulLastOrderID) {
        // A new order starts on its first frame and advances from the next tick.
        mulLastOrderID = order->mulID;
        InitializeActionDone(played);
        if (restart)
            ResetSpriteFrame(false);
        else
            MaybeInitializeFrame(played, progression);
        result = OWorderResult::Started;
    } else {
        MaybeInitializeFrame(played, progression);
        ended = IncrementFrame(progression);
    }
    if (IsOnActionMark())
        result = OWorderResult::ActionFrame;
    if (ended) {
        DropFrameForCurrentRow();
        result = OWorderResult::Finished;
    }
    return result;
}

bool OWSprite::IsActionDone(OWOrder* order, OWanimation) const
{
    if (order != nullptr && order->mulID != mulLastOrderID)
        return false;
    return IsOnActionMark();
}

OWorderResult OWSprite::PerformMotion(OWOrder* order, OWOrder* nextOrder, OWanimation animation,
                                      OWmotionMethod method, float speedFactor,
                                      OWframeProgression progression, bool restart)
{
    if (IsWorldFrozen())
        return OWorderResult::Running;
    const OWanimation played = LookUpAnimation(animation, true);
    OWorderResult result = OWorderResult::Running;
    if (order->mulID != mulLastOrderID) {
        InitializeActionDone(played);
        if (restart)
            ResetSpriteFrame(false);
        if (method != OWmotionMethod::Transition && order->mPoint == mpointMapPosition) {
            // Already there: the order is done without being taken over.
            ShowAnimationRow(played, muwDirection);
            MaybeInitializeFrame(played, progression);
            DropFrameForCurrentRow();
            return OWorderResult::Finished;
        }
        TakeOverMotion(*order, nextOrder);
        result = OWorderResult::Started;
    }

    ShowAnimationRow(played, muwDirection);
    MaybeInitializeFrame(played, progression);
    bool ended = IncrementFrame(progression);
    float distance = StepDistance();
    if (method == OWmotionMethod::DoubleTick) {
        distance *= 2.0f;
        ended = IncrementFrame(progression) || ended;
        if (muwWaitCounter == 0)
            distance = (StepDistance() + distance) * 2.0f;
    }
    distance *= speedFactor;

    bool moved = false;
    if (distance != 0.0f) {
        if (muwDirection != muwWantedDirection) {
            if (method == OWmotionMethod::FastTurn) {
                distance *= 2.0f;
                IncrementFrame(progression);
            } else {
                distance *= kTurningShare;
            }
            if (distance < kLeastTurningStep)
                distance = kLeastTurningStep;
        }
        if (!MoveAlong(*order, method, distance))
            return OWorderResult::Failed;
        moved = true;
    }

    if (IsOnActionMark())
        result = result == OWorderResult::Started ? OWorderResult::Started : OWorderResult::ActionFrame;

    if (method != OWmotionMethod::Transition) {
        if (moved && IsGoalReached()) {
            SnapToGoal();
            return OWorderResult::Finished;
        }
        ComputePositionAll();
        return result;
    }

    const bool reached = IsGoalReached();
    if (reached && distance != 0.0f && (mvectorIncrement.x != 0.0f || mvectorIncrement.y != 0.0f)) {
        mvectorIncrement = ZEGeoVector2D();
        mvector3DIncrement = ZEGeoVector3D();
        mulIncrementFlags =
            OWincrementFlags{OWincrementFlag::Map, OWincrementFlag::Increment3D, OWincrementFlag::Complete};
        SnapToGoal();
        // The next leg of the same path takes over at once.
        if (HasAnimationOf(nextOrder, order))
            return OWorderResult::Finished;
    }
    if (!ended)
        return result;
    if (!reached)
        CareForFollowingOrders(*order);
    return OWorderResult::Finished;
}

void OWSprite::TakeOverMotion(const OWOrder& order, const OWOrder* nextOrder)
{
    mulLastOrderID = order.mulID;
    mpointGoal = order.mPoint;
    mulIncrementFlags = OWincrementFlags();
    mbBackwards = order.mbFlag1;
    mfGoalTolerance = order.mfParameter;
    const OWSequenceElement* element = order.mpSequenceElement;
    // The walks that need no path measure their goal as it is seen on the screen.
    mbScreenGoalTest =
        element != nullptr && element->mubKind == OWsequenceElementKind::Movement &&
        static_cast<const OWSequenceElementMovement*>(element)->mulFlags.Has(OWmovementFlag::Straight);
    ComputeIncrementAll(order.mbFlag2);
    mpTargetElement = order.mpElement;
    ResetBoxBlocked();
    mbHasNextGoal = HasAnimationOf(nextOrder, &order);
    if (mbHasNextGoal)
        mpointNextGoal = nextOrder->mPoint;
}

// The frame's distance is covered on its first tick.
float OWSprite::StepDistance() const
{
    if (muwWaitCounter != 0)
        return 0.0f;
    return static_cast<float>(static_cast<int16_t>(GetDistance(muwCurrentRow, GetShownFrame())));
}

// Moves by the step, steered when it may be; false when the steering finds the walker blocked.
bool OWSprite::MoveAlong(const OWOrder& order, OWmotionMethod method, float distance)
{
    const OWSequenceElement* element = order.mpSequenceElement;
    OWElement* acting = element != nullptr ? element->mpOwner : nullptr;
    const bool steered = mbAntiCollision && acting != nullptr && acting->IsActive() &&
                         method != OWmotionMethod::NoCollision &&
                         method != OWmotionMethod::NoCollisionAlternate;
    if (steered) {
        bool blockedByCart = false;
        OWElementActor* actor = IsActor(acting->GetKind()) ? static_cast<OWElementActor*>(acting) : nullptr;
        UpdatePositionAntiCollision(actor, distance, blockedByCart, order.mbFlag1);
        if (IsBlocked()) {
            ComputePositionAll();
            ZEError(false, __FILE__, __LINE__, "CARAMBA ! Anticollision error : Blocked (%f,%f) !",
                    static_cast<double>(mpointMapPosition.x), static_cast<double>(mpointMapPosition.y));
            return false;
        }
    } else {
        mpointMapPosition += mvectorIncrement * distance;
        mboxMoveMap = GetMoveBox(mPosture) + ZEGeoVector2D(mpointMapPosition);
        mulPositionFlags = OWpositionFlag::Map;
    }
    ComputePositionAll();
    ComputeDisplayOrder(nullptr, false);
    UpdateForecastedMovement(distance,
                             static_cast<uint16_t>(GetWaitTime(muwCurrentRow, GetShownFrame()) + 1));
    if (mMaterial == OWmaterial::Water && distance > kSplashingStep) {
        if (mubMaterialStepCounter < kStepsBetweenSplashes) {
            ++mubMaterialStepCounter;
        } else {
            if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits != nullptr)
                OWEngine::mpEngine->mpTitbits->AddTitbit(mpoint3DPosition, muwLayer, OWtitbitKind::Splash,
                                                         nullptr, 0, nullptr, false, kNoTitbitID);
            mubMaterialStepCounter = 0;
        }
    }
    return true;
}

// Puts the walker exactly on its goal, unless it was steered off its line or may stop short.
void OWSprite::SnapToGoal()
{
    if (mbDeviating || mfGoalTolerance != 0.0f)
        return;
    SetPositionMap(mpointGoal);
    ComputePositionAll();
    ComputeDisplayOrder(nullptr, false);
}

// A leg of a path whose animation cycle ended short of its goal: the orders that follow and go on
// with the same walk are merged into it, or, when another animation follows, the walk is carried on
// up to it by a copy of the leg.
void OWSprite::CareForFollowingOrders(const OWOrder& order)
{
    OWSequenceElement* element = order.mpSequenceElement;
    if (element == nullptr)
        return;
    ZEListAutoDelete<OWOrder*>& orders = element->mlistOrders;
    const unsigned int count = orders.Size();
    if (count <= 1)
        return;
    const auto continues = [&order](const OWOrder* other) {
        return other->mAnimation == order.mAnimation || other->mPoint == ZEGeoPoint2D();
    };
    if (continues(orders.Get(1)) && !(orders.Get(1)->mVector == ZEGeoVector3D()))
        return;
    unsigned int first = 1;
    while (first < count && continues(orders.Get(first)))
        ++first;
    if (first == count || orders.Get(first)->mAnimation == OWanimation::None) {
        for (unsigned int removed = 1; removed < count; ++removed) {
            OWOrder* following = orders.Get(1);
            orders.Delete(1);
            delete following;
        }
        return;
    }
    auto* copy = new OWOrder(order);
    copy->mAnimation = orders.Get(first)->mAnimation;
    element->InsertOrder(copy, static_cast<uint16_t>(first));
}
