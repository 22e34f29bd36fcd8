// The engine's own rules of the world: reinforcements that come in through a door, carts that run
// people over, corpses lying on one another, the random nudge of freshly placed PCs, and the animal
// alerts.
#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWbeamMe.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementMobile.h"
#include "game/level/OWEngine.h"
#include "game/level/OWLevelRecords.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"

#include <cstdlib>

namespace {

// Where rand() can return 2147483647, that value rounds up to 2^31 as a float, so the scaled
// result runs from 0 up to and including 1.
constexpr float kRandomScale = 1.0f / 2147483648.0f;   // rand() over 2^31
constexpr uint16_t kReinforcementTries = 10;
constexpr uint16_t kReinforcementDoorSide = 2;
// Full width of the square around the door point, so an offset runs from -50 to 50 on each axis.
constexpr float kReinforcementSpread = 100.0f;
// Half the width, unlike kReinforcementSpread: an offset runs from -5 to 5 on each axis.
constexpr float kNudgeSpread = 5.0f;
// Keeps the low four bits, which gives a direction from 0 to 15; a rand() of 37, for example,
// becomes 5.
constexpr uint16_t kDirectionMask = 0xF;
constexpr uint16_t kCollisionStep = 1;
constexpr uint16_t kMovingCartDamage = 50;
constexpr uint16_t kStillCartDamage = 10;
constexpr float kCorpseReachSquared = 2500.0f;   // 50 units

float RandomUnit()
{
    return static_cast<float>(std::rand()) * kRandomScale;
}

// Being tied or held under a net counts as lying, just as death does, so such people can be part
// of a pile too.
bool IsLying(OWposture posture)
{
    switch (posture) {
    case OWposture::Lying:
    case OWposture::Dead:
    case OWposture::DeadOnBack:
    case OWposture::UnderNet:
    case OWposture::Tied: return true;
    default: return false;
    }
}

// An element that stands in no sector counts as being outside a building.
bool IsInBuildingSector(const OWElement* element)
{
    const OWSector* sector = element->mSprite.mpSector;
    return sector != nullptr && sector->HasKind(OWsectorType::Building);
}

// Another lying human near enough on the same floor and motion area.
bool LiesNear(const OWElementActorHuman* human, const OWElementActorHuman* other)
{
    // Only the other one's posture is tested, so the caller can also ask on behalf of a human who
    // is getting up. Sectors are compared as pointers. The distance is compared squared and must
    // be strictly less: 30 by 40 units apart gives exactly 2500 and is no longer near.
    return IsLying(other->mSprite.mPosture) && other->mSprite.muwLayer == human->mSprite.muwLayer &&
           other->mSprite.mpSector == human->mSprite.mpSector &&
           (other->mSprite.mpointMapPosition - human->mSprite.mpointMapPosition).SquareNorm() <
               kCorpseReachSquared;
}

}   // namespace

