// Waypoint macros: the reader that chooses a waypoint's commands, and NPCs that walk a path and run the
// macros of its waypoints.
#include "DutyLevel.h"

#include "game/ai/OWWaypointMacro.h"

namespace {

using Op = OWmacroOpcode;

// The macro blocks are lists of bytes, so an opcode has to become a byte before it can stand in
// one. A parameter follows its opcode as two bytes, low byte first: a wait of 30 frames is
// B(Op::Wait), 30, 0.
uint8_t B(Op op)
{
    return static_cast<uint8_t>(op);
}

class Macros : public DutyLevel
{
protected:
    // A villager put on a new path of the points; its first thought sends it walking.
    OWElementActorNPC* Patrol(const std::vector<ZEGeoPoint2D>& points,
                              const std::vector<std::vector<uint8_t>>& macros)
    {
        // The points must not be empty, as the villager is placed on the first of them. The macros
        // go by waypoint in the same order, with an empty entry for a waypoint that has none.
        const uint16_t path = AddPath(points, macros);
        OWElementActorNPC* npc = Villager(points[0]);
        npc->GetBrain().mState = OWaIState::Default;
        npc->GetBrain().AssignNewPatrolPath(path);
        return npc;
    }
    bool Near(const OWElementActorNPC* npc, const ZEGeoPoint2D& p) const
    {
        // The walker need not stand exactly on the point, so a few pixels of tolerance are
        // allowed.
        return (npc->mSprite.mpointMapPosition - p).MaxNorm() < 4.0f;
    }
};

}   // namespace

// Choose goes through the block in three steps: the branch for the walker's sense leads to a
// table, the draw picks an alternative there, and its address leads to a command list. A list
// opens with its length in two bytes, so the commands begin two bytes after its address: the list
// at 24 gives first 26 and length 1, the one at 31 gives first 33 and length 3.
TEST(WaypointMacroReader, BranchesByTheSenseAndAlternativesByWeight)
{
    // Two branches: forward only at table 8, backward only at table 18. The forward table has a weight
    // 0 and a weight 60 alternative, the backward one a single alternative of weight 100.
    const std::vector<uint8_t> block = {
        2, 0, 1,           8,  0, 2,  18, 0,         // head
        2, 0, 0,           24, 0, 60, 27, 0, 0, 0,   // forward table at 8 (two spare bytes)
        1, 0, 100,         31, 0, 0,                 // backward table at 18
        1, 0, B(Op::Run),                            // list at 24: run on
        2, 0, B(Op::Wait), 0,                        // list at 27, cut: its word runs on into the next list
        3, 0, B(Op::Face), 4,  0,                    // list at 31: face sector 4
    };
    // A path is walked forward unless told otherwise, which the first four cases rely on.
    OWPath forward;
    OWPath backward;
    backward.mbForward = false;
    const struct
    {
        const char* what;
        const OWPath& path;
        // What the draw returns. With the weights 0 and 60, a draw of 0 stops at the first
        // alternative, draws of 1 and 60 reach the second, and 61 finds none left.
        uint8_t random;
        bool chosen;
        uint16_t first;
        uint16_t length;
    } cases[] = {
        {"weight 0 only for a draw of 0", forward, 0, true, 26, 1},
        {"a draw of 1 passes weight 0 by", forward, 1, true, 29, 2},
        {"up to the sum of the weights", forward, 60, true, 29, 2},
        {"above every weight: none", forward, 61, false, 0, 0},
        {"the other sense takes the other branch", backward, 100, true, 33, 3},
    };
    const OWWaypointMacro macro(block);
    // No branch for the walker's sense: nothing is drawn.
    const std::vector<uint8_t> forwardOnly = {1, 0, 1, 5, 0, 1, 0, 100, 10, 0, 1, 0, B(Op::Run)};
    // Set by the draw itself, because a false result alone would not tell a missing branch from a
    // draw above every weight.
    bool drawn = false;
    uint16_t unused = 0;
    EXPECT_FALSE(OWWaypointMacro(forwardOnly)
                     .Choose(
                         backward,
                         [&] {
                             drawn = true;
                             return uint8_t{1};
                         },
                         unused, unused));
    EXPECT_FALSE(drawn);
    for (const auto& c : cases) {
        uint16_t first = 0;
        uint16_t length = 0;
        EXPECT_EQ(macro.Choose(
                      c.path, [&] { return c.random; }, first, length),
                  c.chosen)
            << c.what;
        // When nothing is chosen there is no list to compare, so the zeros in that case are not
        // checked.
        if (c.chosen) {
            EXPECT_EQ(first, c.first) << c.what;
            EXPECT_EQ(length, c.length) << c.what;
        }
    }
    // StopsAt looks at the commands themselves, so it takes the offset and length that Choose
    // found, not the address of the list.
    EXPECT_FALSE(OWWaypointMacro::StopsAt(block, 26, 1)) << "running on only: the list ends";
    EXPECT_TRUE(OWWaypointMacro::StopsAt(block, 33, 3)) << "a turn";
    const std::vector<uint8_t> patrol = {
        B(Op::PatrolStop), B(Op::PatrolDirection), 3, 0, B(Op::Walk), B(Op::PatrolStart), B(Op::Bend), 10, 0};
    // Bend at byte 6 is the command that stops the walker. Cut to six bytes, the list ends with
    // PatrolStart and nothing in it holds him. The 3, 0 after PatrolDirection is its parameter and
    // must not be read as commands.
    EXPECT_TRUE(OWWaypointMacro::StopsAt(patrol, 0, 9)) << "patrol orders are passed over";
    EXPECT_FALSE(OWWaypointMacro::StopsAt(patrol, 0, 6));
    EXPECT_FALSE(OWWaypointMacro::StopsAt({B(Op::GoToWaypoint), 1, 0}, 0, 3));
    EXPECT_FALSE(OWWaypointMacro::StopsAt({B(Op::End)}, 0, 1));
}

