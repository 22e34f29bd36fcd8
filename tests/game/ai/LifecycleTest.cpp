/*
 * Follows a brain from its construction through its first state to the end of the level, with the
 * calls that change its state, alert and emoticon in between. Most tests write their input
 * straight into the fields of a PlainBrain, make one call and read the result back. InitState sets
 * up a single brain, while InitAI works on the whole level: it readies the brains, numbers the
 * occupants of houses and moves seek points indoors. The tables and alert counters are static and
 * so shared between tests, which is why the fixture ends the level after each one and a test that
 * changes a counter resets it.
 */
#include "BrainLevel.h"

#include "game/map/OWGate.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"

#include <gtest/gtest.h>

namespace {

using AI = OWArtificialIntelligence;

class Lifecycle : public BrainLevel
{
protected:
    void TearDown() override
    {
        // Runs before the base class takes its level down, so the static tables are emptied while
        // that level still stands. Some tests have called EndOfLevel themselves by then, so it
        // must bear a second call on empty tables.
        AI::EndOfLevel();
        BrainLevel::TearDown();
    }
    // Tells whether a line of this type was logged at all, not how often or with what content.
    static bool Logged(const PlainBrain& brain, OWlogLineType type)
    {
        for (const OWlogLine& line : brain.mlistLog)
            if (line.mLineType == type)
                return true;
        return false;
    }
};

TEST_F(Lifecycle, AFreshBrainStandsOnItsPostInPeace)
{
    // Built on its own, without an NPC, so the values below come from construction alone.
    PlainBrain brain;
    EXPECT_EQ(brain.mState, OWaIState::Default);
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultOnpost);
    EXPECT_EQ(brain.mAlert, OWalert::Green);
    EXPECT_EQ(brain.mCurrentRemark, OWremark::None);
    EXPECT_EQ(brain.muwPatrolPathIndex, 0xFFFF);
    EXPECT_FALSE(brain.mbPendingCouldntReachPoint || brain.mbPendingReachPoint || brain.mbPendingDone);
    EXPECT_FALSE(brain.mbScriptLocked);
    EXPECT_EQ(brain.mubNonScriptLocks, 0);
    EXPECT_EQ(brain.mlistQueuedStimuli.Size(), 0u);
    EXPECT_EQ(brain.mlistLog.Size(), 0u);
    EXPECT_EQ(brain.maReservedStimulusTypes[4], 71u);
    EXPECT_EQ(brain.mauwReservedCounts[0], 1);
    EXPECT_EQ(brain.mulInitReserved, 1u);
    // What a save written before the first thought and the first timer holds of them.
    EXPECT_EQ(static_cast<uint32_t>(brain.mPreviousState), 0u);
    EXPECT_EQ(brain.mulTimerEnd, 0u);
    EXPECT_EQ(brain.mulMacroTimerEnd, 0u);
}