// Picks a door, describes the newcomer's start at its outer point, fetches a profile from the
// gang, and only then builds the PC and walks it in. The checks that can fail come before the
// first change to the level.
void OWEngine::CreateReinforcement(OWElementActorPC* pc)
{
    OWFastFindGrid* grid = mpFastFindGrid.get();
    // Leaving here on an empty list also keeps the modulo below from dividing by zero.
    if (grid == nullptr || grid->marrayReinforcementDoors.Size() == 0) {
        ZEError(
            false, __FILE__, __LINE__,
            "ACH DU DICKES SCHWEIN : Reinforcement cannot arrive because there is no reinforcement door !");
        return;
    }
    // The remainder is always a valid index: with three doors a rand() of 7 picks door 1.
    OWDoor* door = grid->marrayReinforcementDoors.Get(static_cast<unsigned int>(std::rand()) %
                                                      grid->marrayReinforcementDoors.Size());

    // A reinforcement belongs to no start slot of the mission and starts standing.
    OWbeamMe slot;
    // Point A is where the newcomer appears; the passage then leads to point B, around which a
    // place to stop is sought.
    slot.mPosition = door->mPointA;
    slot.muwLayer = door->muwLayerA;
    slot.muwSector = door->mpAreaA != nullptr ? door->mpAreaA->GetSerial() : OWbeamMe::kNone;
    // Without an area on side A the default motion area is used for the ground lookup only; the
    // slot itself keeps kNone as its sector.
    OWSector* area = slot.muwSector == OWbeamMe::kNone ? grid->mpDefaultMotionArea : door->mpAreaA;
    if (auto* motion = dynamic_cast<OWSectorMotionArea*>(area)) {
        const OWSightObstacle* ground = motion->GetProjectionArea(slot.mPosition);
        // The slot names the ground by its index in the grid's obstacle array, not by pointer. No
        // ground found, or ground that is not in the array, gives -1 and is stored as kNone.
        const int index =
            ground != nullptr ? grid->marraySightObstacles.Find(const_cast<OWSightObstacle*>(ground)) : -1;
        slot.muwProjectionArea = index >= 0 ? static_cast<uint16_t>(index) : OWbeamMe::kNone;
    }
    slot.mucMaterial = static_cast<uint8_t>(grid->mDefaultMaterial);
    slot.muwDirection = 0;
    slot.muwSlotNumber = OWbeamMe::kNone;
    slot.mulAnimation = OWanimation::Idle;

    OWCampaign* campaign = OWCampaign::mpCampaign;
    // Called with no PC, a newcomer of any profile comes.
    OWPCDescription* newcomer =
        campaign != nullptr ? campaign->GetRandomPeasantFromGang(pc != nullptr ? pc->mpProfile : nullptr)
                            : nullptr;
    // Covers both a missing campaign and a gang with nobody to send. The interface of the given PC
    // is still untouched at this point.
    if (newcomer == nullptr)
        return;
    if (pc != nullptr)
        pc->HideInterface(false);
    auto* newPC = new OWElementActorPC(newcomer);
    newcomer->mbInLevel = true;
    newcomer->mStatus.mwBeamMeIndex = OWPCStatus::kNoStartSlot;
    // The position comes from the slot, so it is set before the PC joins the level and is made
    // known to the NPCs.
    newPC->InitializeFromTemplate(slot);
    AddElement(newPC, true, true);
    OWElementActorNPC::AddDetectableForAllNPC(newPC, OWdetectableType::Enemy);

    // The newcomer first comes in through the door, from its outer side.
    auto* sequence = new OWSequence();
    auto* passage = new OWSequenceElementMovement(1, OWcommand::PassDoor, newPC, OWanimation::Walk, {});
    passage->mpGate = door;
    passage->muwDirection = kReinforcementDoorSide;
    sequence->Append(passage);
    const ZEGeoVector2D halfSize = newPC->mSprite.GetHalfDiagonal();
    // The first reachable point wins. If all ten tries fail, the sequence holds the passage alone
    // and the newcomer gets no further walk.
    for (uint16_t attempt = 0; attempt < kReinforcementTries; ++attempt) {
        // A random 0.25 gives 25 - 50 = -25.
        const float x = RandomUnit() * kReinforcementSpread - kReinforcementSpread / 2.0f;
        const float y = RandomUnit() * kReinforcementSpread - kReinforcementSpread / 2.0f;
        const ZEGeoPoint2D point(door->mPointB.x + x, door->mPointB.y + y);
        // Tested with the half size of the sprite, so that the whole body and not just its centre
        // fits along the way from the door.
        if (grid->IsReachableThick(door->mPointB, point, door->muwLayerB, halfSize)) {
            sequence->Append(new OWSequenceElementMovement(2, OWcommand::Move, newPC, OWanimation::Walk,
                                                           point, nullptr, 0.0f, OWmovementFlag::Straight));
            break;
        }
    }
    // The manager takes the sequence over; without one it has no owner and must be deleted here.
    if (mpSequenceManager)
        mpSequenceManager->LaunchSequence("", 0, sequence);
    else
        delete sequence;
}

