// Characters changed at once by the level script, without a recording: posture, action state, place,
// taking them out of the game and back, activation, freezing, stopping, invisibility, direction, the
// custom values of NPCs and the minimap dot.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <array>

using namespace OWScriptLookup;

namespace {

// The posture codes of the script.
enum class ScriptPosture : int32_t
{
    // Scripts pass these numbers directly, so changing one alters what existing scripts do. They
    // are not values of OWposture: SetActorPosture translates them case by case.
    StandUp = 0,
    Lie = 2,
    Tie = 7,
    Crouch = 10,
    Dead = 15,
    Sit = 16,
    KnockOut = 17,
    Hidden = 100,
};

// Postures a script names but may not set.
constexpr std::array<int32_t, 6> kForbiddenPostures = {4, 5, 6, 8, 9, 11};
// Strength of the concussion that the KnockOut code gives. The codes for lying and sitting set it
// to 0 instead.
constexpr uint16_t kKnockOutConcussion = 300;
// Action states accepted from a script run from 0 to 17.
constexpr int32_t kActionStateCount = 18;
constexpr uint16_t kQuickActionSlots = 3;
// Passed with the empty sequences when Deactivate clears the quick action slots of a PC.
constexpr uint32_t kNoQuickActionMark = 0xFFFFFFFF;
constexpr uint32_t kCustomValueCount = OWElementActorNPC::kCustomValueCount;
// Subtracting one gives a usable bit mask only because the number of directions is a power of two:
// 16 - 1 is 15, or binary 1111. A script direction of 18 thus becomes 2, and -1 becomes 15.
constexpr uint16_t kDirectionMask = OWPositionInterface::kDirectionCount - 1;

// While there is an engine its own messenger is used; otherwise the message goes through the
// shared instance.
OWMessenger& Messenger()
{
    OWEngine* engine = OWEngine::mpEngine;
    return engine != nullptr ? engine->GetMessenger() : *OWMessenger::GetInstance();
}

// Playing a PC is also shown in the interface: its portrait goes or comes back.
void SetPlayableAndTell(OWElementActorPC& pc, bool on)
{
    // The PC is changed before the message goes out, so a receiver that looks at it finds the new
    // state.
    pc.SetPlayable(on);
    Messenger().ForwardMessage(OWMessagePC(
        on ? OWsubTypePCMessage::MSG_ENABLE_CHARACTER : OWsubTypePCMessage::MSG_DISABLE_CHARACTER, &pc));
}

// Each command brings its own two texts, one for a handle that is no valid actor and one for an
// actor that is not human. Whatever made the result null has already been reported, so callers
// just return.
OWElementActorHuman* HumanFor(OWscriptHandle handle, const char* invalid, const char* notHuman)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse(invalid);
        return nullptr;
    }
    auto* human = As<OWElementActorHuman>(element, IsHuman);
    if (human == nullptr)
        Refuse(notHuman);
    return human;
}

// A tied or knocked-out NPC lets its brain know and asks its comrades to come and see.
void LoseConsciousness(OWElementActorHuman& human)
{
    auto* npc = As<OWElementActorNPC>(&human, IsNPC);
    // A PC or an NPC without a brain is left alone here, so SetActorPosture can call this for any
    // human.
    if (npc == nullptr || !npc->mpBrain)
        return;
    npc->mpBrain->Think(OWstimulusType::EventLoseConsciousness);
    npc->MyDearFriendsPleasePleaseDetectMe();
}

void StandUp(OWElementActorHuman& human)
{
    // The old posture is kept because SetPosture overwrites it, and both tests below ask what the
    // human was doing before. Only an NPC that was lying announces its return.
    const OWposture posture = human.mSprite.mPosture;
    if (posture == OWposture::Lying)
        if (auto* npc = As<OWElementActorNPC>(&human, IsNPC))
            npc->InformEveryoneOnMyResurrection();
    human.SetPosture(OWposture::Upright);
    human.Wait(OWpriority::Wait);
    // Somebody who was carrying a body keeps the concussion value unchanged; from other postures
    // it is reset to 0.
    if (posture != OWposture::CarryingBody)
        human.SetConcussionOfTheBrain(0, nullptr, true);
}

