// Debug drawings of the simulation over the view: how the actors stand, the noises and the NPCs'
// hearing, the script zones, the soldiers' companies, the cheat warning, the pathfinder's graph, the
// throw preview, thunderbolts, seek points and the view field seen from a free point.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWDrawManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/level/OWthunder.h"
#include "game/level/overlays/OWdisplayPolyLine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSeekPoint.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sight/OWnoise.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kSeekBoxColour = 0xF456;
constexpr uint16_t kSeekDirectionColour = 0x07FF;
constexpr float kSeekHalfSize = 5.0f;
// The length is added after the move to screen coordinates, so the look directions keep this size
// at any zoom, while the box around the seek point is converted from the map.
constexpr float kSeekArrowLength = 10.0f;
// The corners of a look direction's triangle: the direction itself and its near opposite on each side.
constexpr uint8_t kSeekSideTurns[] = {7, 9};
constexpr uint16_t kMaterialZoneColour = 0x00AF;
constexpr uint16_t kScriptZoneColour = 0xF000;
constexpr uint16_t kWaterDiamondColour = 0x001F;
constexpr uint16_t kDeafnessColour = 0x0000;
constexpr uint16_t kHearingSphereColour = 0x000A;
constexpr uint16_t kRingSpacing = 20;
// The phase moves by 7 modulo 20: 0, 7, 14, 1, 8 and so on. As 7 and 20 share no factor, it passes
// through each of the 20 offsets before it repeats.
constexpr uint16_t kRingPhaseStep = 7;
// A noise's age doubles as the start radius of its rings, so this is also how far the innermost
// white ring moves out between two displays.
constexpr uint16_t kNoiseAgeStep = 67;
constexpr float kMaterialNameOffsetX = 10.0f;
constexpr float kMaterialNameOffsetY = -40.0f;
constexpr float kCompanyBoxHalfWidth = 20.0f;
constexpr float kCompanyBoxHeight = 20.0f;
// The warning is written in a band this high across the top of the screen.
constexpr float kCheatWarningHeight = 30.0f;
constexpr auto kCentred = static_cast<uint32_t>(ZETextLayout::Centred);
constexpr uint16_t kTrajectoryMarkPeriod = 11;
constexpr uint16_t kLayerTopBit = 0x8000;
constexpr float kBadPathMargin = 4.0f;
constexpr float kBadPathThickness = 3.0f;
constexpr uint16_t kBadPathColour = 0xF000;
constexpr float kThunderMargin = 4.0f;
constexpr float kFirstBoltSpacing = 15.0f;
constexpr float kSecondBoltSpacing = 30.0f;
constexpr float kDetectionHalfSize = 2.0f;
constexpr float kEyesHalfSize = 1.0f;
constexpr uint16_t kDetectionColour = 0xAFFA;
constexpr uint16_t kEyesColour = 0xFC00;
constexpr uint16_t kRepulsiveReachColour = 0xDDDD;
constexpr float kFacingLength = 10.0f;
// Flattens vertical map distances to match the tilted view: a reach of 100 across becomes about 57
// up or down.
constexpr float kViewVerticalScale = 0.57357645f;
// The free debug point's fall test starts this high above the map.
constexpr float kFreeShadowFallTop = 1000.0f;
constexpr uint16_t kFreeShadowBlockedColour = 0xFA00;
constexpr uint16_t kImpactColour = 0x00FF;
constexpr float kImpactHalfSize = 4.0f;

// DisplayNoises indexes this table with the numeric value of OWmaterial, so the order of the names
// has to follow the enumeration. A name put in the middle would shift the labels after it.
const char* const kMaterialNames[] = {"ground", "wood", "stone", "grass", "leaves", "water", "bush", "ice"};

// A number drawn from the C library's generator, from -half to half - 1.
int Jitter(int bits)
{
    // The span is a power of two so that the mask can stand in for a remainder. With 7 bits the
    // span is 128, the masked draw is 0 to 127 and the result is -64 to 63.
    const int span = 1 << bits;
    return (std::rand() & (span - 1)) - span / 2;
}

// Pulls the four sides in by the margin: a view from 0 to 640 with a margin of 4 becomes 4 to 636.
// The view has to be wider and higher than twice the margin, or the corners change places.
ZEGeoBoundingBox2D Shrunk(const ZEGeoBoundingBox2D& view, float margin)
{
    const ZEGeoVector2D inset(margin, margin);
    return {view.GetMin() + inset, view.GetMax() - inset};
}

ZEGeoPoint2D ToScreen(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoPoint2D& point)
{
    // The offset comes off before the zoom, because the view's corner is given in map units. With
    // the corner at (100, 50) and zoom 2, the map point (110, 60) lands on (20, 20).
    ZEGeoPoint2D moved = point - ZEGeoVector2D(view.GetMin());
    if (zoom != 1.0f)
        moved = moved * zoom;
    return moved;
}