// Being ready and having a timer are separate results: 159 starts a timer but is not ready, and
// 270 stays on its post with neither. Action 99 comes out just like 0 and 3, standing upright on
// the post.
TEST_F(Lifecycle, TheFirstStateFollowsTheMissionsInitialAction)
{
    const struct
    {
        uint32_t action;
        OWaIState state;
        OWsubstate substate;
        bool ready;
        bool timer;
        OWposture posture;
    } cases[] = {
        {0, OWaIState::Default, OWsubstate::DefaultOnpost, true, true, OWposture::Upright},
        {3, OWaIState::Default, OWsubstate::DefaultOnpost, true, true, OWposture::Upright},
        {45, OWaIState::Sleeping, OWsubstate::SleepingForever, false, false, OWposture::DeadOnBack},
        {47, OWaIState::Sleeping, OWsubstate::SleepingForever, false, false, OWposture::Dead},
        {48, OWaIState::Sleeping, OWsubstate::SleepingUnconscious, false, false, OWposture::Lying},
        {159, OWaIState::Default, OWsubstate::DefaultOnpost, false, true, OWposture::Sitting},
        {162, OWaIState::Sleeping, OWsubstate::SleepingNapping, false, false, OWposture::Upright},
        {270, OWaIState::Default, OWsubstate::DefaultOnpost, false, false, OWposture::SpecialPose},
        {99, OWaIState::Default, OWsubstate::DefaultOnpost, true, true, OWposture::Upright},
    };
    for (const auto& c : cases) {
        // A new NPC for each row, so that no log line, posture or flag of the row before can
        // satisfy a check.
        OWElementActorNPC* npc = Civilian({100, 250});
        PlainBrain& brain = Brain(npc);
        brain.mulInitialAction = c.action;
        EXPECT_EQ(brain.InitState(), c.ready) << c.action;
        EXPECT_EQ(brain.mState, c.state) << c.action;
        EXPECT_EQ(brain.mSubstate, c.substate) << c.action;
        EXPECT_EQ(Logged(brain, OWlogLineType::Timer), c.timer) << c.action;
        EXPECT_EQ(npc->mSprite.mPosture, c.posture) << c.action;
        EXPECT_EQ(brain.mbPostPosture8, c.action == 159) << c.action;
        EXPECT_EQ(brain.mbPostPosture24, c.action == 270) << c.action;
        // Of the three that lie down for good or unconscious, only 45 and 47 count as dead from
        // the start; 48 is a sleeper who is still alive.
        EXPECT_EQ(npc->mbDeadFromStart, c.action == 45 || c.action == 47) << c.action;
        EXPECT_EQ(brain.mEmoticon, c.action == 162 ? OWemoticonType::Napping : OWemoticonType::None)
            << c.action;
    }
}

TEST_F(Lifecycle, NpcsInAHouseStayHomeAndAreCountedInOrder)
{
    OWSectorBuilding* hut = static_cast<OWSectorBuilding*>(Hut());
    ASSERT_NE(hut, nullptr);
    OWElementActorNPC* outside = Civilian({100, 250});
    OWElementActorNPC* first = Civilian({120, 400});
    OWElementActorNPC* second = Civilian({150, 410});
    for (OWElementActorNPC* inside : {first, second}) {
        Place(*inside, inside->mSprite.mpointMapPosition, hut);
        Brain(inside).mulInitialAction = 45;   // the house wins over any first action
    }
    // The list order differs on purpose from the order in which the NPCs were made. The index is
    // the place in this list, so second gets 0, outside 1 and first 2.
    hut->mlistOccupants.InsertLast(second);
    hut->mlistOccupants.InsertLast(outside);   // not counted: it stands outside, but walks the list
    hut->mlistOccupants.InsertLast(first);

    // Both calls meet the same house, and the second must find it already listed instead of adding
    // it again.
    EXPECT_FALSE(Brain(first).InitState());
    EXPECT_FALSE(Brain(second).InitState());
    EXPECT_EQ(AI::mlistHouses.Size(), 1u) << "one house, listed once";
    // Emptied by hand, so that InitAI starts without the entry left by the two calls above.
    AI::mlistHouses.Destroy();

    AI::InitAI();
    // InitAI needs the list only while it numbers the occupants and leaves it empty behind it.
    EXPECT_EQ(AI::mlistHouses.Size(), 0u);
    EXPECT_EQ(Brain(first).mSubstate, OWsubstate::DefaultHomeSweetHome);
    EXPECT_TRUE(Brain(first).mbStartsInHouse);
    EXPECT_FALSE(Brain(outside).mbStartsInHouse);
    EXPECT_TRUE(Brain(outside).mbReady);
    EXPECT_EQ(Brain(second).muwHouseOccupantIndex, 0);
    EXPECT_EQ(Brain(outside).muwHouseOccupantIndex, 1);
    EXPECT_EQ(Brain(first).muwHouseOccupantIndex, 2);
}

