// The element base: identity, the tick's pending placements, the place on the map and the answers every
// element gives unless its kind says otherwise.
#include "game/elements/OWElement.h"

#include "game/core/OWScriptHandles.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWGraphicConfig.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cmath>

// Source of the creation numbers. Drawing order uses them to break ties and saved references to
// find an element, so two elements alive together must not share one.
uint32_t gulCreationCounter = 0;

namespace {

// A dead human whose body is shown keeps its posture unless it is carried away.
bool KeepsDeadPosture(OWposture present, OWposture next)
{
    return (present == OWposture::Dead || present == OWposture::DeadOnBack) && next != OWposture::Carried;
}

}   // namespace

OWElement::OWElement(OWelementKind kind, bool blip)
    : mulKind(kind), mulCreationNumber(gulCreationCounter++), mbBlip(blip),
      mSprite(static_cast<uint32_t>(kind))
{
    // Without an active profile mbAlphaKeying keeps its default of true.
    if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
        SetGraphicConfig(profile->GetGraphicConfig());
    mauwOutlineColours.fill(kWhite);
}

OWElement::~OWElement()
{
    // A script that still holds this element finds nothing from now on.
    OWScriptHandles::Forget(this);
    if (mSprite.mpDrawManager == nullptr)
        return;
    // Both 0, the value before any surface is made, and kNoSurface stand for no surface.
    if (muiSurface != 0 && muiSurface != ZEDrawManager::kNoSurface)
        mSprite.mpDrawManager->DeleteSurface(muiSurface);
    if (muiOutlineSurface != 0 && muiOutlineSurface != ZEDrawManager::kNoSurface)
        mSprite.mpDrawManager->DeleteSurface(muiOutlineSurface);
}

bool OWElement::operator<(const OWElement& other) const
{
    // Equal depth keys go by creation, so that two elements on one spot keep their order every frame.
    if (mSprite.mfDisplayOrder != other.mSprite.mfDisplayOrder)
        return mSprite.mfDisplayOrder < other.mSprite.mfDisplayOrder;
    return mulCreationNumber < other.mulCreationNumber;
}

bool OWElement::Hourglass()
{
    // A placement left pending is applied here, at the tick, and its flag dropped so that it
    // counts once. The map placement goes first; with both pending, the 3D one has the last word.
    if (mbPendingMap) {
        mbPendingMap = false;
        mSprite.SetPositionMap(mPendingMap);
        mSprite.ComputePositionAll();
        mSprite.ComputeDisplayOrder(nullptr, false);
    }
    if (mbPending3D) {
        mbPending3D = false;
        mSprite.mpoint3DPosition = mPending3D;
        // Set by hand because the point is stored directly: it marks the 3D position as the known
        // one, from which ComputePositionAll works out the others.
        mSprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Position3D);
        mSprite.ComputePositionAll();
        mSprite.ComputeDisplayOrder(nullptr, false);
    }
    return true;
}

// An element that takes no instructions leaves them as they came: new. The kinds that are sent
// commands (characters, objects, map animations, targets, carts) answer them themselves.
bool OWElement::Instruct(OWSequenceElement*)
{
    return false;
}

bool OWElement::ExecuteImmediately(OWSequenceElement*)
{
    return false;
}

void OWElement::SendCondolationCard(OWSequenceElement*) {}

void OWElement::InitializeFromProtoStream(ZEFile&) {}

void OWElement::InitializeFromMissionStream(ZEFile&) {}

void OWElement::Kill(OWElement*) {}

bool OWElement::IsDead() const
{
    return false;
}

bool OWElement::IsImmortal() const
{
    return false;
}

bool OWElement::IsTransporting() const
{
    return false;
}

bool OWElement::IsObviouslyHostile() const
{
    return false;
}

uint16_t OWElement::GetAnimalSize() const
{
    return 0;
}

float OWElement::GetAverageSpeed() const
{
    return 0.0f;
}

void OWElement::GetRepulsiveObjects(OWrepulsiveObjects&) const {}

void OWElement::SetPosture(OWposture posture)
{
    // A refused change leaves everything as it was, the previous posture included. Dead to
    // DeadOnBack is refused too; only Carried gets through, and after it any posture is accepted.
    if (KeepsDeadPosture(mSprite.mPosture, posture))
        return;
    mSprite.mPreviousPosture = mSprite.mPosture;
    mSprite.mPosture = posture;
    mSprite.mbBodyShifted = false;
    // The move box is relative to the element, so it is shifted to the map point to give the box
    // in map coordinates.
    mSprite.mboxMoveMap =
        mSprite.GetMoveBox() + ZEGeoVector2D(mSprite.mpointMapPosition.x, mSprite.mpointMapPosition.y);
}

void OWElement::RevealBlip()
{
    mbBlip = false;
}

void OWElement::SetGraphicConfig(const OWGraphicConfig& config)
{
    mbAlphaKeying = config.UsesAlphaBlending();
}

