// The player character's action slots: what they hold, the two ways of switching a slot off, the
// current action, the ammunition with its maxima by difficulty, the start posture from the mission
// file, and the tooltips and pictures of the buttons.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWSector.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZEError.h"

#include <cstring>

namespace {

using PCMessage = OWsubTypePCMessage;

// Without a messenger the message is dropped silently. The meaning of the parameter depends on the
// message: a slot index for the single enable and disable messages, an action value for
// MSG_SELECT_ACTION, and 0 where all slots are meant.
void Forward(PCMessage subType, OWElementActorPC* pc, uint32_t parameter)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(subType, pc, parameter));
}

OWdifficulty ActiveDifficulty()
{
    // With no active profile the game counts as Normal, so GetMaximalAmmoAmount then returns the
    // maximum of the slot unchanged.
    const OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player ? player->GetDifficultyLevel() : OWdifficulty::Normal;
}

bool IsHideout()
{
    return OWGame::mpInstance && OWGame::mpInstance->mbHideout;
}

// The usual maxima of a slot, and what they become on the easy and the hard level.
constexpr uint16_t kSmallMaximum = 6;
// These values are compared for equality, not scaled, so a slot takes part in the difficulty rule
// only if its maximum is exactly 6 or 12.
constexpr uint16_t kLargeMaximum = 12;
constexpr uint16_t kSmallMaximumEasy = 8;
constexpr uint16_t kLargeMaximumEasy = 15;
constexpr uint16_t kSmallMaximumHard = 4;
constexpr uint16_t kLargeMaximumHard = 9;

constexpr float kJumpHeightOnShoulders = 140.0f;
constexpr float kJumpHeight = 100.0f;

// The tooltip texts of the action buttons, by action.
struct ActionText
{
    OWaction action;
    // Number handed to Toolbox::GetMenuText. Several actions may share one text, as Hit and
    // HitHard do with 309.
    unsigned text;
};
constexpr ActionText kTooltips[] = {
    {OWaction::Bow, 304},       {OWaction::Hit, 309},      {OWaction::HitHard, 309},
    {OWaction::Purse, 305},     {OWaction::Stone, 308},    {OWaction::Shield, 314},
    {OWaction::BigShield, 314}, {OWaction::Strangle, 310}, {OWaction::HelpToClimb, 317},
    {OWaction::Apple, 307},     {OWaction::Ale, 313},      {OWaction::Eat, 312},
    {OWaction::Guzzle, 312},    {OWaction::Listen, 316},   {OWaction::Heal, 311},
    {OWaction::Net, 306},       {OWaction::Beggar, 318},   {OWaction::Wasp, 315},
    {OWaction::Whistle, 319},
};

// The pictures of each character: its face, its three buttons and its fighting portrait.
struct CharacterPictures
{
    // Compared exactly, case included, with the name the caller passes.
    const char* name;
    int face;
    // Indexed by slot, not by action, so the order here must follow the order of the character's
    // slots.
    int buttons[OWElementActorPC::kActionSlotCount];
    int fighting;
};
// Marks a button without a picture. ConvertActionToResource also returns it for an unknown name or
// a slot out of range, so callers must test for it before using the number.
constexpr int kNoPicture = -1;
constexpr CharacterPictures kPictures[] = {
    {"Tarlen des bois", 71, {76, 77, 78}, 299},
    {"Tarlen des villes", 71, {76, 77, 78}, 299},
    {"Bramlet", 42, {43, 44, 45}, 302},
    {"Dunmolt", 72, {79, 80, 81}, 303},
    {"Quellin", 74, {85, 86, 87}, 300},
    {"Penwick", 75, {88, 89, 90}, 301},
    {"Ysmere", 73, {82, 83, 84}, 304},
    {"Paysan A", 113, {192, 193, kNoPicture}, 305},
    {"Paysan B", 114, {116, 117, kNoPicture}, 306},
    {"Paysan C", 115, {194, 195, kNoPicture}, 307},
};
constexpr int kDefaultFace = 71;
constexpr int kDefaultFighting = 71;

// The result points into the constant table, so it stays valid and nobody has to free it. It is
// null for an unknown name, and each caller then supplies its own default.
const CharacterPictures* FindPictures(const std::string& name)
{
    for (const CharacterPictures& each : kPictures)
        if (name == each.name)
            return &each;
    return nullptr;
}

