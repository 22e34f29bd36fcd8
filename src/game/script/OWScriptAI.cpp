// The brains of the level's NPCs as scripts steer them: states, alert, locks, duty, battle decisions,
// noises and what an NPC sees.
#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <array>

using namespace OWScriptLookup;

namespace {

// The script's codes of a state the script may ask for.
enum class ScriptState : int32_t
{
    Sleeping = 0,
    Default = 1,
    // Code 2 has no enumerator, so a script that asks for it gets the report of an illegal
    // substate.
    Seeking = 3,
    Menacing = 4,
    Fleeing = 5,
    Attacking = 6,
    ScriptDriven = 7,
};

// A battle decision code from this on names the decision of code minus this, with the companion
// flag cleared.
constexpr uint32_t kWithoutCompanion = 100;
// Compared after kWithoutCompanion has been taken off, so 99 and 199 both lift the forced decision
// and differ only in the companion flag.
constexpr uint32_t kNoForcedDecision = 99;
// The index is the code that scripts pass, so entries must keep their places and new ones go at
// the end. Code 7 gives DecisionShoot, and 107 gives the same with the companion flag cleared.
constexpr std::array<OWdecision, 17> kDecisions = {
    OWdecision::DecisionCassos,
    OWdecision::DecisionFight,
    OWdecision::DecisionObserve,
    OWdecision::DecisionReserve,
    OWdecision::DecisionAlertSoldiers,
    OWdecision::DecisionRunAndAlertSoldiers,
    OWdecision::DecisionMenace,
    OWdecision::DecisionShoot,
    OWdecision::DecisionArcherStepBack,
    OWdecision::DecisionLook4Help,
    OWdecision::DecisionLook4HelpIfNobodyElseDoes,
    OWdecision::DecisionCoverBehindShieldBearer,
    OWdecision::DecisionTooProudToAttack,
    OWdecision::DecisionTowerGuardAlert,
    OWdecision::DecisionTowerGuardObserve,
    OWdecision::DecisionArcherObserve,
    OWdecision::DecisionRunToArcheryPoint,
};

// The way of all bits set: no path, and the post taken in the post pose.
constexpr OWscriptHandle kPostPoseWay = -1;

// Highest code a script may pass. The enumerators lie one higher, so codes 1 to 7 become the
// values 2 to 8.
constexpr int32_t kLastEmoticonCode = 7;
constexpr uint32_t kRemarkCount = 120;

OWElementActorNPC* AsNPC(OWElement* element)
{
    return As<OWElementActorNPC>(element, IsNPC);
}

OWElementActorSoldier* AsSoldier(OWElement* element)
{
    return As<OWElementActorSoldier>(element, IsSoldier);
}

// The NPC a handle names, or null after the report of an absent element or of another kind.
OWElementActorNPC* FindNPC(OWscriptHandle handle, const char* invalid, const char* notNPC)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse(invalid);
        return nullptr;
    }
    OWElementActorNPC* npc = AsNPC(element);
    // An NPC without a brain is refused like an element of another kind. Callers may therefore use
    // mpBrain without testing it once they have a result that is not null.
    if (npc == nullptr || !npc->mpBrain)
        Refuse(notNPC);
    return npc != nullptr && npc->mpBrain ? npc : nullptr;
}

// The counterpart of FindNPC for soldiers: a result that is not null also has its mpMalignity set.
// The two messages keep an absent element apart from one of the wrong kind.
OWElementActorSoldier* FindSoldier(OWscriptHandle handle, const char* invalid, const char* notSoldier)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse(invalid);
        return nullptr;
    }
    OWElementActorSoldier* soldier = AsSoldier(element);
    if (soldier == nullptr || soldier->mpMalignity == nullptr) {
        Refuse(notSoldier);
        return nullptr;
    }
    return soldier;
}

using OWScriptPlacing::PositionOf;

