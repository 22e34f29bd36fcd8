// The clicks made without a chosen action, and the group move behind them: a click selects the PC under
// the pointer, lets the selection use the element there, or sends the selected PCs to the point, in
// formation or spread round it. While a quick action is recorded the same clicks store what the PC would
// do instead of doing it.
#include "game/level/OWEngine.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWTitbits.h"
#include "game/level/commands/OWGroupDistribution.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <vector>

namespace {

using OWPCOrders::IsPCElement;
using OWPCOrders::IsSoldierElement;
using PCMessage = OWsubTypePCMessage;

// The click kinds and icons are held as uint16_t, the form in which MouseClicked,
// SetQuickActionSequence and AddTitbit receive them here.
constexpr uint16_t kClick = static_cast<uint16_t>(OWmouseButton::LeftClick);
constexpr uint16_t kDoubleClick = static_cast<uint16_t>(OWmouseButton::LeftDoubleClick);
// What a recorded walk's mark shows.
constexpr uint16_t kWalkIcon = static_cast<uint16_t>(OWactionIcon::Walk);
constexpr uint16_t kRunIcon = static_cast<uint16_t>(OWactionIcon::Run);

// A copy is taken because a click can change the selection while it is being walked. The order of
// mlistSelectedPCs is kept, and PerformGroupMove relies on it: index i must mean the same PC in
// the selection, in the positions and in the placed flags.
std::vector<OWElementActorPC*> Selection(const OWEngine& engine)
{
    return {engine.mlistSelectedPCs.begin(), engine.mlistSelectedPCs.end()};
}

// Front-most drawn first. A click may change the drawing order, so the walk goes over a copy.
std::vector<OWElement*> FrontToBack(const OWEngine& engine)
{
    std::vector<OWElement*> elements(engine.marrayDisplayElements.begin(),
                                     engine.marrayDisplayElements.end());
    // What is drawn last lies on top, so the reversed order lets the element the player sees at
    // the pointer answer before those it covers.
    return {elements.rbegin(), elements.rend()};
}

// Compares addresses only, so an element of another kind can be passed before its kind has been
// tested.
bool IsInSelection(const OWEngine& engine, const OWElement* element)
{
    for (const OWElementActorPC* pc : engine.mlistSelectedPCs)
        if (pc == element)
            return true;
    return false;
}

void Refuse(OWElementActorPC* pc)
{
    pc->HeroSpeaking(OWheroSpeech::Refuse, 0, OWElementActorPC::kAnyVariant);
}

// brokenOff is 1 when another PC is chosen in the middle of a recording, and 0 when the click has
// given the recording its action.
void StopRecording(OWMessenger& messenger, OWElementActorPC* pc, uint32_t brokenOff)
{
    messenger.ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, pc, brokenOff));
}

// The motion area that a patch sends people to.
OWSector* PatchDestination(const OWPatch& patch)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return nullptr;
    // A patch without a destination serial leads to the grid's default motion area. With no grid
    // at all the result is null, which HasKind accepts.
    if (patch.muwDestinationSector == OWSector::kNoSerial)
        return grid->mpDefaultMotionArea;
    return grid->GetSectorBySerial(patch.muwDestinationSector);
}

// A null sector has no kind, so callers may pass the sector under the mouse or a PC's own sector
// untested.
bool HasKind(const OWSector* sector, OWsectorType kind)
{
    return sector && sector->HasKind(kind);
}

// A PC chosen by a click: a recording under way is broken off, and the click state saved as an ignored
// click saves it.
void SelectClickedPC(OWEngine& engine, OWElement* element)
{
    OWMessenger& messenger = *engine.mpMessenger;
    // The cast is unchecked: callers must have found IsPCElement true for the element first.
    auto* pc = static_cast<OWElementActorPC*>(element);
    StopRecording(messenger, nullptr, 1);
    messenger.SaveClickState();
    messenger.ForwardMessage(OWMessagePC(messenger.IsMultiSelectKeyHeld()
                                             ? PCMessage::MSG_ADD_CHARACTER_WITH_ECHO
                                             : PCMessage::MSG_SELECT_CHARACTER_WITH_ECHO,
                                         pc, 0));
    // The PC becomes the focus, so a double click that follows goes straight to it instead of
    // searching the elements again.
    engine.mpFocusElement = element;
}