// Such a macro ends the process with exit code 1, so each case runs as a death test. In the first,
// the only branch points to a table at byte 40 of a block that has five bytes.
TEST(WaypointMacroReader, AMacroThatReadsBeyondItsBytesIsALevelDesignError)
{
    const struct
    {
        const char* what;
        std::vector<uint8_t> block;
    } cases[] = {
        {"a table beyond the block", {1, 0, 0, 40, 0}},
        {"an alternative beyond the block", {1, 0, 0, 5, 0, 2, 0, 50, 10, 0}},
        {"a list longer than the block", {1, 0, 0, 5, 0, 1, 0, 100, 8, 0, 9, 0, 3}},
    };
    for (const auto& c : cases) {
        const OWWaypointMacro macro(c.block);
        OWPath path;
        uint16_t first = 0;
        uint16_t length = 0;
        // The draw of 100 matters in the second case: it is above the first alternative's weight
        // of 50, so the reader goes on to a second one that would begin at byte 10, just where the
        // block ends.
        EXPECT_EXIT(macro.Choose(
                        path, [] { return uint8_t{100}; }, first, length),
                    testing::ExitedWithCode(1), "beyond")
            << c.what;
    }
}

TEST_F(Macros, APatrolWalksItsPathAndRunsItsMacros)
{
    // At the middle waypoint the walker turns to sector 4, waits 30 frames and runs on.
    const std::vector<ZEGeoPoint2D> points = {{100, 100}, {100, 200}, {200, 200}};
    OWElementActorNPC* npc =
        Patrol(points, {{}, Macro({B(Op::Face), 4, 0, B(Op::Wait), 30, 0, B(Op::Run)}), {}});
    OWArtificialIntelligence& brain = npc->GetBrain();
    ASSERT_TRUE(brain.mbOnPath);
    // The substate alone is not enough, since the turn comes before the wait. Asking for the timer
    // as well stops the run on the frame where the wait begins.
    ASSERT_TRUE(RunUntil([&] {
        return brain.mSubstate == OWsubstate::DefaultInmacro && brain.mbMacroTimerRunning;
    })) << "the walker reaches the middle waypoint, turns and waits";
    EXPECT_TRUE(Near(npc, points[1]));
    EXPECT_EQ(npc->mSprite.muwDirection, 4);
    EXPECT_EQ(brain.muwPathWalkingFlags & 1, 0) << "still walking";
    // The timer's end is a frame number, not a duration. It is kept here so that the end of the
    // wait can be checked against it.
    const uint32_t waitEnd = brain.mulMacroTimerEnd;
    EXPECT_EQ(waitEnd - mpEngine->mulFrame, 30u);

    ASSERT_TRUE(RunUntil([&] { return !brain.mbMacroTimerRunning; }));
    EXPECT_GE(mpEngine->mulFrame, waitEnd);
    // Bit 1 is the run. It was still clear during the wait, so the commands after a wait are held
    // back until its timer is over.
    EXPECT_EQ(brain.muwPathWalkingFlags & 1, 1) << "the macro's last command: run on";
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultEnroute);
    EXPECT_EQ(brain.mpathPatrol.mubCurrent, 2);
    ASSERT_TRUE(RunUntil([&] { return Near(npc, points[2]); }));
    EXPECT_EQ(npc->GetAnimation(), OWanimation::Run);
    // At the end of the path the walker turns back, and passes the macro's waypoint again.
    ASSERT_TRUE(RunUntil([&] { return brain.mpathPatrol.mubCurrent == 1 && !brain.mpathPatrol.mbForward; }));
    // The timer can only start again if the macro is chosen on the way back too.
    ASSERT_TRUE(RunUntil([&] { return brain.mbMacroTimerRunning; }));
    EXPECT_TRUE(Near(npc, points[1]));
}

