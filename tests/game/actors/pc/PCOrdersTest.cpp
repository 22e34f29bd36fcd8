/*
 * Runs player characters through whole commands in a small level with a climbable rock, and checks
 * the state they end in. Most tests launch a sequence element, let the engine tick until a
 * condition holds, then look at postures, links between characters, sectors and heights. A few
 * skip the engine and call Instruct, TranslateJump or Execute directly; those tests set up by hand
 * what the engine would otherwise provide, and delete their own elements. Where one command
 * depends on another, the test waits for the first to reach its end state before launching the
 * second.
 */
#include "PCLevel.h"

#include "PCCampaign.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementPurse.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorJump.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"

#include <cmath>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;

// In front of the rock, on the ground, and a point of the rock's top beyond the jump line.
const ZEGeoPoint2D kBeforeRock(500, 205);
const ZEGeoPoint2D kOnRock(500, 140);

// Both infinities and NaN count as not finite, so one bad component is enough to fail.
bool Finite(const ZEGeoVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}   // namespace

// What the player does: the PC is selected and the rock's top is clicked.
TEST_F(PCLevel, AClickOnTheRockTopMakesAStandingPCClimbUpOntoIt)
{
    OWElementActorPC* hero = Hero(kBeforeRock);
    ASSERT_NE(JumpZoneOnRock(), nullptr);
    // The clicked sector is set before PerformMove, as it would be with the pointer resting on the
    // rock.
    mpEngine->mpMouseSector = JumpZoneOnRock();
    ASSERT_TRUE(mpEngine->PerformMove(hero, A::Walk, hero->mSprite.mpointMapPosition, Yard(),
                                      Yard()->GetLayer(), kOnRock, RockTop(), RockTop()->GetLayer(), false));

    // The climbing animation is over by the time the wait ends, so having seen it on some tick is
    // remembered here.
    bool climbed = false;
    ASSERT_TRUE(RunUntil([&] {
        climbed = climbed || hero->GetAnimation() == A::ClimbUp;
        // The sector alone is not enough: the wait goes on until the PC stands upright and the
        // jump command is over, so the checks below see a settled character.
        return hero->mSprite.mpSector == RockTop() && hero->mSprite.mPosture == P::Upright &&
               hero->GetCommand() != C::Jump;
    }));
    EXPECT_TRUE(climbed) << "a height of 60 is climbed, not jumped, from the ground";
    EXPECT_EQ(hero->mSprite.muwLayer, RockTop()->GetLayer());
    EXPECT_NEAR(hero->mSprite.mpoint3DPosition.z, kRockHeight, 1.0f);
}

