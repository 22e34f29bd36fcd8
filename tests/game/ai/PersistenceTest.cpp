/*
 * Writes stimuli, reports, patrol histories and whole brains to files and reads them back,
 * checking what survives, what is reset and what is refused. One serialize routine serves both
 * directions: the file's mode picks the direction, and the version set by hand on the open file
 * decides which fields exist, so writer and reader must be given the same one. Where a whole brain
 * makes the trip, it is saved from the first civilian's brain and loaded into the second's, so
 * references must be found again while the owner stays. Other tests cut, patch or measure the raw
 * bytes between the two passes, and so depend on the exact layout.
 */
#include "BrainLevel.h"

#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Type = OWstimulusType;
using Kind = OWStimulus::InfoKind;
// The version used wherever a test names no other. Versions 9, 11, 21 and 37 below each lack
// fields that this one has.
constexpr uint32_t kVersion = 48;

// Holds two civilians, one usually the source of a record and the other its target or the element
// it refers to, and the counter that keeps file names apart.
class Saving : public BrainLevel
{
protected:
    void SetUp() override
    {
        BrainLevel::SetUp();
        mpFirst = Civilian({100, 250});
        mpSecond = Civilian({200, 260});
    }

    // Writes with the first routine and reads back with the second, at a version.
    void RoundTrip(const std::function<bool(ZEFile&)>& save, const std::function<bool(ZEFile&)>& load,
                   uint32_t version = kVersion)
    {
        // The counter goes up before use, so every trip gets a file of its own, starting with
        // brain1.
        const std::string path = File("brain" + std::to_string(++mulFiles));
        {
            // The block ends the writer's life before the reader opens the same path. An ASSERT
            // that fails in this helper leaves only the helper, and the calling test goes on.
            ZEFile out(path, ZEfileMode::Write);
            out.SetVersion(version);
            ASSERT_TRUE(save(out));
        }
        ZEFile in(path, ZEfileMode::Read);
        in.SetVersion(version);
        ASSERT_TRUE(load(in));
        // Catches a reader that takes fewer bytes than the writer put down, which would shift
        // every record after it in a real game file.
        EXPECT_EQ(in.GetPosition(), in.GetSize()) << "the whole record is read";
    }

    // Sector and layer both come from the yard, so the place is one that the reader accepts.
    OWposition Somewhere(float x, float y) const
    {
        OWposition position;
        position.x = x;
        position.y = y;
        position.mpSector = Yard();
        position.muwLayer = Yard()->GetLayer();
        return position;
    }

    OWElementActorNPC* mpFirst = nullptr;
    OWElementActorNPC* mpSecond = nullptr;
    uint32_t mulFiles = 0;
};

