// Recording a sequence from a script: Start opens it at step 1, every recording operation adds the
// elements of one step, Then moves to the next step and Thanx hands the sequence to the sequence manager.
// Messages and pain can also be sent at once, in a sequence of their own.
#include "game/actors/OWElementActor.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementMobile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <memory>

using namespace OWScriptLookup;

namespace {

// Turns script calls into sequence elements that share one open recording, held in mpSequence with
// its current step in muwSequenceLevel. A recording call resolves its handles, builds an element
// stamped with that level and passes it to AddToSequence, the gate that drops the element when no
// sequence is open. Elements recorded before the next Then share a step. Rejected calls report
// through Refuse and add nothing. Start and Thanx also clear the two lists of moving actors and
// their targets, so that no movement end carries over between recordings. Immediate messages and
// damage go through Launch and leave the open recording as it is.
constexpr uint16_t kSpeakLimit = 120;
constexpr int kSpeakFlags = 12;
constexpr const char* kFireAtFirst =
    "Script Error: to declare a fire at sequence you must initialize the sequence at first";
constexpr const char* kPlayAnimFirst =
    "Script Error: to declare a play anim sequence you must initialize the sequence at first";
constexpr const char* kNoMessageTarget = "Script Error : trying to send a message to non actor object.";

// Looks at the level instead of the sequence pointer. Start sets both and Thanx clears both, so
// the answer is false before a Start and again after Thanx.
bool Recording()
{
    return OWScript::muwSequenceLevel != 0;
}

uint16_t Level()
{
    return OWScript::muwSequenceLevel;
}

// Stamps the element with the level at the moment of the call, which is 0 outside a recording;
// AddToSequence then refuses the element. The caller owns it until it is handed on.
std::unique_ptr<OWSequenceElementGeneric> Generic(OWcommand command, OWElement* owner)
{
    return std::make_unique<OWSequenceElementGeneric>(Level(), command, owner);
}

// For commands that need nothing beyond their owner. A null owner is used where the command
// concerns no single element, as with locking the user.
std::unique_ptr<OWSequenceElement> Plain(OWcommand command, OWElement* owner)
{
    return std::make_unique<OWSequenceElement>(Level(), command, owner);
}

// Takes the step as a parameter because recorded and immediate messages both come through here.
// Callers without arguments pass 0 for a and b, so the three properties are set in either case.
std::unique_ptr<OWSequenceElementGeneric> Message(uint16_t step, OWElement* receiver, int32_t event,
                                                  int32_t a, int32_t b)
{
    auto element = std::make_unique<OWSequenceElementGeneric>(step, OWcommand::ScriptMessage, receiver);
    element->SetProperty(OWfield::Message, event);
    element->SetProperty(OWfield::MessageArgument1, a);
    element->SetProperty(OWfield::MessageArgument2, b);
    return element;
}

// The receiver of a message: none for the level, else a character; false for anything else.
bool MessageReceiver(OWscriptHandle handle, OWElement*& receiver)
{
    // Handle 0 is a valid receiver and leaves this null. A null receiver is therefore no sign of
    // failure, and callers have to go by the returned value.
    receiver = nullptr;
    if (handle == 0)
        return true;
    receiver = LiveElement(handle);
    return IsCharacter(receiver);
}

void Launch(std::unique_ptr<OWSequenceElement> element)
{
    // Ownership passes to the manager only when there is one. Without it release is not reached
    // and the element is deleted when the function returns.
    if (OWSequenceManager* manager = OWSequenceManager::mpInstance)
        manager->LaunchSequenceElement("", 0, element.release());
}

// The cart of an index of the engine's cart list, or null when the index lies outside it.
OWElement* CartAt(int32_t index)
{
    const OWEngine* engine = OWEngine::mpEngine;
    // A negative index is rejected before the cast to unsigned below, where -1 would turn into a
    // huge position. With 3 carts the indices 0 to 2 pass and 3 is refused.
    if (engine == nullptr || index < 0 || static_cast<int64_t>(index) >= engine->marrayMobiles.Size()) {
        Refuse("Script Error: Trying to record a command for an invalid mobile element.");
        return nullptr;
    }
    return engine->marrayMobiles.Get(static_cast<unsigned int>(index));
}

bool RecordCart(OWcommand command, int32_t index, const char* operation)
{
    // CartAt has already reported an index outside the list, so null only needs to end the call
    // here. The operation name is for AddToSequence's own report.
    OWElement* cart = CartAt(index);
    if (cart == nullptr)
        return false;
    return OWScriptOperations::AddToSequence(Plain(command, cart), operation);
}

// A camera recording's point: false after the report of a missing recording or a wrong location.
bool CameraPoint(OWscriptHandle handle, OWPointScript*& point)
{
    // Cleared first so that the caller never sees an old pointer after a refusal. The checks then
    // run from the recording to the handle to the kind of location, and the first that fails gives
    // the report.
    point = nullptr;
    if (!Recording())
        return Refuse(kFireAtFirst);
    if (handle == 0)
        return Refuse("JETZT GEHT'S LOS ! Script error : Trying to move the camera to NULL !");
    point = Point(handle);
    if (point == nullptr)
        return Refuse("Script Error: Wrong kind of location for this operation");
    return true;
}

// An actor in the script id table that is a character.
OWElement* ListedCharacter(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    // An element of another kind comes back as null, the same as one that was not found, so
    // callers need a single test.
    return IsCharacter(element) ? element : nullptr;
}

}   // namespace