TEST_F(Lifecycle, ASeekPointAtAHouseDoorIsSoughtInside)
{
    const OWGate* door = nullptr;
    // There is no break, so the last door in the array is taken. Null entries are skipped.
    for (const OWGate* gate : OWFastFindGrid::mpFastFindGrid->marrayGates)
        if (gate && gate->mKind == OWgateKind::Door)
            door = gate;
    ASSERT_NE(door, nullptr);
    OWposition atDoor;
    // This offset is about 6.4 from the door's outer point. The 6 added to x below make it (10,
    // -5), about 11.2 away, so the first point counts as at the door and the second does not.
    atDoor.SetPoint(door->mPointA + ZEGeoVector2D(4.0f, -5.0f));
    atDoor.mpSector = Yard();
    OWposition away = atDoor;
    away.x += 6.0f;
    auto near = std::make_unique<OWSeekPoint>(&atDoor);
    auto far = std::make_unique<OWSeekPoint>(&away);
    // After release() the test no longer frees the points; they are left to the array. The near
    // one goes in first and is therefore index 0 below.
    AI::marraySeekPoints.InsertLast(near.release());
    AI::marraySeekPoints.InsertLast(far.release());

    AI::InitAI();
    const OWSeekPoint& inside = *AI::marraySeekPoints.Get(0);
    // The point is moved to the inner side of the door and takes over the sector there, so
    // position and sector still agree.
    EXPECT_EQ(inside.mPosition.x, door->mPointB.x);
    EXPECT_EQ(inside.mPosition.y, door->mPointB.y);
    EXPECT_EQ(inside.mPosition.mpSector, door->mpAreaB);
    EXPECT_EQ(AI::marraySeekPoints.Get(1)->mPosition.mpSector, Yard());

    AI::EndOfLevel();
    EXPECT_EQ(AI::marraySeekPoints.Size(), 0u) << "the next level finds none of this one's";
}

TEST_F(Lifecycle, TheLevelsEndTakesItsTablesAndRemarksAlong)
{
    AI::marrayAmbushPoints.InsertLast(new OWAmbushPoint);
    AI::marrayArcherySectors.InsertLast(new OWSectorArchery);
    AI::mlistScreenRemarks.InsertLast(new OWscreenRemark);
    AI::mlistForbiddenRemarks.InsertLast(new OWforbiddenRemark);
    // The forbidden remarks are not checked after this call but only after InitAI, so the test
    // holds whichever of the two clears them.
    AI::EndOfLevel();
    EXPECT_EQ(AI::marrayAmbushPoints.Size(), 0u);
    EXPECT_EQ(AI::marrayArcherySectors.Size(), 0u);
    EXPECT_EQ(AI::mlistScreenRemarks.Size(), 0u);
    AI::InitAI();
    EXPECT_EQ(AI::mlistForbiddenRemarks.Size(), 0u) << "a forbid does not outlive its level's clock";
}

TEST_F(Lifecycle, ColoursAndStateCodes)
{
    // Each channel loses its low bits: 0xFF becomes 31, 0x80 becomes 16 and 0x08 becomes 1, five
    // bits each. At depth 16 green has six bits, so 0x80 becomes 32 and red moves up to bit 11.
    // Depth 24 yields 0 even for white.
    EXPECT_EQ(AI::Color(0xFF, 0x80, 0x08, 15), (31 << 10) | (16 << 5) | 1);
    EXPECT_EQ(AI::Color(0xFF, 0x80, 0x08, 16), (31 << 11) | (32 << 5) | 1);
    EXPECT_EQ(AI::Color(0xFF, 0xFF, 0xFF, 24), 0);
    // The codes have their own order, with Menacing at 4, Fleeing at 5 and Attacking at 6. The
    // cast value 7 stands for a state without a code and gets 0, the same as Sleeping.
    const struct
    {
        OWaIState state;
        uint16_t code;
    } codes[] = {{OWaIState::Sleeping, 0}, {OWaIState::Default, 1},       {OWaIState::Wondering, 2},
                 {OWaIState::Seeking, 3},  {OWaIState::Attacking, 6},     {OWaIState::Menacing, 4},
                 {OWaIState::Fleeing, 5},  {static_cast<OWaIState>(7), 0}};
    for (const auto& c : codes)
        EXPECT_EQ(AI::AIStateCode(c.state), c.code) << static_cast<int>(c.state);
    OWElementActorNPC* npc = Civilian({100, 250});
    EXPECT_TRUE(Brain(npc).IsFriend(*npc));
}

