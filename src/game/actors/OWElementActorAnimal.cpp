// The animal as an actor: its making, its home, its walks, its drawing, its repulsion and its save.
#include "game/actors/OWElementActorAnimal.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <array>

namespace {

constexpr uint16_t kOtherSize = 3;
// Indexed by species. A species past the end gets kOtherSize, which is also past the end of the
// three tables below, so such an animal keeps its sprite's radius and pushes nobody.
constexpr std::array<uint16_t, 8> kSizes{2, 1, 2, 0, 1, 0, 2, 0};
// By size 0, 1 and 2: the radius of its tests, and the force (core, reach) it pushes walkers with.
constexpr std::array<float, 3> kRadii{2.0f, 6.0f, 15.0f};
constexpr std::array<float, 3> kRepulsionCores{2.0f, 6.0f, 15.0f};
constexpr std::array<float, 3> kRepulsionReaches{4.0f, 10.0f, 20.0f};

// A box centred on the origin, squashed as the map is seen; empty for an edge of 0.
ZEGeoBoundingBox2D CentredBox(uint16_t edgeLength)
{
    // Whole-number halving: an edge of 41 gives a half of 20, and an edge of 1 gives the empty
    // box.
    const int half = edgeLength / 2;
    if (half == 0)
        return {};
    const auto s = static_cast<float>(half);
    return {-s, -kZEGeoViewVerticalScale * s, s, kZEGeoViewVerticalScale * s};
}

}   // namespace

OWElementActorAnimal::OWElementActorAnimal() : OWElementActor(OWelementKind::Animal, false)
{
    muwRecordCode = OWrecordCode::Animal;
    mbActive = true;
}

OWElementActorAnimal::OWElementActorAnimal(OWspecies species) : OWElementActorAnimal()
{
    mulSpecies = species;
    const ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    // With no draw manager at this moment the outline colour is 0.
    mauwOutlineColours[static_cast<size_t>(OWoutlineColour::Masked)] =
        drawManager != nullptr ? drawManager->CreateColor(140, 140, 140) : 0;
}

OWElementActorAnimal::~OWElementActorAnimal()
{
    // InitAnimal's numbering starts again from 0 after this.
    muwRegisterNumberCounter = 0;
}

// Keeps the lookups of box edges within their tables: an unknown species borrows the entries of
// species 0, whereas GetAnimalSize gives it a size of its own.
size_t OWElementActorAnimal::SpeciesIndex() const
{
    const auto index = static_cast<size_t>(mulSpecies);
    return index < kSpeciesCount ? index : 0;
}

uint16_t OWElementActorAnimal::GetAnimalSize() const
{
    const auto index = static_cast<size_t>(mulSpecies);
    return index < kSizes.size() ? kSizes[index] : kOtherSize;
}

bool OWElementActorAnimal::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

void OWElementActorAnimal::InitializeFromProtoStream(ZEFile&) {}

void OWElementActorAnimal::InitializeFromMissionStream(ZEFile&) {}

void OWElementActorAnimal::InitAnimal()
{
    muwRegisterNumber = muwRegisterNumberCounter++;
    mulState = State::Idle;
    // The countdown starts at the register number, so animals initialised one after another start
    // with different waits: 0, 1, 2 and so on.
    muwWaitCountdown = muwRegisterNumber;
    mulLastState = State::Idle;
    muwReserved = 0;
    // Both boxes lie around the origin and have to be shifted to a place before they are compared
    // with map points; the territory box already holds map coordinates.
    mStartleBox = CentredBox(marrStartleBoxEdgeLength[SpeciesIndex()]);
    mRestlessBox = CentredBox(marrRestlessBoxEdgeLength[SpeciesIndex()]);
    const uint16_t size = GetAnimalSize();
    if (size < kRadii.size()) {
        mSprite.mfRadius = kRadii[size];
        mSprite.mfDefaultRadius = kRadii[size];
    }
}

// Fixes the territory around the place where the animal stands at the time of the call; later
// walks do not move it. Unlike the other two boxes it is square on the map, with no vertical
// squashing.
void OWElementActorAnimal::ThisIsYourNewHome()
{
    const auto half = static_cast<float>(marrTerritoryEdgeLength[SpeciesIndex()] / 2);
    const ZEGeoPoint2D& home = mSprite.mpointMapPosition;
    mTerritoryBox = {home.x - half, home.y - half, home.x + half, home.y + half};
}

void OWElementActorAnimal::GetRepulsiveObjects(OWrepulsiveObjects& objects) const
{
    const uint16_t size = GetAnimalSize();
    if (size >= kRepulsionCores.size())
        return;
    // Force and place are set anew at each call, so the point is right only for the moment of the
    // call.
    mRepulsivePoint.SetForce(kRepulsionCores[size], kRepulsionReaches[size]);
    static_cast<ZEGeoPoint2D&>(mRepulsivePoint) = mSprite.mpointMapPosition;
    // The list receives the address of the animal's own member, so the entry must not be used
    // after the animal is gone.
    objects.mlistPoints.InsertLast(&mRepulsivePoint);
}