// Guards the casts to OWElementActorNPC in DisplayNoises and DisplayNPCInfo: both start from the
// view element, which may be null or of another kind.
bool IsNPCHuman(const OWElement* element)
{
    return element != nullptr && IsNPC(element->GetKind());
}

// The points that keep walkers off an element: the core of each in white, its reach around it. False
// when the view's pixels cannot be had.
bool DisplayRepulsivePoints(ZEDrawManager* screen, const OWElement& element)
{
    OWrepulsiveObjects objects;
    objects.mpMover = &element;
    element.GetRepulsiveObjects(objects);
    // An element without points counts as success, and the surface is not asked for. The caller
    // takes false as a reason to stop altogether, so the two cases must stay apart.
    if (objects.mlistPoints.Size() == 0)
        return true;
    const OWDrawManager* drawing = OWDrawManager::mpDrawManager;
    ZEDrawViewport viewport;
    // The tests run from left to right, so the surface is read only once both managers are known
    // to exist. Nothing has been acquired on this way out, and so nothing is released.
    if (drawing == nullptr || screen == nullptr ||
        !screen->GetSurfaceViewport(drawing->GetSurface(), viewport, 0))
        return false;
    for (const OWRepulsivePoint* point : objects.mlistPoints) {
        const ZEGeoPoint2D centre(point->x, point->y);
        drawing->DrawCircle(viewport, centre, ZENarrow<uint16_t>(point->mfCore), kWhite);
        drawing->DrawCircle(viewport, centre, ZENarrow<uint16_t>(point->mfOuterReach), kRepulsiveReachColour);
    }
    // Pairs with GetSurfaceViewport above. A new early exit from the loop would have to release
    // the viewport too.
    screen->ReleaseSurfaceViewport(viewport);
    return true;
}

}   // namespace

