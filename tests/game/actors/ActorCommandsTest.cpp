// Every command an actor is given ends: done, refused or stopped, except the waits meant to last; and
// how a newcomer is weighed against the element under way.
#include "ActorLevel.h"

#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementGeneric.h"

namespace {

constexpr int kShortWhile = 60;

OWSequenceElementGeneric* Generic(OWcommand command, OWElementActor& actor)
{
    return new OWSequenceElementGeneric(1, command, &actor);
}

}   // namespace

TEST_F(ActorLevel, EveryCommandLaunchedEnds)
{
    struct Case
    {
        const char* what;
        std::function<OWSequenceElement*(OWElementActor&)> make;
        OWsequenceState expected;
    };
    const Case cases[] = {
        {"nothing", [](OWElementActor& a) { return new OWSequenceElement(1, OWcommand::None, &a); },
         OWsequenceState::Done},
        {"a timed wait",
         [](OWElementActor& a) {
             auto* wait = Generic(OWcommand::TimedWait, a);
             wait->SetProperty(OWfield::Ticks, 5);
             return wait;
         },
         OWsequenceState::Done},
        {"a pause of a script becomes a timed wait",
         [](OWElementActor& a) {
             auto* wait = Generic(OWcommand::Wait, a);
             wait->SetProperty(OWfield::Ticks, 0);
             return wait;
         },
         OWsequenceState::Done},
        {"a turn",
         [](OWElementActor& a) {
             auto* turn = Generic(OWcommand::Turn, a);
             turn->SetProperty(OWfield::Direction, 8);
             return turn;
         },
         OWsequenceState::Done},
        {"a position it holds",
         [](OWElementActor& a) {
             return new OWSequenceElementMovement(1, OWcommand::AssertPosition, &a, a.mSprite.mpSector, {},
                                                  nullptr, 0.0f, {});
         },
         OWsequenceState::Done},
        {"a position it does not hold",
         [](OWElementActor& a) {
             return new OWSequenceElementMovement(1, OWcommand::AssertPosition, &a, nullptr, {500, 400},
                                                  nullptr, 5.0f, {});
         },
         OWsequenceState::Refused},
        {"crouching", [](OWElementActor& a) { return new OWSequenceElement(1, OWcommand::Crouch, &a); },
         OWsequenceState::Done},
        {"standing when already up",
         [](OWElementActor& a) { return new OWSequenceElement(1, OWcommand::StandUp, &a); },
         OWsequenceState::Done},
        {"an animation played once",
         [](OWElementActor& a) {
             auto* play = Generic(OWcommand::PlayAnimation, a);
             play->SetProperty(OWfield::Animation, static_cast<int>(OWanimation::Turn));
             return play;
         },
         OWsequenceState::Done},
        {"an animation the profile lacks",
         [](OWElementActor& a) {
             auto* play = Generic(OWcommand::PlayAnimation, a);
             play->SetProperty(OWfield::Animation, static_cast<int>(OWanimation::Hurt));
             return play;
         },
         OWsequenceState::Done},
        {"a teleport",
         [](OWElementActor& a) {
             auto* jump = Generic(OWcommand::Teleport, a);
             jump->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(100, 450));
             return jump;
         },
         OWsequenceState::Done},
        {"a script message without a script",
         [](OWElementActor& a) { return Generic(OWcommand::ScriptMessage, a); }, OWsequenceState::Done},
        {"a command nobody handles",
         [](OWElementActor& a) { return new OWSequenceElement(1, OWcommand::ResetAction, &a); },
         OWsequenceState::Done},
        {"a walk into the wall, which no path reaches",
         [](OWElementActor& a) {
             return new OWSequenceElementMovement(1, OWcommand::Move, &a, OWanimation::Walk, {kWallX, 250},
                                                  a.mSprite.mpSector, a.mSprite.muwLayer, 0.0f, {});
         },
         OWsequenceState::Refused},
    };
    for (const Case& c : cases) {
        OWElementActorHuman* actor = Walker({100, 250});
        OWSequenceElement* element = c.make(*actor);
        Launch(element);
        const bool ended = RunUntil([&] {
            return element->mState == OWsequenceState::Done || element->mState == OWsequenceState::Refused ||
                   element->mState == OWsequenceState::Stopped;
        });
        EXPECT_TRUE(ended) << c.what;
        EXPECT_EQ(element->mState, c.expected) << c.what;
        EXPECT_NE(actor->mpCurrentElement, element) << c.what << ": an ended element leaves the actor";
    }
}

