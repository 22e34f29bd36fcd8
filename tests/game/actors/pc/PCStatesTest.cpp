/*
 * Plays a character's states through in a running level, tick by tick. A test launches a command
 * element, lets RunUntil tick until a posture, an animation or a counter shows that the state was
 * reached, and then checks what it left behind. The order matters where two characters work
 * together: the supporter has to offer his shoulders before the climber is sent up, and the
 * climber has to be on them before he can fall. Some tests set a state directly to begin in the
 * middle of an action.
 */
#include "PCLevel.h"

#include "game/campaign/OWPCStatus.h"
#include "game/elements/OWElementBonus.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

// Most tests place things by an offset from this point, so the distance between two of them can be
// read off the code.
const ZEGeoPoint2D kHere(200, 300);

}   // namespace

TEST_F(PCLevel, AClimberThrownOffFallsOntoTheSupportersPlace)
{
    OWElementActorPC* supporter = Hero(kHere, {OWaction::HelpToClimb, OWaction::None, OWaction::None});
    OWElementActorPC* climber = Hero(ZEGeoPoint2D(kHere.x + 10, kHere.y));
    Launch(new OWSequenceElement(1, C::HelpToClimb, supporter));
    // The climb is launched just after this posture is reached, since there is nothing to climb
    // onto before.
    ASSERT_TRUE(RunUntil([&] { return supporter->mSprite.mPosture == P::OfferingShoulders; }));
    supporter->SetCurrentAction(OWaction::HelpToClimb);
    Launch(new OWSequenceElementInteraction(1, C::ClimbOntoShoulders, climber, supporter));
    ASSERT_TRUE(RunUntil([&] { return climber->GetAnimation() == A::OnShoulders; }));

    Launch(new OWSequenceElement(1, C::FallOffShoulders, climber));
    ASSERT_TRUE(RunUntil([&] { return climber->GetAnimation() == A::FallOffShoulders; }));
    EXPECT_EQ(climber->mpCarrier, nullptr) << "the climber has left the shoulders";
    // The supporter's place, not the climber's: the climber started 10 units to the side and must
    // come down where the supporter stands.
    const ZEGeoPoint3D landing = supporter->mSprite.mpoint3DPosition;
    int ticks = 0;
    // The limit of 10 ends the loop if the climber does not come to lie; the tick count below then
    // fails the test.
    while (climber->mSprite.mPosture != P::Lying && ticks < 10) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4) << "40 units at 10 a tick";
    EXPECT_FLOAT_EQ(climber->mSprite.mpoint3DPosition.x, landing.x);
    EXPECT_FLOAT_EQ(climber->mSprite.mpoint3DPosition.z, landing.z);
}

TEST_F(PCLevel, EatingHealsUpToFullLifeOnTheSharedGuzzleCounter)
{
    OWElementActorPC* hero = Hero(kHere, {OWaction::Guzzle, OWaction::None, OWaction::None});
    hero->mpStatus->mwLifePoints = 95;
    // The amount is set under Guzzle and read back under Eat, which shows that both use one
    // counter.
    hero->SetAmmoAmount(OWaction::Guzzle, 2);

    Launch(new OWSequenceElement(1, C::Eat, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAmmoAmount(OWaction::Eat) == 1; }));
    // 95 + 80 would be 175; the life stops at 100 and one of the two portions is used.
    EXPECT_EQ(hero->GetLifePoints(), 100) << "95 and 80 make no more than full life";

    Launch(new OWSequenceElement(1, C::Eat, hero));
    // The condition is never true, so this just lets 50 ticks pass, and its result is ignored on
    // purpose.
    RunUntil([&] { return false; }, 50);
    EXPECT_EQ(hero->GetAmmoAmount(OWaction::Eat), 1) << "a PC at full life does not eat";
}

TEST_F(PCLevel, ABonusOnTheGroundIsPickedUp)
{
    OWElementActorPC* hero = Hero(kHere, {OWaction::Stone, OWaction::None, OWaction::None});
    hero->SetAmmoAmount(OWaction::Stone, 2);
    auto* bonus = new OWElementBonus(OWaction::Stone, false, 3);
    // The bonus lies 12 units along x from the hero, which is direction 4 once he has turned to
    // it.
    bonus->mSprite.SetPositionMap(ZEGeoPoint2D(kHere.x + 12, kHere.y));
    mpEngine->AddElement(bonus, false, true);

    Launch(new OWSequenceElementInteraction(1, C::Take, hero, bonus));
    // 2 stones held and 3 in the bonus make 5.
    ASSERT_TRUE(RunUntil([&] { return hero->GetAmmoAmount(OWaction::Stone) == 5; }));
    EXPECT_FALSE(bonus->IsActive()) << "the bonus has left the level";
    EXPECT_EQ(hero->mSprite.muwDirection, 4) << "the PC turned to face it";
}

