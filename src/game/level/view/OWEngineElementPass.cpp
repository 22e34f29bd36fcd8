// The element drawing pass: everything that lives on the map, drawn over the background of the view
// in one pass a frame. Map animations on the ground first, then the view field, the hints of what a
// click would reach, the marks under the selection, the elements in depth order with the titbits
// slotted in between the characters, and last the previews and the debug overlays.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWDrawManager.h"
#include "game/elements/OWChange.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWSelectionMark.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

// The colour argument that the view gives when a building draws its doors; the zones choose their own.
constexpr uint16_t kBuildingDoorsColour = 0xFDA0;
constexpr uint32_t kDoorHintColour = 0x0060D0;
constexpr uint32_t kDoorHintAlpha = 96;
constexpr uint32_t kJumpHintColour = 0xA5FF50;
constexpr uint32_t kJumpHintAlpha = 64;
// Flags of a selected PC's drawing.
constexpr uint32_t kSelectedPCFlag = 0x80000000;
// Titbits up to this depth lie in front of every element.
constexpr float kFrontmostDepth = 1000000.0f;
// A PC standing on another's shoulders has its mark at the height of the one below.
constexpr float kShouldersMarkRise = 50.0f;
constexpr uint16_t kSwordTrailColour = 0xFFFF;

bool IsPCKind(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kNPCMask) ==
           static_cast<uint32_t>(OWelementKind::PC);
}

bool IsInBuilding(const OWElement* element)
{
    const OWSector* sector = element->mSprite.mpSector;
    return sector != nullptr && sector->HasKind(OWsectorType::Building);
}

OWSector* BuildingOf(OWSector* area)
{
    return area != nullptr && area->HasKind(OWsectorType::Building) ? area : nullptr;
}

}   // namespace

void OWEngine::PerformRefreshAllElements(uint32_t surface)
{
    if (mbHasFocus) {
        UpdateMouse();
        PerformOrientation();
    }
    const float zoom = mfZoom;
    const ZEGeoBoundingBox2D view = GetVisibleMapBox();
    if (OWDrawManager::mpDrawManager != nullptr) {
        const ZEGeoVector2D drawn(mViewSize.x - 1.0f, mViewSize.y - kInterfaceBarHeight + 1.0f);
        OWDrawManager::mpDrawManager->SetView({mViewOrigin, mViewOrigin + drawn / zoom}, zoom, surface,
                                              muiBackgroundSurface);
    }
    if (mpTitbits)
        mpTitbits->PrepareRefresh();

    for (OWElementFX* animation : marrayBackgroundAnimations)
        if (animation->Refresh(surface, zoom, view, 0))
            PerformProcessChange(&animation->mChange, view, zoom);

    if (mbDebugShadowMode) {
        DisplayFreeShadowPolygon(view, zoom);
    } else if (mpViewElement != nullptr) {
        // The view cone of whoever was chosen, an NPC or, with the PCs' sight shown, a PC.
        ZEGeoBoundingBox2D box = view;
        mpViewElement->ShowDetectionPolygon(box, zoom, surface, true);
    }

    for (OWElementActorPC* pc : mlistSelectedPCs)
        if (IsInBuilding(pc))
            pc->mSprite.mpSector->DisplayDoors(mpDrawManager, surface, view, zoom, kBuildingDoorsColour);

    OWElement* patchElement = nullptr;
    OWSector* patchSector = nullptr;
    DisplayPointerHints(surface, view, zoom, patchElement, patchSector);

    OWMessenger& messenger = GetMessenger();
    if (mpSelectionMark) {
        for (OWElementActorPC* pc : mlistSelectedPCs) {
            const OWposture posture = pc->mSprite.mPosture;
            if (IsInBuilding(pc) || posture == OWposture::Airborne)
                continue;
            ZEGeoPoint2D place = pc->mSprite.mpointMapPosition;
            if (posture == OWposture::OnShoulders)
                place.y -= kShouldersMarkRise;
            mpSelectionMark->DrawAt(surface, zoom, view, place, pc->mSprite.muwLayer,
                                    messenger.IsOutlineDisplay(), pc->mlistOpponents.Size() != 0);
        }
    }
    if (mpGroundMark)
        mpGroundMark->RefreshMark(surface, zoom, view);
    // The chains of every recorded quick action of the selection.
    if (mpTitbits)
        for (OWElementActorPC* pc : mlistSelectedPCs)
            mpTitbits->RefreshTitbitChain(pc);

    SortForDisplay();
    for (OWElement* element : marrayDisplayElements) {
        if (mpTitbits && IsHuman(element->GetKind()))
            mpTitbits->Refresh(surface, zoom, view, element->mSprite.mfDisplayOrder);
        if (IsPCKind(element->GetKind()) &&
            mlistSelectedPCs.Find(static_cast<OWElementActorPC*>(element)) >= 0) {
            if (element->Refresh(surface, zoom, view, kSelectedPCFlag))
                PerformProcessChange(&element->mChange, view, zoom);
            continue;
        }
        const bool changed = element->Refresh(surface, zoom, view, 0);
        if (patchElement != nullptr && element == patchElement) {
            // Just over the patch's own picture, once.
            patchSector->DisplayAlpha(kDoorHintColour, kDoorHintAlpha, false);
            patchElement = nullptr;
        }
        if (changed)
            PerformProcessChange(&element->mChange, view, zoom);
    }
    if (mpTitbits)
        mpTitbits->Refresh(surface, zoom, view, kFrontmostDepth);
    for (OWElementActorPC* pc : marrayPCs)
        pc->ShowSelection(view, zoom);

    // A bow shot shows its path only when something blocks it.
    if (mbTrajectoryShown && !messenger.IsRecording() && mpTrialProjectile &&
        (mpTrialProjectile->GetObjectType() != OWobjectType::Arrow || mbTrajectoryBlocked))
        DisplayTrajectory(surface, view, zoom);
    DisplayNoises(view, zoom);
    DisplayScriptZones(view, zoom);
    if (mpFastFindGrid)
        for (OWPatch* patch : mpFastFindGrid->marrayPatches)
            if (patch != nullptr)
                patch->mbHighlighted = false;
    DisplayDebugOverlays(surface, view, zoom);
    SetFocus();
    if (messenger.IsDragging() && IsSelectedPCSwordfighting())
        messenger.DisplayMouseWay(kSwordTrailColour);
}