// The element becomes the target of the quick action being recorded for the PC.
void RecordClickTarget(OWEngine& engine, OWElementActorPC* pc, OWElement* target, bool running,
                       uint16_t clickKind)
{
    // A PC as target gets its own icon; other targets share the general one.
    const uint16_t icon =
        static_cast<uint16_t>(IsPCElement(target) ? OWactionIcon::ClickPC : OWactionIcon::ClickElement);
    // The mark is tied to the target, so no place is worked out for it and the point stays at its
    // default. The returned id goes into the PC's slot together with the click, which keeps the
    // stored action and its mark linked.
    const uint32_t id = engine.mpTitbits->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::ActionMark, target, icon,
                                                    pc, running, OWTitbits::kNoID);
    pc->SetQuickActionSequence(OWquickitos::Click, engine.mpMessenger->GetRecordedSlot(), id, target,
                               clickKind);
}

}   // namespace

void OWEngine::LeftClickNoAction(const ZEGeoPoint2D& point, bool recording)
{
    // Cleared first, so that after this click a focus is set only if an element took it.
    // LeftDoubleClickNoAction reads this to tell a click on an element from one on the ground.
    mpFocusElement = nullptr;
    const bool fighting = IsSelectedPCSwordfighting();
    const std::vector<OWElementActorPC*> selection = Selection(*this);
    const std::vector<OWElement*> elements = FrontToBack(*this);

    // With nobody selected there is no PC to act or walk, so the click can do no more than choose
    // a PC; a click elsewhere ends here.
    if (selection.empty()) {
        for (OWElement* element : elements) {
            if (IsPCElement(element) && element->IsFocusable(point, nullptr, OWfocus::SelectPC)) {
                SelectClickedPC(*this, element);
                return;
            }
        }
        return;
    }

    bool taken = false;
    // For a lone PC the first element that accepts the click ends the search, so nothing behind it
    // is reached and no move follows.
    if (!fighting && selection.size() == 1) {
        OWElementActorPC* pc = selection.front();
        for (OWElement* element : elements) {
            // While recording, humans are tested for the Record focus alone. The continue below
            // keeps one that declines from being selected, used or struck at once by the tests
            // that follow.
            if (recording && IsHuman(element->GetKind())) {
                if (element->IsFocusable(point, pc, OWfocus::Record)) {
                    RecordClickTarget(*this, pc, element, false, kClick);
                    StopRecording(*mpMessenger, nullptr, 0);
                    mpFocusElement = element;
                    return;
                }
                continue;
            }
            // An already selected PC passes this test but not the inner one. It then takes
            // nothing, and since the Use and Sword tests hang on the else, the search simply goes
            // on to what lies behind it.
            if (element->IsFocusable(point, pc, OWfocus::SelectPC)) {
                if (!IsInSelection(*this, element) && IsPCElement(element)) {
                    SelectClickedPC(*this, element);
                    return;
                }
            } else if (element->IsFocusable(point, pc, OWfocus::Use) ||
                       element->IsFocusable(point, pc, OWfocus::Sword)) {
                element->MouseClicked(point, kClick, pc);
                mpFocusElement = element;
                return;
            }
        }
    } else if (!fighting) {
        // With several PCs each element is offered to the whole selection, and a hit does not end
        // the walk. If two overlapping elements both accept the Sword focus from two PCs,
        // MouseClicked runs four times and the focus ends on the element further back. The Use
        // focus is not asked for here, so a group does not use an element by a single click.
        for (OWElement* element : elements) {
            for (OWElementActorPC* pc : selection) {
                if (recording && IsHuman(element->GetKind())) {
                    if (element->IsFocusable(point, pc, OWfocus::Record)) {
                        RecordClickTarget(*this, pc, element, false, kClick);
                        mpFocusElement = element;
                        taken = true;
                    }
                } else if (element->IsFocusable(point, pc, OWfocus::SelectPC)) {
                    if (!IsInSelection(*this, element) && IsPCElement(element)) {
                        SelectClickedPC(*this, element);
                        return;
                    }
                } else if (element->IsFocusable(point, pc, OWfocus::Sword)) {
                    element->MouseClicked(point, kClick, pc);
                    mpFocusElement = element;
                    taken = true;
                }
            }
        }
        // The recording is ended once, after all the PCs have stored their action, and the return
        // keeps a click that was taken from also moving the group.
        if (taken) {
            if (recording)
                StopRecording(*mpMessenger, nullptr, 0);
            return;
        }
    } else {
        // In a swordfight the recording flag is not looked at while searching the elements, and
        // the Use focus is left out: a click here selects another PC or strikes.
        for (OWElement* element : elements) {
            bool soldierClicked = false;
            for (OWElementActorPC* pc : selection) {
                if (element->IsFocusable(point, pc, OWfocus::SelectPC)) {
                    if (!IsInSelection(*this, element) && IsPCElement(element)) {
                        SelectClickedPC(*this, element);
                        return;
                    }
                } else if (element->IsFocusable(point, pc, OWfocus::Sword)) {
                    element->MouseClicked(point, kClick, pc);
                    mpFocusElement = element;
                    // A soldier is attacked by every selected PC that can reach him.
                    if (!IsSoldierElement(element))
                        return;
                    // Only noted, not returned on, so that the remaining PCs are still offered the
                    // same soldier. Elements behind him are then skipped by the test after the
                    // inner loop. Anything but a soldier goes to the first PC that reaches it.
                    soldierClicked = true;
                }
            }
            if (soldierClicked)
                return;
        }
    }

    // A patch comes before the sector under the mouse, and its own point replaces the clicked one.
    // When it is locked, the first selected PC refuses for the whole group and nobody moves.
    if (mpMousePatch) {
        if (mpMousePatch->mbLocked)
            Refuse(selection.front());
        else
            PerformGroupMove(mpMousePatch->mPoint, recording, OWanimation::Walk, true);
    } else if (mbMouseOverDestination && mpMouseSector) {
        PerformGroupMove(point, recording, OWanimation::Walk, true);
    }
}