// The start posture of each initial animation of the mission file; the hidden poses also show the
// marker of a hidden character.
struct StartPosture
{
    OWanimation animation;
    OWposture posture;
    OWactionState state;
    bool marker;
};
constexpr StartPosture kStartPostures[] = {
    {static_cast<OWanimation>(0), OWposture::Upright, OWactionState::Bored, false},
    {static_cast<OWanimation>(3), OWposture::Upright, OWactionState::Idle, false},
    {static_cast<OWanimation>(14), OWposture::Crouched, OWactionState::Idle, false},
    {static_cast<OWanimation>(45), OWposture::DeadOnBack, OWactionState::Idle, false},
    {static_cast<OWanimation>(47), OWposture::Dead, OWactionState::Idle, false},
    {static_cast<OWanimation>(48), OWposture::Lying, OWactionState::Idle, false},
    {static_cast<OWanimation>(134), OWposture::HiddenUpright, OWactionState::Idle, true},
    {static_cast<OWanimation>(136), OWposture::HiddenLow, OWactionState::Idle, true},
    {static_cast<OWanimation>(159), OWposture::Sitting, OWactionState::Idle, false},
    {static_cast<OWanimation>(162), OWposture::Napping, OWactionState::Idle, false},
    {static_cast<OWanimation>(219), OWposture::Tied, OWactionState::Idle, false},
    {static_cast<OWanimation>(270), OWposture::Upright, OWactionState::Idle, false},
};

}   // namespace

// Queries.

bool OWElementActorPC::HasAction(OWaction action) const
{
    // Looks only for the action itself. A character with Guzzle but without Eat gets false for Eat
    // here, although GetActionIndex finds a slot for it.
    for (OWaction each : mulActions)
        if (each == action)
            return true;
    return false;
}

bool OWElementActorPC::HasContextualAction(OWaction action) const
{
    // Contextual actions come from the profile and take up no slot. A character without a profile
    // has none.
    return mpProfile && mpProfile->HasContextualAction(action);
}

int16_t OWElementActorPC::GetActionIndex(OWaction action) const
{
    // The lowest matching slot wins if an action is held twice. None matches the first empty slot,
    // so callers that may pass None have to deal with it beforehand, as SetCurrentAction does.
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot)
        if (mulActions[slot] == action)
            return static_cast<int16_t>(slot);
    // Eating is done with the guzzle slot by those who guzzle.
    if (action == OWaction::Eat)
        return GetActionIndex(OWaction::Guzzle);
    // The Eat fallback above calls the method again with Guzzle, which cannot reach the fallback a
    // second time, so it ends here at the latest.
    return kNoSlot;
}

uint16_t OWElementActorPC::GetAmmoAmount(OWaction action) const
{
    // kNoAmmoCounter means that the action is not counted at all, which differs from a counter
    // that stands at 0.
    const uint16_t* counter = mpStatus ? mpStatus->GetAmmoCounter(action) : nullptr;
    return counter ? *counter : kNoAmmoCounter;
}

uint16_t OWElementActorPC::GetMaximalAmmoAmount(OWaction action) const
{
    const int16_t slot = GetActionIndex(action);
    // An action in no slot has a maximum of 0, so SetAmmoAmount accepts only 0 for it, while
    // ForceAmmoAmount can still write any amount. Eat takes the maximum of the Guzzle slot when it
    // has no slot of its own.
    const uint16_t maximum = slot == kNoSlot ? 0 : muwMaximalAmmo[slot];
    // A slot maximum of 12 becomes 15 on Easy and 9 on Hard, and 6 becomes 8 or 4. Any other
    // value, such as 1, is the same on every level.
    switch (ActiveDifficulty()) {
    case OWdifficulty::Easy:
        if (maximum == kSmallMaximum)
            return kSmallMaximumEasy;
        if (maximum == kLargeMaximum)
            return kLargeMaximumEasy;
        return maximum;
    case OWdifficulty::Hard:
        if (maximum == kSmallMaximum)
            return kSmallMaximumHard;
        if (maximum == kLargeMaximum)
            return kLargeMaximumHard;
        return maximum;
    default: return maximum;
    }
}