// What a click under the pointer would reach: the doors of a building, a door's zone, a jump zone, a
// patch. With a patch the hint is drawn later, over the patch's picture, by the caller.
void OWEngine::DisplayPointerHints(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                                   OWElement*& patchElement, OWSector*& patchSector)
{
    const OWMessenger& messenger = GetMessenger();
    if (messenger.IsMultiSelectKeyHeld()) {
        DisplayAllDoorsAndJumpZones(surface, view, zoom);
        return;
    }
    if (mbMultiBoxDrawn || messenger.IsDragging())
        return;
    const OWElementActorPC* first = mlistSelectedPCs.Size() != 0 ? mlistSelectedPCs.Get(0) : nullptr;
    switch (messenger.GetCurrentAction()) {
    case OWaction::None: break;
    case OWaction::HelpToClimb:
        if (first == nullptr || (first->mSprite.mPosture != OWposture::OfferingShoulders &&
                                 first->mSprite.mPosture != OWposture::CarryingClimber))
            return;
        break;
    case OWaction::Beggar:
        if (first == nullptr || first->mSprite.mPosture != OWposture::Begging)
            return;
        break;
    default: return;
    }

    if (mpMouseSector != nullptr && ZEThreadedInput::mbMouseEnabled) {
        if (mpMouseSector->HasKind(OWsectorType::Door) && mbMousePointerOnMap) {
            OWDoor* door = static_cast<OWSectorDoor*>(mpMouseSector)->mpDoor;
            OWPatch* patch = door != nullptr && mpFastFindGrid ? mpFastFindGrid->GetPatch(door) : nullptr;
            if (door == nullptr) {
                // A door zone without its door shows nothing.
            } else if (door->mDoorType == OWdoorType::Building ||
                       door->mDoorType == OWdoorType::BuildingStairs) {
                OWSector* building = BuildingOf(door->mpAreaB);
                if (building == nullptr)
                    building = BuildingOf(door->mpAreaA);
                if (building != nullptr && patch != nullptr) {
                    patchElement = patch->mpEffect;
                    patchSector = building;
                } else if (building != nullptr) {
                    building->DisplayDoors(mpDrawManager, surface, view, zoom, kBuildingDoorsColour);
                }
            } else if (patch != nullptr) {
                patchElement = patch->mpEffect;
                patchSector = mpMouseSector;
            } else {
                mpMouseSector->DisplayAlpha(kDoorHintColour, kDoorHintAlpha, false);
            }
        }
        if (mpMouseSector->HasKind(OWsectorType::Jump) &&
            IsJumpable(static_cast<OWSectorJump*>(mpMouseSector), ZEGeoPoint2D(0.0f, 0.0f)) != nullptr)
            mpMouseSector->DisplayAlpha(kJumpHintColour, kJumpHintAlpha, false);
    }

    if (mpMousePatch != nullptr) {
        mpMousePatch->mbHighlighted = true;
        for (OWDoor* door : mpMousePatch->marrayDoors) {
            if (door == nullptr)
                continue;
            OWSector* side = door->mpAreaB == mpMouseSector ? door->mpAreaA : door->mpAreaB;
            if (side != nullptr)
                side->DisplayDoors(mpDrawManager, surface, view, zoom, kBuildingDoorsColour);
        }
    }
}

// Each record of an element's chain: a pointer shape, a sound to start, a sound to stop.
int OWEngine::PerformProcessChange(const OWChange* first, const ZEGeoBoundingBox2D&, float)
{
    int visited = 0;
    for (const OWChange* change = first; change != nullptr; change = change->mpNext) {
        ++visited;
        switch (change->mKind) {
        case OWChangeKind::Mouse: ZEThreadedInput::SetCursor(change->muwValue, true); break;
        case OWChangeKind::Sound:
            if (mpSound == nullptr)
                break;
            if (change->mbOneShot) {
                mpSound->PlayFx(change->muwSoundID, change->mPoint, change->mMaterial);
            } else if (change->mpSoundSource != nullptr) {
                // The element registered its source with the sound engine when it made it.
                mpSound->ActivateSoundSource(change->mpSoundSource);
            }
            break;
        case OWChangeKind::SoundStop:
            if (mpSound != nullptr && !change->mbOneShot && change->mpSoundSource != nullptr)
                mpSound->DeleteSoundSource(change->mpSoundSource);
            break;
        }
    }
    return visited;
}
