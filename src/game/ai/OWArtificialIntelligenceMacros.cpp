// A waypoint's macro as the walker who reached it runs it, one command at a time: some go straight on
// to the next, the others wait for a turn, a look or the macro timer to end.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/OWWaypointMacro.h"
#include "game/core/OWGlobalOptions.h"
#include "zelibng/base/ZEError.h"

using namespace OWBrainToolbox;

namespace {

using Op = OWmacroOpcode;

// StartWaypointMacro chooses one run of bytes from the waypoint and sets the cursor and the count
// of bytes left. ExecuteNextMacroCommand reads an opcode, lets RunCommand carry it out and calls
// itself as long as commands go straight on. A waiting command returns false instead, and the
// macro resumes with a later call when its event arrives. At the end the path is advanced and the
// walk continues. WillStopAtNextWaypoint makes the same choice in advance from a stored draw.
constexpr uint16_t kRunBit = static_cast<uint16_t>(OWgoToFlag::Run);
constexpr uint16_t kNoStop = static_cast<uint16_t>(OWgoToFlag::NoStop);
// A macro that never waits runs again on a one-waypoint path after this pause.
constexpr uint32_t kIdleMacroPause = 100;

// The macro's bytes are those of the waypoint the walker heads for. A cursor elsewhere, left from a
// macro of another waypoint, has nothing left to run.
bool IsCursorInWaypoint(const OWArtificialIntelligence& brain)
{
    const OWWaypoint* waypoint = CurrentWaypoint(brain.mpathPatrol);
    if (!waypoint || !brain.mpMacroCursor || waypoint->maubCommands.empty())
        return false;
    const uint8_t* begin = waypoint->maubCommands.data();
    // The end itself is excluded, since a cursor there has passed the last byte.
    return brain.mpMacroCursor >= begin && brain.mpMacroCursor < begin + waypoint->maubCommands.size();
}

// The bytes the cursor runs on; a command is only read once the cursor is known to lie in them.
const std::vector<uint8_t>& MacroBlock(const OWArtificialIntelligence& brain)
{
    // The function returns a reference, so the empty block has to outlive the call.
    static const std::vector<uint8_t> kNothing;
    const OWWaypoint* waypoint = CurrentWaypoint(brain.mpathPatrol);
    return waypoint ? waypoint->maubCommands : kNothing;
}

uint8_t ReadByte(OWArtificialIntelligence& brain)
{
    const std::vector<uint8_t>& block = MacroBlock(brain);
    const OWWaypointMacro macro(block);
    const uint8_t value = macro.Byte(static_cast<uint32_t>(brain.mpMacroCursor - block.data()));
    // The count and the cursor move together here and in ReadWord; ExecuteNextMacroCommand relies
    // on both to tell whether a command is left.
    --brain.mswMacroBytesLeft;
    ++brain.mpMacroCursor;
    return value;
}

uint16_t ReadWord(OWArtificialIntelligence& brain)
{
    const std::vector<uint8_t>& block = MacroBlock(brain);
    const OWWaypointMacro macro(block);
    const uint16_t value = macro.Word(static_cast<uint32_t>(brain.mpMacroCursor - block.data()));
    brain.mswMacroBytesLeft = static_cast<int16_t>(brain.mswMacroBytesLeft - 2);
    brain.mpMacroCursor += 2;
    return value;
}

// The cursor stays where it is, as a count of 0 is enough to make ExecuteNextMacroCommand take its
// ending branch.
void EndList(OWArtificialIntelligence& brain)
{
    brain.mswMacroBytesLeft = 0;
}

// The commands only soldiers know; anybody else running into one is a level-design error.
void RequireSoldier(const OWArtificialIntelligence& brain, const char* message)
{
    if (!IsSoldier(brain.mpBrainOwner))
        ZEError(true, __FILE__, __LINE__, "%s", message);
}

void RequireHostileSoldier(const OWArtificialIntelligence& brain, const char* civilian, const char* friendly)
{
    // Civilians are sorted out first, so that they get their own message and not the one about
    // friendly soldiers.
    RequireSoldier(brain, civilian);
    if (brain.mpBrainOwner->GetCamp() == 0)
        ZEError(true, __FILE__, __LINE__, "%s", friendly);
}

bool IsOfficer(const OWArtificialIntelligence& brain)
{
    return SoldierRank(brain.mpBrainOwner) == OWProfileRank::Officer;
}

// The flags belong to the brain, so the gait outlasts the macro and holds for later walks along
// the path until another command changes it.
void SetWalkingStyle(OWArtificialIntelligence& brain, bool run)
{
    uint16_t flags = run ? static_cast<uint16_t>(brain.muwPathWalkingFlags | kRunBit)
                         : static_cast<uint16_t>(brain.muwPathWalkingFlags & ~kRunBit);
    // For civilians the flags are converted after the run bit has been set or cleared, so the
    // conversion has the last word.
    if (IsCivilian(brain.mpBrainOwner))
        flags = CivilianGoToFlags(flags);
    brain.muwPathWalkingFlags = flags;
}

// A friend check that was skipped has already gone on with the macro; only one that makes the
// soldier look out or wait stops the macro from counting as one that never waits.
void FriendCheck(OWArtificialIntelligence& brain, uint16_t a, uint16_t b, uint16_t c)
{
    brain.InitializeFriendCheck(a, b, c);
    if (brain.mState == OWaIState::Default &&
        (brain.mSubstate == OWsubstate::DefaultLookingSidewardsForCharly ||
         brain.mSubstate == OWsubstate::DefaultSynchronizing))
        brain.mbMacroWithoutWait = false;
}

void GoToWaypoint(OWArtificialIntelligence& brain, uint16_t index)
{
    // Both checks come before the index is stored. Indexes count from 0, so 4 on a path of four
    // waypoints is already reported.
    if (index == brain.mpathPatrol.mubCurrent)
        ZEError(true, __FILE__, __LINE__,
                "It's a crusade of the Good against the Evil ! : NPC going from a waypoint to the same "
                "waypoint !");
    if (index >= WaypointCount(brain.mpathPatrol))
        ZEError(true, __FILE__, __LINE__, "Waypoint command goes to waypoint %u of a path of %u waypoints !",
                static_cast<unsigned>(index), static_cast<unsigned>(WaypointCount(brain.mpathPatrol)));
    brain.mpathPatrol.SetCurrentWaypointIndex(index);
}

// Carries out one command; true when the macro goes straight on with the next.
bool RunCommand(OWArtificialIntelligence& brain, uint8_t opcode)
{
    OWElementActorNPC* npc = brain.mpBrainOwner;
    switch (static_cast<Op>(opcode)) {
    // Nothing moves yet; the change of sense shows at the next step along the path.
    case Op::Reverse: brain.mpathPatrol.mbForward = !brain.mpathPatrol.mbForward; return true;
    case Op::Advance:
        // The ending adds a step of its own, so a walker going forward at waypoint 2 of a long
        // path heads for 4.
        ++brain.mpathPatrol;
        EndList(brain);
        return true;
    case Op::GoToWaypoint:
        GoToWaypoint(brain, ReadWord(brain));
        EndList(brain);
        // Passing true keeps the waypoint just set from being stepped over. The result must then
        // be false, or the caller would run the ending a second time.
        brain.ExecuteNextMacroCommand(true);
        return false;
    case Op::Face: {
        const uint16_t direction = ReadWord(brain);
        // The macro resumes when EventDone arrives in this substate. The flag for waiting is left
        // alone, so a macro made up of turns still counts as one that never waits.
        brain.SetState(OWaIState::Default, OWsubstate::DefaultInmacroWaitingForDone);
        brain.FaceTo(direction, false);
        return false;
    }
    case Op::Wait:
        brain.mbMacroWithoutWait = false;
        // The second argument selects the macro timer, which runs apart from the NPC's ordinary
        // one.
        npc->LaunchTimer(ReadWord(brain), true);
        return false;
    case Op::CheckFor: {
        RequireHostileSoldier(brain, "Waypoint command 'CheckFor' is illegal for civilists",
                              "Waypoint command 'CheckFor' is illegal for friendly soldiers");
        // The words are read into locals one by one, because C++ does not fix the order in which
        // function arguments are evaluated and the reads move the cursor.
        const uint16_t a = ReadWord(brain);
        const uint16_t b = ReadWord(brain);
        FriendCheck(brain, a, b, 0xFFFF);
        return false;
    }
    case Op::CheckForSync: {
        RequireHostileSoldier(brain, "Waypoint command 'CheckForSync' is illegal for civilists",
                              "Waypoint command 'CheckForSync' is illegal for friendly soldiers");
        const uint16_t a = ReadWord(brain);
        const uint16_t b = ReadWord(brain);
        const uint16_t c = ReadWord(brain);
        FriendCheck(brain, a, b, c);
        return false;
    }
    case Op::LeavePath:
        EndList(brain);
        brain.AssignNewPatrolPath(OWPath::kNoPath);
        return false;
    case Op::AssignPath:
        // The number is read before the path changes, as it has to be: the cursor points into the
        // bytes of the old path's waypoint. After that the old macro is broken off and the NPC
        // finds its way to the new path.
        brain.AssignNewPatrolPath(ReadWord(brain));
        brain.BreakMacro();
        brain.ReturnToDuty(0);
        return false;
    case Op::Run: SetWalkingStyle(brain, true); return true;
    case Op::Walk: SetWalkingStyle(brain, false); return true;
    case Op::LookLeft:
        RequireSoldier(
            brain, "Waypoint command 'LookLeft' is illegal for civilists, even if they are called Morvane!");
        // Looking takes time, so the macro counts as one that waits; the next command follows on
        // EventDone.
        brain.mbMacroWithoutWait = false;
        brain.LookSidewards(OWlookDirection::Left);
        brain.SetState(OWaIState::Default, OWsubstate::DefaultInmacroWaitingForDone);
        return false;
    case Op::LookRight:
        RequireSoldier(brain, "Waypoint command 'LookRight' is illegal for civilists");
        brain.mbMacroWithoutWait = false;
        brain.LookSidewards(OWlookDirection::Right);
        brain.SetState(OWaIState::Default, OWsubstate::DefaultInmacroWaitingForDone);
        return false;
    case Op::Bend: {
        RequireSoldier(brain, "Waypoint command 'Bend' is illegal for civilists");
        const uint16_t frames = ReadWord(brain);
        brain.mbMacroWithoutWait = false;
        brain.LookSidewards(OWlookDirection::Bend);
        // Unlike the looks to the side, bending lasts for a given number of frames and ends with
        // the macro timer.
        npc->LaunchTimer(frames, true);
        return false;
    }
    case Op::PatrolStop:
        RequireSoldier(brain, "Waypoint command 'PatrolStop' is illegal for civilists");
        // This stays set after the macro has ended, until PatrolStart clears it.
        brain.mbPatrolStopped = true;
        if (IsOfficer(brain))
            brain.Say(static_cast<OWremark>(59), 0);
        return true;
    case Op::PatrolDirection: {
        RequireSoldier(brain, "Waypoint command 'PatrolDirection' is illegal for civilists");
        brain.InstructPatrolDirectionToPatrolMembers(ReadWord(brain));
        return true;
    }
    case Op::PatrolStart:
        RequireSoldier(brain, "Waypoint command 'PatrolStart' is illegal for civilists");
        brain.mbPatrolStopped = false;
        if (IsOfficer(brain))
            brain.Say(static_cast<OWremark>(60), 0);
        brain.InitializePatrol();
        return true;
    // An unknown opcode may have arguments of unknown length, so the rest cannot be read. Dropping
    // it and returning true takes the ordinary ending, and the walker moves on.
    default: EndList(brain); return true;
    }
}

}   // namespace

