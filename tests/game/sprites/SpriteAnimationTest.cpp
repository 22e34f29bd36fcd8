/*
 * Plays hand-made animation rows on an OWSprite and compares the frame, wait counter and result
 * that the ticks give with values worked out by hand. A Profile holds the rows and the table that
 * leads from an animation to its first row; Use hands the sprite pointers to both, and Play starts
 * an animation, ticks it and writes the states as one string. The usual order is to build a
 * Profile, call Use, start the animation and then tick, though several tests set the sprite's
 * fields directly to reach a state. A wait counter of 0xFFFF means that the next counted tick
 * gives 0.
 */
#include "game/sprites/OWSprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr OWanimation kWalk = OWanimation::Walk;
constexpr OWanimation kRun = OWanimation::Run;
constexpr OWanimation kHurt = OWanimation::Hurt;
using P = OWframeProgression;

// A profile of our own: each animation is given its rows, one per facing direction.
struct Profile
{
    // Takes the waits of the animation's rows; the other fields of a row keep what SetFrameCount
    // gives them unless a test sets them afterwards. Returns the profile itself so that calls can
    // be chained, and the order of the calls decides the row numbers the tests expect.
    Profile& Add(OWanimation animation, const std::vector<std::vector<uint16_t>>& rowsWaits,
                 uint16_t action = 0)
    {
        // The row count before the new rows go in is the index of the animation's first row. With
        // two rows for kWalk and then one for kRun, the table gets 0 for kWalk and 2 for kRun.
        table[static_cast<size_t>(animation)] = static_cast<uint16_t>(rows.size());
        for (const auto& waits : rowsWaits) {
            OWSpriteScript row;
            row.SetFrameCount(static_cast<uint16_t>(waits.size()));
            // The assigned vector has the length just given to SetFrameCount, so the waits stay in
            // step with the row's other vectors.
            row.mvWaitTimes = waits;
            row.muwActionDone = action;
            rows.push_back(row);
        }
        return *this;
    }
    OWSpriteRows rows;
    OWanimationTable table = MakeEmptyTable();

    static OWanimationTable MakeEmptyTable()
    {
        // A table of zeros would send an animation that was not added to row 0, which is a real
        // row, so the unused entries are filled with kNoAnimationRow.
        OWanimationTable empty;
        empty.fill(kNoAnimationRow);
        return empty;
    }
};

class SpriteAnimation : public ::testing::Test
{
protected:
    // The sprite gets the addresses of the profile's members, not copies. The profile must
    // therefore outlive the ticks that read it, and a row changed after this call is seen by the
    // sprite.
    void Use(Profile& profile, bool alternate = false)
    {
        (alternate ? mSprite.mpAlternateScript : mSprite.mpMainScript) = &profile.rows;
        (alternate ? mSprite.mpAlternateConversion : mSprite.mpMainConversion) = &profile.table;
    }
    // Starts the animation as an order would, then plays ticks; each tick as "frame.counter", with "!"
    // when the tick completes a cycle.
    std::string Play(OWanimation animation, P progression, int ticks)
    {
        mSprite.ShowAnimationRow(animation, 0);
        mSprite.MaybeInitializeFrame(animation, progression);
        std::ostringstream out;
        for (int i = 0; i < ticks; ++i) {
            // The state is written after the tick, so the first entry is the result of one tick
            // and not the starting state. A progression that holds its frame without counting
            // shows up as 65535.
            const bool end = mSprite.IncrementFrame(progression);
            out << (i ? " " : "") << mSprite.muwCurrentFrame << "." << mSprite.muwWaitCounter
                << (end ? "!" : "");
        }
        return out.str();
    }
    OWSprite mSprite{0};
};
}   // namespace

