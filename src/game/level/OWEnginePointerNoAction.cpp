// The pointer without an action: an element under the mouse speaks for itself; otherwise the map says
// whether the selection can go there, through a door, up a wall or over a jump.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/base/ZENarrow.h"

namespace {

constexpr float kJumpIconScale = 1.0f;

// Tests a point against the area the grid covers, which is wider than the map test in
// UpdateMouseLocation. The coordinates are taken as 16-bit whole numbers. The upper limits are
// excluded: with a muwWidth of 10, the first x refused is 10 * kBlockSize. Without a grid no point
// is inside.
bool IsInGrid(const OWFastFindGrid* grid, const ZEGeoPoint2D& point)
{
    if (grid == nullptr)
        return false;
    const auto x = static_cast<float>(ZENarrow<int16_t>(point.x));
    const auto y = static_cast<float>(ZENarrow<int16_t>(point.y));
    // The rows the grid keeps below the map are part of it.
    return x >= 0.0f && y >= 0.0f && x < static_cast<float>(grid->muwWidth) * OWFastFindGrid::kBlockSize &&
           y < static_cast<float>(grid->muwHeight) * OWFastFindGrid::kBlockSize;
}

// A null sector, or one that is no motion area, counts as having no gates, so the caller needs no
// separate test before refusing a way out of it or into it.
bool HasNoGates(const OWSector* sector)
{
    const auto* area = dynamic_cast<const OWSectorMotionArea*>(sector);
    return area == nullptr || area->mlistGates.Size() == 0;
}

}   // namespace

// Finds the pointer by asking in a fixed order: sword drag, selection box, grid limits, elements,
// patch, and last the sector under the mouse. The first that answers returns. It relies on
// mpMouseSector and mpMousePatch from UpdateMouseLocation, and may change the sector and the layer
// itself.
OWcursor OWEngine::ChooseMousePointerForNoAction(bool& animated, const ZEGeoPoint2D& point)
{
    const OWMessenger& messenger = GetMessenger();
    const bool multiKey = messenger.IsMultiSelectKeyHeld();
    // The loop runs again in one case only: the mouse is over a jump zone with nothing to jump,
    // and the last line has put the zone's motion area in place of the sector. The elements are
    // then asked again as well.
    for (;;) {
        // Taken for granted until an element claims the pointer, the one case below that clears
        // it.
        mbMousePointerOnMap = true;
        const bool sword = IsSelectedPCSwordfighting();
        if (messenger.IsDragging() && sword)
            return OWcursor::Sword;
        if (mbMultiBoxDrawn)
            return OWcursor::Default;
        if (!IsInGrid(mpFastFindGrid.get(), point))
            return OWcursor::NoGo;

        OWcursor elementCursor = OWcursor::Default;
        if (ChooseElementPointer(point, sword, elementCursor)) {
            mbMousePointerOnMap = false;
            return elementCursor;
        }

        OWElementActorPC* first = GetFirstSelectedPC();
        if (first == nullptr)
            return OWcursor::Default;
        // A patch is answered before the sector, which by now is the patch's destination. Only its
        // first door is considered. With no doors a null goes on, and ChooseMousePointerForDoor
        // then looks at the lock of the patch itself.
        if (mpMousePatch != nullptr) {
            OWDoor* door = mpMousePatch->marrayDoors.Size() != 0 ? mpMousePatch->marrayDoors.Get(0) : nullptr;
            return ChooseMousePointerForDoor(animated, point, door);
        }
        // The multi-select key wins over the sword: with both, the player sees HiddenGo.
        const OWcursor go = multiKey ? OWcursor::HiddenGo : (sword ? OWcursor::Sword : OWcursor::Default);
        const OWcursor noGo = multiKey ? OWcursor::HiddenNoGo : OWcursor::NoGo;
        OWSector* under = mpMouseSector;
        // Staying inside the sector of the first PC needs no gate, so this comes before the gate
        // tests. Otherwise a motion area without gates would refuse a walk within itself.
        if (under != nullptr && under == first->mSprite.mpSector) {
            mbTrajectoryShown = false;
            return go;
        }
        if (under == nullptr) {
            mbTrajectoryShown = false;
            return noGo;
        }
        if (under->IsMotionArea()) {
            mbTrajectoryShown = false;
            // Going to another area needs a gate at both ends; one side without gates is enough to
            // refuse.
            if (HasNoGates(first->mSprite.mpSector) || HasNoGates(under))
                return noGo;
            // Null here means ordinary ground. Stairs are walked like ground, a wall needs a
            // selection able to climb, and a ladder always shows Climb.
            const auto* lift = dynamic_cast<const OWSectorLift*>(under);
            if (lift == nullptr || lift->mLiftKind == OWliftKind::Stairs)
                return go;
            if (lift->mLiftKind == OWliftKind::Wall)
                return CanClimbWalls(nullptr) ? OWcursor::Climb : noGo;
            return OWcursor::Climb;
        }
        if (under->HasKind(OWsectorType::Door)) {
            // Over a door the mouse takes the topmost layer: 5 layers give layer 4. The test
            // against 0 matters because 0 - 1 stored in 16 bits would become 65535.
            if (mpFastFindGrid && mpFastFindGrid->muwLayerCount != 0)
                muwMouseLayer = static_cast<uint16_t>(mpFastFindGrid->muwLayerCount - 1);
            mbTrajectoryShown = false;
            return ChooseMousePointerForDoor(animated, point, static_cast<OWSectorDoor*>(under)->mpDoor);
        }
        if (!under->HasKind(OWsectorType::Jump))
            return OWcursor::Default;

        auto* zone = static_cast<OWSectorJump*>(under);
        if (OWLineJump* line = IsJumpable(zone, point)) {
            // The trial projectile is switched to the jump preview before IsValidTrajectory is
            // called, so that the call works on a jump and not on the object of an earlier throw.
            // Its answer is not used for the cursor.
            if (mpTrialProjectile)
                mpTrialProjectile->SetObjectType(OWobjectType::JumpPreview);
            IsValidTrajectory(point, ZEGeoPoint3D(0.0f, 0.0f, 0.0f), nullptr);
            // A negative height is a jump downwards and returns before any mark is considered.
            if (zone->GetJumpHeight(line) < 0.0f)
                return OWcursor::JumpDown;
            // The mark is added only when the partner line is steep and the first PC is not
            // already on someone's shoulders. The test of mpTitbits belongs here, since
            // AddJumpMark uses it unchecked.
            if (line->mpPartner != nullptr && line->mpPartner->mbSteep &&
                first->mSprite.mPosture != OWposture::OnShoulders && mpTitbits)
                AddJumpMark(*line);
            return OWcursor::Jump;
        }
        if (mpTrialProjectile)
            mpTrialProjectile->SetObjectType(OWobjectType::None);
        if (sword) {
            mbTrajectoryShown = false;
            return multiKey ? OWcursor::HiddenGo : OWcursor::Sword;
        }
        // Over a zone with nothing to jump, the pointer is that of the motion area the zone lies in.
        if (zone->mpMotionArea == nullptr)
            return OWcursor::Default;
        // The member is replaced, not a local copy, so code that reads the mouse sector after this
        // function sees the motion area instead of the jump zone.
        mpMouseSector = zone->mpMotionArea;
    }
}