// The colour of the dot a minimap code asks for, or false when the code keeps the dot's colours.
bool DotColour(int32_t code, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    // The four codes of a group share one colour, so 101 and 111 both give 165, 255, 82. When the
    // answer is false the three outputs stay as the caller set them.
    switch (code) {
    case 100:
    case 101:
    case 102:
    case 111: red = 165, green = 255, blue = 82; return true;
    case 200:
    case 201:
    case 202:
    case 222: red = 255, green = 0, blue = 0; return true;
    case 300:
    case 301:
    case 302:
    case 333: red = 0, green = 190, blue = 255; return true;
    default: return false;
    }
}

// CustomizeMinimapDisplay asks this before DotColour, so a new colour code must be entered in both
// lists or it is refused. The codes 0, 1, 500 and 666 are accepted here but have no colour there.
bool IsMinimapCode(int32_t code)
{
    switch (code) {
    case 0:
    case 1:
    case 100:
    case 101:
    case 102:
    case 111:
    case 200:
    case 201:
    case 202:
    case 222:
    case 300:
    case 301:
    case 302:
    case 333:
    case 500:
    case 666: return true;
    default: return false;
    }
}

// Code 100 can thus be given to an actor that is not human, while 111 with the same colour cannot.
bool IsHumanOnlyMinimapCode(int32_t code)
{
    return code == 111 || code == 222 || code == 333;
}

OWElementActorNPC* NPCForCustomValue(OWscriptHandle handle, int32_t index)
{
    // The index is tested before the handle is resolved. As an unsigned number, -1 becomes very
    // large and is refused as well, so the getter and the setter can use the index on the array
    // once they hold an NPC.
    if (static_cast<uint32_t>(index) >= kCustomValueCount) {
        Refuse("Script error: trying to access an invalid NPC custom value.");
        return nullptr;
    }
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script error: trying to access a NPC custom value on an object that is not a valid actor.");
        return nullptr;
    }
    auto* npc = As<OWElementActorNPC>(element, IsNPC);
    if (npc == nullptr)
        Refuse("Script error: trying to access a NPC custom value on an object that is not a valid NPC.");
    return npc;
}

}   // namespace

void OWScriptOperations::SetActorPosture(OWscriptHandle handle, int32_t code)
{
    OWElementActorHuman* human =
        HumanFor(handle, "Script Error: Trying to set the posture of an invalid actor.",
                 "Script Error: You can only set the posture of a human.");
    if (human == nullptr)
        return;
    switch (static_cast<ScriptPosture>(code)) {
    // Standing up returns at once because the helper does its own waiting. The cases that end in a
    // break share the Wait after the switch.
    case ScriptPosture::StandUp: return StandUp(*human);
    case ScriptPosture::Lie:
        // This is lying down awake: the posture is the same as for KnockOut, but the concussion is
        // 0 instead of 300.
        human->SetPosture(OWposture::Lying);
        human->Wait(OWpriority::Wait);
        human->SetConcussionOfTheBrain(0, nullptr, true);
        return;
    case ScriptPosture::Tie:
        // The brain is told while the old posture still holds, whereas the KnockOut case tells it
        // after the posture and the concussion are set.
        LoseConsciousness(*human);
        human->SetPosture(OWposture::Tied);
        break;
    case ScriptPosture::Crouch: human->SetStates(OWposture::Crouched, OWactionState::Idle); break;
    case ScriptPosture::Dead:
        // Death takes both steps, no life points left and the dead posture, so that the two agree.
        human->SetLifePoints(0, nullptr, true);
        human->SetStates(OWposture::Dead, OWactionState::Idle);
        break;
    case ScriptPosture::Sit:
        human->SetPosture(OWposture::Sitting);
        human->SetConcussionOfTheBrain(0, nullptr, true);
        break;
    case ScriptPosture::KnockOut:
        // What the human is doing is stopped before it is laid down, with the priority reserved
        // for a knock-out.
        human->Stop(OWpriority::KnockOut);
        human->SetPosture(OWposture::Lying);
        human->SetConcussionOfTheBrain(kKnockOutConcussion, nullptr, true);
        LoseConsciousness(*human);
        break;
    case ScriptPosture::Hidden:
        human->SetStates(OWposture::HiddenArcher, OWactionState::Idle);
        if (OWTitbits* titbits = OWTitbits::mpTitbitsManager)
            titbits->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::HiddenPC, human, 0, nullptr, false,
                               OWTitbits::kNoID);
        break;
    default:
        // Both branches refuse the code and differ only in the message: 4 is a known posture that
        // may not be set, while 3 is not known at all. The return skips the final Wait, so the
        // human is left untouched.
        if (std::find(kForbiddenPostures.begin(), kForbiddenPostures.end(), code) != kForbiddenPostures.end())
            ZEError(false, __FILE__, __LINE__, "Script Error: Actually you cannot set posture %u",
                    static_cast<uint32_t>(code));
        else
            ZEError(false, __FILE__, __LINE__, "Script Error: Illegal ID %u for setting posture",
                    static_cast<uint32_t>(code));
        return;
    }
    human->Wait(OWpriority::Wait);
}

