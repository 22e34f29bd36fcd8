// What the player does through a portrait: the action buttons, the quick-action slots, the clicks on
// the face, gauge and scroll strip, the shield and heal given from another character, and the buttons
// of a character knocked out. Every command leaves as a message or a call on the game's objects.
#include "game/hud/OWWidgetPortrait.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/ui/ZEUIChain.h"

namespace {

constexpr int32_t kPurseRansom = 50;   // the least money that a purse can be given
// A blink runs six phases of five updates each, 30 calls of UpdateBlinkingWidgets in all. Even
// counts show the titbit and odd ones hide it, so an even start value makes the blink begin with
// the titbit visible.
constexpr int16_t kBlinkCount = 6;
constexpr int16_t kBlinkPhase = 5;
constexpr uint16_t kFallOffset = 24;
constexpr uint16_t kFallStep = 10;
// Number of input passes after a shield or heal click during which a double click still turns that
// action into its fast form.
constexpr uint16_t kFastPasses = 5;

// The mouse bits of an input pass as the portrait tests them.
constexpr uint16_t kHovering = 0;
// These values are compared with ==, never masked, so a pass that carries two bits at once matches
// none of them.
constexpr uint16_t kLeftClick = 0x001;
constexpr uint16_t kRightClick = 0x002;
constexpr uint16_t kLeftDoubleClick = 0x008;
constexpr uint16_t kLeftDown = 0x040;

// The cursors asked for while the action is pending and the pointer is over a portrait that
// cannot, or can, receive it.
struct CursorPair
{
    OWaction action;
    uint32_t refused;
    uint32_t allowed;
};
// The table also decides which actions a portrait accepts: HandlePortraitAction returns false for
// an action without a row here.
constexpr CursorPair kCursors[] = {
    {OWaction::Shield, 269, 245}, {OWaction::BigShield, 268, 98}, {OWaction::Heal, 106, 105}};

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

}   // namespace

// Returns false for an id of 3 or more. The corner is read from mOpenBoxes, so the boxes must be
// computed before this call.
bool OWWidgetPortrait::SetParametersForAction(OWactionPortraitID id, int resource, OWMessage* onSelect,
                                              OWMessage* onReselect, OWMessage* onUnselect,
                                              OWMessage* onAlreadyUnselected,
                                              OWMessage* onReAlreadyUnselected, const std::wstring& tooltip)
{
    if (id >= kSlotCount)
        return false;
    auto& button = mActionButtons[id];
    const ZEGeoPoint2D corner = mOpenBoxes[kFirstActionBox + id].GetMin();
    // The box has both corners on the same point: only the position is given here, not a size.
    button.Create(L"", ZEGeoBoundingBox2D(corner, corner), 0, resource);
    button.mpSelectMessage = onSelect;
    button.mpReselectMessage = onReselect;
    button.mpUnselectMessage = onUnselect;
    button.mpAlreadyUnselectedMessage = onAlreadyUnselected;
    button.mpReAlreadyUnselectedMessage = onReAlreadyUnselected;
    // An empty tooltip leaves both tooltip members alone instead of clearing them.
    if (!tooltip.empty()) {
        button.mbTooltip = true;
        button.mwsTooltip = tooltip;
    }
    return true;
}

// In two-button mode the third button (id 2) counts as disabled, whatever its own flag says.
bool OWWidgetPortrait::IsActionWidgetEnabled(OWactionPortraitID id) const
{
    return IsActionButton(id) && mActionButtons[id].mbEnabled;
}

// Only the button that holds the purse has a condition; the others may be enabled at any time. The
// purse needs a ransom of at least 50 and some ammunition left: a ransom of 49 with three purses
// gives false, 50 with one purse gives true.
bool OWWidgetPortrait::CheckActionEnable(OWactionPortraitID id) const
{
    if (id >= kSlotCount || mpCharacter->GetActionIndex(OWaction::Purse) != static_cast<int16_t>(id))
        return true;
    // Without a campaign the ransom counts as 0, which keeps the purse button off.
    const int32_t ransom =
        OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom) : 0;
    return ransom >= kPurseRansom && mpCharacter->GetAmmoAmount(OWaction::Purse) != 0;
}

// Assigns the result of CheckActionEnable, so this call can also switch the purse button off once
// the money or the ammunition has run out.
void OWWidgetPortrait::EnableActionWidget(OWactionPortraitID id)
{
    if (IsActionButton(id))
        mActionButtons[id].mbEnabled = CheckActionEnable(id);
}