float OWElementActorPC::GetJumpHeight() const
{
    if (!HasContextualAction(OWaction::Jump))
        return 0.0f;
    // Standing on another character's shoulders raises the height from 100 to 140, but only for
    // those who have the Jump action at all.
    return mSprite.mPosture == OWposture::OnShoulders ? kJumpHeightOnShoulders : kJumpHeight;
}

std::wstring OWElementActorPC::GetTooltipTextForAction(OWaction action)
{
    for (const ActionText& each : kTooltips)
        if (each.action == action)
            return Toolbox::GetMenuText(each.text);
    // An action missing from the table has an empty tooltip.
    return std::wstring();
}

int32_t OWElementActorPC::GetResourceForCharacter(const std::string& name)
{
    const CharacterPictures* pictures = FindPictures(name);
    return pictures ? pictures->face : kDefaultFace;
}

// The action is ignored, because the picture follows from the name and the slot alone: "Bramlet"
// with slot 1 gives 44, and "Paysan A" with slot 2 gives kNoPicture.
int32_t OWElementActorPC::ConvertActionToResource(const std::string& name, OWaction, uint16_t slot)
{
    const CharacterPictures* pictures = FindPictures(name);
    if (!pictures || slot >= kActionSlotCount)
        return kNoPicture;
    return pictures->buttons[slot];
}

int32_t OWElementActorPC::GetFightingResourceForCharacter() const
{
    const CharacterPictures* pictures = mpProfile ? FindPictures(mpProfile->name) : nullptr;
    return pictures ? pictures->fighting : kDefaultFighting;
}

// The console recolours the frames of the dictionary the character is drawn from.
OWFrameDictionary* OWElementActorPC::GetCurrentDictionnary() const
{
    return const_cast<OWFrameDictionary*>(mSprite.GetCurrentDictionary());
}

// Showing a slot: through the messenger while the portrait stands in the bar, so that the interface
// keeps its own state; on the portrait itself otherwise.

bool OWElementActorPC::IsPortraitInBar() const
{
    return mpPortrait && mpPortrait->mbInBar;
}

// Changes only what is displayed. The callers set the flags first, and a character without a
// portrait shows nothing.
void OWElementActorPC::ShowActionEnabled(uint16_t slot)
{
    if (IsPortraitInBar())
        Forward(PCMessage::MSG_ENABLE_ACTION, this, slot);
    else if (mpPortrait)
        mpPortrait->EnableActionWidget(slot);
}

void OWElementActorPC::ShowActionDisabled(uint16_t slot)
{
    if (IsPortraitInBar())
        Forward(PCMessage::MSG_DISABLE_ACTION, this, slot);
    else if (mpPortrait)
        mpPortrait->DisableActionWidget(slot);
}

void OWElementActorPC::ShowAllActionsDisabled()
{
    if (IsPortraitInBar())
        Forward(PCMessage::MSG_DISABLE_ALL_ACTIONS, this, 0);
    else if (mpPortrait)
        mpPortrait->DisableAllActionWidgets();
}

// The two ways of switching slots off.

void OWElementActorPC::EnableAction(uint16_t slot)
{
    if (slot >= kActionSlotCount)
        return;
    mbActionDisabled[slot] = false;
    // The two flags of a slot are independent, and it is shown as enabled only when both are
    // clear. A slot that gets ammunition while temporarily off loses its ordinary flag here but
    // stays dark until EnableActionTemp.
    if (mbActionTempDisabled[slot])
        return;
    ShowActionEnabled(slot);
}

void OWElementActorPC::DisableAction(uint16_t slot)
{
    if (slot >= kActionSlotCount)
        return;
    const OWaction action = GetAction(slot);
    if (action == mulCurrentAction)
        mulCurrentAction = OWaction::None;
    // The remembered action is forgotten too. Otherwise the end of a temporary disabling could
    // select an action that has been switched off for good.
    if (action == mulActionBeforeTempDisable)
        mulActionBeforeTempDisable = OWaction::None;
    mbActionDisabled[slot] = true;
    ShowActionDisabled(slot);
}

