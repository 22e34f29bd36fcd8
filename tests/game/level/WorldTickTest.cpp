/*
 * Loads a small level, sets the engine's state by hand and checks what one tick or one rule makes
 * of it. LoadYard comes first and AddPC then fills the level. Tests of winning, losing, timers and
 * selection run whole ticks through PerformHourglass and read its answer and the flags it leaves
 * for the next tick. The others call a single rule directly, so that nothing else in the tick
 * disturbs the result.
 */
#include "LevelFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementMobile.h"
#include "game/map/OWSector.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <cmath>
#include <cstdlib>
#include <deque>

namespace {

constexpr uint32_t kDay = 1;

class WorldTick : public LevelTest
{
protected:
    OWEngine& LoadYard()
    {
        WriteDayPictures();
        WriteProto();
        WriteMission(kDay);
        return Load();
    }

    // Needs a loaded engine. The position and the freeze are set before the PC enters the level,
    // and the test never deletes the PC itself.
    OWElementActorPC* AddPC(const ZEGeoPoint2D& at)
    {
        mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
        auto* pc = new OWElementActorPC(&mDescriptions.back());
        pc->mSprite.mpointMapPosition = at;
        // Without animations of its own it must not act: a script holds it still.
        pc->mbFrozenByScript = true;
        mpEngine->AddElement(pc, false, true);
        return pc;
    }

    OWCharacterProfile mCharacter;
    // A deque, because adding at its end leaves earlier elements where they are; the PCs were
    // handed pointers to them, which a growing vector could break.
    std::deque<OWPCDescription> mDescriptions;
};

}   // namespace

TEST_F(WorldTick, ALevelWithoutPCsIsLostOnItsFirstFullTick)
{
    OWEngine& engine = LoadYard();
    ASSERT_EQ(engine.marrayPCs.Size(), 0u);

    // While a zoom runs only the counter moves: no defeat rule is tried.
    engine.mbZoomingIn = true;
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::None);
    EXPECT_EQ(engine.mulFrame, 1u);
    engine.mbZoomingIn = false;

    // The same level without the zoom: now the defeat rule runs, and the counter still moves, from
    // 1 to 2.
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionLost);
    EXPECT_EQ(engine.mulFrame, 2u);
    EXPECT_TRUE(engine.mbEndedUnwon);
    // The tick after a defeat ends the mission, without a win.
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionEndedAlternate);
    // Still 2: the tick that ends the mission does not count a frame.
    EXPECT_EQ(engine.mulFrame, 2u);
}

TEST_F(WorldTick, AMissionIsLostWhenNoPCIsLeftInPlay)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::None);

    // The PC stays in the level's array, so the rule must look at who is playable and not at how
    // many PCs there are.
    pc->mbPlayable = false;
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionLost);
}

TEST_F(WorldTick, AWonMissionEndsAfterItsEndIsAsked)
{
    OWEngine& engine = LoadYard();
    // Without a PC the first full tick would be a defeat, as the first test shows.
    AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    engine.Win(true);
    EXPECT_TRUE(engine.mbWon);
    EXPECT_TRUE(engine.mbWonDeferred);
    // The first tick with nobody held by a guard announces it; play goes on.
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::None);
    EXPECT_FALSE(engine.mbWonDeferred);

    // Because the mission is won, quitting sets mbEndedWon, and the next tick answers
    // MissionEnded.
    engine.ReceiveMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_QUIT_MISSION));
    EXPECT_TRUE(engine.mbEndedWon);
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionEnded);

    // A defeat the console asks for ends the mission in the tick, settled by the win.
    engine.mbEndedWon = false;
    engine.mbLost = true;
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionLost);
    // The answer says lost, but the earlier win decides which end flag is set.
    EXPECT_TRUE(engine.mbEndedWon);
}

TEST_F(WorldTick, AHeroLostAfterTheAimWasReachedEndsTheMissionAsWon)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* hero = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    engine.Win(false);
    // Losing this element is a defeat even though the hero is still playable. The tick answers
    // MissionLost, yet the win sets mbEndedWon, so the following tick gives MissionEnded instead
    // of the MissionEndedAlternate of an unwon mission.
    engine.mpGameOverElement = hero;
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionLost);
    EXPECT_TRUE(engine.mbWon);
    EXPECT_TRUE(engine.mbEndedWon);
    EXPECT_FALSE(engine.mbEndedUnwon);
    EXPECT_EQ(engine.PerformHourglass(), OWGameOperationType::MissionEnded);
}