// Two PCs form a pair; the one on the shoulders jumps up where a standing one would climb.
TEST_F(PCLevel, APCOnAComradesShouldersJumpsOntoTheRock)
{
    OWElementActorPC* supporter = Hero(kBeforeRock, {OWaction::HelpToClimb, OWaction::None, OWaction::None});
    OWElementActorPC* climber = Hero(ZEGeoPoint2D(kBeforeRock.x + 10, kBeforeRock.y + 5));

    Launch(new OWSequenceElement(1, C::HelpToClimb, supporter));
    // The climber is sent only once the shoulders are really offered; the interaction needs a
    // supporter in that posture.
    ASSERT_TRUE(RunUntil([&] { return supporter->mSprite.mPosture == P::OfferingShoulders; }));
    supporter->SetCurrentAction(OWaction::HelpToClimb);
    Launch(new OWSequenceElementInteraction(1, C::ClimbOntoShoulders, climber, supporter));
    // Both partners and the climber's resting animation must be in place, otherwise the links and
    // directions would be read halfway through the climb.
    ASSERT_TRUE(RunUntil([&] {
        return climber->mSprite.mPosture == P::OnShoulders &&
               supporter->mSprite.mPosture == P::CarryingClimber && climber->GetAnimation() == A::OnShoulders;
    }));
    EXPECT_EQ(climber->mpCarrier, supporter);
    EXPECT_EQ(supporter->mpCarriedHuman, climber);
    // Directions run from 0 to 15, so adding 8 is half a turn: with the climber at 12 the
    // supporter faces (12 + 8) % 16 = 4.
    EXPECT_EQ(supporter->mSprite.muwDirection, (climber->mSprite.muwDirection + 8) % 16);

    mpEngine->mpMouseSector = JumpZoneOnRock();
    ASSERT_TRUE(mpEngine->PerformMove(climber, A::Walk, climber->mSprite.mpointMapPosition, Yard(),
                                      Yard()->GetLayer(), kOnRock, RockTop(), RockTop()->GetLayer(), false));
    // Two flags tell the ways up apart. The same height of 60 is climbed from the ground, so a
    // jump has to be seen and a climb must not be.
    bool jumped = false;
    bool climbed = false;
    ASSERT_TRUE(RunUntil([&] {
        jumped = jumped || climber->GetAnimation() == A::JumpFromShoulders;
        climbed = climbed || climber->GetAnimation() == A::ClimbUp;
        return climber->mSprite.mpSector == RockTop() && climber->mSprite.mPosture == P::Upright &&
               climber->GetCommand() != C::Jump;
    }));
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(climbed) << "from the shoulders 60 is within a jump";
    EXPECT_EQ(climber->mSprite.muwLayer, RockTop()->GetLayer());
    // The pair is linked from both sides, and both links have to be gone once the climber has
    // left.
    EXPECT_EQ(climber->mpCarrier, nullptr);
    EXPECT_EQ(supporter->mpCarriedHuman, nullptr);
    // The supporter straightens up in its own time after the climber has landed, so this needs
    // further ticks and not a plain check.
    ASSERT_TRUE(RunUntil([&] { return supporter->mSprite.mPosture == P::Upright; }))
        << "the supporter stops offering its shoulders";
}

// Set down from the shoulders, the climber is left wanting to face away from its supporter, whatever way
// its frozen picture showed while it came down.
TEST_F(PCLevel, AClimberSetDownIsLeftFacingAwayFromItsSupporter)
{
    OWElementActorPC* supporter = Hero(kBeforeRock, {OWaction::HelpToClimb, OWaction::None, OWaction::None});
    OWElementActorPC* climber = Hero(ZEGeoPoint2D(kBeforeRock.x + 10, kBeforeRock.y + 5));
    Launch(new OWSequenceElement(1, C::HelpToClimb, supporter));
    ASSERT_TRUE(RunUntil([&] { return supporter->mSprite.mPosture == P::OfferingShoulders; }));
    supporter->SetCurrentAction(OWaction::HelpToClimb);
    Launch(new OWSequenceElementInteraction(1, C::ClimbOntoShoulders, climber, supporter));
    // Here it is the supporter's holding animation that is awaited, since the supporter gets the
    // next command.
    ASSERT_TRUE(RunUntil([&] {
        return climber->mSprite.mPosture == P::OnShoulders &&
               supporter->mSprite.mPosture == P::CarryingClimber &&
               supporter->GetAnimation() == A::HoldClimber;
    }));

    Launch(new OWSequenceElement(1, C::StopHelpingToClimb, supporter));
    bool turnedAside = false;
    ASSERT_TRUE(RunUntil([&] {
        // Done once, on the first tick that shows the climber being set down. The supporter is
        // held to its present direction and the climber is turned to a wrong one: with the
        // supporter at 4 the climber shows 7, where facing away would be 12.
        if (!turnedAside && supporter->GetAnimation() == A::SetClimberDown) {
            supporter->mSprite.muwWantedDirection = supporter->mSprite.muwDirection;
            climber->mSprite.muwDirection = static_cast<uint16_t>((supporter->mSprite.muwDirection + 3) % 16);
            turnedAside = true;
        }
        return supporter->mpCarriedHuman == nullptr;
    }));
    // Without this, a run in which the animation was missed would pass although the climber had
    // never been turned aside.
    ASSERT_TRUE(turnedAside);
    EXPECT_EQ(climber->mpCarrier, nullptr);
    // With the supporter still at 4, the climber must want 12, not the 7 it was given on the way
    // down.
    EXPECT_EQ(climber->mSprite.muwWantedDirection, (supporter->mSprite.muwDirection + 8) % 16);
}

