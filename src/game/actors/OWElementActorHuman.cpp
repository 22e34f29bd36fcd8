// The human's side of the actor core: its tick, what it must put away or get up from before an element
// starts, its plain answers, the room it takes among walkers, the noise of its steps and its outline.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

using P = OWposture;

using OWPCOrders::IsPCElement;

// How hard and how far a human pushes the walkers round it away.
struct Push
{
    float mfStrength;
    float mfReach;
};
constexpr Push kRiderPush{20.0f, 35.0f};
constexpr Push kStandingPush{4.0f, 12.0f};
constexpr Push kLyingOnCorpsePush{5.0f, 7.0f};
constexpr Push kLyingPush{10.0f, 15.0f};
constexpr Push kSeatedPush{10.0f, 15.0f};
// A seated or begging human takes room behind it.
constexpr float kSeatedOffset = 10.0f;

// The animal size of a human: large enough for the animals to take fright at it.
constexpr uint16_t kHumanAnimalSize = 2;

// Step volumes on soft and hard ground.
constexpr uint16_t kSoftWalk = 50;
constexpr uint16_t kSoftRun = 200;
constexpr uint16_t kHardWalk = 15;
constexpr uint16_t kHardRun = 100;

// The materials counted as soft are the louder ones: a run on wood gives 200 and a walk 50,
// against 100 and 15 on a material that is not listed.
bool IsSoft(OWmaterial material)
{
    switch (material) {
    case OWmaterial::Wood:
    case OWmaterial::Leaves:
    case OWmaterial::Water:
    case OWmaterial::Bush: return true;
    default: return false;
    }
}

// The outline brightens or fades between these.
constexpr uint16_t kHulkDimmest = 40;
// Added on top of kHulkDimmest, so the brightest outline is 40 + 60 = 100, the same as kFullAlpha.
constexpr uint16_t kHulkSpan = 60;
constexpr uint16_t kFullAlpha = 100;

}   // namespace

// The status is kept as a plain pointer and must outlive the human. The shield box and the
// repulsive point are made here and owned.
OWElementActorHuman::OWElementActorHuman(OWelementKind kind, bool blip, OWHumanStatus* status)
    : OWElementActor(kind, blip), mpHumanStatus(status),
      mpShield(std::make_unique<OWSightObstacle>(OWsightObstacleTypes(OWsightObstacleType::ShieldBox))),
      mpRepulsivePoint(std::make_unique<OWRepulsivePoint>())
{
    // The shield is raised only in the shield's action states.
    mpShield->InitializeBox();
    mpShield->mbActive = false;
}

// Defined here and not in the header, because the unique_ptr members need the full types of sword,
// bow, shield and repulsive point to delete them, and the header only forward-declares these.
OWElementActorHuman::~OWElementActorHuman() = default;

bool OWElementActorHuman::Hourglass()
{
    CombatHourglass();
    OWElementActor::Hourglass();
    // Comes last, so the noise is taken from the position, posture and action state that the
    // combat and base ticks leave behind.
    RefreshProducedNoise();
    return true;
}

void OWElementActorHuman::SetPosture(OWposture posture)
{
    // Read before the base call, so that the old posture can still be compared with the new one.
    const OWposture before = mSprite.mPosture;
    OWElement::SetPosture(posture);
    const auto lying = [](OWposture p) {
        return p == P::Lying || p == P::Dead || p == P::DeadOnBack || p == P::UnderNet || p == P::Tied;
    };
    // Only a change across the lying boundary is reported: Upright to Tied is, Lying to Dead is
    // not. The engine pointer may be null, and then nobody is told.
    if (lying(before) != lying(posture) && OWEngine::mpEngine)
        OWEngine::mpEngine->UpdateIntersectingCorpses(this, lying(posture));
    // True only when a player character goes into or out of the crouch. Setting Crouched again
    // sends no message.
    if (IsPCElement(this) && (before == P::Crouched) != (posture == P::Crouched)) {
        if (OWMessenger* messenger = OWMessenger::GetInstance())
            messenger->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_STATURE_CHANGED));
    }
}