// Gives the highest alert among the living NPCs of one group, so a single soldier on Red among
// others on Green gives Red. This relies on the enumerators rising from Green to Red. Without an
// engine or a matching NPC the answer is Green.
OWalert OverallAlert(bool soldiers)
{
    OWalert highest = OWalert::Green;
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return highest;
    for (OWElementActorNPC* npc : engine->marrayNPCs) {
        // The null and brain tests must stand first, as the later tests and the line below use the
        // pointers. Every NPC that is not a soldier counts as a civilian, and the dead are left
        // out so that their last alert does not keep the level's alert up.
        if (npc == nullptr || !npc->mpBrain || IsSoldier(npc) != soldiers || npc->IsDead())
            continue;
        highest = std::max(highest, npc->mpBrain->mAlert);
    }
    return highest;
}

}   // namespace

// A refused handle answers 0, which is also the number ScriptState gives to Sleeping, so a script
// cannot take 0 alone as proof of a sleeping NPC.
int32_t OWScriptOperations::GetAIState(OWscriptHandle handle)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to get AI state of an invalid actor element.",
                "Script Error: Trying to get AI state of a non-NPC.");
    if (npc == nullptr)
        return 0;
    return OWArtificialIntelligence::AIStateCode(npc->mpBrain->mState);
}

// Answers true only when a state was handed to the brain. Scripts can set Default, Fleeing and the
// script-driven state on any NPC, and Seeking on soldiers; the other codes are refused and change
// nothing.
bool OWScriptOperations::SetAIState(OWscriptHandle handle, int32_t code)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to set AI state of an invalid actor element.",
                "Script Error: Trying to set AI state of a non-NPC.");
    if (npc == nullptr)
        return false;
    OWArtificialIntelligence& brain = *npc->mpBrain;
    // ScriptState has a fixed underlying type, so casting any code to it is well defined. Codes
    // without an enumerator, such as 2 or 8, match no case and fall to the report after the
    // switch.
    switch (static_cast<ScriptState>(code)) {
    case ScriptState::Sleeping: Refuse("Script Error: Sleeping state cannot be set by script."); return false;
    case ScriptState::Default: brain.SetAIState(OWaIState::Default, false); return true;
    case ScriptState::Seeking:
        if (!IsSoldier(npc)) {
            Refuse("Script Error: Seeking not implemented for civilists");
            return false;
        }
        brain.SetAIState(OWaIState::Seeking, false);
        return true;
    case ScriptState::Menacing:
        Refuse("Script Error: Menacing state cannot be set by script. (Menace whom?)");
        return false;
    case ScriptState::Fleeing: brain.SetAIState(OWaIState::Fleeing, false); return true;
    case ScriptState::Attacking:
        Refuse("Script Error: Attacking state cannot be set by script. (Attack whom?)");
        return false;
    case ScriptState::ScriptDriven:
        // Script-driven is a substate of Default and not a state of its own, so this case names
        // both parts through SetState while the others go through SetAIState.
        brain.SetState(OWaIState::Default, OWsubstate::DefaultScriptDriven);
        return true;
    }
    Refuse("Script Error: Illegal AI substate");
    return false;
}

int32_t OWScriptOperations::GetAIAlertStatus(OWscriptHandle handle)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to get alert state of an invalid actor element.",
                "Script Error: Trying to get alert state of a non-NPC.");
    if (npc == nullptr)
        return 0;
    return static_cast<int32_t>(npc->mpBrain->mAlert);
}