bool OWScriptOperations::Start()
{
    // The open sequence is kept when a second Start is refused: its elements and level stay, and
    // recording can go on.
    if (mpSequence != nullptr)
        return Refuse("Script error in Start: you cannont start a new record sequence while another is still "
                      "being recorded.");
    // mpSequence is a plain owning pointer. Thanx takes the ownership back, so each successful
    // Start needs its Thanx.
    mpSequence = new OWSequence;
    muwSequenceLevel = 1;
    // The two lists belong together by index and have to be emptied together. An entry left from
    // an earlier recording would make an actor's first movement start at an old target instead of
    // at its present position.
    mlistMovingActors.Destroy();
    mlistMotionTargets.Destroy();
    return true;
}

int32_t OWScriptOperations::Then()
{
    // Level 0 means that no recording is open. The 0 returned after the report is distinct from
    // the level Start sets, which is 1.
    if (muwSequenceLevel == 0) {
        Refuse("Trying to increment the sequence level without starting a sequence");
        return 0;
    }
    // The level rises only if the last element sits on the current step, so empty steps do not
    // arise from repeated calls. At level 1 with a last element of step 1, Then gives 2; a second
    // Then finds that same element, 1 is not 2, and the level stays at 2.
    if (mpSequence != nullptr && mpSequence->mlistElements.Size() != 0 &&
        mpSequence->mlistElements[mpSequence->mlistElements.Size() - 1]->muwStep == muwSequenceLevel)
        ++muwSequenceLevel;
    return muwSequenceLevel;
}

bool OWScriptOperations::Thanx()
{
    if (muwSequenceLevel == 0)
        return Refuse("Script Error in Thanx: End a sequence recording without ever started it.");
    // Takes ownership before anything else, so the sequence is deleted on the paths that do not
    // launch it: when it is empty or when there is no manager.
    std::unique_ptr<OWSequence> sequence(mpSequence);
    mpSequence = nullptr;
    // The recording state is reset before the sequence is examined or launched. An empty recording
    // is thus closed as well, and the next Start is not refused.
    muwSequenceLevel = 0;
    mlistMovingActors.Destroy();
    mlistMotionTargets.Destroy();
    // An empty recording is reported but still counts as ended, hence true. False is kept for a
    // Thanx without a recording.
    if (sequence == nullptr || sequence->mlistElements.Size() == 0) {
        Refuse("Script Error: Trying to launch an empty sequence.");
        return true;
    }
    // release hands the sequence to the manager, after which this function must not touch it.
    if (OWSequenceManager* manager = OWSequenceManager::mpInstance)
        manager->LaunchSequence("", 0, sequence.release());
    return true;
}