TEST_F(PCLevel, ABodyIsLiftedCarriedAndPutDownAgain)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    OWElementActorHuman* body = Body(ZEGeoPoint2D(210, 300));

    Launch(new OWSequenceElementInteraction(1, C::TakeBody, hero, body));
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == P::CarryingBody; }));
    EXPECT_EQ(body->mSprite.mPosture, P::Carried);
    EXPECT_EQ(body->mpCarrier, hero);
    // The posture the body had before is kept by the carrier, which is how it can be lying again
    // after it is put down.
    EXPECT_EQ(hero->mulCarriedPosture, P::Lying);
    EXPECT_TRUE(hero->IsTransporting() || hero->mSprite.mPosture == P::CarryingBody);
    // Adding 12 modulo 16 is the same as taking away 4 without going below zero: a PC facing 2
    // gives 14.
    EXPECT_EQ(body->mSprite.muwDirection, (hero->mSprite.muwDirection + 12) % 16) << "the PC's facing less 4";

    Launch(new OWSequenceElement(1, C::PutBodyDown, hero));
    // The link is cleared at the end of the putting down, so the postures are read only after it
    // is gone.
    ASSERT_TRUE(RunUntil([&] { return hero->mpCarriedHuman == nullptr; }));
    EXPECT_EQ(body->mSprite.mPosture, P::Lying) << "the body gets its posture back";
    EXPECT_EQ(body->mpCarrier, nullptr);
    EXPECT_EQ(hero->mSprite.mPosture, P::Upright);
}

TEST_F(PCLevel, AKnockedOutSoldierIsSearchedThenTiedUp)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    OWElementActorHuman* body = Body(ZEGeoPoint2D(220, 300));
    // The cast is unchecked and relies on Body() making a soldier, whose money the search takes.
    auto* soldier = static_cast<OWElementActorNPC*>(body);
    soldier->mulMoney = 40;

    auto* search = new OWSequenceElementInteraction(1, C::Search, hero, body);
    Launch(search);
    ASSERT_TRUE(RunUntil([&] { return soldier->mulMoney == 0; })) << "the search empties his pockets";
    // The pockets are empty before the search itself is over. The pointer is only compared, not
    // followed, because the element may be gone by now.
    ASSERT_TRUE(RunUntil([&] { return hero->mpCurrentElement != search; }));

    auto* tie = new OWSequenceElementInteraction(1, C::TieUp, hero, body);
    Launch(tie);
    ASSERT_TRUE(RunUntil([&] { return body->mSprite.mPosture == P::Tied; })) << "the ropes go on";
    EXPECT_TRUE(body->mbUnconscious);
    ASSERT_TRUE(RunUntil([&] { return hero->mpCurrentElement != tie; }));

    // The ropes go on once; a tied soldier can still be searched.
    OWSequenceElementInteraction twice(1, C::TieUp, hero, body);
    // Validity is asked for directly with elements on the stack, which are not launched and so
    // need no ticks.
    EXPECT_FALSE(hero->CheckSequenceElementValidity(&twice, true));
    OWSequenceElementInteraction again(1, C::Search, hero, body);
    EXPECT_TRUE(hero->CheckSequenceElementValidity(&again, true));
}