// Drawn by Draw after the element pass: the AI's seek points, boxed, with their look directions.
void OWEngine::DrawAdditionnalInfos()
{
    if (!mbSeekAndDestroy)
        return;
    const ZEGeoBoundingBox2D view = GetVisibleMapBox();
    const ZEGeoVector2D half(kSeekHalfSize, kSeekHalfSize);
    for (const OWSeekPoint* seek : OWArtificialIntelligence::marraySeekPoints) {
        const ZEGeoPoint2D centre(seek->mPosition.x, seek->mPosition.y);
        // The whole box is tested, not just its centre, so a seek point right at the edge of the
        // view is left out together with its look directions.
        if (!view.IsInside(ZEGeoBoundingBox2D(centre - half, centre + half)))
            continue;
        ZEGeoPoint2D low;
        ZEGeoPoint2D high;
        MapToScreen(centre - half, low);
        MapToScreen(centre + half, high);
        mpDrawManager->DrawBoundingBox(ZEDrawManager::kScreen, {low, high}, kSeekBoxColour, 0);
        // The middle is taken from the two converted corners, so it is already in screen
        // coordinates and the triangles below can be drawn without another conversion.
        const ZEGeoPoint2D middle((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
        for (uint16_t direction : seek->marrayDirections) {
            ZEGeoVector2D ahead;
            ahead.SetSector0to15(static_cast<uint8_t>(direction));
            ZEGeoVector2D left;
            // The sum is not brought back under 16 here: direction 12 with the turn of 7 gives 19,
            // and SetSector0to15 receives it as it is.
            left.SetSector0to15(static_cast<uint8_t>(direction + kSeekSideTurns[0]));
            ZEGeoVector2D right;
            right.SetSector0to15(static_cast<uint8_t>(direction + kSeekSideTurns[1]));
            const ZEGeoPoint2D tip = middle + ahead * kSeekArrowLength;
            const ZEGeoPoint2D leftCorner = middle + left * kSeekArrowLength;
            const ZEGeoPoint2D rightCorner = middle + right * kSeekArrowLength;
            mpDrawManager->DrawLine(ZEDrawManager::kScreen, tip, leftCorner, kSeekDirectionColour);
            mpDrawManager->DrawLine(ZEDrawManager::kScreen, leftCorner, rightCorner, kSeekDirectionColour);
            mpDrawManager->DrawLine(ZEDrawManager::kScreen, rightCorner, tip, kSeekDirectionColour);
        }
    }
}

// How each element stands: a human's detection and eyes points, where a character came from, the
// box it moves in, the point of its frame and the way it faces.
void OWEngine::DisplayActorInfo(uint32_t, const ZEGeoBoundingBox2D& view, float zoom)
{
    for (const OWElement* element : marrayElements) {
        const OWelementKind kind = element->GetKind();
        // Mobile elements are passed over even when active. The effects are filtered next, where
        // only masked effects and targets stay in.
        if (!element->IsActive() || IsMobile(kind))
            continue;
        if (IsFX(kind) && kind != OWelementKind::MaskedFX && kind != OWelementKind::Target)
            continue;
        const OWSprite& sprite = element->mSprite;
        if (IsHuman(kind)) {
            const auto* human = static_cast<const OWElementActorHuman*>(element);
            const ZEGeoPoint3D detection = human->ComputeDetectionPoint();
            const ZEGeoPoint3D eyes = human->ComputeEyesPoint();
            // Height is shown by moving a point up the picture: a point at y 200 and z 30 is drawn
            // at y 170. The other displays here place points that have a height in the same way.
            const ZEGeoPoint2D detectionShown(detection.x, detection.y - detection.z);
            const ZEGeoPoint2D eyesShown(eyes.x, eyes.y - eyes.z);
            const ZEGeoVector2D detectionHalf(kDetectionHalfSize, kDetectionHalfSize);
            const ZEGeoVector2D eyesHalf(kEyesHalfSize, kEyesHalfSize);
            FillMapBox(view, zoom, {detectionShown - detectionHalf, detectionShown + detectionHalf},
                       kDetectionColour);
            FillMapBox(view, zoom, {eyesShown - eyesHalf, eyesShown + eyesHalf}, kEyesColour);
        }
        // Joins the previous map position to the present one, so the line's length is the step the
        // actor made between them. An actor that stood still has both ends on one point.
        if (IsActor(kind))
            DrawMapLine(view, zoom, sprite.mpointMapPositionPrevious, sprite.mpointMapPosition, kWhite);
        const ZEGeoBoundingBox2D& box = sprite.GetMoveBoxMap();
        // The corners go round the box in order, so that joining each to the next, with the
        // remainder taking the last back to the first, gives the four sides and no diagonal.
        const ZEGeoPoint2D corners[] = {box.GetMin(), ZEGeoPoint2D(box.GetMin().x, box.GetMax().y),
                                        box.GetMax(), ZEGeoPoint2D(box.GetMax().x, box.GetMin().y)};
        for (size_t i = 0; i < 4; ++i)
            DrawMapLine(view, zoom, corners[i], corners[(i + 1) % 4], kWhite);
        // Anything that is not an actor shows its points; an actor does so only while its
        // anti-collision is on. The first test also protects the cast, which is reached for actors
        // alone.
        const bool repels =
            !IsActor(kind) || !static_cast<const OWElementActor*>(element)->mbAntiCollisionOff;
        // Failing to get the pixels ends the whole display, not just this element: its frame point
        // and facing line are not drawn, and the elements after it are not visited.
        if (repels && !DisplayRepulsivePoints(mpDrawManager, *element))
            return;
        const ZEGeoPoint2D framePoint = sprite.GetCurrentPointMap();
        const ZEGeoVector2D frameHalf(kDetectionHalfSize, kDetectionHalfSize);
        FillMapBox(view, zoom, {framePoint - frameHalf, framePoint + frameHalf}, kWhite);
        ZEGeoVector2D facing;
        // The second argument flattens the direction vertically, so the line seems to lie on the
        // ground: facing down the map it is shorter than facing across.
        facing.SetSector0to15(static_cast<uint8_t>(sprite.muwDirection), kViewVerticalScale);
        DrawMapLine(view, zoom, sprite.mpointMapPosition, sprite.mpointMapPosition + facing * kFacingLength,
                    kBlack);
    }
}

// One noise: white rings spreading from the start radius, and the rings of the sphere it is heard in.
void OWEngine::DisplayNoise(const OWnoise& noise, uint16_t startRadius, const ZEGeoBoundingBox2D&, float)
{
    const OWDrawManager* drawing = OWDrawManager::mpDrawManager;
    ZEDrawViewport viewport;
    if (drawing == nullptr || mpDrawManager == nullptr ||
        !mpDrawManager->GetSurfaceViewport(drawing->GetSurface(), viewport, 0))
        return;
    // The hearing factor is made a whole number before it multiplies the volume. DisplayNoises
    // compares ages with the product in floating point, so the two limits can differ when the
    // factor has a fraction.
    const auto reach =
        static_cast<uint16_t>(ZENarrow<int32_t>(OWElementActorNPC::mfHearingFactor) * noise.muwVolume);
    const ZEGeoPoint2D centre(noise.mPosition.x, noise.mPosition.y);
    // The counter is wider than the 16-bit reach, so adding the spacing near the top of that range
    // cannot wrap round and keep the loop going. A start radius at or beyond the reach draws no
    // white ring.
    for (uint32_t radius = startRadius; radius < reach; radius += kRingSpacing)
        drawing->DrawEllipse(viewport, centre, static_cast<uint16_t>(radius), kWhite);
    const int32_t outer = reach;
    // Cuts the sphere into level slices from the top down. For a reach of 100 the heights are 99,
    // 79, 59 and so on, with radii of about 14, 61 and 80. A noise height of 30 makes -21 the last
    // slice, since -41 is below -30. The strict limits keep the height smaller than the reach, so
    // the root is never taken of a negative number.
    for (int32_t height = outer - 1; height > 1 - outer && height > -static_cast<int32_t>(noise.muwHeight);
         height -= kRingSpacing) {
        const auto radius =
            static_cast<uint16_t>(std::sqrt(static_cast<float>(outer * outer - height * height)));
        // The slice's height is taken from y, so higher slices appear further up the picture and
        // the rings together outline the sphere.
        drawing->DrawEllipse(viewport, ZEGeoPoint2D(centre.x, centre.y - static_cast<float>(height)), radius,
                             kHearingSphereColour);
    }
    mpDrawManager->ReleaseSurfaceViewport(viewport);
}

void OWEngine::DisplayNoises(const ZEGeoBoundingBox2D& view, float zoom)
{
    // While the switch is off the stored noises are neither drawn nor aged; they wait in the list
    // and go on from the same age when it is turned on again.
    if (!mbDisplayNoises)
        return;
    static uint16_t ringPhase = 0;
    // The far corner is pulled in by one unit, which keeps the sector outlines off the view's last
    // column and row.
    const ZEGeoBoundingBox2D inner(view.GetMin(), view.GetMax() - ZEGeoVector2D(1.0f, 1.0f));
    DisplaySectors(ZEDrawManager::kScreen, inner, zoom, 0, OWsectorType::Material, kMaterialZoneColour);
    const auto pcCount = static_cast<uint8_t>(marrayPCs.Size());
    for (uint8_t i = 0; i < pcCount; ++i) {
        const OWElementActorPC* pc = marrayPCs.Get(i);
        const auto material = static_cast<size_t>(pc->mSprite.mMaterial);
        // Other and None have no name: looking them up would read past the table.
        if (material < std::size(kMaterialNames)) {
            const ZEGeoPoint2D at = ToScreen(view, zoom, pc->mSprite.mpointMapPosition);
            mpDrawManager->Print(ZENarrow<uint16_t>(at.x + kMaterialNameOffsetX),
                                 ZENarrow<uint16_t>(at.y + kMaterialNameOffsetY), "%s",
                                 kMaterialNames[material]);
        }
        // The diamond reaches as far as the boundary of the water sector: a distance of 50 gives
        // corners 50 to the left and right, but only about 29 above and below because of the
        // flattening.
        if (pc->mSprite.mMaterial == OWmaterial::Water && OWDrawManager::mpDrawManager != nullptr) {
            const float reach = pc->GetDistanceToBoundaryOfMaterialSector();
            const ZEGeoPoint2D& at = pc->mSprite.mpointMapPosition;
            const ZEGeoPoint2D diamond[] = {{at.x - reach, at.y},
                                            {at.x, at.y - kViewVerticalScale * reach},
                                            {at.x + reach, at.y},
                                            {at.x, at.y + kViewVerticalScale * reach}};
            for (size_t k = 0; k < 4; ++k)
                OWDrawManager::mpDrawManager->DrawSegment(ZEGeoSegment2D(diamond[k], diamond[(k + 1) % 4]),
                                                          kWaterDiamondColour);
        }
        DisplayNoise(pc->mNoise, ringPhase, view, zoom);
    }
    // Advanced after the loop, so all PCs share one phase within a display and their rings move
    // together from one display to the next.
    ringPhase = static_cast<uint16_t>((ringPhase + kRingPhaseStep) % kRingSpacing);

    // The index moves on only when a noise is kept. After a removal the next noise has slid into
    // the same place, and stepping forward would miss it.
    for (unsigned int i = 0; i < mlistNoises.Size();) {
        OWnoise* noise = mlistNoises.Get(i);
        uint16_t& age = mlistNoiseAges.Get(i);
        // Tested before drawing, with the age from the previous display. If the factor times the
        // volume is 200, the noise is drawn at ages 0, 67 and 134, and removed on the fourth pass
        // at 201.
        if (static_cast<float>(age) >
            OWElementActorNPC::mfHearingFactor * static_cast<float>(noise->muwVolume)) {
            // Taking an item out of the list leaves it to be deleted here.
            delete noise;
            mlistNoises.Delete(i);
            // Ages are matched to noises by index alone, so an entry has to leave both lists
            // together. The age reference taken above must not be used after this.
            mlistNoiseAges.Delete(i);
            continue;
        }
        DisplayNoise(*noise, age, view, zoom);
        age = static_cast<uint16_t>(age + kNoiseAgeStep);
        ++i;
    }

    if (marrayNPCs.Size() == 0)
        return;
    // The ring belongs to the viewed NPC or, when something else or nothing is viewed, to the
    // first NPC. The size test above is what makes asking for the first one valid.
    OWElementActorNPC* listener =
        IsNPCHuman(mpViewElement) ? static_cast<OWElementActorNPC*>(mpViewElement) : marrayNPCs.Get(0);
    const uint16_t deafness = listener->GetDeafness();
    if (deafness == 0)
        return;
    const int32_t radius = ZENarrow<int32_t>(static_cast<float>(deafness) * zoom);
    const ZEGeoPoint2D& at = listener->mSprite.mpointMapPosition;
    // The ring lies flat: its vertical component is multiplied by 0.
    ZEGeoPoint2D previous;
    // Runs one step beyond the number of directions, so the last point is a full turn after the
    // first and closes the ring. The first pass only sets the starting point and draws nothing.
    for (uint8_t k = 0; k <= OWPositionInterface::kDirectionCount; ++k) {
        ZEGeoVector2D direction;
        direction.SetSector0to15(static_cast<uint8_t>(k + OWPositionInterface::kDirectionCount - 1), 0.0f);
        const ZEGeoPoint2D point = at + direction * static_cast<float>(radius);
        if (k != 0)
            DrawMapLine(view, zoom, previous, point, kDeafnessColour);
        previous = point;
    }
}

void OWEngine::DisplayScriptZones(const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mbDisplayScriptZones)
        return;
    const ZEGeoBoundingBox2D inner(view.GetMin(), view.GetMax() - ZEGeoVector2D(1.0f, 1.0f));
    DisplaySectors(ZEDrawManager::kScreen, inner, zoom, 0, OWsectorType::Script, kScriptZoneColour);
}

void OWEngine::DisplayCompanyNumbers(uint32_t, const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpTitbits)
        return;
    for (const OWElementActorSoldier* soldier : marraySoldiers) {
        const ZEGeoPoint2D& at = soldier->mSprite.mpointMapPosition;
        const ZEGeoBoundingBox2D box(at.x - kCompanyBoxHalfWidth, at.y, at.x + kCompanyBoxHalfWidth,
                                     at.y + kCompanyBoxHeight);
        // The box hangs below the soldier's position, 40 wide and 20 high, and all of it is
        // tested, so a number that would be cut by the view's edge is not written.
        if (!view.IsInside(box))
            continue;
        const ZEGeoPoint2D corner = ToScreen(view, zoom, box.GetMin());
        const std::wstring number = std::to_wstring(soldier->GetMalignity().muwCompanyNumber);
        // The text box grows with the zoom: at zoom 2 it is 80 by 40 on the screen, starting from
        // the converted corner.
        mpTitbits->RenderText(
            number, ZEGeoBoundingBox2D(corner, corner + (box.GetMax() - box.GetMin()) * zoom), kCentred);
    }
}

