/*
 * Reads small mission files built chunk by chunk and checks the slot count and required actions
 * that the import takes from them. Each probe writes its bytes under one mission name and runs the
 * import on a bare profile, so no tables are involved. Outdated inner chunks and absent files are
 * tolerated, while a wrong root chunk ends the program.
 */
#include "ProfileTables.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartSlots : public ProfileTables
{
protected:
    // The slot count and the actions read from one mission file.
    OWMissionProfile Read(const std::string& bytes)
    {
        MissionFileOf("Probe", bytes);
        // Made without a folder, because only the mission file matters here.
        OWProfileManager manager;
        OWMissionProfile mission;
        mission.missionFile = "Probe";
        manager.ImportBeamMes(mission);
        return mission;
    }
};

// The chunks hold three and four slots, and the last count wins, giving 4 instead of 7. Actions
// are appended instead: each digit of a slot stands for one action, the first for Climb, the
// second for Jump and the tenth for Search. "1000000001" thus adds Climb and Search. Repeats are
// kept, so Climb appears at both ends.
TEST_F(StartSlots, EverySlotChunkSetsTheCountAndTheActionsAccumulate)
{
    const std::string file = MissionFile(
        {Chunk("XTRA", 9, "skipped"),
         SlotChunk({Slot("1000000001"), Slot("0000000000", "Guard"), Slot("0100000000")}),
         SlotChunk({Slot("0011111110"), Slot("1000000000"), Slot("0000000000"), Slot("0000000000")})});
    const OWMissionProfile mission = Read(file);
    EXPECT_EQ(mission.slotCount, 4);
    EXPECT_THAT(mission.requiredActions,
                ElementsAre(OWaction::Climb, OWaction::Search, OWaction::Jump, OWaction::Lockpick,
                            OWaction::Bow, OWaction::BramletCarry, OWaction::Tie, OWaction::Hit,
                            OWaction::Lever, OWaction::Eat, OWaction::Climb));
}

// An outdated team or slot chunk sets the count to 5 and adds no actions. As later chunks replace
// the count, an old chunk followed by a current one with one slot gives 1, while the reverse order
// gives 5 and keeps the action already read.
TEST_F(StartSlots, MissingAndOutdatedFiles)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::uint16_t slots;
        std::size_t actions;
    } cases[] = {
        {"no team chunk", Chunk("DUTY", 2, Chunk("MISC", 1, "abc")), 0, 0},
        {"an old team chunk", MissionFile({SlotChunk({Slot("1000000000")})}, 2), 5, 0},
        {"an old slot chunk",
         MissionFile({SlotChunk({Slot("1000000000")}, 3), SlotChunk({Slot("0100000000")})}), 1, 1},
        {"an old slot chunk last",
         MissionFile({SlotChunk({Slot("0100000000")}), SlotChunk({Slot("1000000000")}, 3)}), 5, 1},
        {"a team chunk ending the file before its count",
         Chunk("DUTY", 2, Chunk("MISC", 1, "abc") + Chunk("BOYZ", 3, "")), 0, 0},
    };
    for (const auto& c : cases) {
        const OWMissionProfile mission = Read(c.bytes);
        EXPECT_EQ(mission.slotCount, c.slots) << c.what;
        EXPECT_EQ(mission.requiredActions.size(), c.actions) << c.what;
    }

    // A mission without a file, as a pseudo mission is, keeps what it had, and its file is not looked
    // for loudly: the tables are imported at a start without their compiled file.
    OWProfileManager manager;
    for (const char* file : {"Nowhere", OWMissionProfile::kImpossibleMissionFile}) {
        OWMissionProfile missing;
        missing.missionFile = file;
        // Error output is captured around the import alone, so even a harmless message about the
        // absent file would fail the test.
        testing::internal::CaptureStderr();
        manager.ImportBeamMes(missing);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_EQ(missing.slotCount, 0) << file;
        EXPECT_THAT(missing.requiredActions, IsEmpty()) << file;
    }
}

TEST_F(StartSlots, AWrongRootChunkIsFatal)
{
    EXPECT_EXIT(Read(Chunk("MEUH", 2, "")), testing::ExitedWithCode(1), "Expected chunk DUTY");
    // The root name is right here but its version is not: the cases above load with version 2, and
    // 1 is refused.
    EXPECT_EXIT(Read(Chunk("DUTY", 1, "")), testing::ExitedWithCode(1), "Chunk version");
}