TEST_F(PCLevel, DroppedStonesLieBesideThePCAndMergeUpToFive)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300), {OWaction::Stone, OWaction::None, OWaction::None});
    hero->SetAmmoAmount(OWaction::Stone, 6);
    // Launches one drop and waits at most 200 ticks until the PC has left the drop command for
    // another one; None does not count as having finished. The callers then wait for the
    // ammunition or the bonus as well.
    const auto drop = [&](int count) {
        OWSequenceElementGeneric* element = Generic(*hero, C::DropAmmo);
        element->SetProperty(OWfield::Action, static_cast<int>(OWaction::Stone));
        element->SetProperty(OWfield::Quantity, count);
        Launch(element);
        return RunUntil([&] { return hero->GetCommand() != C::DropAmmo && hero->GetCommand() != C::None; },
                        200);
    };

    // Six stones less one leaves five, and the dropped one founds the first bonus.
    ASSERT_TRUE(drop(1));
    ASSERT_TRUE(RunUntil([&] { return hero->mpLastDroppedBonus != nullptr; }));
    OWElementBonus* first = hero->mpLastDroppedBonus;
    EXPECT_EQ(first->muwQuantity, 1);
    EXPECT_EQ(hero->GetAmmoAmount(OWaction::Stone), 5);

    // 1 + 4 = 5 fills the bonus exactly, and 5 - 4 = 1 stone stays with the PC.
    ASSERT_TRUE(drop(4));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAmmoAmount(OWaction::Stone) == 1; }));
    EXPECT_EQ(hero->mpLastDroppedBonus, first) << "four more go onto the same bonus";
    EXPECT_EQ(first->muwQuantity, 5);

    // Five are asked for with one in hand: the amount is cut to what is there, and the full bonus
    // stays at five.
    ASSERT_TRUE(drop(5));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAmmoAmount(OWaction::Stone) == 0; }));
    // An assertion, because the steps below deactivate this bonus and must not be working on the
    // first one.
    ASSERT_NE(hero->mpLastDroppedBonus, first) << "a full bonus gets a new one beside it";
    EXPECT_EQ(hero->mpLastDroppedBonus->muwQuantity, 1) << "only the one stone left is dropped";

    // A bonus picked up since stays known, only inactive: nothing goes onto it.
    OWElementBonus* taken = hero->mpLastDroppedBonus;
    taken->SetActive(false);
    hero->SetAmmoAmount(OWaction::Stone, 1);
    // Laying a bonus beside another one turns the PC, so an unchanged direction shows that the
    // inactive bonus was left out of account.
    const uint16_t facing = hero->mSprite.muwDirection;
    ASSERT_TRUE(drop(1));
    ASSERT_TRUE(RunUntil([&] { return hero->GetAmmoAmount(OWaction::Stone) == 0; }));
    EXPECT_NE(hero->mpLastDroppedBonus, taken);
    EXPECT_EQ(taken->muwQuantity, 1);
    EXPECT_EQ(hero->mSprite.muwDirection, facing) << "no need to lay it beside the one taken";
}

TEST_F(PCLevel, CrouchingIsRefusedInASwordfightAndDoneOtherwise)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    OWElementActorHuman* enemy = Body(ZEGeoPoint2D(230, 300));

    // An entry in the opponents' list is all it takes for the PC to count as fighting; no sword is
    // drawn.
    hero->mlistOpponents.InsertLast({enemy, nullptr});
    auto* refused = new OWSequenceElement(1, C::Crouch, hero);
    EXPECT_FALSE(hero->Instruct(refused));
    // A refused element has not gone into any sequence, so the test still owns it.
    delete refused;
    // With the opponent still listed, the crouch launched next would be refused as well.
    hero->mlistOpponents.Destroy();

    Launch(new OWSequenceElement(1, C::Crouch, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == P::Crouched; }));
    Launch(new OWSequenceElement(1, C::StandUp, hero));
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == P::Upright; }));
}

TEST_F(PCLevel, HeroRemarksAreDoneAtOnceWithoutOrders)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    auto* remark = new OWSequenceElement(1, C::SayArrived, hero);
    // Instruct is called without a launch, so the element's state can be read at once and no tick
    // is needed to finish it.
    EXPECT_TRUE(hero->Instruct(remark));
    EXPECT_EQ(remark->mState, OWsequenceState::Done);
    EXPECT_EQ(remark->GetCurrentOrder(), nullptr);
    delete remark;
}