TEST_F(WorldTick, TimersCompleteOnTheTickTheirCountReachesOne)
{
    OWEngine& engine = LoadYard();
    // Keeps the level from being lost on the first tick, which would end the mission before the
    // longer timer is through.
    AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    const struct
    {
        int ticks;
        int completesAt;
    } cases[] = {{1, 1}, {3, 3}, {0, 1}, {-5, 1}};
    std::vector<OWSequenceElementGeneric*> timers;
    for (const auto& c : cases) {
        auto* sequence = new OWSequence();
        auto* timer = new OWSequenceElementGeneric(1, OWcommand::Timer, nullptr);
        timer->SetProperty(OWfield::Ticks, c.ticks);
        sequence->Append(timer);
        engine.mpSequenceManager->LaunchSequence("", 0, sequence);
        timers.push_back(timer);
    }
    // The first tick after the launch starts the sequences, hands the timers to the engine and counts
    // them once.
    for (int tick = 1; tick <= 3; ++tick) {
        engine.PerformHourglass();
        for (size_t i = 0; i < timers.size(); ++i) {
            const bool done = timers[i]->mState == OWsequenceState::Done;
            EXPECT_EQ(done, tick >= cases[i].completesAt)
                << "timer " << cases[i].ticks << " at tick " << tick;
        }
    }
    // Completed timers must also leave the engine's list, or they would be counted on.
    EXPECT_EQ(engine.mlistTimedSequenceElements.Size(), 0u);
}

TEST_F(WorldTick, SelectedPCsOutOfActionAreUnselectedWhateverTheirPlace)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* first = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    OWElementActorPC* second = AddPC(ZEGeoPoint2D(250.0f, 200.0f));
    OWElementActorPC* third = AddPC(ZEGeoPoint2D(300.0f, 200.0f));
    // The second argument adds to the selection; without it each call would leave one PC selected.
    for (OWElementActorPC* pc : {first, second, third})
        engine.SelectPC(pc, true, false);
    ASSERT_EQ(engine.mlistSelectedPCs.Size(), 3u);
    // Knocked out once selected: none can be selected out of action.
    for (OWElementActorPC* pc : {first, second, third})
        pc->mbUnconscious = true;
    // Removing entries while walking a list can skip the neighbour of a removed one. Three PCs in
    // a row, all out of action, would leave one behind if that happened.
    engine.PerformHourglass();
    EXPECT_EQ(engine.mlistSelectedPCs.Size(), 0u);
}

TEST_F(WorldTick, PeasantsJoinByTheShareOfSoldiersSpared)
{
    OWMissionProfile profile;
    profile.minNewPeasants = 2;
    profile.maxNewPeasants = 6;
    const struct
    {
        int32_t alive, dead;
        OWdifficulty difficulty;
        uint16_t peasants;
    } cases[] = {
        {3, 1, OWdifficulty::Normal, 5},   // 2 + whole part of 4 x 0.75
        {3, 1, OWdifficulty::Easy, 5},     // 2 + 4 x 0.875
        {3, 1, OWdifficulty::Hard, 4},     // 2 + 4 x 0.5
        {1, 3, OWdifficulty::Hard, 2},     // the ratio cannot go below nothing
        {0, 0, OWdifficulty::Normal, 2},   // no soldier: the least
        {4, 0, OWdifficulty::Normal, 6},
    };
    // The rule needs no level, so none is loaded. With 3 alive and 1 dead, Easy gives 2 + 3.5, and
    // the half peasant is dropped, leaving 5.
    for (const auto& c : cases)
        EXPECT_EQ(OWEngine::PeasantsGained(&profile, c.alive, c.dead, c.difficulty), c.peasants)
            << c.alive << " alive, " << c.dead << " dead";
}

TEST_F(WorldTick, CorpsesLyingCloseTogetherAreMarked)
{
    OWEngine& engine = LoadYard();
    const auto lying = [&engine](float x) {
        auto* body = new OWElementActorCivilian(false, nullptr);
        body->mSprite.mpointMapPosition = ZEGeoPoint2D(x, 300.0f);
        body->mSprite.mPosture = OWposture::Dead;
        engine.AddElement(body, false, true);
        return body;
    };
    // The gaps are 49 and 60 units along one line, so the middle body is close to the first and
    // the last is close to neither.
    OWElementActorCivilian* first = lying(100.0f);
    OWElementActorCivilian* near = lying(149.0f);
    OWElementActorCivilian* far = lying(209.0f);

    engine.UpdateIntersectingCorpses(first, true);
    EXPECT_TRUE(first->mbIntersectingCorpse);
    EXPECT_TRUE(near->mbIntersectingCorpse);
    EXPECT_FALSE(far->mbIntersectingCorpse);

    // The first gets up: the other one is looked at again and finds nobody.
    first->mSprite.mPosture = OWposture::Upright;
    // Set by hand so that the call below can be seen to clear it.
    first->mbAntiCollisionOff = true;
    // With false, the first body loses its mark and the middle one is checked afresh. Its other
    // neighbour lies 60 away, which is too far, so its mark goes too.
    engine.UpdateIntersectingCorpses(first, false);
    EXPECT_FALSE(first->mbIntersectingCorpse);
    EXPECT_FALSE(first->mbAntiCollisionOff);
    EXPECT_FALSE(near->mbIntersectingCorpse);
}