TEST_F(Saving, EveryKindOfStimulusComesBackWithWhatItMeans)
{
    const OWposition where = Somewhere(120.5f, 330.25f);
    std::vector<OWStimulus> stimuli;
    // The reference returned is good only until the next call, since growing the vector may move
    // its elements. Each stimulus is therefore filled in before another is added.
    const auto add = [&](Kind kind, Type type) -> OWStimulus& {
        OWStimulus& stimulus = stimuli.emplace_back();
        stimulus.mInfoKind = kind;
        stimulus.mType = type;
        stimulus.mpSender = mpSecond;
        stimulus.mbDispatchedToPatrol = true;
        return stimulus;
    };
    add(Kind::None, Type::EventTimer);
    OWStimulus& noise = add(Kind::Noise, Type::EventHear);
    noise.minfo.mPosition = where;
    noise.minfo.mNoiseType = static_cast<OWnoiseType>(7);
    noise.minfo.muwValue = 30;
    noise.minfo.muwSecondValue = 12;
    add(Kind::Position, Type::CallLookthere).minfo.mPosition = where;
    add(Kind::Element, Type::EventView).minfo.mpElement = mpFirst;
    OWStimulus& four = add(Kind::PositionValueElement, Type::CallReport);
    four.minfo.mPosition = where;
    four.minfo.muwValue = 5;
    four.minfo.mpElement = mpSecond;
    add(Kind::OtherElement, Type::EventSeesbody).minfo.mpElement = mpSecond;
    OWStimulus& six = add(Kind::TwoElements, Type::CallAlert);
    six.minfo.mpElement = mpFirst;
    six.minfo.mpSecondElement = mpSecond;
    OWStimulus& seven = add(Kind::ElementPosition, Type::CallHint);
    seven.minfo.mpElement = mpFirst;
    seven.minfo.mPosition = where;
    OWStimulus& eight = add(Kind::ValuePositionValueElement, Type::CallInstruction);
    eight.minfo.muwValue = 3;
    eight.minfo.muwSecondValue = 9;
    eight.minfo.mPosition = where;
    eight.minfo.mpElement = mpSecond;
    add(Kind::Value, Type::CallYourtalk1).minfo.muwValue = 77;

    for (OWStimulus& saved : stimuli) {
        OWStimulus loaded;
        RoundTrip([&](ZEFile& f) { return saved.Serialize(f); },
                  [&](ZEFile& f) { return loaded.Serialize(f); });
        const std::string what = StimulusToString(saved.mType);
        // Equality ignores the dispatched flag, as the version 9 trip in the next test shows, so
        // the flag and the single fields are checked separately.
        EXPECT_TRUE(loaded == saved) << what;
        EXPECT_EQ(loaded.mpSender, mpSecond) << what;
        EXPECT_TRUE(loaded.mbDispatchedToPatrol) << what;
        // Fields that a kind does not use are compared as well: both sides should still hold their
        // defaults, which shows that nothing was read into the wrong field.
        EXPECT_EQ(loaded.minfo.mpElement, saved.minfo.mpElement) << what;
        EXPECT_EQ(loaded.minfo.mpSecondElement, saved.minfo.mpSecondElement) << what;
        EXPECT_EQ(loaded.minfo.muwValue, saved.minfo.muwValue) << what;
        EXPECT_EQ(loaded.minfo.muwSecondValue, saved.minfo.muwSecondValue) << what;
        // The five kinds excluded here carry no place. For the other five the sector pointer must
        // be found again from the file, not just the coordinates.
        if (saved.mInfoKind != Kind::None && saved.mInfoKind != Kind::Element &&
            saved.mInfoKind != Kind::OtherElement && saved.mInfoKind != Kind::TwoElements &&
            saved.mInfoKind != Kind::Value) {
            EXPECT_EQ(loaded.minfo.mPosition.mpSector, Yard()) << what;
            EXPECT_EQ(loaded.minfo.mPosition.muwLayer, where.muwLayer) << what;
        }
    }
}

TEST_F(Saving, OlderStimuliLackTheDispatchedFlagAndTheNoiseRepeat)
{
    OWStimulus noise;
    noise.mInfoKind = Kind::Noise;
    noise.mType = Type::EventHear;
    noise.minfo.mPosition = Somewhere(50, 60);
    noise.mbDispatchedToPatrol = true;
    std::vector<int> sizes;
    for (uint32_t version : {9u, 21u, 22u}) {
        OWStimulus loaded;
        RoundTrip([&](ZEFile& f) { return noise.Serialize(f); },
                  [&](ZEFile& f) {
                      const bool ok = loaded.Serialize(f);
                      // The size is taken in the load routine because only there is the finished
                      // file open. The sizes land in version order: 9, 21, 22.
                      sizes.push_back(f.GetSize());
                      return ok;
                  },
                  version);
        // At version 9 the flag is not in the file, so the loaded stimulus keeps its default of
        // false although the saved one had true.
        EXPECT_EQ(loaded.mbDispatchedToPatrol, version >= 10) << version;
        EXPECT_TRUE(loaded == noise) << version;
    }
    EXPECT_EQ(sizes[1] - sizes[0], 1) << "the dispatched flag";
    // Two floats of 4 bytes and two numbers of 2 bytes make the 12.
    EXPECT_EQ(sizes[2] - sizes[1], 12) << "x, y, layer and sector again";
}

TEST_F(Saving, AStimulusOfAnUnknownKindStoresNothingAndFails)
{
    OWStimulus odd;
    odd.mInfoKind = static_cast<Kind>(12);
    ZEFile out(File("odd"), ZEfileMode::Write);
    out.SetVersion(kVersion);
    // Refused already on writing, so this cannot go through RoundTrip, which demands that the save
    // succeeds.
    EXPECT_FALSE(odd.Serialize(out));
}