// Puts a mark over the middle of a jump line, turned along the line's normal. The caller must have
// checked mpTitbits.
void OWEngine::AddJumpMark(const OWLineJump& line)
{
    // The mark hangs at the mean of the two end heights, and that height is added to y as well as
    // given as z. Ends at 40 and 60 give 50, so a middle with y 200 is marked at y 250, z 50.
    const float halfHeight = (line.mfHeightFirst + line.mfHeightSecond) / 2.0f;
    const ZEGeoPoint2D middle = line.GetMiddle();
    const ZEGeoVector2D normal = line.GetVector().GetNormal(true);
    mpTitbits->AddTitbit(ZEGeoPoint3D(middle.x, middle.y + halfHeight, halfHeight), line.muwLayer,
                         OWtitbitKind::JumpMark, nullptr, normal.GetSector0to15(kJumpIconScale), nullptr,
                         false);
}

// Elements front-most first: the first that takes the click for a selected PC gives its own pointer.
bool OWEngine::ChooseElementPointer(const ZEGeoPoint2D& point, bool sword, OWcursor& cursor)
{
    const bool recording = GetMessenger().IsRecording();
    // With nobody selected an element can only be asked to become selected, and no PC is passed to
    // it.
    if (mlistSelectedPCs.Size() == 0) {
        // The decrement sits in the condition so that the unsigned index can count down to 0: a
        // size of 3 visits 2, 1, 0, and a size of 0 visits nothing.
        for (unsigned int i = marrayDisplayElements.Size(); i-- > 0;) {
            OWElement* element = marrayDisplayElements.Get(i);
            if (element->IsFocusable(point, nullptr, OWfocus::SelectPC)) {
                cursor = CursorOf(element->MouseFocus(nullptr));
                return true;
            }
        }
        return false;
    }
    for (unsigned int i = marrayDisplayElements.Size(); i-- > 0;) {
        OWElement* element = marrayDisplayElements.Get(i);
        const OWelementKind kind = element->GetKind();
        const bool selected =
            kind == OWelementKind::PC && IsSelected(static_cast<OWElementActorPC*>(element));
        // All selected PCs are tried on one element before the next element is looked at, so being
        // in front counts for more than the order of the selection.
        for (OWElementActorPC* pc : mlistSelectedPCs) {
            // While recording without swords, a human answers to the Record focus and nothing
            // else. If he does not take it for this PC, the next PC is tried on the same element.
            if (!sword && recording && IsHuman(kind)) {
                if (element->IsFocusable(point, pc, OWfocus::Record)) {
                    cursor = kind == OWelementKind::PC ? OWcursor::RecordPC : OWcursor::RecordNPC;
                    return true;
                }
                continue;
            }
            bool takes = false;
            if (sword) {
                // In a sword fight a selected PC cannot be picked again, but he can still answer
                // to the sword focus.
                takes = (!selected && element->IsFocusable(point, pc, OWfocus::SelectPC)) ||
                        element->IsFocusable(point, pc, OWfocus::Sword);
            } else if (element->IsFocusable(point, pc, OWfocus::SelectPC)) {
                // A PC already selected is passed over for this PC, whatever else it would take.
                takes = !selected;
            } else {
                // Use comes first; the sword focus is tried outside a sword fight only when
                // nothing is being recorded.
                takes = element->IsFocusable(point, pc, OWfocus::Use) ||
                        (!recording && element->IsFocusable(point, pc, OWfocus::Sword));
            }
            if (takes) {
                // The element is told which PC it was focused for, and the change it returns
                // carries the cursor.
                cursor = CursorOf(element->MouseFocus(pc));
                return true;
            }
        }
    }
    return false;
}