// With the macro flag the substate is set directly and no stimulus is handled. Without it the
// brain is handed EventReturnToDuty instead. Menacing adds no stimulus, so the list stays at one.
TEST_F(Lifecycle, ScriptsPutAnNpcBackOnDutyOrIntoItsMacro)
{
    PlainBrain& brain = Brain(Civilian({100, 250}));
    // A substate that belongs to neither outcome, so the change to DefaultInmacro must come from
    // the call.
    brain.mSubstate = OWsubstate::WonderingWatching;
    brain.SetAIState(OWaIState::Default, true);
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultInmacro);
    EXPECT_TRUE(brain.mlistHandled.empty());
    brain.SetAIState(OWaIState::Default, false);
    EXPECT_EQ(brain.mlistHandled, std::vector<OWstimulusType>{OWstimulusType::EventReturnToDuty});
    brain.SetAIState(OWaIState::Menacing, false);
    EXPECT_EQ(brain.mlistHandled.size(), 1u);
}

// Drink goes before everything else, then the meter, then the emoticon that was set. How strong a
// detection must be to cover a set emoticon depends on the state: a body is enough when seeking
// but not when wondering, where an object is. The sizes agree with whole division by 64: 1000
// gives 15, 640 gives 10, 300 gives 4 and 62 gives 0.
TEST_F(Lifecycle, TheEmoticonShownAboveAnNpc)
{
    const struct
    {
        const char* what;
        OWaIState state;
        OWemoticonType set;
        uint8_t alcohol;
        uint16_t detection, charly;
        OWdetectableType rank;
        OWemoticonType type;
        uint16_t size;
    } cases[] = {
        {"nothing", OWaIState::Default, OWemoticonType::None, 0, 0, 0, OWdetectableType::None,
         OWemoticonType::None, 0},
        {"drunk, even when detecting", OWaIState::Default, OWemoticonType::None, 4, 500, 0,
         OWdetectableType::Enemy, OWemoticonType::Drunk, 0},
        {"a full meter", OWaIState::Default, OWemoticonType::None, 0, 1000, 0, OWdetectableType::Enemy,
         OWemoticonType::DetectionMeter, 15},
        {"a meter not yet grown", OWaIState::Default, OWemoticonType::None, 0, 62, 0, OWdetectableType::Enemy,
         OWemoticonType::DetectionMeter, 0},
        {"the Charly's detection", OWaIState::Default, OWemoticonType::None, 0, 0, 640,
         OWdetectableType::None, OWemoticonType::DetectionMeter, 10},
        {"set, and no detection", OWaIState::Wondering, OWemoticonType::Suspicious, 0, 0, 0,
         OWdetectableType::None, OWemoticonType::Suspicious, 0},
        {"the meter over an emoticon on duty", OWaIState::Default, OWemoticonType::Suspicious, 0, 300, 0,
         OWdetectableType::Enemy, OWemoticonType::DetectionMeter, 4},
        {"wondering, a body is not enough", OWaIState::Wondering, OWemoticonType::Suspicious, 0, 300, 0,
         OWdetectableType::Body, OWemoticonType::Suspicious, 0},
        {"wondering, an object is", OWaIState::Wondering, OWemoticonType::Suspicious, 0, 300, 0,
         OWdetectableType::Object, OWemoticonType::DetectionMeter, 4},
        {"seeking, a body is", OWaIState::Seeking, OWemoticonType::Suspicious, 0, 300, 0,
         OWdetectableType::Body, OWemoticonType::DetectionMeter, 4},
        {"attacking, never", OWaIState::Attacking, OWemoticonType::Alarmed, 0, 900, 0, OWdetectableType::None,
         OWemoticonType::Alarmed, 0},
    };
    for (const auto& c : cases) {
        OWElementActorNPC* npc = Civilian({100, 250});
        PlainBrain& brain = Brain(npc);
        brain.mState = c.state;
        brain.mEmoticon = c.set;
        brain.mubBloodAlcohol = c.alcohol;
        // The level was written to the brain and is read through the NPC, so both must refer to
        // the same value.
        EXPECT_EQ(npc->GetBloodAlcohol(), c.alcohol) << c.what;
        brain.muwCharlyDetectionLevel = c.charly;
        npc->muwMaxSuspectLevel = c.detection;
        npc->mulMaxSuspectType = c.rank;
        // No row expects Angry or 99, so an output the call forgets to write shows up as a
        // failure.
        OWemoticonType type = OWemoticonType::Angry;
        uint16_t size = 99;
        brain.GetCurrentEmoticonTypeAndSize(type, size);
        EXPECT_EQ(type, c.type) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }
    OWElementActorNPC* tied = Civilian({100, 250});
    // Being tied hides even an emoticon that was set, so the result is None and not Angry.
    tied->mSprite.mPosture = OWposture::Tied;
    Brain(tied).mEmoticon = OWemoticonType::Angry;
    OWemoticonType type = OWemoticonType::Angry;
    uint16_t size = 0;
    Brain(tied).GetCurrentEmoticonTypeAndSize(type, size);
    EXPECT_EQ(type, OWemoticonType::None);
}