// Adds at most one point, and its distance from the mover, to two lists that run in parallel. The
// point belongs to this human and is overwritten on the next call, so the lists must not be used
// after the human is gone. objects.mpMover must be set, as it is read unchecked.
void OWElementActorHuman::GetRepulsiveObjects(OWrepulsiveObjects& objects) const
{
    Push push{0.0f, 0.0f};
    ZEGeoPoint2D place = mSprite.mpointMapPosition;
    const OWposture posture = mSprite.mPosture;
    // A rider takes the same room in every posture, so the switch is passed over.
    if (IsRider()) {
        push = kRiderPush;
    } else {
        switch (posture) {
        case P::Upright:
        case P::OfferingShoulders:
        case P::CarryingClimber:
        case P::LeaningOut:
        case P::SpecialPose:
            // A fighter keeps his adversaries at half the distance he fights at.
            if (mlistOpponents.Size() != 0 && mpSword) {
                // The strength stays 4 and only the reach changes: a combat range of 50 gives a
                // reach of 25.
                push = {kStandingPush.mfStrength,
                        static_cast<float>(mpSword->GetRange(OWWeaponDistance::Combat)) / 2.0f};
                break;
            }
            // Also reached by a human who has opponents but no sword, since there is no range to
            // halve.
            push = kStandingPush;
            break;
        case P::Napping:
        case P::Crouched:
        case P::CarryingBody:
        case P::HiddenUpright:
        case P::HiddenArcher: push = kStandingPush; break;
        case P::Lying:
        case P::Dead:
        case P::DeadOnBack:
        case P::UnderNet:
        case P::Tied: push = mbIntersectingCorpse ? kLyingOnCorpsePush : kLyingPush; break;
        case P::Sitting:
        case P::Begging:
        case P::HiddenLow: {
            push = kSeatedPush;
            ZEGeoVector2D facing;
            // Turns the facing, one of sixteen sectors, into a vector scaled for the map view.
            // Subtracting it moves the point backwards, against the facing.
            facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), kZEGeoViewVerticalScale);
            place = place - facing * kSeatedOffset;
            break;
        }
        // Postures not listed, such as OnLadder, OnWall or Airborne, take no room: neither list
        // gets an entry.
        default: return;
        }
    }
    OWRepulsivePoint& point = *mpRepulsivePoint;
    point.x = place.x;
    point.y = place.y;
    point.SetForce(push.mfStrength, push.mfReach);
    objects.mlistPoints.InsertLast(&point);
    // Measured from the shifted place, not from the feet, so that it fits the point just added. It
    // must be appended together with the point to keep both lists at the same index.
    objects.mlistPointDistances.InsertLast((place - objects.mpMover->mSprite.mpointMapPosition).Norm());
}

uint16_t OWElementActorHuman::GetAnimalSize() const
{
    return kHumanAnimalSize;
}

// What a human is, and what it can: the kinds that are more answer for themselves.
bool OWElementActorHuman::IsRider() const
{
    return false;
}
bool OWElementActorHuman::IsHeavy() const
{
    return false;
}
bool OWElementActorHuman::IsVIP() const
{
    return false;
}
bool OWElementActorHuman::IsTarlen() const
{
    return false;
}
bool OWElementActorHuman::IsAbleToFight() const
{
    return false;
}
bool OWElementActorHuman::IsAbleToHelp() const
{
    return false;
}
bool OWElementActorHuman::IsInLineFormation() const
{
    return false;
}
bool OWElementActorHuman::IsSoldierObservingSwordfight() const
{
    return false;
}

bool OWElementActorHuman::IsInsideBuilding() const
{
    // A human without a sector counts as outside.
    return mSprite.mpSector && mSprite.mpSector->HasKind(OWsectorType::Building);
}