// True means that the walk was launched, not that the animal arrived: the outcome comes later
// through SendCondolationCard. Every refusal returns false with nothing launched.
bool OWElementActorAnimal::GoTo(const ZEGeoPoint2D& point, uint16_t flags)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const OWEngine* engine = OWEngine::mpEngine;
    if (grid == nullptr || engine == nullptr)
        return false;
    // The map is the picture's size; the grid's blocks keep extra rows below it.
    const ZEGeoVector2D& map = engine->mMapSize;
    // The borders themselves are refused too: on a map 1000 wide, x must lie strictly between 0
    // and 1000.
    if (point.x <= 0.0f || point.y <= 0.0f || point.x >= map.x || point.y >= map.y)
        return false;
    // Only a caller that asks for a straight walk has the direct line tested, with the move box of
    // the present posture.
    if ((flags & kGoToStraight) != 0 &&
        !grid->IsStraightMovementAutorized(mSprite.mpointMapPosition, point, mSprite.muwLayer,
                                           mSprite.GetMoveBox(mSprite.mPosture)))
        return false;
    // kGoToNoRun wins over kGoToRun when both are set, and a profile without a Run row falls back
    // to walking.
    const bool run = (flags & kGoToRun) != 0 && (flags & kGoToNoRun) == 0 && HasAnimation(OWanimation::Run);
    auto* move =
        new OWSequenceElementMovement(1, OWcommand::Move, this, run ? OWanimation::Run : OWanimation::Walk,
                                      point, nullptr, 0.0f, OWmovementFlags());
    // The element is still this method's own here and has to be deleted; once launched it belongs
    // to the sequence side and is not touched again.
    if (OWSequenceManager::mpInstance == nullptr) {
        delete move;
        return false;
    }
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, move);
    return true;
}

// Handles the two AI locks itself and leaves every other command to the base class, whose answer
// is returned unchanged.
bool OWElementActorAnimal::ExecuteImmediately(OWSequenceElement* element)
{
    switch (element->mCommand) {
    case OWcommand::LockAI: mbLocked = true; break;
    case OWcommand::UnlockAI:
        mbLocked = false;
        // The place of release becomes the new home, so an animal moved while locked is not tied
        // to its former territory.
        ThisIsYourNewHome();
        break;
    default: return OWElementActor::ExecuteImmediately(element);
    }
    // Reached by the two lock commands only; they are finished at once and need no order.
    element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
    return true;
}

void OWElementActorAnimal::SendCondolationCard(OWSequenceElement* element)
{
    // Compared before the base class runs, because its handling of the card may change
    // mpCurrentElement.
    const bool current = element == mpCurrentElement;
    OWElementActor::SendCondolationCard(element);
    const OWcommand command = element->mCommand;
    // Only the end of a movement that was the current element reaches Think. Done gives
    // MovementDone and any other state gives MovementEnded; cards for waiting elements or other
    // commands raise no stimulus here.
    if (current &&
        (command == OWcommand::PassDoor || command == OWcommand::Move || command == OWcommand::MoveAlongPath))
        Think(element->mState == OWsequenceState::Done ? Stimulus::MovementDone : Stimulus::MovementEnded);
}

OWChange* OWElementActorAnimal::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                        uint32_t)
{
    // An inactive animal draws nothing, but its pending flags are cleared and its bounding box is
    // still brought up to date.
    if (!mbActive) {
        mbPendingMap = false;
        mbPending3D = false;
        mSprite.UpdateBoundingBox();
        return nullptr;
    }
    // Falls back to the day sprites when there is no engine.
    const OWSpriteVariant variant =
        OWEngine::mpEngine ? OWEngine::mpEngine->GetDefaultVariant() : OWSpriteVariant::Day;
    const CharacterColours colours{OWoutlineColour::Masked, OWoutlineColour::Secondary};
    return DrawSprite(surface, zoom, view, OWrenderingMaskKind::Character, variant, &colours);
}

// The order of the transfers is the layout of the save: the record's fields, the three boxes, two
// flags, then the base class. Moving or inserting one changes how existing saves are read. The
// first failure returns false and skips the rest.
bool OWElementActorAnimal::Serialize(ZEFile& file)
{
    // The stimulus point and the 32-bit fields are checked like the others: a save that fails there
    // is not one that succeeded.
    if (!ZERecord(file, "OWElementActorAnimal")
             .Field(mStimulusPoint.x)
             .Field(mStimulusPoint.y)
             .Field(muwFleeCountdown)
             .Field(mulLastState)
             .Field(muwFleeRange)
             .Field(muwReserved)
             .Field(mbFledToSeekPoint)
             .Field(mulSpecies)
             .Field(mulState)
             .Field(muwRegisterNumber)
             .Field(muwWaitCountdown)
             .Field(muwTurnBonus)
             .Succeeded())
        return false;
    for (ZEGeoBoundingBox2D* box : {&mTerritoryBox, &mStartleBox, &mRestlessBox})
        if (!ZEVitalTransfer(file, box->Serialize(file)))
            return false;
    // The base class comes last and is not reached when the flags fail.
    return ZERecord(file).Field(mbPCNear).Field(mbLocked).Succeeded() && OWElementActor::Serialize(file);
}