void OWEngine::DisplayCheatWarnings()
{
    // DisplayDebugOverlays calls this without a switch of its own, so the cheat flag tested here
    // alone decides whether the warning appears.
    if ((mulCheatFlags & kCheatImmediateCommand) == 0 || !mpTitbits)
        return;
    mpTitbits->RenderText(
        L"Warning: The teleport cheat may mess up scripts!",
        ZEGeoBoundingBox2D(ZEGeoPoint2D(0, 0), ZEGeoPoint2D(mViewSize.x, kCheatWarningHeight)), kCentred);
}

void OWEngine::DisplayNPCInfo(uint32_t, const ZEGeoBoundingBox2D&, float)
{
    // Only a viewed NPC has its brain's log shown. With a PC, another kind of element or nothing
    // in view, the call does nothing.
    if (IsNPCHuman(mpViewElement))
        static_cast<OWElementActorNPC*>(mpViewElement)->GetBrain().DisplayLog();
}

void OWEngine::DisplayPathFindGraph(uint32_t, const ZEGeoBoundingBox2D& view, float zoom, uint16_t sizeClass,
                                    bool graph, bool nodes)
{
    if (graph)
        OWPathFinder::DrawGraph(view, zoom, sizeClass);
    if (nodes)
        OWPathFinder::DrawNodes(view, zoom, sizeClass);
}