uint16_t OWElementActorHuman::GetFightingAbility() const
{
    return 0;
}
uint16_t OWElementActorHuman::GetShootingAbility() const
{
    return 0;
}
uint16_t OWElementActorHuman::GetEndurance() const
{
    return 0;
}
uint8_t OWElementActorHuman::GetBloodAlcohol() const
{
    return 0;
}
uint16_t OWElementActorHuman::GetAmmoAmount(OWaction) const
{
    return 0;
}
// The plain human keeps no ammunition: GetAmmoAmount answers 0 and these changes do nothing. Kinds
// with ammunition must override them together.
void OWElementActorHuman::SetAmmoAmount(OWaction, uint16_t) {}
void OWElementActorHuman::IncreaseAmmoAmount(OWaction, uint16_t) {}
void OWElementActorHuman::DecreaseAmmoAmount(OWaction, uint16_t, bool) {}
void OWElementActorHuman::HeroSpeaking(OWheroSpeech, uint16_t, uint16_t) {}
void OWElementActorHuman::SayOuch() {}
void OWElementActorHuman::WarnForStrike(OWElementActorHuman*) {}
void OWElementActorHuman::SendBeforeDoorToFight(OWposition, uint16_t, uint16_t, OWElementActorHuman*) {}

void OWElementActorHuman::DisableAnticollisionIffBlockingDoor()
{
    // Cleared first, so each call decides afresh and a human who has left the doorway gets its
    // anticollision back.
    mbAntiCollisionOff = false;
    // The gates are a motion area's, so this test must come before the cast below.
    if (!mSprite.mpSector || !mSprite.mpSector->IsMotionArea())
        return;
    OWposition body;
    mSprite.GetPosition(body);
    for (OWGate* gate : static_cast<const OWSectorMotionArea*>(mSprite.mpSector)->mlistGates) {
        if (gate->mKind == OWgateKind::Door &&
            static_cast<const OWDoor*>(gate)->ABodyThereWouldBlockThisDoor(body)) {
            // One blocked door is enough; the other gates need no look.
            mbAntiCollisionOff = true;
            return;
        }
    }
}

// Gives where the current movement leads, or the present position when there is no such movement.
// The direction is the present facing in every case.
void OWElementActorHuman::ForecastDestinationForIA(OWposition& position, uint16_t& direction) const
{
    direction = mSprite.muwDirection;
    const OWSequenceElement* current = mpCurrentElement;
    if (current && current->mubKind == OWsequenceElementKind::Movement) {
        const auto* move = static_cast<const OWSequenceElementMovement*>(current);
        if (move->mCommand == OWcommand::PassDoor && move->mpGate) {
            // The movement's direction serves here as the side of the gate: 0 leads to A, any
            // other value to B. Point, sector and layer must all come from that same side.
            const bool towardB = move->muwDirection != 0;
            position.SetPoint(towardB ? move->mpGate->mPointB : move->mpGate->mPointA);
            position.mpSector = towardB ? move->mpGate->mpAreaB : move->mpGate->mpAreaA;
            position.muwLayer = towardB ? move->mpGate->muwLayerB : move->mpGate->muwLayerA;
            return;
        }
        if (move->mCommand == OWcommand::MoveAlongPath || move->mCommand == OWcommand::WaitForPath) {
            position.SetPoint(move->mTargetPoint);
            // Only a point is taken from the movement; sector and layer are those the human has
            // now, even if the path ends elsewhere.
            position.mpSector = mSprite.mpSector;
            position.muwLayer = mSprite.muwLayer;
            return;
        }
    }
    // Also the answer for a PassDoor whose gate is null.
    mSprite.GetPosition(position);
}

void OWElementActorHuman::RefreshProducedNoise()
{
    mSprite.GetPosition(mNoise.mPosition);
    // A negative height becomes 0, because converting a negative float to an unsigned integer is
    // undefined.
    mNoise.muwHeight = static_cast<uint16_t>(std::max(0.0f, mSprite.mpoint3DPosition.z));
    mNoise.meType = IsTransporting() ? OWnoiseType::StepsCarrying : OWnoiseType::Steps;
    mNoise.mpSource = this;
    const ZEGeoVector2D reach(kNoiseBoxReach, kNoiseBoxReach);
    // A square of 500 by 500 map units centred on the human, whatever the volume.
    mboxNoise = ZEGeoBoundingBox2D(mSprite.mpointMapPosition - reach, mSprite.mpointMapPosition + reach);

    const OWposture posture = mSprite.mPosture;
    // These cases outrank the action state: a crouched human makes no noise even while Walking.
    // The rest of the noise is still filled in, with volume 0.
    const bool silent = !IsActive() || IsInsideBuilding() || posture == P::OnLadder || posture == P::OnWall ||
                        posture == P::Airborne || posture == P::Crouched;
    uint16_t volume = 0;
    if (!silent) {
        const bool soft = IsSoft(mSprite.mMaterial);
        switch (mActionState) {
        case OWactionState::Walking:
        case OWactionState::SwordWalking:
        case OWactionState::ShieldWalking: volume = soft ? kSoftWalk : kHardWalk; break;
        case OWactionState::Running:
        case OWactionState::SwordRunning: volume = soft ? kSoftRun : kHardRun; break;
        // Action states that are not steps leave the volume at 0.
        default: break;
        }
    }
    mNoise.muwVolume = volume;
}