// The value of the change is the cursor's number. An element that returns no change gets the
// default cursor.
OWcursor OWEngine::CursorOf(const OWChange* change)
{
    return change != nullptr ? static_cast<OWcursor>(change->muwValue) : OWcursor::Default;
}

// Serves both real doors and patches. The checks go from free to hardest: an unlocked door, then a
// special authorisation, then the lockpick.
OWcursor OWEngine::ChooseMousePointerForDoor(bool& animated, const ZEGeoPoint2D&, OWDoor* door)
{
    animated = false;
    // A null door happens with a patch that has none; then the lock of the patch decides. The lock
    // is read only if a patch is under the mouse.
    if (door == nullptr)
        return mpMousePatch != nullptr && mpMousePatch->mbLocked ? OWcursor::DoorLocked : OWcursor::Door;
    if (!door->mAccess.mbLockedForPCs)
        return OWcursor::Door;
    // Such a door opens for one selected PC who both stands in an area on either side of it and
    // holds the authorisation. Otherwise it shows as locked and the lockpick is not considered,
    // even for a door marked unlockable.
    if (door->mbSpecialAuthorisation) {
        for (OWElementActorPC* pc : mlistSelectedPCs) {
            const OWSector* standing = pc->mSprite.mpSector;
            const bool atDoor =
                standing != nullptr && (standing == door->mpAreaA || standing == door->mpAreaB);
            if (atDoor && door->HasSpecialAutorisation(pc, true))
                return OWcursor::Door;
        }
        return OWcursor::DoorLocked;
    }
    if (!IsLockpickSelected())
        return OWcursor::DoorLocked;
    return door->mAccess.mbUnlockable ? OWcursor::Lockpick : OWcursor::NoLockpick;
}

void OWEngine::UpdatePCPopupInformation(const ZEGeoPoint2D& point)
{
    OWElementActorPC* pc = nullptr;
    OWMessenger& messenger = GetMessenger();
    // While a selection box is being pulled, the PC under the mouse is not looked up, and the hide
    // message goes out with a null PC. One of the two messages is sent at each call.
    const bool boxDrawn = mbMultiSelecting || mbMultiUnselecting;
    if (!boxDrawn && IsPCFocusable(point, OWfocus::SelectPC, &pc))
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SHOW_PC_INFORMATION, pc));
    else
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_HIDE_PC_INFORMATION, pc));
}