// The throw preview: every eleventh frame a ground mark where the projectile lands, and its path.
void OWEngine::DisplayTrajectory(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpTrialProjectile || mpDrawManager == nullptr)
        return;
    static uint16_t markCounter = 0;
    // Both colours are made once, on the first call that gets this far, and kept. The draw manager
    // is tested above because making them needs it.
    static const uint16_t blockedColour = mpDrawManager->CreateColor(255, 100, 150);
    static const uint16_t freeColour = mpDrawManager->CreateColor(0, 231, 191);
    // The counter starts at 0, so the very first preview leaves a mark. It also advances when no
    // mark is made, as for a listening projectile, so the rhythm does not depend on the
    // projectile's type.
    if (markCounter == 0 && mpTrialProjectile->GetObjectType() != OWobjectType::Listening && mpGroundMark) {
        const ZEGeoPoint3D& landing = mpTrialProjectile->mLandingPoint;
        uint16_t layer = mpTrialProjectile->mSprite.muwLayer;
        // A layer number with its top bit set is not passed on; the mark goes to layer 0 instead.
        if ((layer & kLayerTopBit) != 0)
            layer = 0;
        mpGroundMark->AddGroundMark(ZEGeoPoint2D(landing.x, landing.y - landing.z), layer);
    }
    markCounter = static_cast<uint16_t>((markCounter + 1) % kTrajectoryMarkPeriod);
    mpTrialProjectile->DisplayTrajectory(surface, view, zoom,
                                         mbTrajectoryBlocked ? blockedColour : freeColour, 0);
}