TEST_F(SpriteAnimation, FrameProgressions)
{
    // A frame with wait w lasts w + 1 ticks: waits 1, 0, 2 take 2 + 1 + 3 = 6 ticks, so the loop
    // ends its cycle on the sixth and the seventh shows frame 0 again. PROGRESSION_FRAME_PER_TICK
    // ignores the waits of 5 and passes through frame 3 of a three-frame row, so code that reads a
    // frame must allow for an index one past the end. The even progression skips the frames with
    // wait 9; on a row of odd length it wraps without reporting the end of a cycle.
    const struct
    {
        const char* what;
        P progression;
        std::vector<uint16_t> waits;
        uint16_t action;
        int ticks;
        const char* expected;
    } cases[] = {
        {"loop: wait + 1 ticks a frame",
         P::PROGRESSION_LOOP,
         {1, 0, 2},
         0,
         7,
         "0.0 0.1 1.0 2.0 2.1 2.2! 0.0"},
        {"loop silent", P::PROGRESSION_LOOP_SILENT, {1, 0, 2}, 0, 7, "0.0 0.1 1.0 2.0 2.1 2.2 0.0"},
        {"from the action frame", P::PROGRESSION_FROM_ACTION, {0, 0, 1}, 1, 4, "1.0 2.0 2.1! 0.0"},
        {"a frame a tick, end one past the last",
         P::PROGRESSION_FRAME_PER_TICK,
         {5, 5, 5},
         0,
         5,
         "1.0 2.0 3.0! 0.0 1.0"},
        {"even frames", P::PROGRESSION_EVEN_FRAMES, {0, 9, 1, 9}, 0, 4, "0.0 2.0 2.1! 0.0"},
        {"even frames of an odd row wrap", P::PROGRESSION_EVEN_FRAMES, {0, 9, 0}, 0, 3, "0.0 2.0 0.0"},
        {"once holds the last frame", P::PROGRESSION_ONCE, {0, 0, 0}, 0, 4, "0.0 1.0 2.0 2.0"},
        {"once on one frame never moves", P::PROGRESSION_ONCE, {0}, 0, 3, "0.65535 0.65535 0.65535"},
        {"once to the last but one",
         P::PROGRESSION_ONCE_TO_PENULTIMATE,
         {0, 0, 0, 0},
         0,
         4,
         "0.0 1.0 2.0 2.0"},
        {"still", P::PROGRESSION_STILL, {0, 0}, 0, 2, "0.0 0.0"},
        {"last frame", P::PROGRESSION_LAST_FRAME, {0, 0, 0}, 0, 2, "2.65535 2.65535"},
        {"backward", P::PROGRESSION_BACKWARD, {1, 0, 2}, 0, 7, "2.0 2.1 2.2 1.0 0.0 0.1! 2.0"},
        {"backward with a last tick of wait 0", P::PROGRESSION_BACKWARD, {0, 0}, 0, 3, "1.0 0.0! 1.0"},
    };
    for (const auto& c : cases) {
        Profile profile;
        profile.Add(kWalk, {c.waits}, c.action);
        Use(profile);
        // One sprite serves all the cases, so the animation left by the case before is cleared and
        // kWalk starts afresh.
        mSprite.manimCurrent = OWanimation::None;
        EXPECT_EQ(Play(kWalk, c.progression, c.ticks), c.expected) << c.what;
    }
}

TEST_F(SpriteAnimation, EvenFramesOnceStartWhereThePreviousAnimationLeftThem)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0, 0, 0}});
    Use(profile);
    // This progression does not set the frame when it starts, so the test must. From frame 0 of
    // four it steps to 2, the last even frame, and stays there.
    mSprite.muwCurrentFrame = 0;
    mSprite.muwWaitCounter = 0xFFFF;
    EXPECT_EQ(Play(kWalk, P::PROGRESSION_ONCE_EVEN_FRAMES, 4), "0.0 2.0 2.0 2.0");
    mSprite.muwCurrentFrame = 9;   // far past a row of another animation
    mSprite.manimCurrent = OWanimation::None;
    EXPECT_EQ(Play(kWalk, P::PROGRESSION_ONCE_EVEN_FRAMES, 1), "9.0");
    // The stored frame remains 9, but the row has four frames, so the frame that is read is held
    // to index 3.
    EXPECT_EQ(mSprite.GetShownFrame(), 3) << "the frame read stays inside the row";
}

