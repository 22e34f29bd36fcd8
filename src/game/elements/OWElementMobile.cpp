// Carts: their record, their ride along their path, the commands of scripts and levers, their place
// with everything they carry, and their saved part.
#include "game/elements/OWElementMobile.h"

#include "game/core/IWaypointScript.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementFXMasked.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/files/ZERecord.h"

#include <cmath>

namespace {

constexpr const char* kRecord = "cart";
constexpr OWsectorTypes kFootprintKind{OWsectorType::Motion, OWsectorType::Pickable};
// The lines a rolling cart looks for on its way: those of elevation.
constexpr auto kCrossedLines = static_cast<OWlineType>(0xC);
constexpr OWanimation kRestAnimation = static_cast<OWanimation>(0);

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

void CheckRoom(ZEFile& file, uint32_t count, int bytesEach)
{
    if (static_cast<int64_t>(count) * bytesEach > file.GetSize() - file.GetPosition())
        OWLevelReferences::ReportTruncated(kRecord);
}

// The direction sector of a move on the map, 0 up and clockwise.
uint16_t DirectionOf(const ZEGeoVector2D& move)
{
    constexpr float kTwoPi = 6.28318531f;
    if (move.x == 0.0f && move.y == 0.0f)
        return 0;
    float angle = std::atan2(move.x, -move.y);
    if (angle < 0.0f)
        angle += kTwoPi;
    const auto sector =
        static_cast<uint16_t>(std::lround(angle * OWPositionInterface::kDirectionCount / kTwoPi));
    return static_cast<uint16_t>(sector % OWPositionInterface::kDirectionCount);
}

}   // namespace

OWElementMobile::OWElementMobile()
    : OWElement(OWelementKind::Mobile, false), mpPath(std::make_unique<OWPath>())
{
    muwRecordCode = OWrecordCode::Mobile;
}

OWElementMobile::~OWElementMobile()
{
    for (OWSightObstacle* obstacle : marrayObstacles)
        delete obstacle;
    for (OWRepulsivePoint* point : marrayRepulsivePoints)
        delete point;
    for (OWRepulsiveLine* line : marrayRepulsiveLines)
        delete line;
}

void OWElementMobile::InitializeFromMissionStream(ZEFile& file)
{
    ReadPlaceFromStream(file, kRecord);
    const auto facing = static_cast<uint16_t>(Read<uint8_t>(file) % OWPositionInterface::kDirectionCount);
    const bool active = Read<uint8_t>(file) != 0;
    mbHalted = Read<uint8_t>(file) != 0;
    const auto pathIndex = Read<uint16_t>(file);
    mfSpeed = Read<float>(file);
    muwSoundSource = Read<uint16_t>(file);
    mpPath->Init(pathIndex);
    // A cart with nowhere to go stands, or it would hurt while standing.
    if (!mpPath->HasPath())
        mbHalted = true;

    mpFootprint = std::make_unique<OWSector>(kFootprintKind);
    mpFootprint->InitializeFromProtoStream(file, false);
    if (file.GetLastError() != ZEFile::kNoError)
        OWLevelReferences::ReportTruncated(kRecord);
    mpFootprint->muwLayer = mSprite.muwLayer;
    mboxFootprint = mpFootprint->GetBoundingBox();

    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const auto obstacles = Read<uint16_t>(file);
    const ZEArray<OWSectorMaterial*> noMaterials;
    for (uint16_t i = 0; i < obstacles; ++i) {
        auto* obstacle = new OWSightObstacle();
        marrayObstacles.InsertLast(obstacle);
        if (grid == nullptr || obstacle->InitializeFromProtoStream(file, noMaterials, *grid) <= 0)
            OWLevelReferences::ReportTruncated(kRecord);
    }

    const auto parts = Read<uint16_t>(file);
    constexpr int kSmallestPart = 2 + 2 + 2 + 2 + 2 + 2;
    CheckRoom(file, parts, kSmallestPart);
    for (uint16_t i = 0; i < parts; ++i) {
        auto* part = new OWElementFXMasked();
        marrayParts.InsertLast(part);
        if (!part->mSprite.LoadFrameInfoFromFile(file, OWframeKind::LevelAnimation))
            OWLevelReferences::ReportTruncated(kRecord);
        const auto dx = Read<int16_t>(file);
        const auto dy = Read<int16_t>(file);
        part->mOffset = ZEGeoVector2D(dx, dy);
        part->CreateSurfaces();
        part->PlayAnimation(kRestAnimation);
        // The level engine files the parts with the cart; filed here too, each would be deleted twice.
    }

    if (grid != nullptr) {
        ZEList<OWRepulsiveLine*> lines;
        ZEList<OWRepulsivePoint*> points;
        grid->CreateRepulsiveLines(lines, mpFootprint.get());
        grid->CreateRepulsivePoints(points, mpFootprint.get());
        for (OWRepulsiveLine* line : lines)
            marrayRepulsiveLines.InsertLast(line);
        for (OWRepulsivePoint* point : points)
            marrayRepulsivePoints.InsertLast(point);
    }
    mPlacedAt = ZEGeoPoint2D(0.0f, 0.0f);
    SetDirectionInstantlyAll(facing);
    SetActiveAll(active);
    PlayAnimation(kRestAnimation);
    Place();
}