// Two bolts from the top of the map down to the struck point; each thunder is drawn five times.
void OWEngine::DisplayThunderBolts(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    // The margin leaves room for the second line of the doubled bolt, which is drawn one pixel
    // further right than the clipped one.
    const ZEGeoBoundingBox2D box = Shrunk(view, kThunderMargin);
    // Joints are drawn at random again on each display, so a thunder changes shape from one
    // display to the next while its struck point stays fixed.
    for (unsigned int i = 0; i < mlistThunders.Size();) {
        OWthunder* thunder = mlistThunders.Get(i);
        const ZEGeoPoint2D& struck = thunder->mPoint;
        const int32_t depth = ZENarrow<int32_t>(struck.y);
        for (const float spacing : {kFirstBoltSpacing, kSecondBoltSpacing}) {
            // The start is drawn before the bolt's length is known.
            ZEGeoPoint2D previous(struck.x + static_cast<float>(Jitter(7)), 0.0f);
            // For a depth of 300, the first spacing gives 20 points with a step of 15 and the
            // second gives 10 points with a step of 30, so the second bolt, the doubled one, has
            // longer pieces.
            const auto points = static_cast<uint16_t>(depth / static_cast<int32_t>(spacing));
            // Near the top of the map there is no room for a bolt, and no step to divide by.
            if (points <= 1)
                continue;
            const int32_t step = depth / points;
            const bool doubled = spacing == kSecondBoltSpacing;
            for (uint16_t k = 1; k < points; ++k) {
                ZEGeoPoint2D next = struck;
                // All joints but the last are scattered, by -32 to 31 across and -16 to 15 down
                // around their even step. The last is the struck point itself, so both bolts end
                // exactly there.
                if (k + 1 < points) {
                    // Across first, then down: the order of the draws decides the bolt.
                    const int across = Jitter(6);
                    const int down = Jitter(5);
                    next = ZEGeoPoint2D(struck.x + static_cast<float>(across),
                                        static_cast<float>(k * step + down));
                }
                const ZEGeoIntersection2D clipped = box.Clip(ZEGeoSegment2D(previous, next));
                if (clipped.GetType() == ZEintersectionKind::Segment) {
                    const ZEGeoPoint2D from = ToScreen(view, zoom, clipped.GetSegment().p0);
                    const ZEGeoPoint2D to = ToScreen(view, zoom, clipped.GetSegment().p1);
                    mpDrawManager->DrawLine(surface, from, to, kWhite);
                    if (doubled)
                        mpDrawManager->DrawLine(surface, from + ZEGeoVector2D(1.0f, 0.0f),
                                                to + ZEGeoVector2D(1.0f, 0.0f), kWhite);
                }
                // Moves on even when the piece was clipped away. Otherwise the next visible piece
                // would start from an old joint and cut across the view.
                previous = next;
            }
        }
        // Tested after drawing and before the countdown: a count of 4 is drawn at 4, 3, 2, 1 and
        // 0, which makes five. The order also keeps the unsigned count from going below 0. The
        // reference to the struck point ends with the thunder.
        if (thunder->muwDisplaysLeft == 0) {
            delete thunder;
            mlistThunders.Delete(i);
            continue;
        }
        --thunder->muwDisplaysLeft;
        ++i;
    }
}

