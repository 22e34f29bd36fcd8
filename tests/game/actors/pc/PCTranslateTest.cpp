// How a player character's commands become orders, and the first steps of some of them.
#include "PCCampaign.h"
#include "PCLevel.h"

#include "game/actors/npc/OWElementActorCivilian.h"

#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/campaign/OWPCStatus.h"
#include "game/elements/OWElementBonus.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <vector>

namespace {

using A = OWanimation;
using C = OWcommand;
using P = OWposture;

// Reduces the element's orders to their animations in list order, so that a whole sequence is
// compared at once. An element without orders gives an empty vector.
std::vector<A> Animations(const OWSequenceElement& element)
{
    std::vector<A> animations;
    for (const OWOrder* order : element.mlistOrders)
        animations.push_back(order->mAnimation);
    return animations;
}

}   // namespace

// The orders of the commands that need neither a target nor a map feature, by the posture the element
// recorded; an element that has nothing to do ends at once.
TEST_F(PCLevel, CommandsBecomeTheirOrdersByTheRecordedPosture)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    const struct
    {
        const char* what;
        C command;
        // Written to the element, not to the hero's sprite: the translation follows the posture
        // recorded in the element, so one hero can serve all the rows.
        P recorded;
        uint16_t food;
        std::vector<A> orders;
        // New means the orders are waiting to be carried out. Done is expected where nothing was
        // added, as for eating without food.
        OWsequenceState state;
        bool moves = false;   // the order's third flag
    } cases[] = {
        {"crouch", C::Crouch, P::Upright, 0, {A::CrouchDown}, OWsequenceState::New},
        {"stand up", C::StandUp, P::Crouched, 0, {A::StandUp}, OWsequenceState::New},
        {"take, crouched", C::Take, P::Crouched, 0, {A::TakeCrouched}, OWsequenceState::New},
        {"take", C::Take, P::Upright, 0, {A::Take}, OWsequenceState::New},
        {"help to climb", C::HelpToClimb, P::Upright, 0, {A::OfferShoulders}, OWsequenceState::New},
        {"listen",
         C::Listen,
         P::Upright,
         0,
         {A::StartListening, A::Listen, A::StopListening},
         OWsequenceState::New},
        {"ale, crouched", C::PutAleDown, P::Crouched, 0, {A::PutAleDownCrouched}, OWsequenceState::New, true},
        {"eat", C::Eat, P::Upright, 2, {A::Eat}, OWsequenceState::New},
        {"eat without food", C::Eat, P::Upright, 0, {}, OWsequenceState::Done},
        {"wait with a body", C::Wait, P::CarryingBody, 0, {A::HoldBody}, OWsequenceState::New},
        {"wait on the shoulders", C::Wait, P::OnShoulders, 0, {A::OnShoulders}, OWsequenceState::New},
        {"wait begging", C::WaitForLift, P::Begging, 0, {A::Beg}, OWsequenceState::New},
        {"wait hidden low", C::Wait, P::HiddenLow, 0, {A::HiddenLow}, OWsequenceState::New},
        {"lower the shield", C::LowerShield, P::Upright, 0, {A::LowerShield}, OWsequenceState::New},
    };
    for (const auto& c : cases) {
        // The hero is shared by all rows, so the food is set anew for each. With 2 the eating gets
        // its order, with 0 the element gets none and is Done.
        hero->mpStatus->muwFood = c.food;
        OWSequenceElement element(1, c.command, hero);
        element.mPosture = c.recorded;
        // Called directly, without the sequence manager, so the element can live on the stack and
        // vanish with the iteration.
        hero->Translate(&element);
        EXPECT_EQ(Animations(element), c.orders) << c.what;
        EXPECT_EQ(element.mState, c.state) << c.what;
        for (const OWOrder* order : element.mlistOrders)
            EXPECT_EQ(order->mbFlag2, c.moves) << c.what;
    }
}

// Whatever of priority 8 or more the character still has queued gives way to the begging.
TEST_F(PCLevel, BeggingStopsWhatWaitsToStart)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300), {OWaction::Beggar, OWaction::None, OWaction::None});
    auto* whistle = new OWSequenceElement(1, C::Whistle, hero);
    Launch(whistle);
    // The whistle must still be waiting here, or finding it Stopped later would not show that the
    // begging did it.
    ASSERT_EQ(whistle->mState, OWsequenceState::New);

    auto* beg = new OWSequenceElement(1, C::Beg, hero);
    // Given straight to the hero instead of being launched, so this test keeps the element and
    // deletes it itself.
    ASSERT_TRUE(hero->Instruct(beg));
    EXPECT_EQ(Animations(*beg), std::vector<A>{A::StartBegging});
    EXPECT_EQ(whistle->mState, OWsequenceState::Stopped);
    EXPECT_EQ(beg->mState, OWsequenceState::Running) << "the begging itself goes on";
    // The hero still points at the element, so the pointer is cleared before the deletion to keep
    // it from dangling.
    hero->mpCurrentElement = nullptr;
    delete beg;
}