void OWElementMobile::Place()
{
    const ZEGeoPoint2D here = mSprite.mpointMapPosition;
    const ZEGeoVector2D move(mPlacedAt, here);
    if (move.x != 0.0f || move.y != 0.0f) {
        if (mpFootprint) {
            *mpFootprint += move;
            mboxFootprint += move;
        }
        for (OWRepulsivePoint* point : marrayRepulsivePoints)
            static_cast<ZEGeoPoint2D&>(*point) = *point + move;
        for (OWRepulsiveLine* line : marrayRepulsiveLines) {
            line->p0 = line->p0 + move;
            line->p1 = line->p1 + move;
        }
        for (OWSightObstacle* obstacle : marrayObstacles)
            obstacle->Translate(move);
        mPlacedAt = here;
    }
    if (mpFootprint) {
        mpFootprint->muwLayer = mSprite.muwLayer;
        mpFootprint->mboxBounds = mbActive ? mboxFootprint : ZEGeoBoundingBox2D();
    }
    mSprite.mboxScreen = mbActive ? mboxFootprint : ZEGeoBoundingBox2D();
    for (OWElementFXMasked* part : marrayParts) {
        part->mSprite.SetPositionMap(here + part->mOffset);
        part->mSprite.muwLayer = mSprite.muwLayer;
        part->mSprite.mpSector = mSprite.mpSector;
        part->mSprite.ComputePositionAll();
        part->mSprite.ComputeDisplayOrder(nullptr, false);
    }
}

void OWElementMobile::SetActiveAll(bool active)
{
    mbActive = active;
    for (OWElementFXMasked* part : marrayParts)
        part->SetActive(active);
    for (OWSightObstacle* obstacle : marrayObstacles)
        obstacle->mbActive = active;
    Place();
}

void OWElementMobile::SetDirectionInstantlyAll(uint16_t direction)
{
    mSprite.muwDirection = direction;
    mSprite.muwWantedDirection = direction;
    for (OWElementFXMasked* part : marrayParts) {
        part->mSprite.muwDirection = direction;
        part->mSprite.muwWantedDirection = direction;
        part->PlayAnimation(part->mSprite.manimCurrent);
    }
}

OWSoundSource* OWElementMobile::GetSoundSource() const
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (muwSoundSource == kNoSoundSource || engine == nullptr || engine->mpSound == nullptr)
        return nullptr;
    return engine->mpSound->GetSoundSourceManager().GetSoundSource(muwSoundSource);
}

void OWElementMobile::InitializeSound()
{
    OWSoundSource* source = GetSoundSource();
    if (source == nullptr)
        return;
    if (source->mPoints.Size() == 0)
        source->mPoints.InsertLast(mSprite.mpointMapPosition);
    source->mPoints.Set(mSprite.mpointMapPosition, 0);
    OWSound* sound = OWEngine::mpEngine->mpSound;
    if (mbMoving && !source->mbActive)
        sound->ActivateSoundSource(source);
    else if (!mbMoving && source->mbActive)
        sound->DeactivateSoundSource(source);
}

void OWElementMobile::ExecuteWayPoint(OWWaypoint* waypoint)
{
    if (waypoint == nullptr || !waypoint->mbScripted || !gGlobalOptions.bScriptsEnabled ||
        !waypoint->IsBound())
        return;
    waypoint->ReachPoint(this);
}