TEST_F(WorldTick, ARandomNudgeStaysOnAuthorisedGround)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(500.0f, 350.0f));
    // A fixed seed makes the std::rand sequence the same on each run.
    std::srand(7);
    for (int i = 0; i < 20; ++i) {
        // Read anew on each pass, so the limit of 5 per axis holds for a single nudge and not for
        // the drift over twenty.
        const ZEGeoPoint2D before = pc->mSprite.mpointMapPosition;
        engine.RandomizePosition(pc);
        const ZEGeoPoint2D after = pc->mSprite.mpointMapPosition;
        EXPECT_LE(std::abs(after.x - before.x), 5.0f);
        EXPECT_LE(std::abs(after.y - before.y), 5.0f);
        EXPECT_LT(pc->mSprite.muwDirection, 16);
        // Both directions must agree, so the nudge leaves no turn still to be made.
        EXPECT_EQ(pc->mSprite.muwDirection, pc->mSprite.muwWantedDirection);
    }
}

TEST_F(WorldTick, AReinforcementNeedsADoor)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 200.0f));
    const unsigned int count = engine.marrayPCs.Size();
    // Neither a PC without a door to come through nor a null one may change the array.
    engine.CreateReinforcement(pc);
    engine.CreateReinforcement(nullptr);
    EXPECT_EQ(engine.marrayPCs.Size(), count);
}

TEST_F(WorldTick, ACartHurtsWhoStandsInsideItHarderWhileItMoves)
{
    OWEngine& engine = LoadYard();
    OWElementActorPC* inside = AddPC(ZEGeoPoint2D(300.0f, 300.0f));
    // Stands outside both the footprint and the cart's box, so it must not be hurt in any case.
    AddPC(ZEGeoPoint2D(400.0f, 300.0f));
    auto* cart = new OWElementMobile;
    cart->mpFootprint = std::make_unique<OWSector>();
    for (const ZEGeoPoint2D& corner : {ZEGeoPoint2D(280.0f, 280.0f), ZEGeoPoint2D(320.0f, 280.0f),
                                       ZEGeoPoint2D(320.0f, 320.0f), ZEGeoPoint2D(280.0f, 320.0f)})
        cart->mpFootprint->AddLast(corner);
    cart->mSprite.mboxScreen = ZEGeoBoundingBox2D(270.0f, 270.0f, 330.0f, 330.0f);
    // This point lies outside the footprint, whose top edge is at 280, so the hit has to come from
    // the footprint and not from the cart's position.
    cart->mSprite.mpointMapPosition = ZEGeoPoint2D(300.0f, 250.0f);
    engine.AddElement(cart, false, true);

    const struct
    {
        const char* what;
        bool halted;
        bool moved;
        size_t hurt;
        uint16_t amount;
    } cases[] = {
        {"a halted cart", true, true, 0, 0},
        {"a cart standing still", false, false, 1, 10},
        {"a cart that moved", false, true, 1, 50},
    };
    auto& sequences = engine.mpSequenceManager->mlistSequences;
    for (const auto& c : cases) {
        cart->mbHalted = c.halted;
        // Movement is the difference between the previous and the present position: y 249 against
        // 250 counts as moved, equal points as standing still.
        cart->mSprite.mpointMapPositionPrevious =
            c.moved ? ZEGeoPoint2D(300.0f, 249.0f) : cart->mSprite.mpointMapPosition;
        const unsigned int before = sequences.Size();
        // Called outside a tick, so the sequences it launches stay in the list unplayed and the PC
        // is unchanged for the next case.
        engine.CheckForCollision();
        ASSERT_EQ(sequences.Size() - before, c.hurt) << c.what;
        // New sequences are added at the end, so those from the old size onwards belong to this
        // case.
        for (unsigned int i = before; i < sequences.Size(); ++i) {
            const auto* damage =
                dynamic_cast<const OWSequenceElementDamage*>(sequences.Get(i)->mlistElements.Get(0));
            ASSERT_NE(damage, nullptr) << c.what;
            EXPECT_EQ(damage->mCommand, OWcommand::CollisionDamage) << c.what;
            EXPECT_EQ(damage->mpOwner, inside) << c.what;
            EXPECT_EQ(damage->mpOrigin, cart) << c.what;
            EXPECT_EQ(damage->muwWound, c.amount) << c.what;
            EXPECT_EQ(damage->muwConcussion, c.amount) << c.what;
        }
    }
}