TEST_F(SpriteAnimation, SpinAtTheActionFrameTurnsAFullCircle)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0, 1}}, 1);
    Use(profile);
    // Directions run from 0 to 15 and the spin takes 2 off per tick. From 4 it passes 2 and 0,
    // wraps to 14 and is back at 4 after eight turns. Frame 1 is therefore shown for nine ticks,
    // one on arrival and eight turning, before the row goes on to frame 2.
    mSprite.muwDirection = 4;
    std::vector<uint16_t> directions;
    std::string frames;
    mSprite.MaybeInitializeFrame(kWalk, P::PROGRESSION_SPIN_AT_ACTION);
    for (int tick = 0; tick < 13; ++tick) {
        const bool end = mSprite.IncrementFrame(P::PROGRESSION_SPIN_AT_ACTION);
        frames += std::to_string(mSprite.muwCurrentFrame) + (end ? "!" : "");
        directions.push_back(mSprite.muwDirection);
    }
    EXPECT_EQ(frames, "011111111122!0");
    EXPECT_EQ(directions, (std::vector<uint16_t>{4, 4, 2, 0, 14, 12, 10, 8, 6, 4, 4, 4, 4}));
    EXPECT_EQ(mSprite.muwWantedDirection, 4);

    // Frame 0 takes one tick and the spin on frame 1 nine, so the eleventh tick is the one that
    // leaves the action frame. As that is also the last frame, the step must wrap and not reach
    // index 2.
    Profile last;
    last.Add(kWalk, {{0, 0}}, 1);   // the action on the last frame
    Use(last);
    mSprite.manimCurrent = OWanimation::None;
    Play(kWalk, P::PROGRESSION_SPIN_AT_ACTION, 11);
    EXPECT_LT(mSprite.muwCurrentFrame, 2) << "leaving the action frame wraps to the start";
}

TEST_F(SpriteAnimation, RandomStartsDrawFromTheGenerator)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0}});
    Use(profile);
    const struct
    {
        P progression;
        int threshold;
    } cases[] = {{P::PROGRESSION_LOOP_RANDOM_START, 21474835}, {P::PROGRESSION_LOOP_RARE_START, 8589933}};
    for (const auto& c : cases) {
        std::srand(7);
        // Predicts the waiting time by drawing from the same seed: the count starts at 1 for the
        // draw that succeeds and grows by one for each draw above the threshold. The second srand
        // replays the sequence, so the numbers agree only if the sprite draws once per idle tick.
        int expectedWait = 1;
        while (std::rand() > c.threshold)
            ++expectedWait;
        std::srand(7);
        mSprite.muwCurrentFrame = 0;
        mSprite.muwWaitCounter = 0;
        int ticks = 0;
        // While the sprite waits it stays on frame 0 with counter 0; the tick that starts it moves
        // straight to frame 1, since frame 0 has wait 0. The limit of 100000 ends the loop if the
        // row never starts.
        while (mSprite.muwCurrentFrame == 0 && mSprite.muwWaitCounter == 0 && ticks < 100000) {
            mSprite.IncrementFrame(c.progression);
            ++ticks;
        }
        EXPECT_EQ(ticks, expectedWait);
        EXPECT_EQ(mSprite.muwCurrentFrame, 1) << "once started, the row plays";
    }
}

TEST_F(SpriteAnimation, ModulatedWaits)
{
    // The factor scales the wait, not the tick count, and the product is cut to a whole number.
    // Wait 1 times 2.0 is 2, giving three ticks; wait 3 times 0.5 is 1.5, cut to 1, giving two. A
    // wait of 0 remains one tick at either factor, and PROGRESSION_ONCE does not move in the
    // modulated step.
    const struct
    {
        float factor;
        P progression;
        const char* expected;
    } cases[] = {
        {2.0f, P::PROGRESSION_LOOP, "0.0 0.1 0.2 1.0! 0.0"},
        {0.5f, P::PROGRESSION_FROM_ACTION, "0.0 0.1 1.0! 0.0 0.1"},
        {2.0f, P::PROGRESSION_ONCE, "0.65535 0.65535 0.65535 0.65535 0.65535"},
    };
    for (const auto& c : cases) {
        Profile profile;
        profile.Add(kWalk, {{static_cast<uint16_t>(c.factor > 1.0f ? 1 : 3), 0}});
        Use(profile);
        mSprite.muwCurrentFrame = 0;
        mSprite.muwWaitCounter = 0xFFFF;
        std::ostringstream out;
        for (int i = 0; i < 5; ++i) {
            const bool end = mSprite.IncrementFrameModulated(c.factor, c.progression);
            out << (i ? " " : "") << mSprite.muwCurrentFrame << "." << mSprite.muwWaitCounter
                << (end ? "!" : "");
        }
        EXPECT_EQ(out.str(), c.expected) << c.factor;
    }
}