void OWElementMobile::MoveAlongPath()
{
    OWPatrolPath* path = mpPath->mpPath;
    if (path == nullptr || mpPath->mubCurrent >= path->mWaypoints.size())
        return;
    OWWaypoint* waypoint = path->mWaypoints[mpPath->mubCurrent].get();
    const ZEGeoPoint2D here = mSprite.mpointMapPosition;
    const ZEGeoPoint2D goal(waypoint->mwX, waypoint->mwY);
    const ZEGeoVector2D toGoal(here, goal);
    const float distance = std::sqrt(toGoal.x * toGoal.x + toGoal.y * toGoal.y);
    // The parts turn with the cart.
    if (distance > 0.0f && DirectionOf(toGoal) != mSprite.muwDirection)
        SetDirectionInstantlyAll(DirectionOf(toGoal));
    const bool arrives = distance <= mfSpeed;
    const ZEGeoPoint2D next = arrives ? goal : here + toGoal * (mfSpeed / distance);
    mbMoving = next != here;

    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid != nullptr && mbMoving) {
        const ZEGeoSegment2D step(here, next);
        ZEArray<OWLine*> lines;
        grid->GetLines(step, mSprite.muwLayer, kCrossedLines, lines);
        for (OWLine* line : lines)
            if (line->HasKind(OWlineType::Elevation) && line->IsCrossed(step))
                CrossElevationLine(static_cast<OWElevationLine*>(line));
    }
    mSprite.SetPositionMap(next);
    if (arrives) {
        mSprite.mpSector = waypoint->mpSector;
        mSprite.muwLayer = waypoint->muwLayer;
    }
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);

    OWEngine* engine = OWEngine::mpEngine;
    if (mbMoving && engine != nullptr && engine->mpTitbits && engine->mulFrame % kDustPeriod == 0)
        engine->mpTitbits->AddTitbit(mSprite.mpoint3DPosition, mSprite.muwLayer, OWtitbitKind::Dust, this, 0,
                                     nullptr, false);
    if (arrives) {
        ++*mpPath;
        ExecuteWayPoint(waypoint);
    }
}

bool OWElementMobile::Hourglass()
{
    OWElement::Hourglass();
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
    mbMoving = false;
    if (mbActive && !mbHalted && !OWSprite::IsWorldFrozen() && mpPath->HasPath())
        MoveAlongPath();
    if (mbMoving)
        for (OWElementFXMasked* part : marrayParts)
            part->mSprite.PerformVirginIncrement(OWframeProgression::PROGRESSION_LOOP);
    Place();
    InitializeSound();
    return true;
}

bool OWElementMobile::Instruct(OWSequenceElement* element)
{
    element->SetState(OWsequenceState::Refused, OWstateFlags(OWstateFlag::FromNextStep));
    return false;
}

bool OWElementMobile::ExecuteImmediately(OWSequenceElement* element)
{
    switch (element->mCommand) {
    case OWcommand::StartCart: mbHalted = !mpPath->HasPath(); break;
    case OWcommand::StopCart: mbHalted = true; break;
    case OWcommand::ActivateCart: SetActiveAll(true); break;
    case OWcommand::DeactivateCart: SetActiveAll(false); break;
    default: return OWElement::ExecuteImmediately(element);
    }
    element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
    return true;
}

bool OWElementMobile::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC*, OWfocus focus) const
{
    if (focus != OWfocus::Lever || !mbHalted || !mbActive)
        return false;
    for (const OWElementFXMasked* part : marrayParts)
        if (part->IsPixelOfElement(point))
            return true;
    return false;
}

void OWElementMobile::GetRepulsiveObjects(OWrepulsiveObjects& objects) const
{
    if (!mbActive)
        return;
    for (OWRepulsivePoint* point : marrayRepulsivePoints) {
        objects.mlistPoints.InsertLast(point);
        objects.mlistPointDistances.InsertLast(0.0f);
    }
    for (OWRepulsiveLine* line : marrayRepulsiveLines) {
        objects.mlistLines.InsertLast(line);
        objects.mlistLineDistances.InsertLast(0.0f);
    }
}

float OWElementMobile::GetAverageSpeed() const
{
    return mbMoving ? mfSpeed : 0.0f;
}

bool OWElementMobile::Serialize(ZEFile& file)
{
    if (!OWElement::Serialize(file))
        return false;
    const bool done = ZERecord(file, "OWElementMobile")
                          .Field(mbHalted)
                          .With([this](ZEFile& stream) { return mpPath->SerializeStatus(stream); })
                          .Succeeded();
    if (done && file.IsReading()) {
        SetActiveAll(mbActive);
        InitializeSound();
    }
    return done;
}