// Player characters are tested before the NPC lookup so that they get their own message. The
// checks run from the handle to the kind to the code, and the alert is touched only after all of
// them pass.
bool OWScriptOperations::SetAIAlertStatus(OWscriptHandle handle, int32_t code)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to set alert state of an invalid actor element.");
        return false;
    }
    if (IsPC(element)) {
        Refuse("Script Error: Trying to set alert state of a PC.");
        return false;
    }
    OWElementActorNPC* npc = AsNPC(element);
    if (npc == nullptr || !npc->mpBrain) {
        Refuse("Script Error: Trying to set alert state of a non-NPC.");
        return false;
    }
    // The range is tested before the cast, so no value outside Green to Red reaches the brain from
    // here. OverallAlert compares these values and its answer goes back to scripts as a number.
    if (code < static_cast<int32_t>(OWalert::Green) || code > static_cast<int32_t>(OWalert::Red)) {
        Refuse("Script Error: Trying to set an illegal alert state.");
        return false;
    }
    npc->mpBrain->SetAlertStatus(static_cast<OWalert>(code), 0);
    return true;
}

int32_t OWScriptOperations::GetAIAttitude(OWscriptHandle handle)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to get attitude of an invalid actor element.",
                "Script Error: Trying to get attitude of a non-NPC.");
    if (npc == nullptr)
        return 0;
    const uint32_t camp = npc->GetCamp();
    // Only camps 0 and 1 are passed on. Any higher camp is answered as 0, as is a refused handle.
    return camp <= 1 ? static_cast<int32_t>(camp) : 0;
}

// Refuses whatever the arguments are, and changes nothing.
bool OWScriptOperations::SetAIAttitude(OWscriptHandle, int32_t)
{
    Refuse(
        "Script Error: SetAIAttitude does no more exist! Attitudes are now fix in the profiles and cannot be "
        "changed.");
    return false;
}

bool OWScriptOperations::SetAILevel(OWscriptHandle handle, int32_t, int32_t)
{
    return FindNPC(handle, "Script Error: Trying to set an AI level of an invalid actor element.",
                   "Script Error: Trying to set an AI level of a non-NPC.") != nullptr;
}

int32_t OWScriptOperations::GetOverallEnemyAlert()
{
    return static_cast<int32_t>(OverallAlert(true));
}

int32_t OWScriptOperations::GetOverallCivilianAlert()
{
    return static_cast<int32_t>(OverallAlert(false));
}

// An NPC is locked through its brain, which also receives the queue wish. An animal has only a
// flag, so queue has no effect on it. Any other actor that is not a player character passes
// through without a report.
void OWScriptOperations::LockAI(OWscriptHandle handle, bool queue)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: You tried to lock the AI of an illegal actor");
        return;
    }
    if (IsPC(element)) {
        Refuse("Script Error: You tried to lock the AI of a PC.");
        return;
    }
    if (OWElementActorNPC* npc = AsNPC(element); npc != nullptr && npc->mpBrain) {
        npc->mpBrain->ScriptLockAI(queue);
        return;
    }
    if (auto* animal = As<OWElementActorAnimal>(element, IsAnimal))
        animal->mbLocked = true;
}

void OWScriptOperations::UnlockAI(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: You tried to unlock the AI of an illegal actor");
        return;
    }
    if (IsPC(element)) {
        Refuse("Script Error: You tried to unlock the AI of a PC.");
        return;
    }
    if (OWElementActorNPC* npc = AsNPC(element); npc != nullptr && npc->mpBrain) {
        // Unlocking an NPC that no script has locked is refused, so a second UnlockAI in a row is
        // reported. Animals have no such test, and each call runs the steps below for them.
        if (!npc->mpBrain->mbScriptLocked) {
            Refuse("Script Error: You tried to unlock the AI a NPC which is not locked.");
            return;
        }
        npc->mpBrain->ScriptUnlockAI();
        return;
    }
    if (auto* animal = As<OWElementActorAnimal>(element, IsAnimal)) {
        // Clearing the flag is not all an animal needs: it is given its home anew and then a Walk
        // stimulus, which sets it thinking again. The flag goes first, so neither call finds it
        // still locked.
        animal->mbLocked = false;
        animal->ThisIsYourNewHome();
        animal->Think(OWElementActorAnimal::Stimulus::Walk);
    }
}