void OWElementActorHuman::StartHulk(uint16_t colour, uint16_t thickness, bool fading, float seconds)
{
    muwOutlineIndex = colour;
    muwOutlineThickness = thickness;
    mbHulkFading = fading;
    mfHulkFactor = seconds;
    const float ticks = static_cast<float>(muwHulkLength) * seconds;
    // The length must be at least 1, or the bounds of the clamp would cross. With a length of 25,
    // 0.5 gives 12 ticks, 0 still gives 1, and 2 is cut to 25.
    muwHulkCountdown = static_cast<uint16_t>(std::clamp(ticks, 1.0f, static_cast<float>(muwHulkLength)));
}

void OWElementActorHuman::RefreshHulk()
{
    if (muwHulkCountdown == 0)
        return;
    --muwHulkCountdown;
    // At the end the fading and factor go back to their defaults, and the intensity keeps its last
    // value.
    if (muwHulkCountdown == 0) {
        mbHulkFading = true;
        mfHulkFactor = 1.0f;
        return;
    }
    // Keeps the division below from dividing by zero.
    const uint32_t length = std::max<uint16_t>(muwHulkLength, 1);
    // Fading follows the countdown down; brightening counts up from its start. The min keeps the
    // unsigned subtraction from wrapping.
    const uint32_t run =
        mbHulkFading ? muwHulkCountdown : length - std::min<uint32_t>(muwHulkCountdown, length);
    // With a length of 25 and 20 ticks left, fading gives 40 + 60 * 20 / 25 = 88 and brightening,
    // with a run of 5, gives 52. Multiplying before dividing keeps the integer result from
    // dropping to 0.
    muwHulkIntensity = static_cast<uint16_t>(kHulkDimmest + kHulkSpan * run / length);
}

// With full, the outline is drawn at alpha 100 even when no countdown runs; otherwise
// RefreshHulk's intensity is used.
void OWElementActorHuman::ShowHulk(const ZEGeoBoundingBox2D& view, float zoom, bool full)
{
    if (muwHulkCountdown == 0 && !full)
        return;
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (!drawManager || muiSurface == 0 || muiSurface == ZEDrawManager::kNoSurface ||
        muiOutlineSurface == 0 || muiOutlineSurface == ZEDrawManager::kNoSurface ||
        !mSprite.IsOnScreen(view, zoom))
        return;
    // Two surfaces are used in turn: the sprite is drawn to the first with its edge map, then the
    // outline is built from that map on the second.
    OWspriteRenderingInfo info;
    info.mulTargetSurface = muiSurface;
    info.mbApplyMasks = false;
    info.mFlags = ZEFlags<OWrenderingFlag>(OWrenderingFlag::BuildEdgeMap);
    mSprite.CreateTargetSprite(info);
    // Wipes the last outline with the colour key, which the transparent blit at the end leaves
    // out.
    drawManager->Fill(muiOutlineSurface, nullptr, drawManager->GetColorKeyingForSurface(muiOutlineSurface),
                      ZEBlitFlags());
    ZEGeoVector2D offset;
    // A slot beyond the table takes the last colour instead of reading past the array.
    const uint16_t colour = mauwOutlineColours[std::min<size_t>(muwOutlineIndex, kOutlineColourCount - 1)];
    mSprite.ApplyEdgeMapToCreateOutline(muiOutlineSurface, colour, muwOutlineThickness, offset, 0);
    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (mSprite.GenerateBlitBox(view, zoom, source, destination, offset))
        drawManager->BlitAlphaConstant(muiOutlineSurface, &source, 0, &destination,
                                       full ? kFullAlpha : muwHulkIntensity,
                                       ZEBlitFlags(ZEBlit::Transparent));
}