void OWEngine::LeftDoubleClickNoAction(const ZEGeoPoint2D& point, bool recording)
{
    const std::vector<OWElementActorPC*> selection = Selection(*this);
    if (selection.empty())
        return;

    // The first click settled which element is meant, so the double click is passed on for every
    // selected PC without testing IsFocusable again.
    if (OWElement* focus = mpFocusElement) {
        for (OWElementActorPC* pc : selection) {
            if (recording && IsHuman(focus->GetKind())) {
                RecordClickTarget(*this, pc, focus, true, kDoubleClick);
                StopRecording(*mpMessenger, nullptr, 0);
            } else {
                focus->MouseClicked(point, kDoubleClick, pc);
            }
        }
        return;
    }

    bool taken = false;
    // Without a focus the elements are searched once more, now for the Use focus. This is how a
    // group gets to use an element, which its single click does not try.
    for (OWElement* element : FrontToBack(*this)) {
        for (OWElementActorPC* pc : selection) {
            if (recording && IsHuman(element->GetKind())) {
                if (element->IsFocusable(point, pc, OWfocus::Record)) {
                    RecordClickTarget(*this, pc, element, true, kDoubleClick);
                    StopRecording(*mpMessenger, nullptr, 0);
                    taken = true;
                }
            } else if (element->IsFocusable(point, pc, OWfocus::Use)) {
                element->MouseClicked(point, kDoubleClick, pc);
                taken = true;
            }
        }
    }
    if (taken)
        return;

    // The first click has sent the PCs already: the second only makes them run.
    if (!recording) {
        if (mbMouseOverDestination && mpMouseSector)
            for (OWElementActorPC* pc : selection)
                pc->MakeFast();
    } else if (mpMousePatch) {
        // While recording nobody has set out, so there is no one to speed up; the move is stored
        // with the running animation instead.
        PerformGroupMove(mpMousePatch->mPoint, true, OWanimation::Run, true);
    } else if (mbMouseOverDestination && mpMouseSector) {
        PerformGroupMove(point, true, OWanimation::Run, true);
    }
}