// The element must not be null, since it is dereferenced without a test. On a refusal the
// unique_ptr deletes it on return, so callers have nothing to clean up and must not keep a pointer
// to it.
bool OWScriptOperations::AddToSequence(std::unique_ptr<OWSequenceElement> element, const char* operation)
{
    if (mpSequence == nullptr)
        return Refuse("Script error in %s: trying to record in a sequence without having started one.",
                      operation);
    // From here the element is no longer owned by the unique_ptr. It joins the open sequence with
    // the step it was built with; the level is not read again.
    element.release()->AppendToSequence(mpSequence);
    return true;
}

// Has no check of its own for an open recording and relies on AddToSequence, which names the
// operation in its report. The element has no owner, as the wait concerns the sequence and not an
// actor.
bool OWScriptOperations::RecordTimer(int32_t ticks)
{
    auto element = Generic(OWcommand::Timer, nullptr);
    element->SetProperty(OWfield::Ticks, ticks);
    return AddToSequence(std::move(element), "RecordTimer");
}

// Returns nothing, so a script learns of a missing recording only through the report.
void OWScriptOperations::RecordDisplayPopupText(int32_t textId)
{
    auto element = Generic(OWcommand::DisplayPopupText, nullptr);
    element->SetProperty(OWfield::PopupText, textId);
    AddToSequence(std::move(element), "RecordDisplayPopupText");
}

// The script supplies the dialogue alone; the argument that goes with it is fixed at 0.
bool OWScriptOperations::RecordPlayDialog(int32_t dialogueId)
{
    auto element = Generic(OWcommand::PlayDialogue, nullptr);
    element->SetProperty(OWfield::Dialogue, dialogueId);
    element->SetProperty(OWfield::DialogueArgument, 0);
    return AddToSequence(std::move(element), "RecordPlayDialog");
}

void OWScriptOperations::RecordSendMessage(OWscriptHandle element, int32_t event)
{
    OWElement* receiver = nullptr;
    // Tested before the message is built, so a handle of the wrong kind records nothing. Handle 0
    // passes and sends the message to the level.
    if (!MessageReceiver(element, receiver)) {
        Refuse(kNoMessageTarget);
        return;
    }
    // The message waits for its step in the recorded sequence, unlike that of SendMessage, which
    // is launched during the call.
    AddToSequence(Message(Level(), receiver, event, 0, 0), "RecordSendMessage");
}

void OWScriptOperations::RecordSendMessageWithArguments(OWscriptHandle element, int32_t event, int32_t a,
                                                        int32_t b)
{
    OWElement* receiver = nullptr;
    if (!MessageReceiver(element, receiver)) {
        Refuse(kNoMessageTarget);
        return;
    }
    AddToSequence(Message(Level(), receiver, event, a, b), "RecordSendMessageWithArguments");
}

// Tests the recording itself and so reports with the shared text instead of the one in
// AddToSequence, which would also refuse the element.
bool OWScriptOperations::RecordLockUser()
{
    if (!Recording())
        return Refuse(kFireAtFirst);
    return AddToSequence(Plain(OWcommand::LockUser, nullptr), "RecordLockUser");
}

bool OWScriptOperations::RecordUnLockUser()
{
    if (!Recording())
        return Refuse(kFireAtFirst);
    return AddToSequence(Plain(OWcommand::UnlockUser, nullptr), "RecordUnLockUser");
}

