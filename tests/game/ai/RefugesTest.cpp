// What a brain knows of the level's places: its seek points, the doors of its houses, the soldiers it
// may alert, and the panic that sends an NPC through a door.
#include "DutyLevel.h"

#include "game/map/OWGate.h"
#include "game/map/OWSeekPoint.h"
#include "game/sight/OWDetectable.h"

namespace {

using Sub = OWsubstate;

// The seek points are a static array of the brain class, shared by all brains and not freed with
// the level, so this fixture has to empty it after each test.
class Refuges : public DutyLevel
{
protected:
    void TearDown() override
    {
        // The array holds plain pointers, so the points are deleted while it can still list them.
        // Without the emptying, the next test's counts and indices would start from this test's
        // points.
        for (unsigned int i = 0; i < OWArtificialIntelligence::marraySeekPoints.Size(); ++i)
            delete OWArtificialIntelligence::marraySeekPoints.Get(i);
        OWArtificialIntelligence::marraySeekPoints.Destroy();
        DutyLevel::TearDown();
    }
    void AddSeekPoint(const OWposition& at, uint16_t direction)
    {
        OWSeekPointDirection record;
        record.mPosition = at;
        record.muwDirection = direction;
        OWArtificialIntelligence::AddSeekPointDirection(&record);
    }
    static OWSeekPoint* SeekPoint(unsigned int i)
    {
        return OWArtificialIntelligence::marraySeekPoints.Get(i);
    }
    OWGate* HutDoor() const
    {
        // Only a door whose B side is the hut matches, so callers may take mPointA as the outside
        // and mPointB as the inside. The result is null when there is none.
        for (OWGate* gate : OWFastFindGrid::mpFastFindGrid->marrayGates)
            if (gate->mKind == OWgateKind::Door && gate->mpAreaB == Hut())
                return gate;
        return nullptr;
    }
};

}   // namespace

TEST_F(Refuges, SearchDirectionsMergeIntoSeekPointsAndTheNearOnesAreDrawnFrom)
{
    // The second record lies 5 and 8 from the first, about 9.4 in a straight line, and so merges.
    // With the view's vertical stretch the 8 alone would count as about 13.9, so the merging
    // distance is not the stretched one.
    AddSeekPoint(InYard(100, 100), 2);
    AddSeekPoint(InYard(105, 108), 6);   // within 10 of the first: one more direction there
    AddSeekPoint(InYard(105, 108), 6);   // the same direction again adds nothing
    AddSeekPoint(InYard(150, 100), 4);
    AddSeekPoint({200, 100, Yard(), 1}, 8);   // another floor
    ASSERT_EQ(OWArtificialIntelligence::marraySeekPoints.Size(), 3u);
    EXPECT_EQ(SeekPoint(0)->marrayDirections.Size(), 2u);
    // Points are numbered in the order they are made. The two merged records made none, so the one
    // on the other floor is third and has index 2.
    EXPECT_EQ(SeekPoint(2)->muwIndex, 2);

    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {100, 200});
    OWArtificialIntelligence& brain = npc->GetBrain();
    OWposition place = InYard(100, 150);
    EXPECT_FALSE(brain.SetPosOnNearSeekPoint(place, 0.0f, 0)) << "a limit of 0 takes no point";
    EXPECT_EQ(place, InYard(100, 150));
    // The limit is 50 x 1 + 20 = 70: the first two points lie 50 away, the one on the other floor 200.
    for (int draw = 0; draw < 20; ++draw) {
        // The call overwrites the place, so it is set back before each draw. The second point's
        // offsets are 50 and 50, which is 50 by the larger one but 70.7 in a straight line. The
        // point on the other floor is already 100 across, over the limit before its floor counts.
        // Either near point may be drawn, and the test does not demand that both turn up.
        place = InYard(100, 150);
        ASSERT_TRUE(brain.SetPosOnNearSeekPoint(place, 1.0f, 20));
        EXPECT_TRUE(place == SeekPoint(0)->mPosition || place == SeekPoint(1)->mPosition);
    }
}

TEST_F(Refuges, AFleeingNPCAvoidsOtherAreasAndAboveAllTheDanger)
{
    AddSeekPoint(InYard(100, 150), 0);   // 50 up, toward the danger
    AddSeekPoint(InYard(100, 300), 0);   // 100 down
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {100, 200});
    OWArtificialIntelligence& brain = npc->GetBrain();
    // With the flag off only nearness counts, and the point 50 away wins over the one 100 away
    // although it lies toward the danger.
    brain.mbPanicAwayFromSource = false;
    EXPECT_EQ(brain.GetNearestSeekPointToFlee(), SeekPoint(0));
    brain.mbPanicAwayFromSource = true;
    brain.mpointPanicSource = ZEGeoPoint2D(100, 100);
    EXPECT_EQ(brain.GetNearestSeekPointToFlee(), SeekPoint(1));
    // The farther point now has another area against it as well, and still wins. The cost of
    // running toward the danger must therefore outweigh the longer way and the other area
    // together.
    SeekPoint(1)->mPosition.mpSector = Hut();
    EXPECT_EQ(brain.GetNearestSeekPointToFlee(), SeekPoint(1)) << "another area costs less than the danger";
}