// The point and the recording flag are ignored: what happens depends only on each PC's posture,
// motion, action state and whether it stands in a building.
void OWEngine::RightClickNoAction(const ZEGeoPoint2D&, bool)
{
    const auto launch = [this](OWElementActorPC* pc, OWcommand command) {
        mpSequenceManager->LaunchSequenceElement("", 0, new OWSequenceElement(1, command, pc));
    };
    for (OWElementActorPC* pc : Selection(*this)) {
        const bool moving = pc->IsInMotion();
        // Inside a building a PC counts as if it stood still for the carrying postures below, so
        // motion there does not turn the order into a mere stop.
        const bool inBuilding = HasKind(pc->mSprite.mpSector, OWsectorType::Building);
        switch (pc->mSprite.mPosture) {
        case OWposture::Upright:
            switch (pc->GetActionState()) {
            // A raised shield is lowered by a command instead of the PC being stopped. With an
            // aimed bow the click does nothing here, so the aim is kept.
            case OWactionState::ShieldHeld:
            case OWactionState::ShieldWalking: launch(pc, OWcommand::LowerShield); break;
            case OWactionState::BowAimed:
            case OWactionState::BowAimedUp:
            case OWactionState::BowAimedDown: break;
            default: pc->Stop(OWpriority::Normal); break;
            }
            break;
        case OWposture::CarryingBody:
            // Outdoors this takes two clicks for a walking PC: the first stops it, and once it is
            // at rest the next puts the body down. Getting off a comrade's shoulders follows the
            // same rule.
            if (!moving || inBuilding)
                launch(pc, OWcommand::PutBodyDown);
            else
                pc->Stop(OWpriority::Normal);
            break;
        case OWposture::OfferingShoulders:
        case OWposture::CarryingClimber:
            // A PC offering its shoulders or carrying a climber can be stopped on the way, but at
            // rest or in a building it keeps its posture.
            if (moving && !inBuilding)
                pc->Stop(OWpriority::Normal);
            break;
        case OWposture::OnShoulders:
            if (!moving || inBuilding)
                launch(pc, OWcommand::GetOffShoulders);
            else
                pc->Stop(OWpriority::Normal);
            break;
        default: pc->Stop(OWpriority::Normal); break;
        }
    }
}

bool OWEngine::PerformGroupMove(const ZEGeoPoint2D& point, bool recording, OWanimation animation,
                                bool showMark)
{
    // A patch under the mouse decides the target sector, while the door test still looks at the
    // sector under the mouse itself.
    OWSector* target = mpMousePatch ? PatchDestination(*mpMousePatch) : mpMouseSector;
    const bool onDoor = HasKind(mpMouseSector, OWsectorType::Door);
    const std::vector<OWElementActorPC*> selection = Selection(*this);
    const auto count = static_cast<uint16_t>(selection.size());
    std::vector<ZEGeoPoint2D> positions;
    positions.reserve(selection.size());
    for (const OWElementActorPC* pc : selection)
        positions.push_back(pc->mSprite.mpointMapPosition);

    const auto send = [&](OWElementActorPC* pc, const ZEGeoPoint2D& destination, OWSector* sector) {
        // PerformMove returns false while recording as well as on failure, so a recorded move adds
        // no ground mark here; it has placed its own titbit. Doors and patches get no ground mark
        // either.
        const bool moved = PerformMove(pc, animation, pc->mSprite.mpointMapPosition, pc->mSprite.mpSector,
                                       pc->mSprite.muwLayer, destination, sector, muwMouseLayer, recording);
        if (moved && showMark && !HasKind(target, OWsectorType::Door) && !mpMousePatch)
            mpGroundMark->AddGroundMark(destination, muwMouseLayer);
    };
    // The box goes in by reference and its centre is read afterwards, so any shift made by the
    // search carries over into the destination. On a door the search is skipped and the box stays
    // where the offset put it.
    const auto authorise = [&](ZEGeoBoundingBox2D& box) {
        return onDoor || mpFastFindGrid->FindAutorizedPosition(box, point, muwMouseLayer);
    };

    ZEList<uint32_t> junctions;
    if (ChooseGroupManner(positions, junctions) == OWgroupManner::Formation) {
        ZEGeoVector2D sum;
        for (const ZEGeoPoint2D& position : positions)
            sum = sum + ZEGeoVector2D(position);
        // Moving everyone by the same vector keeps the group's shape. PCs at (0,0) and (10,0) have
        // their centre at (5,0); a click at (100,50) shifts both by (95,50), to (95,50) and
        // (105,50) if their boxes are centred on them. The test on count avoids dividing by zero
        // for an empty selection.
        const ZEGeoPoint2D centre = count ? ZEGeoPoint2D(sum / static_cast<float>(count)) : point;
        for (OWElementActorPC* pc : selection) {
            ZEGeoBoundingBox2D box = pc->mSprite.GetMoveBoxMap() + (point - centre);
            if (!authorise(box)) {
                Refuse(pc);
                continue;
            }
            send(pc, box.GetCenter(), target);
        }
    } else {
        std::vector<bool> placed(count, false);
        std::vector<OWdestinationCandidate> candidates;
        for (uint16_t position = 0; position < count; ++position) {
            OWElementActorPC* pc = selection[position];
            const ZEGeoPoint2D slot = point + GetSpreadOffset(position, count);
            // The shift is measured from the PC's own position, so its box lands on the slot: a PC
            // at (20,30) with its slot at (50,30) moves its box by (30,0).
            ZEGeoBoundingBox2D box = pc->mSprite.GetMoveBoxMap() + (slot - positions[position]);
            if (!authorise(box)) {
                // A PC that refuses is flagged as placed, which keeps it out of the distribution.
                // If the second of three PCs refuses, there are two candidates, three positions
                // and the flags false, true, false; the candidate list is therefore not indexed
                // like the selection.
                placed[position] = true;
                Refuse(pc);
                continue;
            }
            candidates.push_back({box.GetCenter(), {}});
        }
        // The distribution decides who goes where, so a PC need not get the slot worked out from
        // its own position; muwPosition leads back to it. The choice of sector for a contested
        // place matters only with a patch under the mouse, as otherwise both sectors are the same.
        for (const OWgroupAssignment& assignment : DistributeDestinations(candidates, positions, placed))
            send(selection[assignment.muwPosition], assignment.mPoint,
                 assignment.mbContested ? mpMouseSector : target);
    }

    // Must come after the moves, because PerformMove asks the messenger for the recorded slot for
    // each PC.
    if (recording)
        StopRecording(*mpMessenger, nullptr, 0);
    // True even if every PC refused or found no way, so the result does not tell whether anyone
    // set out.
    return true;
}