void OWScriptOperations::AssignPost(OWscriptHandle handle, OWscriptHandle point, int32_t direction)
{
    OWElementActorNPC* npc = FindNPC(handle, "Script Error: Trying to set post for invalid actor element.",
                                     "Script Error: Trying to set post for non-NPC.");
    if (npc == nullptr)
        return;
    // Only a point has a position to post the NPC at; a line or a zone read as one would give fields
    // of another kind of location as coordinates.
    const OWPointScript* location = Point(point);
    if (location == nullptr) {
        Refuse("Script Error: Trying to set post at a location that is not a point.");
        return;
    }
    // The direction is cut to 16 bits: -1 becomes 65535 and 65626 becomes 90.
    npc->mpBrain->AssignNewPost(PositionOf(*location), static_cast<uint16_t>(direction));
}

// The handle has three meanings: 0 for no path, kPostPoseWay for no path with the post pose, and
// anything else for a path to look up. A handle that names no path is refused and leaves the
// present path alone.
void OWScriptOperations::AssignPath(OWscriptHandle handle, OWscriptHandle way)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to set patrol path for invalid actor element.",
                "Script Error: Trying to set patrol path for non-NPC.");
    if (npc == nullptr)
        return;
    // No way posts the NPC where it stands; all bits set does so in its post pose.
    if (way == 0 || way == kPostPoseWay) {
        // Both special handles are dealt with before Way is asked, since they stand for the
        // absence of a path. The second argument is true for kPostPoseWay only.
        npc->mpBrain->AssignNewPatrolPath(nullptr, way == kPostPoseWay);
        return;
    }
    OWPatrolPath* path = Way(way);
    if (path == nullptr) {
        Refuse("Script Error: Trying to set a patrol path that is not a way.");
        return;
    }
    npc->mpBrain->AssignNewPatrolPath(path, false);
}

void OWScriptOperations::SwitchToAlertPath(OWscriptHandle handle)
{
    OWElementActorSoldier* soldier =
        FindSoldier(handle, "Script Error: Trying to call SwitchToAlertPath with invalid soldier.",
                    "Script Error: Trying to SwitchToAlertPath with non-soldier.");
    // The alert path belongs to the soldier's own mind, mpMalignity, and not to the brain that all
    // NPCs share, which is why FindSoldier is used here.
    if (soldier != nullptr)
        soldier->mpMalignity->SwitchToAlertPathByScript();
}

void OWScriptOperations::RemoveAllSubordinates(OWscriptHandle handle)
{
    OWElementActorNPC* chief =
        FindNPC(handle, "Script Error: Trying to call RemoveAllSubordinates with invalid chief.",
                "Script Error: Trying to RemoveAllSubordinates with non-NPC as chief.");
    if (chief != nullptr)
        chief->mpBrain->ClearPatrol();
}