float OWElement::GetActionDistance(OWanimation animation) const
{
    const uint16_t first = mSprite.GetFirstRow(animation);
    if (first == kNoAnimationRow)
        return 0.0f;
    // The rows of an animation follow one another by direction: first row 40 and direction 3 give
    // row 43. Where that row is missing, the first row stands in.
    const uint16_t row = static_cast<uint16_t>(first + mSprite.muwDirection);
    const ZEGeoPoint2D& point = mSprite.GetPoint(mSprite.GetRow(row) != nullptr ? row : first);
    // The row's point is an offset from the sprite position; the distance runs from the map point.
    // Differences of 30 and 40 give 50.
    const float dx = mSprite.mpointSpritePosition.x + point.x - mSprite.mpointMapPosition.x;
    const float dy = mSprite.mpointSpritePosition.y + point.y - mSprite.mpointMapPosition.y;
    return std::sqrt(dx * dx + dy * dy);
}

uint16_t OWElement::GetSectorNumber() const
{
    return mSprite.mpSector != nullptr ? mSprite.mpSector->GetSerial() : OWSector::kNoSerial;
}

ZEGeoBoundingBox2D OWElement::GetBoundingBox() const
{
    return mSprite.mboxScreen;
}

ZEGeoPoint2D OWElement::GetPositionGround() const
{
    return {mSprite.mpoint3DPosition.x, mSprite.mpoint3DPosition.y};
}

ZEGeoPoint3D OWElement::GetCenter() const
{
    const ZEGeoPoint2D centre = GetBoundingBox().GetCenter();
    const float y = mSprite.mpoint3DPosition.y;
    // The height is how far the centre of the picture lies above the ground line: y 300 and a
    // centre at 260 give 40. A centre below the line gives 0, never a negative height.
    return {centre.x, y, std::max(y - centre.y, 0.0f)};
}

void OWElement::SetSector(OWSector* sector)
{
    // Only the sector changes; layer, obstacle and material stay as they were.
    mSprite.mpSector = sector;
}

void OWElement::CopyPositionMapEtc(const OWElement& source, bool withFacing)
{
    const OWSprite& from = source.mSprite;
    mSprite.SetPositionMap(from.mpointMapPosition);
    mSprite.muwLayer = from.muwLayer;
    mSprite.mpSector = from.mpSector;
    mSprite.SetObstacle(from.mpObstacle);
    mSprite.mMaterial = from.mMaterial;
    // Without the facing the element keeps both its present and its wanted direction.
    if (withFacing) {
        mSprite.muwDirection = from.muwDirection;
        mSprite.muwWantedDirection = from.muwWantedDirection;
    }
    // Done last, because positions and depth are worked out from the fields copied above.
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
}

void OWElement::CrossElevationLine(OWElevationLine* line)
{
    if (line == nullptr)
        return;
    line->Highlight();
    // From side A the element goes to side B; from B, or from ground that is neither, it goes to
    // A.
    mSprite.SetObstacleAndMaterial(mSprite.mpObstacle == line->mpObstacleA ? line->mpObstacleB
                                                                           : line->mpObstacleA);
}

void OWElement::ReadPlaceFromStream(ZEFile& file, const char* record)
{
    // Four 16-bit fields in file order; the coordinates are signed. The serial is read even when
    // the layer makes it unused, so that the stream stays in step.
    const auto x = OWLevelReferences::ReadField<int16_t>(file, record);
    const auto y = OWLevelReferences::ReadField<int16_t>(file, record);
    const auto serial = OWLevelReferences::ReadField<uint16_t>(file, record);
    const auto layer = OWLevelReferences::ReadField<uint16_t>(file, record);
    const ZEGeoPoint2D point(x, y);
    mSprite.SetPositionMap(point);
    mSprite.muwLayer = layer;
    OWSectorMotionArea* area = nullptr;
    // kNoLayer means a place on no floor: the layer check and the look-up are skipped, and the
    // sector becomes null.
    if (layer != OWSector::kNoLayer) {
        OWLevelReferences::CheckLayer(layer, record);
        area = OWLevelReferences::ResolveMotionArea(serial, record);
    }
    mSprite.mpSector = area;
    mSprite.SetObstacleAndMaterial(area != nullptr ? area->GetProjectionArea(point) : nullptr);
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
}

OWElement* OWElement::ConvertToPointer(uint32_t creationNumber)
{
    if (OWEngine::mpEngine == nullptr)
        return nullptr;
    return ConvertToPointer(OWEngine::mpEngine->marrayElements, creationNumber);
}

OWElement* OWElement::ConvertToPointer(const ZEArray<OWElement*>& elements, uint32_t creationNumber)
{
    // A plain search through the list, whose entries must not be null. A number that no element
    // bears gives null.
    for (OWElement* element : elements)
        if (element->mulCreationNumber == creationNumber)
            return element;
    return nullptr;
}