TEST_F(PCLevel, ListeningRevealsOnlyWhatLiesWithinHearingOnceItsTicksHaveRun)
{
    OWElementActorPC* hero = Hero(kHere);
    const ZEGeoPoint3D ear = hero->mSprite.mpoint3DPosition;
    auto* near = new OWElementBonus(OWaction::Apple, true, 1);
    // Set on the 3D position and along x alone, so the distances from the ear are exactly 749 and
    // 750. The first is heard and the second is not: the limit itself lies outside.
    near->mSprite.mpoint3DPosition = ZEGeoPoint3D(ear.x + 749, ear.y, ear.z);
    auto* far = new OWElementBonus(OWaction::Apple, true, 1);
    far->mSprite.mpoint3DPosition = ZEGeoPoint3D(ear.x + 750, ear.y, ear.z);
    mpEngine->AddElement(near, false, true);
    mpEngine->AddElement(far, false, true);

    Launch(new OWSequenceElement(1, C::Listen, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAnimation() == A::Listen; }));
    EXPECT_EQ(hero->mActionState, S::Listening);
    // Lets 10 ticks of listening pass, too few for anything to be revealed.
    RunUntil([&] { return false; }, 10);
    EXPECT_TRUE(near->mbBlip) << "nothing is heard before the ticks have run";
    ASSERT_TRUE(RunUntil([&] { return hero->GetAnimation() == A::StopListening; }));
    // A cleared mbBlip means that the item has been revealed.
    EXPECT_FALSE(near->mbBlip);
    EXPECT_TRUE(far->mbBlip);
    ASSERT_TRUE(RunUntil([&] { return hero->mActionState == S::Idle; }));
    EXPECT_EQ(hero->GetCurrentAction(), OWaction::None) << "an unselected PC leaves its action";
}

TEST_F(PCLevel, AHiddenItemShowsItselfOnlyToAPCThatIsUpAndAbout)
{
    struct Case
    {
        const char* what;
        uint16_t nets;
        bool revealed;
    };
    for (const Case& c : {Case{"free", 0, true}, Case{"netted", 1, false}}) {
        OWElementActorPC* hero = Hero(kHere);
        hero->muwNetCount = c.nets;
        auto* bonus = new OWElementBonus(OWaction::Apple, true, 1);
        bonus->mSprite.SetPositionMap(ZEGeoPoint2D(kHere.x + 40, kHere.y));
        bonus->mSprite.ComputePositionAll();
        mpEngine->AddElement(bonus, false, true);
        // Well beyond the 40 units between hero and bonus, so the distance does not decide either
        // case.
        mpEngine->muwViewRadius = 300;
        // Items look for a PC on one tick in sixteen.
        for (uint32_t tick = 0; tick < OWElementObject::kBlipTestPeriod; ++tick) {
            // The frame counter is advanced by hand and just the bonus is run. A full period of
            // frames in a row contains the one on which it looks, whatever number the counter
            // started from.
            ++mpEngine->mulFrame;
            bonus->Hourglass();
        }
        EXPECT_EQ(!bonus->mbBlip, c.revealed) << c.what;
        // Both are put out of play before the next case; otherwise the free hero of the first case
        // could reveal the bonus of the second.
        hero->SetActive(false);
        bonus->SetActive(false);
    }
}

TEST_F(PCLevel, BeggingIsEnteredAndLeft)
{
    OWElementActorPC* hero = Hero(kHere, {OWaction::Beggar, OWaction::None, OWaction::None});
    Launch(new OWSequenceElement(1, C::Beg, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == P::Begging; }));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAnimation() == A::Beg; })) << "the beggar bids while he waits";

    // Set first, so that the None at the end shows that leaving the begging cleared it.
    hero->SetCurrentAction(OWaction::Beggar);
    Launch(new OWSequenceElement(1, C::StopBegging, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == P::Upright; }));
    EXPECT_EQ(hero->GetCurrentAction(), OWaction::None);
}