TEST_F(SpriteAnimation, StepResultsOfAPlainAnimation)
{
    Profile profile;
    profile.Add(kWalk, {{0, 1, 0}}, 1);
    Use(profile);
    mSprite.MaybeInitializeFrame(kWalk, P::PROGRESSION_LOOP);
    // The ticks show 0.0, 1.0, 1.1 and 2.0. ActionFrame comes on the first tick of frame 1 and not
    // on its second, and Finished comes on the last tick of the row. The modulated step afterwards
    // wraps to frame 0 and reports Running.
    std::vector<OWorderResult> results;
    results.reserve(4);
    for (int tick = 0; tick < 4; ++tick)
        results.push_back(mSprite.PerformVirginIncrement(P::PROGRESSION_LOOP));
    EXPECT_EQ(results, (std::vector<OWorderResult>{OWorderResult::Running, OWorderResult::ActionFrame,
                                                   OWorderResult::Running, OWorderResult::Finished}));
    EXPECT_EQ(mSprite.PerformIncrementModulated(1.0f, P::PROGRESSION_LOOP), OWorderResult::Running);
}

TEST_F(SpriteAnimation, ActionDoneMark)
{
    // The mark is a pair of frame and wait counter. An action inside the row is marked at its
    // first tick, as 2, 0 for action 2 of five frames; an action on the last frame is marked at
    // the last tick of the frame before, as 3, 3 for action 4. An action past a longer row is
    // treated like one on its last frame. The short rows are cases of their own, and 761 or 0xFFFF
    // names no frame of these rows.
    const struct
    {
        const char* what;
        std::vector<uint16_t> waits;
        uint16_t action;
        uint16_t frame, wait;
    } cases[] = {
        {"one frame, wait 0", {0}, 0, 761, 1984},
        {"one frame, wait 1", {1}, 0, 761, 1984},
        {"one frame, wait 2", {2}, 0, 0, 1},
        {"action 0, wait 0", {0, 3}, 0, 1, 0},
        {"action 0, wait 3", {3, 3}, 0, 0, 1},
        {"two frames, action 1", {2, 2}, 1, 0xFFFF, 0},
        {"five frames, action 4", {0, 1, 2, 3, 4}, 4, 3, 3},
        {"action past the row", {0, 1, 2, 3}, 9, 2, 2},
        {"one frame, action past it", {2}, 2, 0xFFFF, 0},
        {"action inside", {0, 1, 2, 3, 4}, 2, 2, 0},
        {"no frames", {}, 0, 0xFFFF, 0},
    };
    for (const auto& c : cases) {
        Profile profile;
        profile.Add(kWalk, {c.waits}, c.action);
        Use(profile);
        mSprite.InitializeActionDone(kWalk);
        EXPECT_EQ(mSprite.muwActionDoneFrame, c.frame) << c.what;
        EXPECT_EQ(mSprite.muwActionDoneWait, c.wait) << c.what;
    }
}