void OWArtificialIntelligence::StartWaypointMacro(OWWaypoint* waypoint)
{
    if (waypoint->mbScripted) {
        ExecuteWaypointScript(waypoint);
        return;
    }
    uint16_t first = 0;
    uint16_t length = 0;
    // The choice uses the number already forecast, if there is one, so a walker told to stop here
    // gets the macro that was foreseen. If none is chosen, it walks on as if the waypoint had no
    // macro.
    if (!OWWaypointMacro(waypoint->maubCommands)
             .Choose(
                 mpathPatrol, [this] { return CalculateMacroRand(); }, first, length)) {
        ProceedOnPath();
        return;
    }
    mswMacroBytesLeft = static_cast<int16_t>(length);
    // The cursor points straight into the waypoint's byte vector, which must not be changed or
    // freed while the macro runs.
    mpMacroCursor = waypoint->maubCommands.data() + first;
    SetState(OWaIState::Default, OWsubstate::DefaultInmacro);
    // Assumed until a waiting command clears it.
    mbMacroWithoutWait = true;
    ExecuteNextMacroCommand(false);
}

void OWArtificialIntelligence::ExecuteNextMacroCommand(bool keepWaypoint)
{
    if (mState == OWaIState::Default)
        SetState(OWaIState::Default, OWsubstate::DefaultInmacro);
    // The cursor check guards against a path that was changed in the middle of a macro: bytes may
    // still be counted as left, but they belong to another waypoint.
    if (mswMacroBytesLeft > 0 && IsCursorInWaypoint(*this)) {
        const uint8_t opcode = ReadByte(*this);
        mbMacroRunning = true;
        muwStimulusReserved = 0;
        // Commands that go straight on nest one call deeper, so a macro without waits runs to its
        // end within one call.
        if (RunCommand(*this, opcode))
            ExecuteNextMacroCommand(false);
        return;
    }
    mswMacroBytesLeft = 0;
    if (DefaultBoredStandardProcedure()) {
        BreakMacro();
        return;
    }
    if (WaypointCount(mpathPatrol) == 1) {
        // On a path of one waypoint the macro starts over at once. If it never waited, it would
        // call itself without end, so a pause is put in. The flag is cleared so that the next
        // ending goes on to the restart.
        if (mbMacroWithoutWait) {
            SetState(OWaIState::Default, OWsubstate::DefaultInmacro);
            mbMacroWithoutWait = false;
            mpBrainOwner->LaunchTimer(kIdleMacroPause, true);
            return;
        }
        // The flag and the timer are dealt with before Think, which may start the macro anew; done
        // afterwards, they would stop the new run.
        mbMacroRunning = false;
        mpBrainOwner->KillTimer(true);
        // EventReachpoint counts as an arrival in this substate, which is what starts the
        // waypoint's macro again.
        SetState(OWaIState::Default, OWsubstate::DefaultEnroute);
        Think(OWstimulusType::EventReachpoint);
        return;
    }
    // GoToWaypoint has already chosen the destination, and one more step would miss it.
    if (!keepWaypoint)
        ++mpathPatrol;
    SetState(OWaIState::Default, OWsubstate::DefaultEnroute);
    if (OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol))
        GoTo(waypoint, WillStopAtNextWaypoint() ? muwPathWalkingFlags
                                                : static_cast<uint16_t>(muwPathWalkingFlags | kNoStop));
    mbMacroRunning = false;
    mpBrainOwner->KillTimer(true);
}