bool OWScriptOperations::RecordClearCameraLock()
{
    return AddToSequence(Plain(OWcommand::ClearCameraLock, nullptr), "RecordClearCameraLock");
}

// The followed character is the second party of an interaction whose owner is null. It is not the
// owner, because the command acts on the camera.
bool OWScriptOperations::RecordLockCameraOn(OWscriptHandle actor)
{
    OWElement* followed = LiveElement(actor);
    if (!IsCharacter(followed))
        return Refuse("Script Error: You tried to create a move sequence with an illegal actor");
    return AddToSequence(
        std::make_unique<OWSequenceElementInteraction>(Level(), OWcommand::LockCameraOn, nullptr, followed),
        "RecordLockCameraOn");
}

// One command serves both ways: the flag tells freezing from releasing, so a script records it
// twice, with true and later with false.
void OWScriptOperations::RecordFreezeAll(bool on)
{
    auto element = Generic(OWcommand::FreezeAll, nullptr);
    element->SetProperty(OWfield::Freeze, on);
    AddToSequence(std::move(element), "RecordFreezeAll");
}

// Showing and hiding the map are the same command with a different flag.
bool OWScriptOperations::RecordDisplayMap(bool on)
{
    if (!Recording())
        return Refuse(kFireAtFirst);
    auto element = Generic(OWcommand::DisplayMap, nullptr);
    element->SetProperty(OWfield::ShowMap, on);
    return AddToSequence(std::move(element), "RecordDisplayMap");
}

bool OWScriptOperations::RecordSetZoom(float zoom)
{
    if (!Recording())
        return Refuse(kFireAtFirst);
    // Exact comparison works here because 0.5, 1 and 2 have exact float values. Anything between
    // them, such as 0.75, is refused and not rounded to the nearest level.
    if (zoom != 0.5f && zoom != 1.0f && zoom != 2.0f)
        return Refuse("Script Error: Wanted zoom level is incorrect in RecordSetZoom.");
    auto element = Generic(OWcommand::SetZoom, nullptr);
    element->SetProperty(OWfield::Zoom, zoom);
    return AddToSequence(std::move(element), "RecordSetZoom");
}

bool OWScriptOperations::RecordMoveCameraTo(OWscriptHandle point, int32_t mode)
{
    OWPointScript* target = nullptr;
    if (!CameraPoint(point, target))
        return false;
    auto element = Generic(OWcommand::MoveCamera, nullptr);
    element->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(target->x, target->y));
    // The mode goes into the element as the number of camera steps without a range check. A mode
    // of 0 gives the same element as RecordScrollCameraTo.
    element->SetProperty(OWfield::CameraSteps, mode);
    return AddToSequence(std::move(element), "RecordMoveCameraTo");
}

bool OWScriptOperations::RecordScrollCameraTo(OWscriptHandle point)
{
    OWPointScript* target = nullptr;
    if (!CameraPoint(point, target))
        return false;
    auto element = Generic(OWcommand::MoveCamera, nullptr);
    // The coordinates are copied now, so the element does not depend on the script point when it
    // is carried out.
    element->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(target->x, target->y));
    element->SetProperty(OWfield::CameraSteps, 0);
    return AddToSequence(std::move(element), "RecordScrollCameraTo");
}

bool OWScriptOperations::RecordJumpCameraTo(OWscriptHandle point)
{
    OWPointScript* target = nullptr;
    if (!CameraPoint(point, target))
        return false;
    // A command of its own with no CameraSteps property, where moving and scrolling share
    // MoveCamera.
    auto element = Generic(OWcommand::JumpCamera, nullptr);
    element->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(target->x, target->y));
    return AddToSequence(std::move(element), "RecordJumpCameraTo");
}