TEST_F(Saving, AReportComesBackWithEveryHumanItNamedNoneIncluded)
{
    OWReconnaissanceReport saved;
    saved.mReportType = OWreportType::MissingSoldier;
    saved.mposReported = Somewhere(120.5f, 240.25f);
    saved.mlistHumansSeen.InsertLast(mpFirst);
    // A null between two humans shows that it keeps its position. The brain's own list of humans
    // behaves differently and drops null entries on reading.
    saved.mlistHumansSeen.InsertLast(nullptr);
    saved.mlistHumansSeen.InsertLast(mpSecond);
    saved.mpConcernedNPC = mpSecond;
    saved.mbConcernedNPCFlag = true;

    OWReconnaissanceReport loaded;
    // An entry is put in beforehand: if loading added to the list instead of replacing it, four
    // entries would be found, not three.
    loaded.mlistHumansSeen.InsertLast(mpSecond);
    RoundTrip([&](ZEFile& f) { return saved.Serialize(f); }, [&](ZEFile& f) { return loaded.Serialize(f); });
    EXPECT_EQ(loaded.mReportType, OWreportType::MissingSoldier);
    EXPECT_EQ(loaded.mposReported, saved.mposReported);
    ASSERT_EQ(loaded.mlistHumansSeen.Size(), 3u) << "the list read is the file's alone, its none kept";
    EXPECT_EQ(loaded.mlistHumansSeen.Get(0), mpFirst);
    EXPECT_EQ(loaded.mlistHumansSeen.Get(1), nullptr);
    EXPECT_EQ(loaded.mlistHumansSeen.Get(2), mpSecond);
    EXPECT_EQ(loaded.mpConcernedNPC, mpSecond);
    EXPECT_TRUE(loaded.mbConcernedNPCFlag);
}

TEST_F(Saving, APlaceSavedOnALayerTheLevelLacksFailsItsRecord)
{
    // The grid's floors and the layer above them, or none, are read; any other layer is refused.
    const uint16_t top = OWFastFindGrid::mpFastFindGrid->muwLayerCount;
    const struct
    {
        // The highest numbered layer read is the count itself: with a count of 3, layers 0 to 3
        // would pass and 4 would be refused. The value for no layer is an exception, and its
        // neighbour 0xFFFE is not.
        uint16_t layer;
        bool read;
    } cases[] = {
        {top, true}, {OWSector::kNoLayer, true}, {static_cast<uint16_t>(top + 1), false}, {0xFFFE, false}};
    // Unlike RoundTrip, this hands back the result of the load, since failure is an expected
    // answer here, and does not ask that the file be read to its end.
    const auto readBack = [&](const std::function<bool(ZEFile&)>& save,
                              const std::function<bool(ZEFile&)>& load) {
        const std::string path = File("layer" + std::to_string(++mulFiles));
        {
            ZEFile out(path, ZEfileMode::Write);
            out.SetVersion(kVersion);
            // Writing succeeds even with a layer that reading refuses; the check sits on the
            // reading side alone.
            EXPECT_TRUE(save(out));
        }
        ZEFile in(path, ZEfileMode::Read);
        in.SetVersion(kVersion);
        return load(in);
    };
    for (const auto& c : cases) {
        OWposition where = Somewhere(50, 60);
        where.muwLayer = c.layer;
        for (Kind kind : {Kind::Noise, Kind::Position, Kind::PositionValueElement}) {
            OWStimulus saved;
            saved.mInfoKind = kind;
            saved.mType = Type::EventHear;
            saved.minfo.mPosition = where;
            OWStimulus loaded;
            EXPECT_EQ(readBack([&](ZEFile& f) { return saved.Serialize(f); },
                               [&](ZEFile& f) { return loaded.Serialize(f); }),
                      c.read)
                << "stimulus of kind " << static_cast<uint32_t>(kind) << " on layer " << c.layer;
        }
        OWReconnaissanceReport report;
        report.mposReported = where;
        OWReconnaissanceReport loadedReport;
        EXPECT_EQ(readBack([&](ZEFile& f) { return report.Serialize(f); },
                           [&](ZEFile& f) { return loadedReport.Serialize(f); }),
                  c.read)
            << "report on layer " << c.layer;
        OWPath path;
        // One history entry is enough to put a place into the path's status record; the path
        // itself is not tied to any path of the guide.
        path.AddHistoryEntry(where, 3);
        OWPath loadedPath;
        EXPECT_EQ(readBack([&](ZEFile& f) { return path.SerializeStatus(f); },
                           [&](ZEFile& f) { return loadedPath.SerializeStatus(f); }),
                  c.read)
            << "patrol history on layer " << c.layer;
    }
}