TEST_F(PCLevel, PrioritiesOfThePCsCommands)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    // Remarks and teleporting give way to everything, while jumps and the work of a climbing pair
    // must run to their end; the actions in between are normal, with crouching a class of its own.
    const struct
    {
        C command;
        OWpriority priority;
    } cases[] = {
        {C::Teleport, OWpriority::Lowest},
        {C::SayArrived, OWpriority::Lowest},
        {C::Crouch, OWpriority::Preferred},
        {C::Take, OWpriority::Normal},
        {C::ThrowNet, OWpriority::Normal},
        {C::Whistle, OWpriority::Normal},
        {C::Jump, OWpriority::Uninterruptible},
        {C::HelpToClimb, OWpriority::Uninterruptible},
        {C::StopListening, OWpriority::Uninterruptible},
        {C::FallOffShoulders, OWpriority::Uninterruptible},
    };
    for (const auto& c : cases) {
        // The element is fresh, with no priority set by a creator, so the answer comes from the
        // command alone.
        OWSequenceElement element(1, c.command, hero);
        EXPECT_EQ(hero->DeterminePriority(&element), c.priority) << static_cast<int>(c.command);
    }
    OWSequenceElement preset(1, C::Jump, hero);
    // Jump by itself would give Uninterruptible, as in the table, so getting Script back shows
    // that the preset value wins.
    preset.mPriority = OWpriority::Script;
    EXPECT_EQ(hero->DeterminePriority(&preset), OWpriority::Script) << "a creator's priority is kept";
}

// A jump line of no length in a level file gives no direction; the jump is built without NaN.
TEST_F(PCLevel, AJumpOverALineOfNoLengthStaysFinite)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    // Both ends are the same point, so the line's vector is (0, 0), and dividing by its length
    // would give NaN.
    OWLineJump line(ZEGeoPoint2D(200, 290), ZEGeoPoint2D(200, 290));
    OWLineJump far(ZEGeoPoint2D(200, 270), ZEGeoPoint2D(200, 270));
    line.mpPartner = &far;
    far.mpPartner = &line;
    line.mubPair = 1;
    OWSequenceElementGeneric* jump = Generic(*hero, C::Jump);
    jump->SetProperty(OWfield::JumpLineEntry, static_cast<OWLine*>(&line));
    jump->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(&far));
    hero->TranslateJump(jump);
    // An element without orders would let the loop below pass without checking anything.
    ASSERT_NE(jump->GetCurrentOrder(), nullptr);
    for (const OWOrder* order : jump->mlistOrders) {
        EXPECT_TRUE(std::isfinite(order->mPoint.x) && std::isfinite(order->mPoint.y));
        EXPECT_TRUE(Finite(order->mVector));
    }
    delete jump;
}

// A straight step onto the very point the PC stands on takes one tick and moves nothing.
TEST_F(PCLevel, AStepOfNoLengthTakesOneTickAndStaysPut)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    auto* element = new OWSequenceElement(1, C::Jump, hero);
    auto* order = new OWOrder();
    order->mAnimation = A::JumpFlight;
    // The target is the PC's own position: the distance is zero, and so is any number of ticks
    // worked out from it.
    order->mVector = ZEGeoVector3D(hero->mSprite.mpoint3DPosition);
    element->InsertOrderAsLast(order);
    // Execute is called by hand, so the flag that marks an order's first tick has to be raised
    // here.
    hero->mbFirstTick = true;
    EXPECT_EQ(hero->Execute(order), OWorderResult::Finished);
    EXPECT_EQ(hero->mulWaitCounter, 0u);
    EXPECT_TRUE(std::isfinite(hero->mSprite.mpoint3DPosition.x));
    EXPECT_FLOAT_EQ(hero->mSprite.mpoint3DPosition.x, 200.0f);
    delete element;
}