// Keeps patrols one level deep: the newcomer may have neither a chief nor subordinates, and the
// chief may have no chief. All checks come before the list is changed, so a refused call leaves
// both patrols as they were.
void OWScriptOperations::AddAsSubordinate(OWscriptHandle chiefHandle, OWscriptHandle subordinateHandle)
{
    OWElementActorNPC* subordinate =
        FindNPC(subordinateHandle, "Script Error: Trying to call AddAsSubordinate with invalid subordinate.",
                "Script Error: Trying to AddAsSubordinate with non-NPC as subordinate.");
    if (subordinate == nullptr)
        return;
    if (subordinate->mpBrain->mpPatrolChief != nullptr) {
        Refuse("Script Error: Trying to AddAsSubordinate with subordinate who already is in a patrol.");
        return;
    }
    // Tests the newcomer's own followers. If B already leads C, then A cannot take B, because C
    // would end up two levels below A.
    if (subordinate->mpBrain->mlistSubordinates.Size() != 0) {
        Refuse("Script Error: Trying to AddAsSubordinate with chief who is himself in a patrol.");
        return;
    }
    OWElementActorNPC* chief =
        FindNPC(chiefHandle, "Script Error: Trying to call AddAsSubordinate with invalid chief.",
                "Script Error: Trying to AddAsSubordinate with non-NPC as chief.");
    if (chief == nullptr)
        return;
    if (chief->mpBrain->mpPatrolChief != nullptr) {
        Refuse("Script Error: Trying to AddAsSubordinate with chief who is himself in a patrol.");
        return;
    }
    // Needed as a test of its own: an NPC that is in no patrol passes all the checks above both as
    // chief and as subordinate.
    if (chief == subordinate) {
        Refuse("Script Error: Trying to add a guy as his own subordinate!!! T'es rigolo toi...");
        return;
    }
    OWArtificialIntelligence& brain = *chief->mpBrain;
    // Find gives a negative number when the NPC is not in the list. One that is already there is
    // passed over without a report, so it cannot be entered twice.
    if (brain.mlistSubordinates.Find(subordinate) >= 0)
        return;
    brain.mlistSubordinates.InsertLast(subordinate);
    // Must follow the insertion, so that the patrol is set up with the new member already in the
    // list.
    brain.InitializePatrol();
}

void OWScriptOperations::SetPathWalkingStyle(OWscriptHandle handle, int32_t style)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to set path walking style of an invalid actor element.",
                "Script Error: Trying to set path walking style of a non-NPC.");
    // Only style 1 sets the flag. Any other number, 2 or -1 for instance, clears it without a
    // report.
    if (npc != nullptr)
        npc->mpBrain->SetPathWalkingFlags(style == 1 ? 1 : 0);
}

void OWScriptOperations::SetAlwaysAttentive(OWscriptHandle handle, bool on)
{
    OWElementActorSoldier* soldier =
        FindSoldier(handle, "Script Error: SetAlwaysAttentive with invalid actor.",
                    "Script Error: Trying to set attentive mode of a non-soldier.");
    if (soldier != nullptr)
        soldier->mpMalignity->ForceAttentiveMode(on);
}

// Splits the code into a decision and a companion flag, then stores both in the soldier's mind. A
// refused handle or code returns before either field is written, so a decision forced earlier
// stays in force.
void OWScriptOperations::ForceBattleDecision(OWscriptHandle handle, int32_t code)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: You tried to force battle decision of an illegal actor");
        return;
    }
    // Working unsigned lets the table test catch negative codes too: -1 becomes 4294967295, less
    // 100 is 4294967195, which is neither 99 nor below 17, and so it is reported.
    auto reduced = static_cast<uint32_t>(code);
    bool companion = true;
    if (reduced >= kWithoutCompanion) {
        reduced -= kWithoutCompanion;
        companion = false;
    }
    OWElementActorSoldier* soldier = AsSoldier(element);
    if (soldier == nullptr || soldier->mpMalignity == nullptr) {
        Refuse("Script Error: You tried to force battle decisions of a non-Soldier.");
        return;
    }
    OWdecision decision{};
    // 99 lies beyond the 17 entries of the table, so it needs its own branch; without it the code
    // would be reported as illegal. It stores the value 0 of OWdecision.
    if (reduced == kNoForcedDecision) {
        decision = static_cast<OWdecision>(0);
    } else if (reduced < kDecisions.size()) {
        decision = kDecisions[reduced];
    } else {
        ZEError(false, __FILE__, __LINE__, "Script Error: Illegal identifier %u for battle decision.",
                reduced);
        return;
    }
    // The two fields belong together and are always written as a pair: 1 gives DecisionFight with
    // the flag set, 101 gives DecisionFight with it cleared.
    soldier->mpMalignity->mForcedDecision = decision;
    soldier->mpMalignity->mbForcedDecisionFlag = companion;
}