void OWWidgetPortrait::EnableAllActionWidgets()
{
    for (uint16_t i = 0; i < kSlotCount; ++i)
        EnableActionWidget(i);
}

// Clears the selection as well as the enabled flag, which DisableAllActionWidgets does not do.
void OWWidgetPortrait::DisableActionWidget(OWactionPortraitID id)
{
    if (!IsActionButton(id))
        return;
    mActionButtons[id].SetSelected(false);
    mActionButtons[id].mbEnabled = false;
}

// Leaves the selected state of the buttons as it is; call UnselectAllActionWidgets as well if that
// must go too.
void OWWidgetPortrait::DisableAllActionWidgets()
{
    for (uint16_t i = 0; i < kSlotCount; ++i)
        if (IsActionButton(i))
            mActionButtons[i].mbEnabled = false;
}

void OWWidgetPortrait::SelectActionWidget(uint16_t index)
{
    if (index < kSlotCount)
        mActionButtons[index].SetSelected(true);
}

void OWWidgetPortrait::UnselectActionWidget(uint16_t index)
{
    if (index < kSlotCount)
        mActionButtons[index].SetSelected(false);
}

void OWWidgetPortrait::UnselectAllActionWidgets()
{
    for (auto& button : mActionButtons)
        button.SetSelected(false);
}

// The first resource is the picture shown at rest, the alternate one is shown while recording.
// Clearing mbSlotSwapped records that the two are in their resting order again.
bool OWWidgetPortrait::SetQuickActionResource(OWquickActionPortraitID slot, int resource,
                                              int alternateResource, OWMessage* onFocus, OWMessage* onSelect,
                                              OWMessage* onUnselect)
{
    if (!IsSlot(slot))
        return false;
    mlAlternateSlotPictures[slot] = alternateResource;
    mbSlotSwapped[slot] = false;
    auto& button = mQuickActionSlots[slot];
    // The enabled flag is carried across Create, so giving a slot new pictures does not change
    // whether it can be used.
    const bool enabled = button.mbEnabled;
    button.Create(L"", mOpenBoxes[kFirstSlotBox + slot], 0, resource);
    button.mbEnabled = enabled;
    button.mpFocusMessage = onFocus;
    button.mpSelectMessage = onSelect;
    button.mpUnselectMessage = onUnselect;
    return true;
}

// Exchanges the shown picture with the stored one, so a second call undoes the first. It does not
// touch mbSlotSwapped: callers test that flag before and update it after, or the pictures would
// end up the wrong way round.
void OWWidgetPortrait::SwapSlotPictures(uint16_t slot)
{
    auto& button = mQuickActionSlots[slot];
    const int32_t current = button.GetRenderer().GetResource();
    button.SetResource(mlAlternateSlotPictures[slot]);
    mlAlternateSlotPictures[slot] = current;
}

bool OWWidgetPortrait::StartRecordingQA(OWquickActionPortraitID slot)
{
    if (!IsSlot(slot))
        return false;
    // A second start without a stop in between must not swap again, as that would bring back the
    // resting picture.
    if (!mbSlotSwapped[slot]) {
        SwapSlotPictures(slot);
        mbSlotSwapped[slot] = true;
    }
    OWUIRendererShiftingTitbit& renderer = mQuickActionSlots[slot].GetRenderer();
    renderer.mlTitbitPicture = OWUIRendererShiftingTitbit::kNoTitbit;
    renderer.mbTitbitDoubled = false;
    mQuickActionSlots[slot].mbEnabled = false;
    return true;
}

// Ends a recording: the resting picture returns, and the slot becomes usable only if something was
// recorded.
bool OWWidgetPortrait::StopRecordingQA(OWquickActionPortraitID slot, bool recorded)
{
    if (!IsSlot(slot))
        return false;
    if (mbSlotSwapped[slot]) {
        SwapSlotPictures(slot);
        mbSlotSwapped[slot] = false;
    }
    mQuickActionSlots[slot].mbEnabled = recorded;
    OWUIRendererShiftingTitbit& renderer = mQuickActionSlots[slot].GetRenderer();
    // Cleared first, so that a cancelled recording, or one without a titbits manager, leaves no
    // titbit from earlier.
    renderer.mlTitbitPicture = OWUIRendererShiftingTitbit::kNoTitbit;
    renderer.mbTitbitDoubled = false;
    const OWTitbits* titbits = OWTitbits::mpTitbitsManager;
    if (recorded && titbits != nullptr) {
        // The character must have stored its value for this slot before calling with recorded set,
        // since picture and doubling are both looked up from it.
        const uint32_t titbit = mpCharacter->mulQuickActionValue[slot];
        renderer.mlTitbitPicture = titbits->GetPhase(titbit);
        renderer.mbTitbitDoubled = titbits->IsRunningForQA(titbit);
    }
    return true;
}