// The view field seen from the free debug point, the point's height over the ground and, when the
// sphere display is on, its view volume.
void OWEngine::DisplayFreeShadowPolygon(const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpShadowPolygon)
        return;
    const ZEGeoPoint3D& eye = mDebugShadowPoint;
    mpShadowPolygon->DisplayDebug(view, zoom, nullptr, eye, mViewParameters, ZEDrawManager::kScreen);
    // Runs from the spot on the map under the point up to where the point is drawn, so its length
    // is the point's height.
    const ZEGeoSegment2D height(ZEGeoPoint2D(eye.x, eye.y), ZEGeoPoint2D(eye.x, eye.y - eye.z));
    if (mpFastFindGrid && view.Clip(height).GetType() == ZEintersectionKind::Segment) {
        ZEGeoPoint3D impact;
        OWSightObstacle* obstacle = nullptr;
        // The first fall goes from high above down to the point's own height and tells whether
        // something lies over it. A blocked fall colours the height line and shows the obstacle,
        // if one was reported.
        const bool free =
            mpFastFindGrid->IsReachableImpactFall(ZEGeoPoint3D(eye.x, eye.y, kFreeShadowFallTop), eye.z,
                                                  impact, obstacle, OWsightObstacleType::Sight);
        if (!free) {
            DrawMapLine(view, zoom, height.p0, height.p1, kFreeShadowBlockedColour);
            if (obstacle != nullptr)
                obstacle->Display(mpDrawManager, ZEDrawManager::kScreen, view, zoom,
                                  kFreeShadowBlockedColour);
        } else {
            DrawMapLine(view, zoom, height.p0, height.p1, kWhite);
            // The second fall starts at the point and goes down without a practical limit, so here
            // being stopped is the wanted result: it gives the place below the point. The impact
            // is marked only when this fall was stopped.
            const bool landed = !mpFastFindGrid->IsReachableImpactFall(
                eye, -std::numeric_limits<float>::max(), impact, obstacle, OWsightObstacleType::Sight);
            const ZEGeoPoint2D shown(impact.x, impact.y - impact.z);
            const ZEGeoVector2D half(kImpactHalfSize, kImpactHalfSize);
            if (landed && view.IsInside(shown))
                FillMapBox(view, zoom, {shown - half, shown + half}, kImpactColour);
        }
    }
    if (mbDisplayFreeShadow)
        mpShadowPolygon->DisplaySphere();
}

void OWEngine::DisplayBadPolyLines(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    // At zoom 1 the margin of 4 is more than half the line's thickness of 3, so the thick stroke
    // stays within the view.
    const ZEGeoBoundingBox2D box = Shrunk(view, kBadPathMargin);
    for (const OWdisplayPolyLine* entry : mlistBadPolyLines) {
        // Segments and colours are matched by index, so whatever fills an entry has to add one of
        // each. Entries are only read here and are drawn again on the next call.
        for (unsigned int k = 0; k < entry->marraySegments.Size(); ++k) {
            const ZEGeoIntersection2D clipped = box.Clip(entry->marraySegments.Get(k));
            if (clipped.GetType() != ZEintersectionKind::Segment)
                continue;
            mpDrawManager->DrawThickAntiAliasedLine(surface, ToScreen(view, zoom, clipped.GetSegment().p0),
                                                    ToScreen(view, zoom, clipped.GetSegment().p1),
                                                    kBadPathThickness, entry->marrayColours.Get(k));
        }
    }
}

void OWEngine::DisplayDetectionPoints(uint32_t, const ZEGeoBoundingBox2D& view, float zoom)
{
    const ZEGeoVector2D half(kDetectionHalfSize, kDetectionHalfSize);
    // Unlike DisplayActorInfo, this makes no test for activity, so inactive humans show their
    // detection point too.
    for (const OWElement* element : marrayElements) {
        if (!IsHuman(element->GetKind()))
            continue;
        const auto* human = static_cast<const OWElementActorHuman*>(element);
        const ZEGeoPoint3D detection = human->ComputeDetectionPoint();
        const ZEGeoPoint2D shown(detection.x, detection.y - detection.z);
        FillMapBox(view, zoom, {shown - half, shown + half}, kWhite);
    }
}

void OWEngine::DisplayHidePoints(uint32_t, const ZEGeoBoundingBox2D&, float) {}

// The stores that other parts of the game fill for these displays.

void OWEngine::AddNoiseToDisplay(const OWnoise* noise)
{
    // Noises made while the display is off are dropped, not kept for later.
    if (!mbDisplayNoises || noise == nullptr)
        return;
    // The list holds its own copy, so the caller keeps its noise. DisplayNoises deletes the copy
    // when its age passes its reach.
    mlistNoises.InsertLast(new OWnoise(*noise));
    // Added together with the noise so that both lists keep the same length and order. Age 0
    // starts the rings at the centre.
    mlistNoiseAges.InsertLast(0);
}