// The level of drink comes from the NPC's attributes and from drinking; the setter leaves it alone.
TEST_F(Lifecycle, SettingAnNpcsBloodAlcoholLeavesTheLevelItHas)
{
    OWElementActorNPC* npc = Civilian({100, 250});
    // Both a sober and a drunk NPC are tried, so the call may neither give a first level nor
    // replace an existing one.
    for (const uint8_t had : {uint8_t{0}, uint8_t{40}}) {
        Brain(npc).mubBloodAlcohol = had;
        npc->SetBloodAlcohol(200);
        EXPECT_EQ(npc->GetBloodAlcohol(), had);
    }
}

TEST_F(Lifecycle, ATransientEmoticonKnowsWhenItEnds)
{
    PlainBrain& brain = Brain(Civilian({100, 250}));
    brain.SetTransientEmoticon(OWemoticonType::Pleased, 20);
    EXPECT_EQ(brain.mEmoticon, OWemoticonType::Pleased);
    EXPECT_TRUE(brain.mbTransientEmoticon);
    // The end is an absolute frame, the current one plus the duration. The frame does not advance
    // within the test, so the sum can be compared exactly.
    EXPECT_EQ(brain.mulEmoticonEnd, mulFrame + 20);
    brain.SetEmoticon(OWemoticonType::Alarmed);
    // A plain emoticon set over a transient one clears the mark, so the new one is not taken for a
    // passing one.
    EXPECT_FALSE(brain.mbTransientEmoticon);
}

TEST_F(Lifecycle, ACiviliansAlertShowsButCountsForNothing)
{
    OWElementActorNPC* npc = Civilian({100, 250});
    PlainBrain& brain = Brain(npc);
    // Three and not 0, so that wrongly taking the civilian off the green count would show as 2.
    AI::muwGreenAlertSoldiers = 3;
    brain.SetAlertStatus(OWalert::Red, 0);
    EXPECT_EQ(brain.mAlert, OWalert::Red);
    EXPECT_EQ(npc->mViewParameters.mAlert, OWalert::Red);
    EXPECT_EQ(AI::muwGreenAlertSoldiers, 3);
    EXPECT_EQ(AI::muwRedAlertSoldiers, 0);
    // KeepDisplay parts the two levels: the brain goes to Yellow while the view stays at the Red
    // of the call before.
    brain.SetAlertStatus(OWalert::Yellow, static_cast<uint16_t>(OWalertFlag::KeepDisplay));
    EXPECT_EQ(brain.mAlert, OWalert::Yellow);
    EXPECT_EQ(npc->mViewParameters.mAlert, OWalert::Red) << "the shown level stays";
    // The counter is static and would carry its 3 into the next test.
    AI::muwGreenAlertSoldiers = 0;
}

}   // namespace