// Puts back the resting pictures only; the enabled flags and titbits of the slots stay as they
// are.
void OWWidgetPortrait::ResetQuickActionResources()
{
    for (uint16_t slot = 0; slot < kSlotCount; ++slot)
        if (mbSlotSwapped[slot]) {
            SwapSlotPictures(slot);
            mbSlotSwapped[slot] = false;
        }
}

// Only disables the slot. Its titbit stays in the renderer until a recording or DoTetrisQA
// replaces it.
bool OWWidgetPortrait::RemoveQA(OWquickActionPortraitID slot)
{
    if (!IsSlot(slot))
        return false;
    mQuickActionSlots[slot].mbEnabled = false;
    return true;
}

void OWWidgetPortrait::EnableQAWidget(uint16_t slot, bool enable)
{
    if (IsSlot(slot))
        mQuickActionSlots[slot].mbEnabled = enable;
}

// Starting the timer at a full phase makes the next update apply the first phase at once. A call
// during a blink restarts it from the beginning.
void OWWidgetPortrait::BlinkQA(OWquickActionPortraitID slot)
{
    if (!IsSlot(slot))
        return;
    mswSlotBlinkCounts[slot] = kBlinkCount;
    mswSlotBlinkTimers[slot] = kBlinkPhase;
}

// Advances the blink of each slot by one step per call. The count goes 6, 5, 4, 3, 2, 1, giving
// shown, hidden, shown, hidden, shown, hidden, and the titbit is then left visible.
void OWWidgetPortrait::UpdateBlinkingWidgets()
{
    for (uint16_t slot = 0; slot < kSlotCount; ++slot) {
        auto& button = mQuickActionSlots[slot];
        int16_t& count = mswSlotBlinkCounts[slot];
        int16_t& timer = mswSlotBlinkTimers[slot];
        // True only on the first update of a phase. It also enables the slot, so a slot disabled
        // during a blink is enabled again when the next phase starts. An idle slot has a timer of
        // 0 and is not touched.
        if (timer == kBlinkPhase) {
            button.mbEnabled = true;
            button.GetRenderer().mbTitbitShown = count % 2 == 0;
        }
        if (count == 0)
            continue;
        if (--timer == 0) {
            if (--count == 0) {
                timer = 0;
                button.GetRenderer().mbTitbitShown = true;
            } else {
                timer = kBlinkPhase;
            }
        }
    }
}

// Closes the gap after a quick action is gone: the slot takes over the titbit of its right
// neighbour and falls into place. Several slots must be handled from left to right. With titbits
// A, B, C, slot 0 gives B, B, C and slot 1 then gives B, C, C; the reverse order would spread C
// over all of them.
bool OWWidgetPortrait::DoTetrisQA(OWquickActionPortraitID slot)
{
    if (!IsSlot(slot))
        return false;
    auto& button = mQuickActionSlots[slot];
    button.mbEnabled = OWEngine::mpEngine != nullptr && OWEngine::mpEngine->HasQuickAction(mpCharacter, slot);
    button.SetFall(kFallOffset, kFallStep);
    // The last slot has no neighbour to copy from and keeps its titbit; whether it is enabled was
    // answered by the engine above.
    if (slot + 1 < kSlotCount) {
        const OWUIRendererShiftingTitbit& next = mQuickActionSlots[slot + 1].GetRenderer();
        button.GetRenderer().mlTitbitPicture = next.mlTitbitPicture;
        button.GetRenderer().mbTitbitDoubled = next.mbTitbitDoubled;
    }
    return true;
}