void OWEngine::CheckForCollision()
{
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    if (manager == nullptr)
        return;
    // Visits each pair once. Three elements give (2,1), (2,0) and (1,0); with none or one the test
    // fails at once and no pair is read.
    for (unsigned int outer = marrayElements.Size(); outer-- > 1;) {
        for (unsigned int inner = outer; inner-- > 0;) {
            OWElement* first = marrayElements.Get(outer);
            OWElement* second = marrayElements.Get(inner);
            OWElement* human = nullptr;
            OWElement* cart = nullptr;
            // The pair may come in either order. Two humans or two carts are passed over.
            if (IsHuman(first->GetKind()) && IsMobile(second->GetKind())) {
                human = first;
                cart = second;
            } else if (IsHuman(second->GetKind()) && IsMobile(first->GetKind())) {
                human = second;
                cart = first;
            } else {
                continue;
            }
            auto* mobile = static_cast<OWElementMobile*>(cart);
            const ZEGeoPoint2D& place = human->mSprite.mpointMapPosition;
            // A human counts as a single point on the map. The box is the quick test, the
            // footprint the exact one; a halted cart or one without a footprint hurts nobody.
            if (mobile->mbHalted || !mobile->GetBoundingBox().IsInside(place) ||
                mobile->mpFootprint == nullptr || !mobile->mpFootprint->IsInside(place))
                continue;
            const bool moved = cart->mSprite.mpointMapPosition != cart->mSprite.mpointMapPositionPrevious;
            const uint16_t amount = moved ? kMovingCartDamage : kStillCartDamage;
            // Nothing here remembers an earlier hit, so a human who stays inside the footprint is
            // given new damage on every call, and one under two carts is hit by both.
            manager->LaunchSequenceElement("", 0,
                                           new OWSequenceElementDamage(kCollisionStep,
                                                                       OWcommand::CollisionDamage, human,
                                                                       cart, amount, amount));
        }
    }
}

// With lying set, works out the flags of a human who has just come to lie; otherwise takes him out
// of the pile and works out his flagged neighbours anew. The second case calls the first, which
// never calls back, so the recursion is one level deep.
void OWEngine::UpdateIntersectingCorpses(OWElementActorHuman* human, bool lying)
{
    if (human == nullptr || IsInBuildingSector(human))
        return;
    if (lying) {
        human->DisableAnticollisionIffBlockingDoor();
        human->mbIntersectingCorpse = false;
        for (OWElementActor* actor : marrayActors) {
            if (actor == human || !IsHuman(actor->GetKind()))
                continue;
            auto* other = static_cast<OWElementActorHuman*>(actor);
            // Only a neighbour whose flag is still clear makes a pair. If A and B lie together and
            // are both flagged, a third who falls on them finds no partner and stays unflagged.
            if (!other->mbIntersectingCorpse && LiesNear(human, other)) {
                other->mbIntersectingCorpse = true;
                human->mbIntersectingCorpse = true;
            }
        }
        return;
    }
    for (OWElementActor* actor : marrayActors) {
        if (actor == human || !IsHuman(actor->GetKind()))
            continue;
        auto* other = static_cast<OWElementActorHuman*>(actor);
        // A flagged neighbour may have owed his flag to this human alone, so his is cleared and
        // looked for again among the others.
        if (other->mbIntersectingCorpse && LiesNear(human, other))
            UpdateIntersectingCorpses(other, true);
    }
    // Cleared after the loop: while the flag is still set, the calls above pass this human over as
    // a partner.
    human->mbIntersectingCorpse = false;
    human->mbAntiCollisionOff = false;
}