TEST_F(SpriteAnimation, TimingQueries)
{
    Profile profile;
    profile.Add(kWalk, {{1, 2, 3}, {9}}, 2).Add(kRun, {{0, 0}});
    profile.rows[0].mswTotalDistance = 12;
    Use(profile);
    // Waits 1, 2, 3 take 2 + 3 + 4 = 9 ticks. The total adds 10 for the row with wait 9 and 2 for
    // kRun, which makes 21.
    EXPECT_EQ(mSprite.GetTimeForAnim(kWalk), 9u);
    EXPECT_EQ(mSprite.GetTotalTimeForRow(1), 21u) << "every row of the profile";
    EXPECT_EQ(mSprite.GetFramesFromStartTillActionDone(kWalk), 6u);
    EXPECT_EQ(mSprite.GetNumberOfFrameForAnim(kWalk), 3);
    EXPECT_EQ(mSprite.GetDistanceForAnimation(kWalk), 12);
    EXPECT_EQ(mSprite.GetWaitTime(kWalk, 1), 2);
    for (uint32_t answer :
         {mSprite.GetTimeForAnim(kHurt), mSprite.GetFramesFromStartTillActionDone(kHurt),
          uint32_t(mSprite.GetNumberOfFrameForAnim(kHurt)), uint32_t(mSprite.GetWaitTime(kHurt, 0)),
          uint32_t(mSprite.GetWaitTime(7, 0)), uint32_t(mSprite.GetBankIDFor(0, 5))})
        EXPECT_EQ(answer, 0u) << "an animation, row or frame the profile lacks";

    mSprite.ShowAnimationRow(kWalk, 0);
    mSprite.MaybeInitializeFrame(kWalk, P::PROGRESSION_LOOP);
    mSprite.InitializeActionDone(kWalk);
    // The ticks show 0.0, 0.1, 1.0, 1.1, 1.2, 2.0 and 2.1. The answer is 0 at the mark, 1.2, and
    // -1 once it has passed, so callers must expect a negative number.
    std::vector<int32_t> left;
    for (int tick = 0; tick < 7; ++tick) {
        mSprite.IncrementFrame(P::PROGRESSION_LOOP);
        left.push_back(mSprite.GetFramesFromNowTillActionDone());
    }
    EXPECT_EQ(left, (std::vector<int32_t>{3, 2, 2, 1, 0, -1, -1})) << "the mark is the last tick of frame 1";
}

TEST_F(SpriteAnimation, ASoundIsToldOnTheFirstTickOfItsFrame)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0, 1}});
    // Frame 1 has the same sound as frame 0, so it reports 0 and the sound does not start twice.
    // The last 0 is the second tick of frame 2.
    profile.rows[0].mvSoundIDs = {5, 5, 6};
    Use(profile);
    mSprite.MaybeInitializeFrame(kWalk, P::PROGRESSION_LOOP);
    std::vector<uint16_t> sounds;
    for (int tick = 0; tick < 4; ++tick) {
        mSprite.IncrementFrame(P::PROGRESSION_LOOP);
        sounds.push_back(mSprite.GetCurrentSoundID());
    }
    EXPECT_EQ(sounds, (std::vector<uint16_t>{5, 0, 6, 0}));
}

TEST_F(SpriteAnimation, ReplacementsChainAndRestore)
{
    mSprite.ReplaceAnim(kWalk, kRun);
    // Replacing kRun redirects the existing entry for kWalk to kHurt and adds no second one, so a
    // lookup needs no walk along a chain.
    mSprite.ReplaceAnim(kRun, kHurt);
    EXPECT_EQ(mSprite.GetReplacement(kWalk), kHurt);
    EXPECT_EQ(mSprite.mlReplacedAnimations.Size(), 1u);
    mSprite.RestoreAnim(kHurt);
    EXPECT_EQ(mSprite.GetReplacement(kWalk), kHurt) << "only a replaced animation is restored";
    mSprite.RestoreAnim(kWalk);
    EXPECT_EQ(mSprite.GetReplacement(kWalk), kWalk);
    EXPECT_EQ(mSprite.mlReplacementAnimations.Size(), 0u);
}