// The last point of a jump is taken on the screen; the height is that of the far line's ground there.
TEST_F(PCLevel, TheLastStepOfAJumpLandsOnTheFarGroundUnderItsPoint)
{
    OWElementActorPC* hero = Hero(kBeforeRock);
    ASSERT_NE(GroundJumpLine(), nullptr);
    OWLineJump* far = GroundJumpLine()->mpPartner;
    ASSERT_NE(far, nullptr);
    OWSequenceElementGeneric* jump = Generic(*hero, C::Jump);
    // The exit line is what the landing height is taken from; its partner on the near side is not
    // needed for this step.
    jump->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(far));
    const float above = 5.0f;   // a trajectory point a little over the rock
    auto* step = new OWOrder();
    step->mAnimation = A::JumpFlight;
    // The map's y is the point's y less its height: 140 + 60 + 5 - 65 = 140. On the screen the
    // point is therefore exactly kOnRock, though it hangs 5 above the rock.
    step->mVector = ZEGeoVector3D(kOnRock.x, kOnRock.y + kRockHeight + above, kRockHeight + above);
    jump->InsertOrderAsLast(step);
    // The landing order behind it makes the step the last point of the flight, the case in which
    // the ground's height replaces the point's own.
    auto* landing = new OWOrder();
    landing->mAnimation = A::JumpLanding;
    jump->InsertOrderAsLast(landing);
    hero->mpCurrentElement = jump;
    OWorderResult result = OWorderResult::Running;
    for (int tick = 0; tick < 40 && result != OWorderResult::Finished; ++tick) {
        // Only the first pass counts as the order's first tick. The limit of 40 keeps a step that
        // does not finish from looping for ever; the check after the loop then fails.
        hero->mbFirstTick = tick == 0;
        result = hero->Execute(step);
    }
    EXPECT_EQ(result, OWorderResult::Finished);
    EXPECT_EQ(hero->mSprite.muwLayer, far->muwLayer);
    EXPECT_FLOAT_EQ(hero->mSprite.mpointMapPosition.x, kOnRock.x);
    EXPECT_FLOAT_EQ(hero->mSprite.mpointMapPosition.y, kOnRock.y);
    // The point was at 65 and the rock's ground is at 60, so keeping the point's height would miss
    // by 5.
    EXPECT_NEAR(hero->mSprite.mpoint3DPosition.z, kRockHeight, 0.01f) << "not the point's own height";
    // Cleared before the delete, so that the PC is not left pointing at a dead element.
    hero->mpCurrentElement = nullptr;
    delete jump;
}

// A money bag is worth ten for each coin it still holds, not for its quantity as an item, and ten for
// each of its spilled coins that still lies about.
TEST_F(PCLevel, AMoneyBagIsWorthTheCoinsItHolds)
{
    // Declared before the campaign and so destroyed after it, which keeps the folder in place as
    // long as the campaign lives.
    TemporaryFolder folder;
    std::unique_ptr<OWCampaign> campaign = MakeSmallCampaign(folder);
    campaign->SetValue(OWCampaignValue::Ransom, 100);
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    OWElementPurse bag;
    // The bag is a local the level did not place, so its map position, its 3D position and its
    // layer are all set by hand, within reach of the PC.
    bag.mSprite.SetPositionMap(ZEGeoPoint2D(205, 300));
    bag.mSprite.mpoint3DPosition = ZEGeoPoint3D(205, 300, 0);
    bag.mSprite.muwLayer = hero->mSprite.muwLayer;
    // As an item the bag counts as one. Paying for that quantity would bring the ransom to 110,
    // and not to ten for each coin on top of 100.
    bag.SetQuantity(1);
    ASSERT_EQ(bag.muwCoins, OWElementPurse::kStartingCoins);

    Launch(new OWSequenceElementInteraction(1, C::Take, hero, &bag));
    ASSERT_TRUE(RunUntil([&] { return bag.mbTaken; }));
    EXPECT_EQ(campaign->GetValue(OWCampaignValue::Ransom), 100 + 10 * OWElementPurse::kStartingCoins);
}