TEST_F(Saving, ABrainInMidPlanComesBackAsItWas)
{
    OWHikingGuide& guide = *mpEngine->mpHikingGuide;
    auto path = std::make_unique<OWPatrolPath>();
    for (int16_t x : {100, 200}) {
        auto waypoint = std::make_unique<OWWaypoint>();
        waypoint->mwX = x;
        waypoint->mwY = 250;
        waypoint->mpSector = Yard();
        waypoint->maubCommands = {1, 0, 0, 5, 0, 1, 0, 9, 0, 4, 0, 4, 20, 0};
        path->mWaypoints.push_back(std::move(waypoint));
    }
    guide.mPaths.push_back(std::move(path));

    PlainBrain& saved = Brain(mpFirst);
    saved.mpathPatrol.Init(uint16_t{0});
    saved.mbOnPath = true;
    const std::vector<uint8_t>& macro = guide.mPaths[0]->mWaypoints[0]->maubCommands;
    // The block has 14 bytes, so a cursor at byte 9 leaves 14 - 9 = 5, which ends exactly at the
    // block's end. The reference to the block stays good because the guide owns the waypoint and
    // nothing changes it here.
    saved.mpMacroCursor = macro.data() + 9;
    saved.mswMacroBytesLeft = 5;
    saved.mState = OWaIState::Seeking;
    saved.mSubstate = OWsubstate::SeekingSeekpoint;
    saved.mAlert = OWalert::Yellow;
    saved.mpEnemy = mpSecond;
    saved.mpAlerter = mpSecond;
    saved.mpCheckpointCharly = mpSecond;
    saved.mposAlert = Somewhere(300, 200);
    saved.mposDestination = Somewhere(310, 210);
    saved.mlistUs.InsertLast(mpSecond);
    saved.mlistPatrolMembers.InsertLast(mpSecond);
    saved.mlistNeverSayRemarks.InsertLast(static_cast<OWremark>(12));
    saved.mbTimerRunning = true;
    saved.mulTimerEnd = 1234;
    saved.mulOwnData = 0xBEEF;
    // True in both brains before the trip, so that false afterwards can only come from loading
    // resetting it, neither from the file nor from being left alone.
    saved.mbBrawlVictimHandled = true;
    OWStimulus queued;
    queued.mInfoKind = Kind::TwoElements;
    queued.mType = Type::CallAlert;
    queued.minfo.mpElement = mpFirst;
    queued.minfo.mpSecondElement = mpSecond;
    saved.mlistQueuedStimuli.InsertLast(queued);
    saved.RegisterLogLine(OWlogLineType::Timer, 40);
    saved.RegisterLogLine(OWlogLineType::State, 73);
    // A remark is under way at the moment of saving; its flags must outlive it, because they are
    // needed to report its end later.
    saved.mCurrentRemark = static_cast<OWremark>(20);
    saved.muwCurrentRemarkFlags = 0x0100;

    PlainBrain& loaded = Brain(mpSecond);
    loaded.mbBrawlVictimHandled = true;
    RoundTrip([&](ZEFile& f) { return saved.SerializeThisAI(f); },
              [&](ZEFile& f) { return loaded.SerializeThisAI(f); });

    // The source brain belongs to the first civilian, so a load that took over the owner would
    // show here.
    EXPECT_EQ(loaded.GetBrainOwner(), mpSecond) << "the brain stays its NPC's";
    EXPECT_EQ(loaded.mState, OWaIState::Seeking);
    EXPECT_EQ(loaded.mSubstate, OWsubstate::SeekingSeekpoint);
    EXPECT_EQ(loaded.mAlert, OWalert::Yellow);
    EXPECT_EQ(loaded.mpEnemy, mpSecond);
    EXPECT_EQ(loaded.mpAlerter, mpSecond);
    EXPECT_EQ(loaded.mpCheckpointCharly, mpSecond);
    EXPECT_EQ(loaded.mposAlert.x, 300.0f);
    EXPECT_EQ(loaded.mposAlert.mpSector, Yard());
    EXPECT_EQ(loaded.mposDestination.y, 210.0f);
    EXPECT_EQ(loaded.mlistUs.Size(), 1u);
    EXPECT_EQ(loaded.mlistPatrolMembers.Size(), 1u);
    EXPECT_EQ(loaded.mlistNeverSayRemarks.Size(), 1u);
    EXPECT_TRUE(loaded.mbTimerRunning);
    EXPECT_EQ(loaded.mulTimerEnd, 1234u);
    EXPECT_EQ(loaded.mulOwnData, 0xBEEFu) << "the brain part's own data follows";
    EXPECT_FALSE(loaded.mbBrawlVictimHandled) << "not in the file: back to its start";
    ASSERT_EQ(loaded.mlistQueuedStimuli.Size(), 1u);
    EXPECT_TRUE(loaded.mlistQueuedStimuli.Get(0) == queued);
    ASSERT_EQ(loaded.mlistLog.Size(), 2u);
    EXPECT_EQ(loaded.mlistLog.Get(1).mLineType, OWlogLineType::State);
    EXPECT_EQ(loaded.mlistLog.Get(1).muwLineValue, 0) << "only the kinds of log lines are kept";
    EXPECT_EQ(loaded.mlistLog.Get(1).mulLineFrame, 0u);
    // The macro goes on from the same byte of the same waypoint.
    EXPECT_TRUE(loaded.mbOnPath);
    // The guide was not reloaded, so the very same address is expected, not merely an equal
    // offset.
    EXPECT_EQ(loaded.mpMacroCursor, macro.data() + 9);
    EXPECT_EQ(loaded.mswMacroBytesLeft, 5);
    // The remark in progress has ended; its end is due once the level is back.
    EXPECT_EQ(loaded.mCurrentRemark, OWremark::None);
    EXPECT_EQ(loaded.muwCurrentRemarkFlags, 0);
    // Loading moves the flags of the broken-off remark here and clears the current ones. This is
    // the mark by which the later call finds a remark to finish.
    EXPECT_EQ(loaded.muwRemarkFlagsInterruptedBySave, 0x0100);
    EXPECT_TRUE(loaded.mlistHandled.empty()) << "nothing is thought while the level is half read";
    // Called without a brain, since it finishes remarks for the brains that were loaded. It has to
    // wait until loading is over, because handling the end of a remark makes a brain think.
    OWArtificialIntelligence::FinishRemarksInterruptedBySave();
    EXPECT_EQ(loaded.mlistHandled, std::vector<Type>{Type::EventMytalk1});
    OWArtificialIntelligence::FinishRemarksInterruptedBySave();
    EXPECT_EQ(loaded.mlistHandled.size(), 1u) << "once";
}