void OWScriptOperations::DeclareAsCombatTrainer(OWscriptHandle handle)
{
    OWElementActorSoldier* soldier =
        FindSoldier(handle, "Script Error: DeclareAsCombatTrainer with invalid actor.",
                    "Script Error: DeclareAsCombatTrainer with non-soldier.");
    if (soldier != nullptr)
        soldier->mpMalignity->mbCombatTrainer = true;
}

void OWScriptOperations::SetCompanyNumber(OWscriptHandle handle, int32_t number)
{
    // No script id is needed, but the handle must name a live soldier.
    OWElementActorSoldier* soldier = AsSoldier(LiveElement(handle));
    if (soldier == nullptr || soldier->mpMalignity == nullptr) {
        Refuse("Script Error: Trying to set company number of a non-soldier.");
        return;
    }
    // Only the low 16 bits are kept, so 65537 is stored as company 1.
    soldier->mpMalignity->muwCompanyNumber = static_cast<uint16_t>(number);
}

// The watcher must be an NPC with a brain, while the target may be any human, a player character
// included. A refused call also answers false, so false alone does not prove that the target is
// out of sight.
bool OWScriptOperations::Sees(OWscriptHandle handle, OWscriptHandle target)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to test if an invalid actor element sees another actor.",
                "Script Error: Trying to test if a non-NPC element sees another actor.");
    if (npc == nullptr)
        return false;
    OWElement* element = Actor(target);
    if (element == nullptr) {
        Refuse("Script Error: Trying to test if a NPC sees an invalid actor element.");
        return false;
    }
    auto* human = As<OWElementActorHuman>(element, IsHuman);
    if (human == nullptr) {
        Refuse("Script Error: Trying to test if a NPC sees an non-human.");
        return false;
    }
    return npc->IsDetecting(human);
}

void OWScriptOperations::StareLocation(OWscriptHandle handle, OWscriptHandle point, bool)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to get stare location command for an invalid actor element.",
                "Script Error: Trying to stare location command for a non-NPC.");
    if (npc == nullptr)
        return;
    const OWPointScript* location = Point(point);
    if (location == nullptr) {
        Refuse("Script Error: You tried to stare at an illegal location type");
        return;
    }
    OWposition position = PositionOf(*location);
    npc->SetViewTarget(position, true);
}

// Both handles are looked up before the kind of the first is tested, so an absent target is
// reported ahead of a wrong watcher. FindNPC is not used because no brain is needed: the view
// target is set on the element itself.
void OWScriptOperations::StareActor(OWscriptHandle handle, OWscriptHandle target, bool flag)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to get stare actor command for an invalid actor element.");
        return;
    }
    OWElement* stared = Actor(target);
    if (stared == nullptr) {
        Refuse("Script Error: Trying to get stare actor command for an invalid target actor element.");
        return;
    }
    OWElementActorNPC* npc = AsNPC(element);
    if (npc == nullptr) {
        Refuse("Script Error: Trying to stare actor command for a non-NPC.");
        return;
    }
    npc->SetViewTarget(stared, flag);
}

void OWScriptOperations::MakeNoise(OWscriptHandle point, int32_t code)
{
    // Script0 is both the noise of code 0 and the fallback. Code 5, for example, is reported and
    // the noise is still made, as Script0.
    OWnoiseType type = OWnoiseType::Script0;
    if (code == 1) {
        type = OWnoiseType::Script1;
    } else if (code != 0) {
        ZEError(false, __FILE__, __LINE__, "Illegal noise ID %u", static_cast<uint32_t>(code));
    }
    // A zero handle is told apart from one that names something other than a point, so that each
    // gets its own message. Both end the call before any noise is made.
    if (point == 0) {
        Refuse("VERBOTEN ! Script error : MakeNoise on NULL-location !");
        return;
    }
    // A noise needs a place: a line, a zone or a forgotten handle makes none (read as a point, it would
    // give fields of another kind of location as coordinates).
    const OWPointScript* location = Point(point);
    if (location == nullptr) {
        Refuse("VERBOTEN ! Script error : MakeNoise on a location that is not a point !");
        return;
    }
    OWposition where = PositionOf(*location);
    // The noise is raised through the class and not on one NPC, so no listener has to be named:
    // only the type and the place are given.
    OWElementActorNPC::Noise(type, where);
}