TEST_F(Refuges, AFrightenedVillagerRunsIntoTheNearestHouse)
{
    OWGate* door = HutDoor();
    ASSERT_NE(door, nullptr);
    OWElementActorCivilian* villager = Villager({door->mPointA.x + 60, door->mPointA.y});
    OWArtificialIntelligence& brain = villager->GetBrain();
    EXPECT_EQ(brain.GetNearestDoor(nullptr, false), door);
    // Mirrors the villager across the door: he stands 60 to one side of it, so the danger is 60 to
    // the other side and every step to the door leads toward it.
    ZEGeoPoint2D behindTheDoor = door->mPointA + (door->mPointA - villager->mSprite.mpointMapPosition);
    EXPECT_EQ(brain.GetNearestDoor(&behindTheDoor, false), nullptr) << "the only door lies toward the danger";

    // The search that avoids the danger has just found no door, yet the panic still picks this
    // one. It falls back to a search without the danger and clears the flag.
    brain.Panic(behindTheDoor, 3, OWalert::Red);
    EXPECT_EQ(brain.mSubstate, Sub::FleeingRunToDoor);
    EXPECT_FALSE(brain.mbPanicAwayFromSource) << "any door will do";
    // The destination is the inside point in the hut's area, not the doorstep, so the run takes
    // him through the door.
    EXPECT_EQ(brain.mposDestination.GetPoint(), door->mPointB);
    EXPECT_EQ(brain.mposDestination.mpSector, Hut());
    EXPECT_EQ(brain.mEmoticon, OWemoticonType::Alarmed);
    ASSERT_TRUE(RunUntil([&] { return brain.mSubstate == Sub::FleeingHiding; }));
    EXPECT_EQ(villager->mSprite.mpSector, Hut());
    EXPECT_EQ(brain.GetNearestDoor(nullptr, false), nullptr) << "inside, its own house's door is no refuge";
}

TEST_F(Refuges, WhomASoldierOrAVillagerMayAlert)
{
    // The first profile keeps its default rank and serves as the plain soldier. The guards are
    // given pointers to these profiles, so the array has to stay in place for the whole test.
    std::array<OWSoldierProfile, 3> ranks;
    ranks[1].rank = OWProfileRank::Officer;
    ranks[2].rank = OWProfileRank::Knight;
    std::array<OWElementActorSoldier*, 3> soldiers{};
    for (size_t r = 0; r < ranks.size(); ++r) {
        soldiers[r] = Guard({100.0f + 50.0f * r, 100}, &ranks[r]);
        mpEngine->marraySoldiersByCamp[0].InsertLast(soldiers[r]);
    }
    OWElementActorCivilian* villager = Villager({300, 300});
    // A villager of the player's side tells the soldiers of that side.
    mVillagerProfile.attitude = OWattitude::Friendly;
    // Gives the elements in the order of their records, so the comparisons below check the order
    // as well as the members.
    const auto alerted = [](OWElementActorNPC* npc) {
        std::vector<OWElement*> elements;
        for (const OWDetectable* record :
             npc->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)])
            elements.push_back(record->mpElement);
        return elements;
    };
    const struct
    {
        const char* what;
        OWElementActorNPC* npc;
        std::vector<OWElement*> alerted;
    } cases[] = {
        {"a villager alerts every rank", villager, {soldiers[0], soldiers[1], soldiers[2]}},
        {"a soldier alerts the officers", soldiers[0], {soldiers[1]}},
        {"an officer alerts the soldiers", soldiers[1], {soldiers[0]}},
        {"a knight alerts nobody", soldiers[2], {}},
    };
    for (const auto& c : cases) {
        // The NPC himself serves as the body, since any non-null pointer will do. It is set so
        // that the Enemy report can be seen to clear it.
        c.npc->GetBrain().mpBody = c.npc;
        c.npc->GetBrain().CreateListOfSoldiersYouCanAlert(InYard(10, 10), OWreportType::Enemy);
        EXPECT_EQ(alerted(c.npc), c.alerted) << c.what;
        EXPECT_EQ(c.npc->GetBrain().mposReport, InYard(10, 10)) << c.what;
        EXPECT_EQ(c.npc->GetBrain().mpBody, nullptr) << c.what;
    }
    villager->GetBrain().mpBody = villager;
    villager->GetBrain().CreateListOfSoldiersYouCanAlert(InYard(10, 10), OWreportType::BodySeen);
    EXPECT_EQ(villager->GetBrain().mpBody, villager) << "a body seen keeps the body";
    // The villager's list already held three soldiers from the loop above. Adding to it would have
    // made six.
    EXPECT_EQ(alerted(villager).size(), 3u) << "the list is made afresh, not added to";
}