bool OWScriptOperations::RecordCharacterAvailable(OWscriptHandle pc, bool on)
{
    // Any character may own it; the level engine carries it out for a player character only.
    OWElement* owner = LiveElement(pc);
    // The kind is checked while recording, so a wrong handle is reported at the script call and
    // not when the step comes up.
    if (!IsCharacter(owner))
        return Refuse("Script Error: You tried to create a action available sequence with an illegal actor");
    auto element = Generic(OWcommand::SetCharacterAvailable, owner);
    element->SetProperty(OWfield::CharacterAvailable, on);
    return AddToSequence(std::move(element), "RecordCharacterAvailable");
}

bool OWScriptOperations::RecordActionAvailable(OWscriptHandle pc, int32_t slot, bool on)
{
    OWElement* owner = LiveElement(pc);
    if (!IsCharacter(owner))
        return Refuse("Script Error: You tried to create a action available sequence with an illegal actor");
    auto element = Generic(OWcommand::SetActionAvailable, owner);
    // The slot is passed on as given; no range is checked here.
    element->SetProperty(OWfield::Action, slot);
    element->SetProperty(OWfield::ActionAvailable, on);
    return AddToSequence(std::move(element), "RecordActionAvailable");
}

void OWScriptOperations::RecordStartMobileElement(int32_t cart)
{
    // The result is dropped. A bad index is reported by CartAt and a missing recording by
    // AddToSequence.
    RecordCart(OWcommand::StartCart, cart, "RecordStartMobileElement");
}

void OWScriptOperations::RecordStopMobileElement(int32_t cart)
{
    RecordCart(OWcommand::StopCart, cart, "RecordStopMobileElement");
}

void OWScriptOperations::RecordActivateMobileElement(int32_t cart)
{
    RecordCart(OWcommand::ActivateCart, cart, "RecordActiveMobileElement");
}

void OWScriptOperations::RecordDeactivateMobileElement(int32_t cart)
{
    RecordCart(OWcommand::DeactivateCart, cart, "RecordDeactivateMobileElement");
}

bool OWScriptOperations::RecordLockAI(OWscriptHandle actor)
{
    // Goes through the script id table and not through LiveElement, as do unlocking, showing up
    // and inflicting pain.
    OWElement* owner = ListedCharacter(actor);
    if (owner == nullptr)
        return Refuse("Script Error: Wrong parameters for lock AI method");
    return AddToSequence(Plain(OWcommand::LockAI, owner), "RecordLockAI");
}

bool OWScriptOperations::RecordUnlockAI(OWscriptHandle actor)
{
    OWElement* owner = ListedCharacter(actor);
    if (owner == nullptr)
        return Refuse("Script Error: Wrong parameters for unlock AI method");
    return AddToSequence(Plain(OWcommand::UnlockAI, owner), "RecordUnlockAI");
}

bool OWScriptOperations::RecordShowUp(OWscriptHandle actor)
{
    OWElement* owner = ListedCharacter(actor);
    if (owner == nullptr)
        return Refuse("Script Error: Wrong parameter for RecordShowUp method");
    return AddToSequence(Plain(OWcommand::RevealBlip, owner), "RecordShowUp");
}

bool OWScriptOperations::RecordLeaveCorpse(OWscriptHandle pc)
{
    OWElementActorPC* carrier = As<OWElementActorPC>(LiveElement(pc), IsPC);
    // The null test must come first, because the others call methods on the carrier. Either of the
    // two carrying actions is enough: a player character with FarmerCarry alone passes.
    if (carrier == nullptr ||
        (!carrier->HasAction(OWaction::BramletCarry) && !carrier->HasAction(OWaction::FarmerCarry)))
        return Refuse("Script Error: In RecordLeaveCorpse, the taker is not a valid actor");
    // Only the carrier is stored. Which body is put down is not part of the recording, while
    // RecordTakeCorpse does name one.
    return AddToSequence(Plain(OWcommand::PutBodyDown, carrier), "RecordLeaveCorpse");
}