void OWElementActorPC::EnableActionTemp(uint16_t slot)
{
    if (slot >= kActionSlotCount)
        return;
    mbActionTempDisabled[slot] = false;
    // A slot that is also switched off the ordinary way, for example for lack of ammunition, stays
    // dark and its action is not selected again.
    if (mbActionDisabled[slot])
        return;
    ShowActionEnabled(slot);
    // An empty slot matches an empty remembered action; selecting "no action" then would take away the
    // action the player has chosen meanwhile, so only a real action is brought back.
    if (mulActionBeforeTempDisable != OWaction::None && GetAction(slot) == mulActionBeforeTempDisable)
        Forward(PCMessage::MSG_SELECT_ACTION, this, static_cast<uint32_t>(mulActionBeforeTempDisable));
}

void OWElementActorPC::DisableActionTemp(uint16_t slot)
{
    if (slot >= kActionSlotCount)
        return;
    mbActionTempDisabled[slot] = true;
    // Only the slot of the current action overwrites the remembered one. If Bow is current,
    // switching its slot off remembers Bow, and switching off another slot that holds Apple
    // afterwards leaves Bow remembered, because the current action is None by then.
    if (GetAction(slot) == mulCurrentAction) {
        mulActionBeforeTempDisable = mulCurrentAction;
        mulCurrentAction = OWaction::None;
    }
    ShowActionDisabled(slot);
}

void OWElementActorPC::EnableAllActions()
{
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
        mbActionDisabled[slot] = false;
        // Slots that are temporarily off get their ordinary flag cleared but are not shown as
        // enabled yet. The current action stays as it is.
        if (!mbActionTempDisabled[slot])
            ShowActionEnabled(slot);
    }
}

void OWElementActorPC::DisableAllActions()
{
    mulCurrentAction = OWaction::None;
    // Nothing is left to bring back, so a later EnableAllActionsTemp selects no action. The
    // temporary flags are not touched.
    mulActionBeforeTempDisable = OWaction::None;
    mbActionDisabled.fill(true);
    ShowAllActionsDisabled();
}

void OWElementActorPC::DisableAllActionsTemp()
{
    // The action must be remembered before it is cleared. Both happen for a non-playable character
    // as well; only the flags and the display are reserved for playable ones.
    mulActionBeforeTempDisable = mulCurrentAction;
    mulCurrentAction = OWaction::None;
    if (!mbPlayable)
        return;
    mbActionTempDisabled.fill(true);
    ShowAllActionsDisabled();
}

void OWElementActorPC::EnableAllActionsTemp()
{
    // While the character still has opponents the slots stay off, so a caller must empty the list
    // of opponents before this call has an effect.
    if (mlistOpponents.Size() != 0 || !mbPlayable)
        return;
    bool rememberedBack = false;
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
        if (!mbActionTempDisabled[slot])
            continue;
        mbActionTempDisabled[slot] = false;
        if (mbActionDisabled[slot])
            continue;
        ShowActionEnabled(slot);
        // As in EnableActionTemp: an empty slot must not select "no action" over the player's choice.
        if (mulActionBeforeTempDisable != OWaction::None && GetAction(slot) == mulActionBeforeTempDisable)
            rememberedBack = true;
    }
    // Sent once, after the loop, so that the flags of all slots are up to date when the action is
    // selected. A remembered action whose slot is still disabled the ordinary way is not selected.
    if (rememberedBack)
        Forward(PCMessage::MSG_SELECT_ACTION, this, static_cast<uint32_t>(mulActionBeforeTempDisable));
}

void OWElementActorPC::SetCurrentAction(OWaction action)
{
    if (mpPortrait)
        mpPortrait->UnselectAllActionWidgets();
    // Must come before the slot search, because None would match an empty slot and its button
    // would be selected.
    if (action == OWaction::None) {
        mulCurrentAction = OWaction::None;
        return;
    }
    const int16_t slot = GetActionIndex(action);
    if (slot != kNoSlot && mpPortrait)
        mpPortrait->SelectActionWidget(static_cast<uint16_t>(slot));
    // An action that is in no slot still becomes the current one; it merely has no button to
    // select. Eat may select the Guzzle button.
    mulCurrentAction = action;
}

bool OWElementActorPC::DisableActionsIfIsClimbingOrInBuilding()
{
    const OWposture posture = mSprite.mPosture;
    const bool climbing = posture == OWposture::OnLadder || posture == OWposture::OnWall;
    if (!climbing && !IsInsideBuilding())
        return false;
    // Only asks for the disabling by message; no flag is changed here. The result tells the caller
    // whether the posture or the building called for it.
    Forward(PCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP, this, 0);
    return true;
}