// An apple is aimed from where the thrower stands on the map at the ground under the target: from a
// rock's top that differs from aiming from the foot of the thrower's own column.
TEST_F(PCLevel, AThrowerOnARockAimsFromItsMapPosition)
{
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(500, 140));
    Place(*hero, ZEGeoPoint2D(500, 140), RockTop());
    // On the rock the map point and the 3D point differ: y is larger by the rock's height and z
    // holds that height, so the 3D y minus z gives the map's 140 again.
    hero->mSprite.mpoint3DPosition = ZEGeoPoint3D(500, 140 + kRockHeight, kRockHeight);
    hero->mpStatus->muwApples = 3;
    OWElementBonus target(OWaction::Stone, false, 1);
    target.mSprite.mpointMapPosition = ZEGeoPoint2D(560, 160);
    target.mSprite.mpoint3DPosition = ZEGeoPoint3D(560, 160, 0);
    target.mSprite.mboxScreen = ZEGeoBoundingBox2D(555, 150, 565, 160);

    // Works out the expected direction as one of sixteen sectors, from a given start to the ground
    // under the target, with the ground scale of the order helpers.
    const auto sectorFrom = [&](const ZEGeoPoint2D& from) {
        const ZEGeoPoint2D to = target.GetPositionGround();
        return ZEGeoVector2D(to.x - from.x, to.y - from.y).GetSector0to15(OWPCOrders::kGroundScale);
    };
    const uint16_t fromMap = sectorFrom(hero->mSprite.mpointMapPosition);
    // Sixteen sectors are coarse, and two nearby starts can share one. If they did, the last check
    // would pass whichever start was used, so the test stops here instead.
    ASSERT_NE(fromMap, sectorFrom(hero->GetPositionGround())) << "the two ways of aiming must differ here";

    auto* element = new OWSequenceElementInteraction(1, C::ThrowApple, hero, &target);
    hero->Translate(element);
    ASSERT_EQ(Animations(*element), std::vector<A>{A::ThrowApple});
    ASSERT_TRUE(hero->CheckSequenceElementValidity(element, false));
    // No engine tick runs here, so the current element and the first-tick flag are set by hand.
    // One Execute is then enough to read the wanted direction.
    hero->mpCurrentElement = element;
    hero->mbFirstTick = true;
    hero->Execute(element->GetCurrentOrder());
    EXPECT_EQ(hero->mSprite.muwWantedDirection, fromMap);
    hero->mpCurrentElement = nullptr;
    delete element;
}

// Money given to a beggar makes him reveal what he knows; a townsman who only sits and begs has nothing
// to reveal. Either way the ransom pays 50.
TEST_F(PCLevel, OnlyATrueBeggarIsAskedToRevealForHisMoney)
{
    // Declared before the campaign made from it, so that it is destroyed after it.
    TemporaryFolder folder;
    const std::unique_ptr<OWCampaign> campaign = MakeSmallCampaign(folder);
    OWElementActorPC* hero = Hero(ZEGeoPoint2D(200, 300));
    for (const OWcivilianType type : {OWcivilianType::Beggar, OWcivilianType::Man}) {
        // Reset for each type, so that both rounds go from 100 to 50 and the second does not start
        // from what the first left.
        campaign->SetValue(OWCampaignValue::Ransom, 100);
        // The townsman is given the address of this profile, so it is declared first and outlives
        // him.
        OWCivilianProfile profile;
        profile.type = type;
        OWElementActorCivilian townsman(false, &profile);
        Place(townsman, ZEGeoPoint2D(220, 300), Yard());
        // Both types sit in the same begging posture, which leaves the profile's type as the one
        // difference that can decide about the revealing.
        townsman.mSprite.mPosture = P::Begging;

        auto* element = new OWSequenceElementInteraction(1, C::GiveMoney, hero, &townsman);
        hero->Translate(element);
        ASSERT_EQ(Animations(*element), std::vector<A>{A::GiveMoney});
        hero->mpCurrentElement = element;
        hero->mbFirstTick = true;
        OWorderResult result = OWorderResult::Running;
        // Runs the order until its action frame, with the first-tick flag set for the first call
        // only. The limit of 20 turns an action frame that never comes into a failed assertion
        // instead of an endless loop.
        for (int tick = 0; tick < 20 && result != OWorderResult::ActionFrame; ++tick) {
            result = hero->Execute(element->GetCurrentOrder());
            hero->mbFirstTick = false;
        }
        ASSERT_EQ(result, OWorderResult::ActionFrame);
        EXPECT_EQ(campaign->GetValue(OWCampaignValue::Ransom), 50);
        bool asked = false;
        // Looks among the elements not yet launched for a reveal command owned by this townsman.
        // Other queued elements are ignored.
        for (OWSequenceElement* queued : OWSequenceManager::mpInstance->mlistToGo)
            asked = asked || (queued->mpOwner == &townsman && queued->mCommand == C::RevealScrolls);
        EXPECT_EQ(asked, type == OWcivilianType::Beggar);
        // The townsman is a local object. What is queued for him is stopped before he goes out of
        // scope, so that the manager is not left with work for an owner who no longer exists.
        OWSequenceManager::mpInstance->StopNotYetLaunchedSequenceElements(&townsman,
                                                                          OWpriority::Uninterruptible);
        hero->mpCurrentElement = nullptr;
        delete element;
    }
}