TEST_F(PCLevel, AShieldAlreadyUpSendsTheBearerToItsProtege)
{
    // Without a danger point the bearer stops 50 units from the protege; with one, the distance is
    // 0 and the seek carries the SeekShield flag. The protege stands 60 away, so there is a way to
    // go in both cases.
    const struct
    {
        const char* what{};
        ZEGeoPoint3D danger;
        OWanimation walk{};
        float distance{};
        bool seekShield{};
    } cases[] = {
        {"no danger point", ZEGeoPoint3D(), A::Walk, 50.0f, false},
        {"a danger point", ZEGeoPoint3D(300, 200, 0), A::Walk, 0.0f, true},
    };
    for (const auto& c : cases) {
        OWElementActorPC* bearer = Hero(kHere, {OWaction::Shield, OWaction::None, OWaction::None});
        OWElementActorPC* protege = Hero(ZEGeoPoint2D(kHere.x + 60, kHere.y));
        // Set directly, so that RaiseShield finds the shield up and goes straight on to the seek.
        bearer->SetActionState(S::ShieldHeld);
        OWSequenceElementGeneric* raise = Generic(*bearer, C::RaiseShield);
        raise->SetProperty(OWfield::DangerPoint, c.danger);
        raise->SetProperty(OWfield::ShieldPartner, static_cast<OWElement*>(protege));
        Launch(raise);
        // The seek waits aside while the route that it built walks.
        ASSERT_TRUE(RunUntil(
            [&] {
                // The null test has to come first, because the condition is tried while no element
                // is waiting yet.
                return bearer->mpWaitingElement != nullptr && bearer->mpWaitingElement->mCommand == C::Seek;
            },
            20))
            << c.what;
        const auto* seek = static_cast<const OWSequenceElementMovement*>(bearer->mpWaitingElement);
        EXPECT_EQ(seek->mpTargetElement, protege) << c.what;
        EXPECT_EQ(seek->mAnimation, c.walk) << c.what;
        EXPECT_FLOAT_EQ(seek->mfDistance, c.distance) << c.what;
        EXPECT_EQ(seek->mulFlags.Has(OWmovementFlag::SeekShield), c.seekShield) << c.what;
        EXPECT_EQ(bearer->mpShieldProtector, protege) << c.what;
    }
}

// A hit breaks what the PC holds: a carried body falls, a climber is thrown off its supporter.
TEST_F(PCLevel, AHitDropsTheBodyAndThrowsTheClimberOff)
{
    OWElementActorPC* carrier = Hero(kHere);
    OWElementActorHuman* body = Body(ZEGeoPoint2D(kHere.x + 10, kHere.y));
    Launch(new OWSequenceElementInteraction(1, C::TakeBody, carrier, body));
    ASSERT_TRUE(RunUntil([&] { return carrier->mSprite.mPosture == P::CarryingBody; }));
    Launch(new OWSequenceElementDamage(1, C::Damage, carrier, 1, 0));
    // The limit of 5 ticks ties the drop to the hit and not to some later end of the carrying.
    ASSERT_TRUE(RunUntil([&] { return carrier->mpCarriedHuman == nullptr; }, 5));
    EXPECT_EQ(body->mpCarrier, nullptr);
    EXPECT_EQ(body->mSprite.mPosture, P::Lying);

    // The second pair stands away from the carrier and the body of the first half.
    OWElementActorPC* supporter =
        Hero(ZEGeoPoint2D(300, 300), {OWaction::HelpToClimb, OWaction::None, OWaction::None});
    OWElementActorPC* climber = Hero(ZEGeoPoint2D(310, 300));
    Launch(new OWSequenceElement(1, C::HelpToClimb, supporter));
    ASSERT_TRUE(RunUntil([&] { return supporter->mSprite.mPosture == P::OfferingShoulders; }));
    supporter->SetCurrentAction(OWaction::HelpToClimb);
    Launch(new OWSequenceElementInteraction(1, C::ClimbOntoShoulders, climber, supporter));
    ASSERT_TRUE(RunUntil([&] { return climber->GetAnimation() == A::OnShoulders; }));
    Launch(new OWSequenceElementDamage(1, C::Damage, climber, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return climber->GetAnimation() == A::FallOffShoulders; }, 5));
    EXPECT_EQ(climber->mpCarrier, nullptr);
    // Both ends of the link must be cleared, or the supporter would go on holding a climber who
    // has left.
    EXPECT_EQ(supporter->mpCarriedHuman, nullptr);
    // Either sign will do, as the climber may already be getting up when the condition is tried.
    ASSERT_TRUE(RunUntil(
        [&] { return climber->mSprite.mPosture == P::Lying || climber->GetAnimation() == A::GetUp; }, 20))
        << "the climber falls and rolls";
}