void OWEngine::RandomizePosition(OWElement* element)
{
    OWSprite& sprite = element->mSprite;
    // A random 0.75 gives 7.5 - 5 = 2.5.
    const float x = RandomUnit() * 2.0f * kNudgeSpread - kNudgeSpread;
    const float y = RandomUnit() * 2.0f * kNudgeSpread - kNudgeSpread;
    const ZEGeoPoint2D point(sprite.mpointMapPosition.x + x, sprite.mpointMapPosition.y + y);
    const ZEGeoBoundingBox2D box = sprite.GetMoveBox(sprite.mPosture) + ZEGeoVector2D(point);
    const OWFastFindGrid* grid = mpFastFindGrid.get();
    // The move box must fit at the new point and the point must be reachable from the old one. If
    // either fails the element stays where it is, but it is still given a random direction below.
    if (grid != nullptr && grid->IsPositionAutorized(box, sprite.muwLayer) &&
        grid->IsReachable(sprite.mpointMapPosition, point, sprite.muwLayer)) {
        // The previous positions must be saved before the new point overwrites the current one.
        sprite.mpoint3DPositionPrevious = sprite.mpoint3DPosition;
        sprite.mpointMapPositionPrevious = sprite.mpointMapPosition;
        sprite.mpointMapPosition = point;
        sprite.mboxMoveMap = box;
        // Only the map position is marked as valid, since the stored 3D position still belongs to
        // the old point; ComputePositionAll must therefore come after this.
        sprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
        sprite.ComputePositionAll();
    }
    const auto direction = static_cast<uint16_t>(static_cast<unsigned int>(std::rand()) & kDirectionMask);
    // Both directions get the same value, so no turn is left pending.
    sprite.muwDirection = direction;
    sprite.muwWantedDirection = direction;
}

void OWEngine::CalculateRandomPoint(const ZEGeoBoundingBox2D& box, ZEGeoPoint2D& point)
{
    const ZEGeoPoint2D& low = box.GetMin();
    const ZEGeoPoint2D& high = box.GetMax();
    // The cast comes before the product, so the arithmetic is done in floats and cannot overflow
    // an integer. From 10 to 30, a rand() of 2^30 gives 10 + 20 / 2 = 20. Each axis draws its own
    // number.
    point.x = low.x + static_cast<float>(std::rand()) * (high.x - low.x) * kRandomScale;
    point.y = low.y + static_cast<float>(std::rand()) * (high.y - low.y) * kRandomScale;
}

// Duplicates are not filtered: the same animal and NPC entered twice make ApplyAnimalAlert send
// two messages.
void OWEngine::AddAnimalAlertInfo(OWElementActorAnimal* animal, OWElementActorNPC* npc, uint16_t value)
{
    auto* info = new OWanimalAlertInfo;
    info->mpAnimal = animal;
    info->mpNPC = npc;
    info->muwValue = value;
    mlistAnimalAlerts.InsertLast(info);
}

void OWEngine::ApplyAnimalAlert(const ZEGeoPoint3D& point, uint16_t radius)
{
    OWSequenceManager* manager = OWSequenceManager::mpInstance;
    if (manager == nullptr)
        return;
    const float reach = static_cast<float>(radius);
    for (OWElementActor* actor : marrayActors) {
        // Leaves only the actors that are not human.
        if (!IsActor(actor->GetKind()) || IsHuman(actor->GetKind()))
            continue;
        const ZEGeoVector3D apart = actor->mSprite.mpoint3DPosition - point;
        // The product of the vector with itself is the squared distance, height included. The edge
        // is outside: with a radius of 30, an animal exactly 30 away is not disturbed, and a
        // radius of 0 reaches none.
        if (apart * apart >= reach * reach)
            continue;
        // The search goes on after a match, because one animal may be entered for several NPCs.
        for (const OWanimalAlertInfo* info : mlistAnimalAlerts) {
            if (info->mpAnimal != actor)
                continue;
            auto* element = new OWSequenceElementGeneric(OWScript::muwSequenceLevel, OWcommand::ScriptMessage,
                                                         info->mpNPC);
            element->SetProperty(OWfield::AnimalAlert, static_cast<unsigned short>(info->muwValue));
            manager->LaunchSequenceElement("", 0, element);
        }
    }
}

void OWEngine::ProjectileRain(OWobjectType) {}

void OWEngine::MarkPCInMissionTeam() {}