TEST_F(ActorLevel, CommandsDoWhatTheySay)
{
    OWElementActorHuman* actor = Walker({100, 250});
    auto* crouch = new OWSequenceElement(1, OWcommand::Crouch, actor);
    Launch(crouch);
    ASSERT_TRUE(RunUntil([&] { return crouch->mState == OWsequenceState::Done; }, kShortWhile));
    EXPECT_EQ(actor->mSprite.mPosture, OWposture::Crouched);

    auto* turn = Generic(OWcommand::Turn, *actor);
    turn->SetProperty(OWfield::Direction, 4);
    Launch(turn);
    ASSERT_TRUE(RunUntil([&] { return turn->mState == OWsequenceState::Done; }, kShortWhile));
    EXPECT_EQ(actor->mSprite.muwDirection, 4);

    Launch(Generic(OWcommand::ScriptMessage, *actor));
    Tick();
    EXPECT_EQ(mpEngine->mulCheatFlags, 0u) << "only a teleport raises the cheat warning";

    auto* jump = Generic(OWcommand::Teleport, *actor);
    jump->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(100, 450));
    Launch(jump);
    Tick();
    EXPECT_EQ(jump->mState, OWsequenceState::Done);
    EXPECT_NEAR(actor->mSprite.mpointMapPosition.y, 450.0f, 5.0f);
    EXPECT_EQ(actor->mSprite.mpointMapPositionPrevious, actor->mSprite.mpointMapPosition)
        << "a teleport crosses no line";
    EXPECT_NE(mpEngine->mulCheatFlags, 0u);

    auto* wait = Generic(OWcommand::TimedWait, *actor);
    wait->SetProperty(OWfield::Ticks, 10);
    Launch(wait);
    int ticks = 0;
    ASSERT_TRUE(RunUntil([&] { return ++ticks, wait->mState == OWsequenceState::Done; }, kShortWhile));
    EXPECT_GE(ticks, 10) << "a timed wait lasts its ticks";
}

TEST_F(ActorLevel, TheIdleWaitLastsAndGivesWayToAnything)
{
    OWElementActorHuman* actor = Walker({100, 250});
    Tick();
    OWSequenceElement* idle = actor->mpCurrentElement;
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->mCommand, OWcommand::Wait);
    EXPECT_EQ(idle->mPriority, OWpriority::Wait);
    for (int tick = 0; tick < kShortWhile; ++tick)
        Tick();
    EXPECT_EQ(actor->mpCurrentElement, idle) << "the idle wait never ends by itself";
    EXPECT_EQ(idle->mState, OWsequenceState::Running);

    OWSequenceElementMovement* move = Move(*actor, {100, 200});
    Tick();
    EXPECT_EQ(idle->mState, OWsequenceState::Stopped);
    EXPECT_EQ(actor->mpCurrentElement, move);
}

TEST_F(ActorLevel, ANewcomerIsWeighedAgainstTheElementUnderWay)
{
    using D = OWpriorityDecision;
    using P = OWpriority;
    OWElementActorHuman* actor = Walker({100, 250});
    const struct
    {
        P older, newer;
        OWcommand newerCommand;
        D decision;
    } cases[] = {
        {P::Normal, P::Normal, OWcommand::Move, D::Replace},
        {P::Normal, P::Preferred, OWcommand::Crouch, D::Interrupt},
        {P::Normal, P::Preferred, OWcommand::Move, D::Replace},
        {P::Script, P::Preferred, OWcommand::Move, D::Postpone},
        {P::Preferred, P::Normal, OWcommand::Move, D::Postpone},
        {P::Normal, P::Stance, OWcommand::EnterStance, D::Interrupt},
        {P::Normal, P::Wait, OWcommand::Wait, D::Drop},
        {P::Wait, P::Wait, OWcommand::Wait, D::Replace},
        {P::Wait, P::Normal, OWcommand::Move, D::Replace},
        {P::Lowest, P::Normal, OWcommand::Move, D::Replace},
        {P::Uninterruptible, P::Damage, OWcommand::Damage, D::Postpone},
        {P::Stance, P::Damage, OWcommand::Damage, D::Replace},
        {P::Stance, P::Normal, OWcommand::Move, D::Postpone},
        {P::Damage, P::Stance, OWcommand::EnterStance, D::Drop},
        {P::Damage, P::KnockOut, OWcommand::Weakness, D::Postpone},
        {P::KnockOut, P::KnockOut, OWcommand::Weakness, D::Replace},
        {static_cast<P>(2), P::Damage, OWcommand::Damage, D::Replace},
    };
    for (const auto& c : cases) {
        OWSequenceElement older(1, OWcommand::Move, actor);
        OWSequenceElement newer(1, c.newerCommand, actor);
        older.mPriority = c.older;
        newer.mPriority = c.newer;
        EXPECT_EQ(actor->DecidePriorities(&older, &newer), c.decision)
            << static_cast<int>(c.older) << " against " << static_cast<int>(c.newer);
    }
}

TEST_F(ActorLevel, ADoorPassageLetsNoWalkIn)
{
    OWElementActorHuman* actor = Walker({300, 450});
    LaunchWalk(*actor, {kHutDoorX, 400}, Hut());
    ASSERT_TRUE(RunUntil([&] { return actor->IsPassingDoor(); }));
    OWSequenceElementMovement* intruder = Move(*actor, {300, 450});
    Tick();
    EXPECT_EQ(intruder->mState, OWsequenceState::Refused) << "a walk is refused while a door is passed";
    auto* wait = Generic(OWcommand::TimedWait, *actor);
    Launch(wait);
    Tick();
    EXPECT_EQ(wait->mState, OWsequenceState::Postponed) << "anything else waits behind the passage";
    ASSERT_TRUE(RunUntil([&] { return wait->mState == OWsequenceState::Done; }));
}