// Neither Run nor Walk takes any time, and with one waypoint the path leads straight back to the
// same macro. The brain therefore adds a pause of 100 frames of its own before the next round.
TEST_F(Macros, OnAOneWaypointPathAMacroThatNeverWaitsPausesBeforeItRunsAgain)
{
    OWElementActorNPC* npc = Patrol({{150, 150}}, {Macro({B(Op::Run), B(Op::Walk)})});
    OWArtificialIntelligence& brain = npc->GetBrain();
    ASSERT_TRUE(RunUntil([&] { return brain.mbMacroTimerRunning; }));
    EXPECT_EQ(brain.mulMacroTimerEnd - mpEngine->mulFrame, 100u);
    EXPECT_FALSE(brain.mbMacroWithoutWait);
    const uint32_t first = brain.mulMacroTimerEnd;
    ASSERT_TRUE(RunUntil([&] { return brain.mbMacroTimerRunning && brain.mulMacroTimerEnd > first; }, 300))
        << "the same macro runs again and pauses again";
    // A pause lasts 100 frames, so the two ends are 100 apart only if the macro starts again on
    // the very frame where the first pause is over.
    EXPECT_EQ(brain.mulMacroTimerEnd - first, 100u);
}

TEST_F(Macros, MacroCommandsALevelMayNotGive)
{
    // The child process starts afresh rather than forking the pathfinder's thread, and ends that
    // thread before the fatal report ends the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char* what;
        std::vector<uint8_t> commands;
        // Matched as a regular expression against what the child writes to stderr, so a telling
        // part of the report is enough.
        const char* message;
    } cases[] = {
        {"to the waypoint it is on", {B(Op::GoToWaypoint), 1, 0}, "crusade"},
        {"to a waypoint the path lacks", {B(Op::GoToWaypoint), 7, 0}, "waypoint 7 of"},
        {"a civilian looking left", {B(Op::LookLeft)}, "even if they are called"},
        {"a civilian checking", {B(Op::CheckFor), 1, 0, 2, 0}, "'CheckFor' is illegal"},
        {"a civilian waiting for a partner",
         {B(Op::CheckForSync), 1, 0, 2, 0, 3, 0},
         "'CheckForSync' is illegal for civilists"},
        {"a civilian halting a patrol", {B(Op::PatrolStop)}, "'PatrolStop' is illegal"},
        {"a parameter beyond the macro", {B(Op::Wait), 3}, "beyond"},
    };
    for (const auto& c : cases) {
        // The macro belongs to the second waypoint, number 1, so GoToWaypoint 1 names the place he
        // is on, and 7 lies outside a path of two. The condition never holds: a child that gets
        // through all 400 ticks without the report fails its case.
        EXPECT_EXIT(
            {
                mpEngine->mpPathFinder->TurnOff();
                Patrol({{100, 100}, {100, 200}}, {{}, Macro(c.commands)});
                RunUntil([&] { return false; }, 400);
            },
            testing::ExitedWithCode(1), c.message)
            << c.what;
    }
}