// Fills the portrait's single event record and ends its chain. A later call overwrites it:
// ProcessInput starts with WindowHit, and HandlePortraitAction may replace that with a cursor
// request that ProcessInput then returns.
ZEUIEvent* OWWidgetPortrait::OwnRecord(ZEUIMsg kind, uint32_t parameter)
{
    mEvent.mKind = kind;
    mEvent.mpWidget = nullptr;
    mEvent.mpWindow = this;
    mEvent.mulParameter = parameter;
    mEvent.mpNext = nullptr;
    return &mEvent;
}

// Inside the gauge's rectangle only the points its renderer calls real count, tested relative to
// the gauge's corner. Elsewhere in the portrait's bounding box each point is a hit.
bool OWWidgetPortrait::IsHit(const ZEGeoPoint2D& point) const
{
    if (!GetBoundingBox().IsInside(point))
        return false;
    const ZEGeoBoundingBox2D& gauge = mLifeGauge.GetBox();
    return !gauge.IsInside(point) || mLifeGauge.GetRenderer().IsRealPoint(point - gauge.GetMin());
}

// A double click is dropped here, so it neither selects the character nor centres the view on it.
// Other input goes through the window's widgets, and the amulet, guard and trumpet events are
// acted on before the whole chain is returned.
ZEUIEvent* OWWidgetPortrait::ProcessBurntInput(const ZEUIInput& input)
{
    if (input.mButtons.GetBits() == kLeftDoubleClick)
        return nullptr;
    ZEUIEvent* events = ZEFrameWnd::ProcessInput(input);
    // Read once before the loop, so events handled after ResetComa still refer to the guard known
    // at the start of the pass.
    OWElementActorSoldier* guard = mpCharacter->mpGuard;
    for (ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        if (event->mKind == ZEUIMsg::Focused && event->mpWidget == &mGuard && guard != nullptr) {
            guard->Mark();
        } else if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mAmulet) {
            mpCharacter->ResetComa();
            UnBurn();
        } else if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mGuard && guard != nullptr) {
            if (OWEngine::mpEngine != nullptr)
                OWEngine::mpEngine->CenterOn(guard);
        } else if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mTrumpet) {
            Forward(OWMessagePC(OWsubTypePCMessage::MSG_CALL_REINFORCEMENT, mpCharacter));
            // One click sends one call for reinforcement; the trumpet then stays off until it is
            // enabled again.
            mTrumpet.mbEnabled = false;
        }
    }
    return events;
}

// Selects the character if it can be selected, otherwise centres the view on it. The record
// returned is the WindowHit that ProcessInput wrote at its start.
ZEUIEvent* OWWidgetPortrait::ProcessDoubleClick(const ZEUIInput& input)
{
    if (!IsHit(input.mpoint))
        return nullptr;
    if (mpCharacter->IsSelectable())
        Forward(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, mpCharacter));
    else if (OWEngine::mpEngine != nullptr)
        OWEngine::mpEngine->CenterOn(mpCharacter);
    mEvent.mpNext = nullptr;
    return &mEvent;
}

// The order of the tests matters: a knocked-out character first, then the fast form of an action
// just given, then a pending shield or heal, then the plain double click, and the widgets last. An
// earlier case that takes the input hides it from the later ones.
ZEUIEvent* OWWidgetPortrait::ProcessInput(const ZEUIInput& input)
{
    if (!IsEnabled())
        return nullptr;
    OwnRecord(ZEUIMsg::WindowHit, 0);
    if (mbBurnt)
        return ProcessBurntInput(input);

    const auto bits = static_cast<uint16_t>(input.mButtons.GetBits());
    // The click sets the countdown to 5, so the next five passes enter with 5, 4, 3, 2 and 1 and
    // accept a double click. On the sixth it is 0 and a double click has its usual meaning again.
    if (muwFastCountdown != 0) {
        --muwFastCountdown;
        if (bits == kLeftDoubleClick && IsHit(input.mpoint)) {
            // With nobody recorded as acting, the double click is still used up and does not
            // select this character.
            if (mpFastTarget != nullptr) {
                if (mbFastIsQuickAction)
                    mpFastTarget->MakeFastQA(muwFastQuickActionSlot);
                else
                    mpFastTarget->MakeFast();
            }
            muwFastCountdown = 0;
            mpFastTarget = nullptr;
            return &mEvent;
        }
    }

    if (IsHit(input.mpoint)) {
        // Without an engine the shields count as blocked. Healing does not depend on this flag and
        // passes false below.
        const bool blocked = OWEngine::mpEngine == nullptr || !OWEngine::mpEngine->mbShieldActionReady;
        bool taken = HandlePortraitAction(OWaction::Shield, OWfocus::ShieldPortrait, bits, blocked);
        // The call stands left of the || so that it runs even when an earlier one has already
        // taken the input.
        taken = HandlePortraitAction(OWaction::BigShield, OWfocus::ShieldPortrait, bits, blocked) || taken;
        taken = HandlePortraitAction(OWaction::Heal, OWfocus::HealPortrait, bits, false) || taken;
        if (taken)
            return &mEvent;
    }

    if (bits == kLeftDoubleClick)
        return ProcessDoubleClick(input);

    ZEUIEvent* events = ZEFrameWnd::ProcessInput(input);
    if (events == nullptr)
        return nullptr;
    // Drops the leading window record, so a pass that hit no widget returns nullptr.
    if (events->mKind == ZEUIMsg::WindowHit)
        events = events->mpNext;
    for (ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        // Gauge, scroll strip and face behave as one control: selecting any of them selects the
        // character.
        const bool own =
            event->mpWidget == &mLifeGauge || event->mpWidget == &mScrollStrip || event->mpWidget == &mFace;
        if (!own)
            continue;
        if (event->mKind == ZEUIMsg::Selected) {
            ChangeMissionTeam(true);
            Forward(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, mpCharacter));
        } else if (event->mKind == ZEUIMsg::Unselected) {
            // Leaving the team does not depend on the portrait being open, but the unselect
            // message does.
            ChangeMissionTeam(false);
            if (mbOpened)
                Forward(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, mpCharacter));
        }
    }
    return events;
}