TEST_F(Saving, AMacroCursorOutsideTheCurrentWaypointIsNotKept)
{
    OWHikingGuide& guide = *mpEngine->mpHikingGuide;
    auto path = std::make_unique<OWPatrolPath>();
    for (int16_t x : {100, 200}) {
        auto waypoint = std::make_unique<OWWaypoint>();
        waypoint->mwX = x;
        waypoint->mpSector = Yard();
        // Nine bytes, the limit the cases below are measured against.
        waypoint->maubCommands = {1, 0, 0, 5, 0, 1, 0, 9, 0};
        path->mWaypoints.push_back(std::move(waypoint));
    }
    guide.mPaths.push_back(std::move(path));
    const struct
    {
        const char* what;
        // A function, not a pointer, so that each address is taken from the guide when its case
        // runs.
        std::function<const uint8_t*()> cursor;
        int16_t bytesLeft;
    } cases[] = {
        {"no macro yet", [] { return nullptr; }, 0},
        {"in the next waypoint's macro",
         [&] { return guide.mPaths[0]->mWaypoints[1]->maubCommands.data() + 2; }, 3},
        {"more bytes left than the block holds",
         [&] { return guide.mPaths[0]->mWaypoints[0]->maubCommands.data() + 7; }, 5},
    };
    for (const auto& c : cases) {
        PlainBrain& saved = Brain(mpFirst);
        saved.mpathPatrol.Init(uint16_t{0});
        saved.mbOnPath = true;
        saved.mpMacroCursor = c.cursor();
        saved.mswMacroBytesLeft = c.bytesLeft;
        PlainBrain& loaded = Brain(mpSecond);
        // The target starts with the same cursor, so a null afterwards shows that loading cleared
        // it and did not simply leave it unset.
        loaded.mpMacroCursor = saved.mpMacroCursor;
        RoundTrip([&](ZEFile& f) { return saved.SerializeThisAI(f); },
                  [&](ZEFile& f) { return loaded.SerializeThisAI(f); });
        EXPECT_EQ(loaded.mpMacroCursor, nullptr) << c.what;
        EXPECT_EQ(loaded.mswMacroBytesLeft, 0) << c.what;
    }
}