void OWScriptOperations::SetActorActionState(OWscriptHandle handle, int32_t state)
{
    OWElementActorHuman* human =
        HumanFor(handle, "SO NICHT ! Script Error: Trying to set the action state of an invalid actor.",
                 "NEIN ! Script Error: You can only set the action state of a human.");
    // A state outside the range is ignored without a message. The test must come before the cast,
    // which would otherwise produce a state that does not exist.
    if (human == nullptr || state < 0 || state >= kActionStateCount)
        return;
    human->SetActionState(static_cast<OWactionState>(state));
    human->Wait(OWpriority::Wait);
}

bool OWScriptOperations::SetActorDirection(OWscriptHandle handle, int32_t direction)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to set the direction of an invalid actor.");
        return false;
    }
    // The low four bits: a negative direction still gives a sector of the sixteen.
    const auto sector = static_cast<uint16_t>(static_cast<uint32_t>(direction) & kDirectionMask);
    // A cart is turned through its own call and returns early, so the fields of its sprite are not
    // written directly as they are for other elements.
    if (auto* cart = As<OWElementMobile>(element, IsCart)) {
        cart->SetDirectionInstantlyAll(sector);
        return true;
    }
    // Both directions are set together. If the wanted one kept its old value, the sprite would
    // still have a different direction to turn to.
    element->mSprite.muwDirection = sector;
    element->mSprite.muwWantedDirection = sector;
    if (IsTarget(element))
        if (auto* target = dynamic_cast<OWElementFX*>(element))
            target->mulDrawingMode = static_cast<uint32_t>(OWElementFX::DrawingMode::Blended);
    return true;
}

OWscriptHandle OWScriptOperations::GetActorLocation(OWscriptHandle handle)
{
    const OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("ACHTUNG : Script error (\"GetActorLocation\") : invalid actor !");
        return 0;
    }
    // The place is read from the sprite at the moment of the call and turned into a new point,
    // whose handle the script receives. That handle can be passed to SetActorLocation later to
    // bring an actor back.
    OWposition position;
    element->mSprite.GetPosition(position);
    return OWScriptPlacing::NewPoint(position);
}