void OWEngine::AddBadPathToDisplay(const std::vector<std::unique_ptr<OWWaypoint>>& waypoints,
                                   uint16_t segment)
{
    for (OWdisplayPolyLine* entry : mlistBadPolyLines) {
        // A path is recognised by the address of its waypoint vector, not by its contents. A
        // second report on the same vector colours one more segment and leaves the stored geometry
        // as it was first recorded.
        if (entry->mpSource != &waypoints)
            continue;
        // An index past the segments the entry holds would write beyond its colours.
        if (segment < entry->marrayColours.Size())
            entry->marrayColours.Set(kBadPathColour, segment);
        return;
    }
    auto* entry = new OWdisplayPolyLine;
    // Segment k joins waypoints k and k + 1, so four waypoints give three segments. Adding 1 to
    // the index, not taking 1 from the size, keeps an empty path from wrapping round to a huge
    // count.
    for (size_t k = 0; k + 1 < waypoints.size(); ++k) {
        const OWWaypoint& from = *waypoints[k];
        const OWWaypoint& to = *waypoints[k + 1];
        entry->marraySegments.InsertLast(
            ZEGeoSegment2D(ZEGeoPoint2D(from.mwX, from.mwY), ZEGeoPoint2D(to.mwX, to.mwY)));
        // Only the reported segment gets the bad colour, the others get 0. Reporting segment 1 of
        // three stores 0, bad, 0; an index beyond the path marks none.
        entry->marrayColours.InsertLast(k == segment ? kBadPathColour : 0);
    }
    entry->mpSource = &waypoints;
    mlistBadPolyLines.InsertLast(entry);
}

void OWEngine::AddBadBoxToDisplay(const ZEGeoBoundingBox2D& box)
{
    // No earlier entry is looked for, so each call adds another one, even for the same box. Its
    // four sides are all marked bad and DisplayBadPolyLines draws them like a path.
    auto* entry = new OWdisplayPolyLine;
    const ZEGeoPoint2D corners[] = {box.GetMin(), ZEGeoPoint2D(box.GetMin().x, box.GetMax().y), box.GetMax(),
                                    ZEGeoPoint2D(box.GetMax().x, box.GetMin().y)};
    for (size_t k = 0; k < 4; ++k) {
        entry->marraySegments.InsertLast(ZEGeoSegment2D(corners[k], corners[(k + 1) % 4]));
        entry->marrayColours.InsertLast(kBadPathColour);
    }
    mlistBadPolyLines.InsertLast(entry);
}

// The switchable overlays of the element pass, in their drawing order.
void OWEngine::DisplayDebugOverlays(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    constexpr uint16_t kMotionLineColour = 0xDFF0;
    constexpr uint16_t kGroundPlaneColour = 2000;
    constexpr uint16_t kRailZoneColour = 0xFFFF;
    constexpr uint16_t kRailLineColour = 64000;
    constexpr auto kRailZoneKind = OWsectorType::Reserved10000;
    constexpr auto kRailLineKind = static_cast<OWlineType>(0x1000);
    // Without a grid the count is 0, so the loops over the layers below do not run and need no
    // test of their own.
    const uint16_t layers = mpFastFindGrid ? mpFastFindGrid->muwLayerCount : 0;

    if (mbDisplayElevation)
        DisplayElevation(surface, view, zoom);
    if (mbDisplayActorInfo)
        DisplayActorInfo(surface, view, zoom);
    if (OWArtificialIntelligence::mbAttributeDisplay)
        DisplayNPCInfo(surface, view, zoom);
    DisplayCheatWarnings();
    if (mbDisplayObstacles)
        DisplayAllObstacles(surface, view, zoom);
    if (mbDisplayLines)
        for (uint16_t layer = 0; layer < layers; ++layer)
            DisplayLines(surface, view, zoom, layer, OWlineType::Motion, kMotionLineColour);
    // The graph is drawn for the size class of the first PC; a level without PCs has none to read, and
    // draws no graph.
    if (mbDisplayPathFindGraph && marrayPCs.Size() != 0)
        DisplayPathFindGraph(surface, view, zoom,
                             marrayPCs.Get(0)->mSprite.GetPathFinderIndex(marrayPCs.Get(0)->mSprite.mPosture),
                             true, true);
    if (mbDisplayDoors)
        DisplayDoors(surface, view, zoom);
    if (mbDisplayProjectionAreas) {
        DisplayProjectionAreas(surface, view, zoom);
        for (uint16_t layer = 0; layer < layers; ++layer)
            DisplaySectors(surface, view, zoom, layer, OWsectorType::GroundPlane, kGroundPlaneColour);
    }
    if (mbDisplayCompanyNumbers)
        DisplayCompanyNumbers(surface, view, zoom);
    if (mbDisplayAnimationLines)
        DisplayAnimationLines(surface, view, zoom);
    // This call also counts down and deletes the stored thunders, so they stay in the list
    // unchanged for as long as the option is off.
    if (gGlobalOptions.bThunderboltMode)
        DisplayThunderBolts(surface, view, zoom);
    if (mbDisplayRails) {
        DisplaySectors(surface, view, zoom, 0, kRailZoneKind, kRailZoneColour);
        DisplayLines(surface, view, zoom, 0, kRailLineKind, kRailLineColour);
    }
    if (mbDisplayLightZones)
        DisplayLightZones(surface, view, zoom);
}