TEST_F(Saving, OlderGamesLackTheDestinationAndTheLog)
{
    PlainBrain& saved = Brain(mpFirst);
    saved.mposDestination = Somewhere(10, 20);
    saved.RegisterLogLine(OWlogLineType::Said, 3);
    for (uint32_t version : {37u, 11u}) {
        PlainBrain& loaded = Brain(mpSecond);
        // The target gets a destination of its own first: a field absent from the file must be
        // reset, not keep what the brain held before.
        loaded.mposDestination = Somewhere(1, 2);
        // Emptied on each pass, because the first one leaves a log line behind that would hide the
        // missing log of version 11.
        loaded.mlistLog.Destroy();
        RoundTrip([&](ZEFile& f) { return saved.SerializeThisAI(f); },
                  [&](ZEFile& f) { return loaded.SerializeThisAI(f); }, version);
        EXPECT_EQ(loaded.mposDestination.mpSector, nullptr) << version;
        EXPECT_EQ(loaded.mlistLog.Size(), version >= 12 ? 1u : 0u) << version;
    }
}

TEST_F(Saving, ReferencesReadBackAreOfTheirListsKind)
{
    PlainBrain& loaded = Brain(mpSecond);
    const std::string path = File("lists");
    {
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ZEList<OWElementActorHuman*> humans;
        humans.InsertLast(mpFirst);
        humans.InsertLast(nullptr);
        ASSERT_TRUE(OWArtificialIntelligence::SerializeListOfPointersToHumans(humans, out));
        // A list of objects that names an NPC, as an older or damaged game might.
        ASSERT_EQ(Toolbox::ValidateStream(out, "ListOfPointerToObjects"), ZEFile::kNoError);
        uint32_t count = 1;
        auto index = static_cast<uint16_t>(mpEngine->marrayElements.Find(mpSecond));
        ASSERT_EQ(out.Serialize(count), ZEFile::kNoError);
        ASSERT_EQ(out.Serialize(index), ZEFile::kNoError);
    }
    ZEFile in(path, ZEfileMode::Read);
    in.SetVersion(kVersion);
    ASSERT_TRUE(OWArtificialIntelligence::SerializeListOfPointersToHumans(loaded.mlistUs, in));
    // Two entries were written and one comes back, so the size read need not match the count in
    // the file.
    ASSERT_EQ(loaded.mlistUs.Size(), 1u) << "none is dropped";
    EXPECT_EQ(loaded.mlistUs.Get(0), mpFirst);
    ASSERT_TRUE(OWArtificialIntelligence::SerializeListOfPointersToObjects(loaded.mlistPostponedObjects, in));
    EXPECT_EQ(loaded.mlistPostponedObjects.Size(), 0u) << "an NPC is no object";
    // Left-out list entries do not raise the engine's mark for a refused reference, so they do not
    // spoil the loading of the rest.
    EXPECT_FALSE(mpEngine->mbReferenceRefused) << "an entry that is no object is only left out";
}