bool OWEngine::PerformMove(OWElementActor* actor, OWanimation animation, const ZEGeoPoint2D& start,
                           OWSector* startSector, uint16_t startLayer, const ZEGeoPoint2D& destination,
                           OWSector* destinationSector, uint16_t destinationLayer, bool recording)
{
    OWElementActorPC* pc = IsPCElement(actor) ? static_cast<OWElementActorPC*>(actor) : nullptr;
    OWSector* sector = destinationSector;
    uint16_t layer = destinationLayer;
    // Whether a jump is involved depends on the sector under the mouse, not on the destination
    // sector passed in.
    OWSector* underMouse = mpMouseSector;
    auto* jumpZone =
        HasKind(underMouse, OWsectorType::Jump) ? static_cast<OWSectorJump*>(underMouse) : nullptr;

    if (recording) {
        // A jump is not recorded as such: the stored walk leads to the motion area belonging to
        // the jump zone.
        if (jumpZone)
            sector = jumpZone->mpMotionArea;
        auto* walk = new OWSequence;
        walk->Append(new OWSequenceElementMovement(1, OWcommand::Seek, actor, animation, destination, sector,
                                                   layer, 0.0f, {}));
        auto* arrival = new OWSequence;
        arrival->Append(new OWSequenceElement(1, OWcommand::SayArrived, actor));
        const bool running = animation == OWanimation::Run;
        // A walk whose destination is itself a jump zone shows no mark, and its slot keeps no mark's id.
        uint32_t id = OWTitbits::kNoID;
        ZEGeoPoint3D mark;
        if (HasKind(sector, OWsectorType::Door)) {
            // The mark of a door stands at the door's own point; if the sector has no door, the
            // clicked destination serves instead.
            const OWDoor* door = static_cast<OWSectorDoor*>(sector)->mpDoor;
            mpFastFindGrid->Convert2DTo3D(mark, door ? door->mDoorPoint : destination,
                                          OWsightObstacleType::Picking);
            id = mpTitbits->AddTitbit(mark, layer, OWtitbitKind::ActionMark, nullptr,
                                      running ? kRunIcon : kWalkIcon, pc, running);
        } else if (!HasKind(sector, OWsectorType::Jump)) {
            mpFastFindGrid->Convert2DTo3D(mark, destination, OWsightObstacleType::Ground);
            id = mpTitbits->AddTitbit(mark, layer, OWtitbitKind::ActionMark, nullptr,
                                      running ? kRunIcon : kWalkIcon, pc, false);
        }
        // The PC's slot receives both sequences and the mark's id. An actor that is no PC has no
        // such slot, so the two sequences are deleted here.
        if (pc) {
            pc->SetQuickActionSequence(walk, arrival, mpMessenger->GetRecordedSlot(), id);
        } else {
            delete walk;
            delete arrival;
        }
        return false;
    }

    OWLineJump* line = nullptr;
    ZEGeoPoint2D goal = destination;
    if (jumpZone) {
        // A jump needs a PC that has the jump action and a line it can jump from where it stands.
        // Otherwise the line stays null and the actor walks to the zone's motion area.
        if (pc && pc->HasContextualAction(OWaction::Jump))
            line = jumpZone->IsJumpable(pc, pc->mSprite.mpointMapPosition, destination, true);
        if (line) {
            goal = line->p0;
            sector = line->mpSector;
        } else {
            sector = jumpZone->mpMotionArea;
        }
    }

    auto* sequence = new OWSequence;
    uint16_t step = 1;
    if (!line) {
        // If no way is found, the sequence has not been handed to the manager and must be deleted
        // here. The PC then stays silent, since the acknowledgement comes only after a launch.
        if (!sequence->AppendMoveToSequence(step, actor, animation, start, startSector, startLayer, goal,
                                            sector, layer, nullptr, 0.0f, 0, 1.0f)) {
            delete sequence;
            return false;
        }
        sequence->Append(new OWSequenceElement(step, OWcommand::SayArrived, actor));
    } else {
        // A PC on a comrade's shoulders is jumped over by the one who carries it.
        OWElementActor* mover = actor;
        // Only the approach to the line is given to the carrier; the jump and the walk after it
        // belong to the actor itself.
        if (pc && pc->mSprite.mPosture == OWposture::OnShoulders && pc->mpCarrier)
            mover = pc->mpCarrier;
        if (!sequence->AppendMoveToLineToSequence(step, mover, animation, start, startSector, startLayer,
                                                  sector, layer, nullptr, line, 0.0f, 0)) {
            delete sequence;
            return false;
        }
        auto* jump = new OWSequenceElementGeneric(step, OWcommand::Jump, actor);
        jump->SetProperty(OWfield::JumpLineEntry, static_cast<OWLine*>(line));
        // The exit is the partner of the entry line, so a jump line used here must have its
        // partner set.
        jump->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(line->mpPartner));
        sequence->Append(jump);
        // The walk from the landing to the clicked point is numbered one step after the jump: with
        // the jump at step 3 it is step 4.
        sequence->Append(new OWSequenceElementMovement(static_cast<uint16_t>(step + 1), OWcommand::Move,
                                                       actor, animation, destination, nullptr, 0.0f, {}));
    }
    // Appended last, behind the walk or jump, and before the launch, after which the sequence is
    // no longer touched here.
    if (pc)
        pc->AppendPostureRecovery(sequence);
    mpSequenceManager->LaunchSequence("", 0, sequence);
    if (pc)
        pc->HeroSpeaking(OWheroSpeech::Acknowledge, 0, OWElementActorPC::kAnyVariant);
    return true;
}

bool OWEngine::PerformPadMove(const ZEGeoPoint2D& point, OWanimation animation, uint16_t layer,
                              OWSector* sector, OWPatch* patch)
{
    // PerformGroupMove reads the layer, sector and patch from the mouse members, so they are
    // overwritten to stand for a pointer at the given point. They are not restored afterwards. The
    // move is never recorded and shows no ground mark.
    muwMouseLayer = layer;
    mpMouseSector = sector;
    mpMousePatch = patch;
    return PerformGroupMove(point, false, animation, false);
}

void OWEngine::FindEnemyOnMouseWay(ZEList<OWElementActorNPC*>& enemies,
                                   const ZEGeoPolyLine2DList& mouseWay) const
{
    // The test is against the bounding box, so a stroke that crosses a corner of the box counts
    // even if it misses the figure. The list is not cleared first: hits are added behind what it
    // already holds, in the order of marrayNPCs. VIPs are left out.
    for (OWElementActorNPC* npc : marrayNPCs)
        if (IsSoldierElement(npc) && !npc->IsVIP() && npc->GetBoundingBox().IsIntersecting(mouseWay))
            enemies.InsertLast(npc);
}