bool OWScriptOperations::RecordTurnTo(OWscriptHandle actor, OWscriptHandle point)
{
    OWElement* owner = LiveElement(actor);
    if (!IsCharacter(owner))
        return Refuse("ACHTUNG : Script error (\"RecordTurnTo\") : invalid actor !");
    OWPointScript* target = Point(point);
    if (target == nullptr)
        return Refuse("ACHTUNG : Script error in \"RecordTurnTo\" : invalid location !");
    auto element = Generic(OWcommand::Turn, owner);
    // This turn aims at a point on the map. RecordAction can record the same command with a
    // direction in place of the point.
    element->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(target->x, target->y));
    return AddToSequence(std::move(element), "RecordTurnTo");
}

bool OWScriptOperations::RecordPlayAnim(OWscriptHandle actorOrTarget, int32_t animation)
{
    if (actorOrTarget == 0)
        return Refuse("Script error in RecordPlayAnim: trying yto use an invalid actor.");
    if (!Recording())
        return Refuse(kPlayAnimFirst);
    OWElement* owner = LiveElement(actorOrTarget);
    // Targets may play an animation as well as characters, so both tests have to fail before the
    // call is refused.
    if (!IsCharacter(owner) && !IsTarget(owner))
        return Refuse("Script Error: trying to do a play anim on a non actor thing.");
    auto element = Generic(OWcommand::PlayAnimation, owner);
    element->SetProperty(OWfield::Animation, animation);
    return AddToSequence(std::move(element), "RecordPlayAnim");
}

bool OWScriptOperations::RecordPlayAnimLoop(OWscriptHandle actor, int32_t animation)
{
    if (actor == 0)
        return Refuse("Script error in RecordPlayAnimLoop: trying yto use an invalid actor.");
    if (!Recording())
        return Refuse(kPlayAnimFirst);
    // Accepts whatever Actor finds for the handle, without the test for a character or target made
    // by the other two ways of playing an animation.
    OWElement* owner = Actor(actor);
    if (owner == nullptr)
        return Refuse("Script Error: trying to do a play anim on a non actor thing.");
    auto element = Generic(OWcommand::PlayAnimationLoop, owner);
    element->SetProperty(OWfield::Animation, animation);
    return AddToSequence(std::move(element), "RecordPlayAnimLoop");
}

bool OWScriptOperations::RecordPlayAnimFreeze(OWscriptHandle actorOrTarget, int32_t animation)
{
    // The recording is checked before the handle, so a call outside a recording gets that report
    // even when its handle is wrong too.
    if (!Recording())
        return Refuse(kPlayAnimFirst);
    OWElement* owner = LiveElement(actorOrTarget);
    if (!IsCharacter(owner) && !IsTarget(owner))
        return Refuse("Script Error: trying to do a play anim on neither an actor nor a target.");
    auto element = Generic(OWcommand::PlayAnimationFreeze, owner);
    element->SetProperty(OWfield::Animation, animation);
    return AddToSequence(std::move(element), "RecordPlayAnimFreeze");
}

bool OWScriptOperations::RecordReplaceAnim(OWscriptHandle actor, int32_t animation, int32_t replacement)
{
    OWElement* owner = LiveElement(actor);
    if (!IsCharacter(owner))
        return Refuse("Script Error: You tried to create a replace-anim sequence with an illegal actor");
    auto element = Generic(OWcommand::ReplaceAnimation, owner);
    // The pair is stored under two fields: the animation to be replaced and the one to play in its
    // stead. Swapping them would reverse the meaning.
    element->SetProperty(OWfield::ReplacedAnimation, animation);
    element->SetProperty(OWfield::ReplacingAnimation, replacement);
    return AddToSequence(std::move(element), "RecordReplaceAnim");
}