TEST_F(Saving, AReferenceToAnElementItsFieldCannotHoldReadsAsNone)
{
    PlainBrain& saved = Brain(mpFirst);
    saved.mpCheckpointCharly = mpSecond;
    saved.mpCheckpointPartner = mpSecond;
    const std::string path = File("kinds");
    {
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ASSERT_TRUE(saved.SerializeThisAI(out));
    }
    std::vector<uint8_t> bytes;
    {
        ZEFile in(path, ZEfileMode::Read);
        bytes.resize(static_cast<size_t>(in.GetSize()));
        ASSERT_EQ(in.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
    }
    // The object gone for, the Charly and the partner follow one another as creation numbers; the
    // object's is made the NPC's, as a damaged game might have it.
    std::vector<uint8_t> numbers(12, 0xFF);
    const uint32_t second = mpSecond->GetCreationNumber();
    // Lowest byte first: a creation number of 0x0102 would become 02 01 00 00, written into both
    // the second and the third slot.
    for (int i = 0; i < 4; ++i)
        numbers[4 + i] = numbers[8 + i] = static_cast<uint8_t>(second >> (8 * i));
    // Searching for all twelve bytes at once finds the three neighbouring fields without a fixed
    // offset, which would break whenever an earlier field changes width.
    const auto at = std::search(bytes.begin(), bytes.end(), numbers.begin(), numbers.end());
    ASSERT_NE(at, bytes.end());
    std::copy(numbers.begin() + 4, numbers.begin() + 8, at);
    {
        ZEFile out(path, ZEfileMode::Write);
        ASSERT_EQ(out.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
    }
    PlainBrain& loaded = Brain(mpSecond);
    loaded.mpObjectInProgress = nullptr;
    ZEFile in(path, ZEfileMode::Read);
    in.SetVersion(kVersion);
    // The load still succeeds: a reference of the wrong kind costs only its own field, and the two
    // after it are read correctly.
    ASSERT_TRUE(loaded.SerializeThisAI(in));
    EXPECT_EQ(loaded.mpObjectInProgress, nullptr) << "an NPC is no object";
    EXPECT_EQ(loaded.mpCheckpointCharly, mpSecond);
    EXPECT_EQ(loaded.mpCheckpointPartner, mpSecond);
}

TEST_F(Saving, AListCountBeyondTheFileFails)
{
    const std::string path = File("count");
    {
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ZEList<OWElementActorNPC*> npcs;
        npcs.InsertLast(mpFirst);
        ASSERT_TRUE(OWArtificialIntelligence::SerializeListOfPointersToActorsNPC(npcs, out));
    }
    // The same block, cut short after its count.
    {
        ZEFile in(path, ZEfileMode::Read);
        // Two bytes less removes the single entry but leaves the count saying 1, so the reader
        // runs out of file on its first entry.
        std::vector<char> bytes(static_cast<size_t>(in.GetSize()) - 2);
        ASSERT_EQ(in.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
        ZEFile out(path + "short", ZEfileMode::Write);
        ASSERT_EQ(out.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
    }
    ZEFile in(path + "short", ZEfileMode::Read);
    in.SetVersion(kVersion);
    ZEList<OWElementActorNPC*> npcs;
    EXPECT_FALSE(OWArtificialIntelligence::SerializeListOfPointersToActorsNPC(npcs, in));
    EXPECT_EQ(npcs.Size(), 0u);
}

}   // namespace

namespace {

// A brain read from a file that ends inside one of its blocks: a place, or an NPC list after the queued
// stimuli, fails as a plain field does and the brain answers false; the other blocks are fatal.
TEST_F(Saving, ABrainCutShortFailsAsItsBlockSays)
{
    PlainBrain& saved = Brain(mpFirst);
    saved.mlistAlertedSoldiers.InsertLast(mpSecond);
    saved.mlistSyncWaiters.InsertLast(mpSecond);
    saved.mlistSubordinates.InsertLast(mpSecond);
    const std::string path = File("cut");
    {
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ASSERT_TRUE(saved.SerializeThisAI(out));
    }
    std::vector<uint8_t> bytes;
    {
        ZEFile in(path, ZEfileMode::Read);
        bytes.resize(static_cast<size_t>(in.GetSize()));
        ASSERT_EQ(in.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
    }
    // Finds out what a block's tag looks like by writing it alone and reading back its 16 bytes,
    // so no digest has to be spelled out here. EXPECT is used because an ASSERT cannot stand in a
    // function that returns a value.
    const auto tag = [&](const char* name) {
        const std::string tagPath = File(std::string("tag") + name);
        {
            ZEFile out(tagPath, ZEfileMode::Write);
            EXPECT_EQ(Toolbox::ValidateStream(out, name), ZEFile::kNoError);
        }
        ZEFile in(tagPath, ZEfileMode::Read);
        std::vector<uint8_t> digest(16);
        EXPECT_EQ(in.Serialize(digest.data(), 16), ZEFile::kNoError);
        return digest;
    };
    // The file up to a few bytes into the block that opens with the nth copy of the tag.
    const auto cutInside = [&](const std::vector<uint8_t>& digest, int nth) {
        auto at = bytes.begin();
        // The step moves one byte past a match, or the next search would find the same copy again.
        // For nth 2, copies 0 and 1 are passed over and the loop stops at the third.
        for (int found = 0;; ++found, ++at) {
            at = std::search(at, bytes.end(), digest.begin(), digest.end());
            EXPECT_NE(at, bytes.end()) << "copy " << nth;
            if (at == bytes.end() || found == nth)
                break;
        }
        std::string cutPath = File("cutshort");
        ZEFile out(cutPath, ZEfileMode::Write);
        // The 16 bytes of the tag are kept whole and 3 more follow. In a list block that is one
        // byte short of its count, so the tag passes and the very next read fails.
        const auto length = static_cast<int>(at - bytes.begin()) + 16 + 3;
        EXPECT_EQ(out.Serialize(bytes.data(), length), ZEFile::kNoError);
        return cutPath;
    };
    const std::vector<uint8_t> place = tag("OWArtificialIntelligencePosition");
    const std::vector<uint8_t> npcList = tag("ListOfPointerToActorsNPC");
    // The numbers say which copy of a tag opens each block, counted from 0 in the order a brain is
    // written. A new place or NPC list ahead of one of these shifts its number.
    const struct
    {
        const char* what;
        const std::vector<uint8_t>& tag;
        int nth;
    } plain[] = {
        {"the destination", place, 0},        {"the alert place", place, 1},
        {"the report place", place, 2},       {"the soldiers waiting to meet it", npcList, 2},
        {"the patrol's members", npcList, 3}, {"the subordinates", npcList, 5},
    };
    for (const auto& c : plain) {
        // Every case reuses one file name, which works because each cut file is read before the
        // next is written.
        ZEFile in(cutInside(c.tag, c.nth), ZEfileMode::Read);
        in.SetVersion(kVersion);
        EXPECT_FALSE(Brain(mpSecond).SerializeThisAI(in)) << c.what;
    }

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ZEFile in(cutInside(npcList, 0), ZEfileMode::Read);
            in.SetVersion(kVersion);
            Brain(mpSecond).SerializeThisAI(in);
        },
        testing::ExitedWithCode(1), "Serialization failed");
}

TEST_F(Saving, ABrainWithNoReferencesHasTheFileFormsOfNone)
{
    const std::string path = File("plain");
    {
        ZEFile out(path, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ASSERT_TRUE(Brain(mpFirst).SerializeThisAI(out));
    }
    ZEFile in(path, ZEfileMode::Read);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.GetSize()));
    ASSERT_EQ(in.Serialize(bytes.data(), static_cast<int>(bytes.size())), ZEFile::kNoError);
    // The widths of every field of the layout, the brain part's own four bytes included.
    EXPECT_EQ(bytes.size(), 529u);
    const auto count = [&](std::vector<uint8_t> pattern) {
        int found = 0;
        // Adding the pattern's length on the left avoids a subtraction that would wrap round if
        // the pattern were longer than the file.
        for (size_t i = 0; i + pattern.size() <= bytes.size(); ++i)
            if (std::equal(pattern.begin(), pattern.end(), bytes.begin() + static_cast<long>(i)))
                ++found;
        return found;
    };
    // 54321 is 0xD431, stored low byte first as 31 D4. The count takes in the whole file, so
    // another field that happened to hold these two bytes would raise it.
    EXPECT_EQ(count({0x31, 0xD4}), 7) << "54321: the six references of a thought and the alerter";
}

}   // namespace

namespace {

TEST_F(Saving, PlayAfterLoadingDrawsWhatPlayAfterSavingDrew)
{
    OWArtificialIntelligence::muwYellowAlertSoldiers = 2;
    OWArtificialIntelligence::muwRedAlertSoldiers = 1;
    std::vector<int> afterSaving;
    std::vector<int> afterLoading;
    RoundTrip(
        [&](ZEFile& f) {
            // Both passes draw straight after the call, so equal draws mean that saving leaves the
            // random generator in the same state that loading sets up.
            if (!OWArtificialIntelligence::SerializeAllAI(f))
                return false;
            for (int draw = 0; draw < 3; ++draw)
                afterSaving.push_back(std::rand());
            // Cleared after the save, so the 2 and 1 expected at the end can only come from the
            // file. The forbidden remark is likewise added after the save and must be gone once
            // loaded.
            OWArtificialIntelligence::muwYellowAlertSoldiers = 0;
            OWArtificialIntelligence::muwRedAlertSoldiers = 0;
            OWArtificialIntelligence::mlistForbiddenRemarks.InsertLast(new OWforbiddenRemark);
            return true;
        },
        [&](ZEFile& f) {
            if (!OWArtificialIntelligence::SerializeAllAI(f))
                return false;
            for (int draw = 0; draw < 3; ++draw)
                afterLoading.push_back(std::rand());
            return true;
        });
    EXPECT_EQ(afterLoading, afterSaving);
    EXPECT_EQ(OWArtificialIntelligence::muwYellowAlertSoldiers, 2);
    EXPECT_EQ(OWArtificialIntelligence::muwRedAlertSoldiers, 1);
    EXPECT_EQ(OWArtificialIntelligence::mlistForbiddenRemarks.Size(), 0u) << "timed forbids are not kept";
    // These counters are static and outlive the test, so they go back to zero for whatever runs
    // next.
    OWArtificialIntelligence::muwYellowAlertSoldiers = 0;
    OWArtificialIntelligence::muwRedAlertSoldiers = 0;
}

}   // namespace