// Tells whether the walk should end at the waypoint or pass through it. With no waypoint or a
// scripted one the answer is yes; with no macro it is no.
bool OWArtificialIntelligence::WillStopAtNextWaypoint()
{
    const OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol);
    if (!waypoint)
        return true;
    if (!HasMacro(*waypoint))
        return false;
    if (waypoint->mbScripted)
        return true;
    uint16_t first = 0;
    uint16_t length = 0;
    // The forecast is stored, not used up. If it draws 37, CalculateMacroRand hands out the same
    // 37 on arrival, so the macro judged here is the one that runs.
    if (!OWWaypointMacro(waypoint->maubCommands)
             .Choose(
                 mpathPatrol, [this] { return ForecastMacroRand(); }, first, length))
        return false;
    return OWWaypointMacro::StopsAt(waypoint->maubCommands, first, length);
}

void OWArtificialIntelligence::ExecuteWaypointScript(OWWaypoint* waypoint)
{
    if (!gGlobalOptions.bScriptsEnabled)
        return;
    waypoint->ReachPoint(mpBrainOwner);
    // The script may have taken the NPC over by setting this substate. If it has not, the NPC is
    // told at once to go on, as nothing else here would make it leave the waypoint.
    if (mSubstate != OWsubstate::DefaultScriptDriven) {
        OWStimulus goOn;
        goOn.mType = OWstimulusType::EventAfterScriptGoOn;
        Think(goOn);
    }
}