// Ammunition. An action without a counter is left alone; one with a counter but in no slot changes
// only its counter.

void OWElementActorPC::ShowAmmo(OWaction action, uint16_t amount)
{
    const int16_t slot = GetActionIndex(action);
    if (slot != kNoSlot && mpPortrait)
        mpPortrait->SetActionCounter(static_cast<uint16_t>(slot), amount);
}

void OWElementActorPC::SetAmmoAmount(OWaction action, uint16_t amount)
{
    // An amount above the maximum is refused, not cut down: with a maximum of 9, asking for 10
    // leaves the old amount in place.
    if (!mpStatus || !mpStatus->GetAmmoCounter(action) || amount > GetMaximalAmmoAmount(action))
        return;
    ForceAmmoAmount(action, amount);
}

// Skips the check against the maximum but keeps the slot in step with the counter: 0 switches it
// off, anything else switches it on.
void OWElementActorPC::ForceAmmoAmount(OWaction action, uint16_t amount)
{
    uint16_t* counter = mpStatus ? mpStatus->GetAmmoCounter(action) : nullptr;
    if (!counter)
        return;
    *counter = amount;
    ShowAmmo(action, amount);
    const int16_t slot = GetActionIndex(action);
    if (slot == kNoSlot)
        return;
    if (amount != 0)
        EnableAction(static_cast<uint16_t>(slot));
    else
        DisableAction(static_cast<uint16_t>(slot));
}

void OWElementActorPC::IncreaseAmmoAmount(OWaction action, uint16_t amount)
{
    uint16_t* counter = mpStatus ? mpStatus->GetAmmoCounter(action) : nullptr;
    if (!counter)
        return;
    // Added in 32 bits so that a large sum cannot wrap around and pass as a small one: 65535 plus
    // 10 is compared as 65545, not as 9.
    const uint32_t sum = static_cast<uint32_t>(*counter) + amount;
    // All or nothing: with 5 held and a maximum of 6, adding 2 gives 7 and the counter stays at 5.
    if (sum <= GetMaximalAmmoAmount(action)) {
        *counter = static_cast<uint16_t>(sum);
        ShowAmmo(action, *counter);
    }
    const int16_t slot = GetActionIndex(action);
    // Runs even when the addition was refused, so any character that holds ammunition ends up with
    // the slot's ordinary flag cleared.
    if (*counter != 0 && slot != kNoSlot)
        EnableAction(static_cast<uint16_t>(slot));
}

// Taking more than is held empties the counter instead of wrapping below zero: 3 minus 5 gives 0.
// The slot is switched off only when nothing is left.
void OWElementActorPC::DecreaseAmmoAmount(OWaction action, uint16_t amount, bool speak)
{
    uint16_t* counter = mpStatus ? mpStatus->GetAmmoCounter(action) : nullptr;
    if (!counter)
        return;
    *counter = amount >= *counter ? 0 : static_cast<uint16_t>(*counter - amount);
    ShowAmmo(action, *counter);
    if (*counter != 0)
        return;
    const int16_t slot = GetActionIndex(action);
    if (slot != kNoSlot)
        DisableAction(static_cast<uint16_t>(slot));
    // Spoken even if the action is in no slot, but never in the hideout.
    if (speak && !IsHideout())
        HeroSpeaking(OWheroSpeech::OutOfAmmo, 0, kAnyVariant);
}

// The start posture.

void OWElementActorPC::InitializeAction(OWanimation animation)
{
    for (const StartPosture& each : kStartPostures) {
        if (each.animation != animation)
            continue;
        SetStates(each.posture, each.state);
        // The marker is skipped when there is no titbit manager; the posture has already been set
        // by then.
        if (each.marker && OWTitbits::mpTitbitsManager)
            OWTitbits::mpTitbitsManager->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::HiddenPC, this, 0,
                                                   nullptr, false, OWTitbits::kNoID);
        return;
    }
    // An animation outside the table is reported, and the character then stands upright and idle
    // so that its posture and state are still defined.
    ZEError(false, "src/OWelementactorpc", __LINE__, "ACHTUNG : Unknown initial action %d !",
            static_cast<int>(animation));
    SetStates(OWposture::Upright, OWactionState::Idle);
}