bool OWScriptOperations::SetActorLocation(OWscriptHandle handle, OWscriptHandle location)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to set the location of an invalid actor.");
        return false;
    }
    // A location of 0 is a request and not an error: it takes the actor out of the game.
    if (location == 0) {
        // Out of the game until a script puts it back.
        element->SetActive(false);
        // This flag tells an actor removed from here apart from one that is merely inactive, and
        // the way back depends on it.
        element->mbOffMap = true;
        if (auto* human = As<OWElementActorHuman>(element, IsHuman)) {
            // A human who leaves must not stay engaged in a sword fight, nor leave the stars of
            // unconsciousness behind.
            human->QuitSwordFight();
            if (OWTitbits* titbits = OWTitbits::mpTitbitsManager)
                titbits->RemoveUnconsciousStarsIf(human);
        }
        // Only a PC that is still playable is switched off, so the interface gets no second
        // message for one that was already disabled.
        if (auto* pc = As<OWElementActorPC>(element, IsPC); pc != nullptr && pc->mbPlayable)
            SetPlayableAndTell(*pc, false);
        // A brain that a script has already locked is not locked again.
        if (auto* npc = As<OWElementActorNPC>(element, IsNPC);
            npc != nullptr && npc->mpBrain && !npc->mpBrain->mbScriptLocked)
            npc->mpBrain->ScriptLockAI(false);
        return true;
    }
    // Only an actor taken out through location 0 is switched on again. One that Deactivate made
    // inactive can be moved and stays inactive.
    if (element->mbOffMap) {
        element->SetActive(true);
        element->mbOffMap = false;
    }
    const OWPointScript* point = Point(location);
    if (point == nullptr) {
        Refuse("Script Error: Trying to set the actor position using a wrong location type.");
        return false;
    }
    OWScriptPlacing::PutSprite(*element, OWScriptPlacing::PositionOf(*point));
    OWSector* sector = point->mpMotionArea;
    auto* area =
        sector != nullptr && sector->HasKinds(OWsectorTypes(OWsectorType::Walkable) | OWsectorType::Motion)
            ? dynamic_cast<OWSectorMotionArea*>(sector)
            : nullptr;
    // The sprite has already been moved when this is found out, so false here does not mean that
    // the actor stayed where it was.
    if (area == nullptr) {
        ZEError(false, __FILE__, __LINE__, "VERBOTEN SCRIPT : Character not lying on motion area (%f,%f) !",
                static_cast<double>(point->x), static_cast<double>(point->y));
        return false;
    }
    OWSprite& sprite = element->mSprite;
    // The obstacle is looked up by the map position of the sprite, so this has to come after
    // PutSprite. The position and the display order are then computed with the new obstacle in
    // place.
    sprite.SetObstacle(area->GetProjectionArea(sprite.mpointMapPosition));
    sprite.ComputePositionAll();
    sprite.ComputeDisplayOrder(nullptr, true);
    return true;
}

bool OWScriptOperations::StopActor(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to stop an invalid actor.");
        return false;
    }
    // Being a valid actor is not enough, as Actor can also return elements such as carts; only
    // characters can be stopped.
    auto* actor = As<OWElementActor>(element, IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: Trying to stop an 'actor' who has no legs.");
        return false;
    }
    actor->Stop(OWpriority::Script);
    return true;
}

void OWScriptOperations::MakePCCrouched(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to call MakePCCrouched for invalid actor element.");
        return;
    }
    auto* pc = As<OWElementActorPC>(element, IsPC);
    if (pc == nullptr) {
        Refuse("Script Error: Trying to call MakePCCrouched for non-PC.");
        return;
    }
    pc->MakeCrouched();
}

void OWScriptOperations::Freeze(OWscriptHandle handle, bool on)
{
    OWElementActorHuman* human =
        HumanFor(handle, "Script Error: Trying to freeze invalid actor element.",
                 "Script Error: Trying to freeze a non-human. (Fried chicken not allowed)");
    if (human == nullptr)
        return;
    // The two kinds keep the state in different fields: an NPC uses mubSpare1, with 1 for frozen
    // and 0 for released, and a PC uses mbFrozenByScript.
    if (auto* npc = As<OWElementActorNPC>(human, IsNPC))
        npc->mubSpare1 = on ? 1 : 0;
    else if (auto* pc = As<OWElementActorPC>(human, IsPC))
        pc->mbFrozenByScript = on;
}