void OWScriptOperations::SetNPCEmoticon(OWscriptHandle handle, int32_t code, int32_t frames)
{
    OWElementActorNPC* npc =
        FindNPC(handle, "Script Error: Trying to set emoticon of an invalid actor element.",
                "Script Error: Trying to set emoticon of a non-NPC.");
    if (npc == nullptr)
        return;
    if (code == 0) {
        // Code 0 takes the emoticon away at once, and frames plays no part.
        npc->mpBrain->SetEmoticon(OWemoticonType::None);
    } else if (code >= 1 && code <= kLastEmoticonCode) {
        // The code is moved up by one because the enumerator values it reaches start at 2. The
        // duration is cut to 16 bits, so 65546 frames become 10.
        npc->mpBrain->SetTransientEmoticon(static_cast<OWemoticonType>(code + 1),
                                           static_cast<uint16_t>(frames));
    } else {
        Refuse("Script Error: Trying to set emoticon with invalid ID.");
    }
}

void OWScriptOperations::ForbidNPCRemark(OWscriptHandle handle, int32_t remark, bool forbid)
{
    OWElementActorNPC* npc = FindNPC(handle, "Script Error: trying to forbid NPC remark on an invalid actor.",
                                     "Script Error: trying to forbid NPC remark to a non-NPC.");
    if (npc == nullptr)
        return;
    // The unsigned cast lets one comparison cover both ends: -1 becomes 4294967295 and is refused
    // like 120, while 119 is the last id accepted.
    const auto id = static_cast<uint32_t>(remark);
    if (id >= kRemarkCount) {
        ZEError(false, __FILE__, __LINE__, "Script Error: ID for ForbidNPCRemark is %u, must be < %u.", id,
                kRemarkCount);
        return;
    }
    npc->mpBrain->ForbidRemarkScript(static_cast<OWremark>(id), forbid);
}

void OWScriptOperations::SetViewRadius(int32_t radius)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    // Stored before the NPCs set up their radius again, so whatever they take from the engine is
    // already the new value. Only 16 bits are kept: 70000 would become 4464.
    engine->muwViewRadius = static_cast<uint16_t>(radius);
    // Goes over all NPCs of the level, the dead included; the array may have empty places, hence
    // the null test.
    for (OWElementActorNPC* npc : engine->marrayNPCs)
        if (npc != nullptr)
            npc->InitViewRadius();
}

void OWScriptOperations::EnableViewCone(OWscriptHandle handle)
{
    // An absent element and one of another kind share a single report, so the lookup and the cast
    // are done in one step. No brain is required.
    OWElementActorNPC* npc = AsNPC(Actor(handle));
    if (npc == nullptr) {
        Refuse("Script Error: Trying to enable the view cone of an element which is not a NPC.");
        return;
    }
    // Without an engine there is nothing to select in, and the call ends without a report.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->SelectViewElement(npc, false);
}

bool OWScriptOperations::PrototypeFilterEvent(OWscriptHandle handle, OWscriptHandle element, int32_t event)
{
    // No script id is needed, but the handle must name a live actor, whose machine runs the event.
    auto* actor = As<OWElementActor>(LiveElement(handle), IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: PrototypeFilterEvent with an element that is not an actor.");
        return false;
    }
    // Any answer of the filter other than 0 counts as true. The second handle is passed on as it
    // came, without a lookup here, and a refused first handle answers false, just like a filter
    // that gave 0.
    return actor->FilterAIEvent(element, event) != 0;
}