// The same orders are run by an officer and by a trooper who differs in rank alone. Both halt and
// restart the patrol, but only the officer says so.
TEST_F(Macros, AnOfficerHaltsTurnsAndRestartsHisPatrolAloud)
{
    OWSoldierProfile officer;
    officer.flags.Set(OWsoldierFlag::Camp);
    officer.rank = OWProfileRank::Officer;
    OWSoldierProfile trooper = officer;
    trooper.rank = OWProfileRank::Soldier;
    const auto said = [](const OWArtificialIntelligence& brain) {
        std::vector<uint16_t> remarks;
        for (const OWlogLine& line : brain.mlistLog)
            if (line.mLineType == OWlogLineType::Said)
                remarks.push_back(line.muwLineValue);
        return remarks;
    };
    const struct
    {
        const OWSoldierProfile* profile;
        std::vector<uint16_t> halt;
        // The log is not emptied between the two macros, so the officer's halt remark 59 is still
        // there ahead of 60.
        std::vector<uint16_t> start;
    } cases[] = {
        {&officer, {59}, {59, 60}},
        {&trooper, {}, {}},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* chief = Guard({100, 250}, c.profile);
        chief->mViewParameters.muwEffectiveRadius = 400;
        OWElementActorNPC* member = OnDuty(OWelementKind::Civilian, {100, 280});
        OWArtificialIntelligence& brain = chief->GetBrain();
        brain.mState = OWaIState::Default;
        // InitializePatrol takes the patrol's members from the subordinates, so the civilian has
        // to be in that list first.
        brain.mlistSubordinates.InsertLast(member);
        brain.InitializePatrol();
        ASSERT_EQ(brain.mlistPatrolMembers.Size(), 1u);
        const uint16_t path =
            AddPath({{100, 250}, {100, 400}},
                    {Macro({B(Op::PatrolStop), B(Op::PatrolDirection), 6, 0, B(Op::Wait), 50, 0}),
                     Macro({B(Op::PatrolStart), B(Op::Wait), 50, 0})});
        // The brain is put on the path by hand, so that both macros can be started directly and
        // nobody has to walk to the second waypoint.
        brain.mpathPatrol.mpPath = mpEngine->mpHikingGuide->mPaths[path].get();
        brain.mbOnPath = true;

        // No tick passes before the checks: the halt, the direction and the start of the wait all
        // have to happen within this call.
        brain.StartWaypointMacro(brain.mpathPatrol.mpPath->mWaypoints[0].get());
        EXPECT_TRUE(brain.mbPatrolStopped);
        EXPECT_EQ(member->GetBrain().muwInstructedPatrolDirection, 6) << "the members are told the way";
        EXPECT_TRUE(brain.mbMacroTimerRunning) << "halt and direction go straight on to the wait";
        EXPECT_EQ(said(brain), c.halt);

        // The halt's remark is over; further on, the patrol starts again and is formed anew.
        brain.mCurrentRemark = OWremark::None;
        brain.muwCurrentRemarkFlags = 0;
        brain.mlistPatrolMembers.Destroy();
        brain.mpathPatrol.SetCurrentWaypointIndex(1);
        brain.StartWaypointMacro(brain.mpathPatrol.mpPath->mWaypoints[1].get());
        EXPECT_FALSE(brain.mbPatrolStopped);
        EXPECT_EQ(brain.mlistPatrolMembers.Size(), 1u);
        EXPECT_EQ(said(brain), c.start);
        brain.ClearPatrol();
    }
}