bool OWScriptOperations::Activate(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error \"Activate\" : illegal actor");
        return false;
    }
    // A cart is switched as a whole and a PC through its playable state, which also informs the
    // interface. The active flag is set directly only for the remaining elements.
    if (auto* cart = As<OWElementMobile>(element, IsCart))
        cart->SetActiveAll(true);
    else if (auto* pc = As<OWElementActorPC>(element, IsPC))
        SetPlayableAndTell(*pc, true);
    else
        element->SetActive(true);
    return true;
}

bool OWScriptOperations::Deactivate(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: You tried to deactivate an illegal actor");
        return false;
    }
    if (auto* cart = As<OWElementMobile>(element, IsCart)) {
        cart->SetActiveAll(false);
    } else if (auto* pc = As<OWElementActorPC>(element, IsPC)) {
        SetPlayableAndTell(*pc, false);
        // The quick actions of a PC are emptied in slots 0 to 2. Activate does not restore them,
        // so a PC that is switched off and on again starts without any.
        for (uint16_t slot = 0; slot < kQuickActionSlots; ++slot)
            pc->SetQuickActionSequence(nullptr, nullptr, slot, kNoQuickActionMark);
    } else {
        element->SetActive(false);
    }
    return true;
}

void OWScriptOperations::SetInvisible(OWscriptHandle handle, bool on)
{
    OWElementActorHuman* human =
        HumanFor(handle, "Script Error: Trying to HollowMan-ize inexisting actor in SetInvisible!",
                 "Script Error: Trying to HollowMan-ize non-human in SetInvisible!");
    if (human != nullptr)
        human->mbInvisible = on;
}

bool OWScriptOperations::ShowUp(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("ACHTUNG : Script error (\"ShowUp\") : invalid actor !");
        return false;
    }
    // False therefore also means that the element was no blip. The answer is true only if this
    // very call revealed it.
    if (!element->mbBlip)
        return false;
    element->RevealBlip();
    return true;
}

void OWScriptOperations::SetCustomNPCValue(OWscriptHandle handle, int32_t index, int32_t value)
{
    if (OWElementActorNPC* npc = NPCForCustomValue(handle, index))
        npc->marrayCustomValues[static_cast<size_t>(index)] = value;
}

int32_t OWScriptOperations::GetCustomNPCValue(OWscriptHandle handle, int32_t index)
{
    const OWElementActorNPC* npc = NPCForCustomValue(handle, index);
    // The value -1 stands for a refused request, but a script may also have stored -1 itself, and
    // the two cannot be told apart by the result.
    return npc != nullptr ? npc->marrayCustomValues[static_cast<size_t>(index)] : -1;
}

void OWScriptOperations::CustomizeMinimapDisplay(OWscriptHandle handle, int32_t code)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to customize minimap display of invalid actor.");
        return;
    }
    // The checks go from the code alone to the code together with the actor, and nothing on the
    // element changes until both have passed.
    if (!IsMinimapCode(code)) {
        ZEError(false, __FILE__, __LINE__,
                "Script Error: Trying to customize minimap display with illegal dot ID (%x).",
                static_cast<uint32_t>(code));
        return;
    }
    if (IsHumanOnlyMinimapCode(code) && !IsHuman(element)) {
        Refuse("Script Error: Minimap display codes 111, 222, 333 only valid for humans.");
        return;
    }
    // The code is stored before any colour is considered, so codes without a colour, such as 500,
    // still take effect. The accepted codes fit easily into sixteen bits.
    element->muwMinimapCode = static_cast<uint16_t>(code);
    uint8_t red = 0, green = 0, blue = 0;
    const ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    // The colour has to be converted by the draw manager before it fills the dot's entries.
    // Without a draw manager the code is kept and the colours stay as they were.
    if (DotColour(code, red, green, blue) && screen != nullptr)
        element->mauwDotColours.fill(screen->CreateColor(red, green, blue));
}