// Does nothing unless all the conditions hold, so ProcessInput can call it on each selection, in a
// mission as well.
void OWWidgetPortrait::ChangeMissionTeam(bool join) const
{
    OWGame* game = OWGame::mpInstance;
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (game == nullptr || !game->mbHideout || campaign == nullptr || campaign->GetNextMission() == nullptr ||
        mpCharacter->mpDescription == nullptr)
        return;
    if (join)
        campaign->AddToMissionTeam(mpCharacter->mpDescription);
    else
        campaign->RemoveFromMissionTeam(mpCharacter->mpDescription);
    game->UpdateMissionTeam();
}

// When it returns true, the input is finished for this pass, and mEvent may have become a cursor
// request. On false the caller goes on to its double click and widget handling.
bool OWWidgetPortrait::HandlePortraitAction(OWaction action, OWfocus focus, uint16_t mouseBits, bool blocked)
{
    const CursorPair* cursors = nullptr;
    for (const CursorPair& pair : kCursors)
        if (pair.action == action)
            cursors = &pair;
    if (cursors == nullptr)
        return false;
    const OWMessenger* messenger = OWMessenger::GetInstance();
    if (messenger->GetCurrentAction() != action)
        return false;
    const bool recording = messenger->IsRecording();
    const uint16_t recordedSlot = messenger->GetRecordedSlot();

    OWElementActorPC* first =
        OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetFirstSelectedPC() : nullptr;
    // Tested before the mouse bits, so over a portrait that cannot receive the action even a right
    // click only gives the refused cursor, for example 106 for Heal.
    if (!mpCharacter->IsFocusable(ZEGeoPoint2D(), first, focus)) {
        OwnRecord(ZEUIMsg::CursorRequest, cursors->refused);
        return true;
    }
    // Does not look at blocked, so the pending action can be dropped while the shield is not
    // ready.
    if (mouseBits == kRightClick) {
        Forward(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, nullptr, 0));
        return true;
    }
    if (mouseBits == kLeftClick && !blocked) {
        // Remembers who acts, and whether this was being recorded and in which slot, so that a
        // double click in the following passes speeds up the same action. The values are read
        // before the engine performs it.
        muwFastCountdown = kFastPasses;
        mpFastTarget = first;
        mbFastIsQuickAction = recording;
        muwFastQuickActionSlot = recordedSlot;
        if (OWEngine::mpEngine != nullptr)
            OWEngine::mpEngine->PerformPortraitAction(mpCharacter, action);
        return true;
    }
    // While blocked, neither this nor the click above applies: a left click then reaches the
    // widgets and acts as an ordinary click on the portrait.
    if ((mouseBits == kHovering || mouseBits == kLeftDown) && !blocked) {
        OwnRecord(ZEUIMsg::CursorRequest, cursors->allowed);
        return true;
    }
    return false;
}