bool OWScriptOperations::RecordRestoreAnim(OWscriptHandle actor, int32_t animation)
{
    if (!Recording())
        return Refuse("Script Error: To create a sequence you must initialize the sequence at first");
    OWElement* owner = LiveElement(actor);
    if (!IsCharacter(owner))
        return Refuse("Script Error: You tried to create a restore-anim sequence with an illegal actor");
    auto element = Generic(OWcommand::RestoreAnimation, owner);
    // Names the animation that was replaced, in the same field RecordReplaceAnim fills. After
    // replacing 4 by 9, a script passes 4 here and not 9.
    element->SetProperty(OWfield::ReplacedAnimation, animation);
    return AddToSequence(std::move(element), "RecordRestoreAnim");
}

bool OWScriptOperations::RecordSpeak(OWscriptHandle human, int32_t remark)
{
    if (!Recording())
        return Refuse("Script Error: to declare a speak sequence you must initialize the sequence at first");
    OWElement* owner = LiveElement(human);
    if (!IsHuman(owner))
        return Refuse("Script Error: trying to do a record speak on a non-human.");
    // The cast lets one comparison cover both ends. 119 is accepted, 120 is refused, and -1
    // becomes 4294967295 and is refused too, which is also the number the report shows.
    if (static_cast<uint32_t>(remark) >= kSpeakLimit)
        return Refuse("Script Error: ID for speak is %u, must be < %u.", static_cast<uint32_t>(remark),
                      static_cast<uint32_t>(kSpeakLimit));
    auto element = Generic(OWcommand::Speak, owner);
    element->SetProperty(OWfield::Speech, remark);
    element->SetProperty(OWfield::SpeechVariant, 0);
    element->SetProperty(OWfield::SpeechFlags, kSpeakFlags);
    return AddToSequence(std::move(element), "RecordSpeak");
}

bool OWScriptOperations::RecordSpeakPC(OWscriptHandle pc, int32_t speech, int32_t b)
{
    if (!Recording())
        return Refuse(
            "Script Error: to declare a speak PC sequence you must initialize the sequence at first");
    OWElement* owner = LiveElement(pc);
    if (!IsPC(owner))
        return Refuse("Script Error: trying to do a record speak PC on a non-PC.");
    auto element = Generic(OWcommand::Speak, owner);
    element->SetProperty(OWfield::Speech, speech);
    // The variant comes from the script here, where RecordSpeak fixes it at 0. This form sets no
    // speech flags and applies no limit to the speech number.
    element->SetProperty(OWfield::SpeechVariant, b);
    return AddToSequence(std::move(element), "RecordSpeakPC");
}

bool OWScriptOperations::RecordStopSeek(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::SendMessage(OWscriptHandle element, int32_t event)
{
    // The form without arguments is the general one with two zeros, so the receiver check and its
    // report exist once for the immediate messages.
    SendMessageWithArguments(element, event, 0, 0);
}

void OWScriptOperations::SendMessageWithArguments(OWscriptHandle element, int32_t event, int32_t a, int32_t b)
{
    OWElement* receiver = nullptr;
    if (!MessageReceiver(element, receiver)) {
        Refuse(kNoMessageTarget);
        return;
    }
    // The message carries the current level as its step, 0 outside a recording, but is launched by
    // itself and not added to the open sequence. A script can thus send it in the middle of a
    // recording without changing what Then sees.
    Launch(Message(Level(), receiver, event, a, b));
}

void OWScriptOperations::InflictPain(OWscriptHandle actor, int32_t amount, bool sure)
{
    OWElement* owner = ListedCharacter(actor);
    if (owner == nullptr) {
        Refuse("Script Error: You can only inflict pain to actor");
        return;
    }
    // The step is fixed at 1, since the element stands alone and has no link to a recording. The
    // last value is 100 when sure is set and 0 otherwise. The amount is narrowed to 16 bits, so 0
    // to 65535 pass unchanged.
    Launch(std::make_unique<OWSequenceElementDamage>(
        1, OWcommand::Damage, owner, static_cast<uint16_t>(amount), static_cast<uint16_t>(sure ? 100 : 0)));
}