TEST_F(SpriteAnimation, RowsStayInsideTheProfile)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0}, {0, 0, 0, 0}}).Add(kRun, {{0}});
    Use(profile);
    EXPECT_TRUE(mSprite.ForceAnimation(kWalk, 1));
    EXPECT_EQ(mSprite.muwCurrentRow, 1);
    EXPECT_EQ(mSprite.manimCurrent, kWalk);
    // kRun starts at row 2, so offset 5 would be row 7 of a profile with three.
    mSprite.ForceAnimation(kRun, 5);
    EXPECT_EQ(mSprite.muwCurrentRow, 1) << "an offset past the profile keeps the row";
    mSprite.ForceAnimation(kHurt, 0);
    EXPECT_EQ(mSprite.muwCurrentRow, 1) << "an animation the profile lacks keeps the row";

    // A turn onto a shorter row leaves the frame past its end; what is read stays inside.
    mSprite.muwCurrentRow = 1;
    mSprite.muwCurrentFrame = 3;
    mSprite.muwCurrentRow = 0;
    EXPECT_EQ(mSprite.GetShownFrame(), 1);
    mSprite.IncrementFrame(P::PROGRESSION_LOOP);
    EXPECT_LT(mSprite.muwCurrentFrame, 2);
}

TEST_F(SpriteAnimation, PushedStateComesBackExactly)
{
    Profile profile;
    profile.Add(kWalk, {{3, 3, 3}}).Add(kRun, {{0}});
    Use(profile);
    mSprite.ForceAnimation(kWalk, 0);
    // Frame 2 with counter 1 is the middle of an animation, so a PopState that merely started
    // kWalk again would fail here.
    mSprite.muwCurrentFrame = 2;
    mSprite.muwWaitCounter = 1;
    mSprite.PushState();
    mSprite.ForceAnimation(kRun, 0);
    mSprite.PopState();
    EXPECT_EQ(mSprite.muwCurrentRow, 0);
    EXPECT_EQ(mSprite.muwCurrentFrame, 2);
    EXPECT_EQ(mSprite.muwWaitCounter, 1);
    EXPECT_EQ(mSprite.manimCurrent, kWalk);
}

TEST_F(SpriteAnimation, SwitchingProfilesKeepsTheAnimationPlaying)
{
    Profile main;
    main.Add(kRun, {{0}}).Add(kWalk, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Profile blip;
    blip.Add(kWalk, {{0}, {0}, {0}});
    Use(main);
    Use(blip, true);

    mSprite.SwitchAlternateProfile();
    EXPECT_TRUE(mSprite.mbAlternateProfile);
    EXPECT_EQ(mSprite.muwCurrentRow, 0) << "with no animation playing only the flag changes";
    mSprite.SwitchAlternateProfile();

    // kWalk starts at row 1 in the main profile and at row 0 in the blip. With offset 2 the row is
    // 3, then 2 after the switch, then 3 again: the offset is carried over, not the row number.
    mSprite.muwDirection = 2;
    mSprite.ForceAnimation(kWalk, 2);
    mSprite.muwCurrentFrame = 2;
    mSprite.SwitchAlternateProfile();
    EXPECT_EQ(mSprite.muwCurrentRow, 2);
    EXPECT_EQ(mSprite.muwCurrentFrame, 0) << "the blip's row is shorter";
    mSprite.SwitchAlternateProfile();
    EXPECT_EQ(mSprite.muwCurrentRow, 3);

    mSprite.ForceAnimation(kRun, 0);
    mSprite.SwitchAlternateProfile();
    EXPECT_EQ(mSprite.muwCurrentRow, 0) << "a profile without the animation keeps the row";
}

TEST_F(SpriteAnimation, TheRiderFollowsTheHorsesFall)
{
    Profile profile;
    profile.Add(kWalk, {{0, 0, 0}});
    Use(profile);
    OWSprite horse(0);
    const struct
    {
        uint16_t frame, wait;
        bool result;
        uint16_t riderFrame;
    } cases[] = {{2, 0, true, 2}, {2, 1, false, 2}, {1, 0, false, 1}, {5, 0, false, 2}};
    // The rider copies the horse's frame but is held to its own last frame, 2. The result is true
    // only for the horse on exactly that frame with counter 0; horse frame 5 also leaves the rider
    // on 2 but gives false.
    for (const auto& c : cases) {
        horse.muwCurrentFrame = c.frame;
        horse.muwWaitCounter = c.wait;
        EXPECT_EQ(mSprite.SynchronizeHorseFalling(horse), c.result) << c.frame;
        EXPECT_EQ(mSprite.muwCurrentFrame, c.riderFrame) << c.frame;
    }
}
