// Whether a character can carry out an element now: the rules by command, and the transitions that
// must come first.
#include "PCFixture.h"

#include "game/campaign/OWPCStatus.h"
#include "game/elements/OWElementAle.h"
#include "game/elements/OWElementTarget.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"

#include <functional>
#include <vector>

namespace {

using A = OWaction;
using C = OWcommand;
using P = OWposture;

}   // namespace

TEST_F(PCTest, TheRulesOfEachCommandDecideWhetherAnElementIsValidNow)
{
    Campaign().SetValue(OWCampaignValue::Ransom, 100);
    // HelpToClimb sits in slot 0, which is the slot that the rows below switch off.
    OWElementActorPC* pc = AddPC({A::HelpToClimb, A::Heal, A::Eat});
    OWElementActorPC* patient = AddPC({A::None, A::None, A::None});
    Put(*pc, 100, 100);
    Put(*patient, 130, 100);
    // Stocks of 2 keep the healing and eating rows from being refused for lack of supplies. The
    // heals are restored before each row because one row empties them; no row changes the food.
    pc->mpStatus->muwHeals = 2;
    pc->mpStatus->muwFood = 2;

    const struct
    {
        const char* what;
        C command;
        bool target;   // the patient, as the element's other element
        // Without it the distance between the two is ignored. With it, healing is allowed at 139 -
        // 100 = 39 and refused at 140 - 100 = 40, so the limit itself is already too far.
        bool checkDistance;
        // Changes the one thing the row is about. It captures the characters by reference and must
        // run after the common reset, which would otherwise undo it, and before the check.
        std::function<void()> prepare;
        bool valid;
    } cases[] = {
        {"heal at 99", C::Heal, true, false, [&] { patient->mpStatus->mwLifePoints = 99; }, true},
        {"heal at 1", C::Heal, true, false, [&] { patient->mpStatus->mwLifePoints = 1; }, true},
        {"heal at full life", C::Heal, true, false, [&] { patient->mpStatus->mwLifePoints = 100; }, false},
        {"heal the dead", C::Heal, true, false, [&] { patient->mpStatus->mwLifePoints = 0; }, false},
        {"heal within 40", C::Heal, true, true, [&] { Put(*patient, 139, 100); }, true},
        {"heal at 40", C::Heal, true, true, [&] { Put(*patient, 140, 100); }, false},
        {"heal without heals", C::Heal, true, false, [&] { pc->mpStatus->muwHeals = 0; }, false},
        {"eat at 99", C::Eat, false, false, [&] { pc->mpStatus->mwLifePoints = 99; }, true},
        {"eat at full life", C::Eat, false, false, [&] { pc->mpStatus->mwLifePoints = 100; }, false},
        {"help to climb", C::HelpToClimb, false, false, [] {}, true},
        {"help to climb, slot off", C::HelpToClimb, false, false, [&] { pc->DisableAction(0); }, false},
        {"help to climb, slot off a while", C::HelpToClimb, false, false, [&] { pc->DisableActionTemp(0); },
         false},
        {"beg without a beggar's slot", C::Beg, false, false, [] {}, false},
        {"get off without a supporter", C::GetOffShoulders, false, false, [] {}, false},
        {"put down no body", C::PutBodyDown, false, false, [] {}, false},
        {"give money", C::GiveMoney, true, false, [] {}, true},
        {"give money from 49", C::GiveMoney, true, false,
         [&] { Campaign().SetValue(OWCampaignValue::Ransom, 49); }, false},
        {"throw a purse from 49", C::ThrowPurse, false, false,
         [&] {
             // There are purses enough, so the refusal comes from the ransom of 49. The loop does
             // not reset this number, and a row added below that depends on purses has to set its
             // own.
             pc->mpStatus->muwPurses = 2;
             Campaign().SetValue(OWCampaignValue::Ransom, 49);
         },
         false},
        {"a remark when dead", C::SayArrived, false, false, [&] { pc->mpStatus->mwLifePoints = 0; }, true},
        {"a walk when dead", C::Move, false, false, [&] { pc->mpStatus->mwLifePoints = 0; }, false},
        {"a walk when unconscious", C::Move, false, false, [&] { pc->mbUnconscious = true; }, false},
    };
    // Life points of 50 leave room to heal and to eat and count as alive, so a row is accepted or
    // refused for what its own preparation changes.
    for (const auto& c : cases) {
        // Every case starts from the same two characters.
        pc->mpStatus->mwLifePoints = patient->mpStatus->mwLifePoints = 50;
        pc->mpStatus->muwHeals = 2;
        pc->mbUnconscious = false;
        // Switching a slot off for good and switching it off for a while are separate, so both are
        // undone. The "slot off a while" row then starts with the slot usable and is refused for
        // the temporary reason alone.
        pc->EnableAction(0);
        pc->EnableActionTemp(0);
        Put(*patient, 130, 100);
        Campaign().SetValue(OWCampaignValue::Ransom, 100);
        c.prepare();
        // Commands with a target need the interaction element, which carries the patient as its
        // other element. The rest use the plain one.
        std::unique_ptr<OWSequenceElement> element;
        if (c.target)
            element = std::make_unique<OWSequenceElementInteraction>(1, c.command, pc, patient);
        else
            element = std::make_unique<OWSequenceElement>(1, c.command, pc);
        EXPECT_EQ(pc->CheckSequenceElementValidity(element.get(), c.checkDistance), c.valid) << c.what;
    }
}

TEST_F(PCTest, AnItemIsInReachOfItsTakerAtItsOwnRadius)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    Put(*pc, 100, 100);
    OWElementAle ale;
    const struct
    {
        // The taker stands at 100, so 165 is 65 away and still in reach, while 166 is not. Unlike
        // in healing, the limit itself is included.
        float x;
        bool valid;
    } cases[] = {{160, true}, {165, true}, {166, false}};
    for (const auto& c : cases) {
        ale.mSprite.SetPositionMap(ZEGeoPoint2D(c.x, 100));
        OWSequenceElementInteraction take(1, C::Take, pc, &ale);
        EXPECT_EQ(pc->CheckSequenceElementValidity(&take, true), c.valid) << c.x;
        // Without the distance check even the ale at 166 may be taken.
        EXPECT_TRUE(pc->CheckSequenceElementValidity(&take, false)) << c.x;
    }
    // The ale is still at 166 here, but the distance is not checked, so its being inactive is the
    // sole reason for the refusal.
    ale.SetActive(false);
    OWSequenceElementInteraction gone(1, C::Take, pc, &ale);
    EXPECT_FALSE(pc->CheckSequenceElementValidity(&gone, false)) << "what is gone is taken by no one";
}

// A scripted hotspot is searched or has its lever pulled as a body or a cart would be, but all it asks
// is to be there and near enough: it never lies down and has no halted flag.
TEST_F(PCTest, AHotspotIsSearchedOrPulledWhileItIsThereAndNearEnough)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    Put(*pc, 100, 100);
    OWElementTarget hotspot;
    const struct
    {
        C command;
        // Measured from the character at 100: a search reaches 60 and not 61, a lever 40 and not
        // 41. The inactive rows stand at 130, well within both, so that distance cannot be what
        // refuses them.
        float x;
        bool active;
        bool valid;
    } cases[] = {
        {C::Search, 160, true, true},    {C::Search, 161, true, false},    {C::Search, 130, false, false},
        {C::PullLever, 140, true, true}, {C::PullLever, 141, true, false}, {C::PullLever, 130, false, false},
    };
    for (const auto& c : cases) {
        Put(hotspot, c.x, 100);
        hotspot.SetActive(c.active);
        OWSequenceElementInteraction use(1, c.command, pc, &hotspot);
        EXPECT_EQ(pc->CheckSequenceElementValidity(&use, true), c.valid)
            << static_cast<int>(c.command) << " at " << c.x << (c.active ? "" : ", gone");
        // With the distance left out, validity comes down to whether the hotspot is active, even
        // at 161 and 141.
        EXPECT_EQ(pc->CheckSequenceElementValidity(&use, false), c.active)
            << static_cast<int>(c.command) << " at " << c.x << " without its distance";
    }
}

// A posture that the element must leave first adds the orders of the command that leaves it, unless the
// flags let it stay; the special hidden postures add their own way out.
TEST_F(PCTest, APostureIsLeftBeforeTheElementUnlessItsFlagsKeepIt)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    const struct
    {
        P recorded;
        // The bits decide together with the posture. A carrier puts the body down with 0x1 and
        // keeps it with 0x1001. The same extra bit can matter for one posture and not for another:
        // with 0x40001 the hidden archer stays as he is, while the low hiding place is still left.
        uint32_t flags;
        // A refusal is different from having nothing to do: both give no orders, but a posture
        // that is allowed to stay is still accepted.
        bool accepted;
        std::vector<OWanimation> orders;
    } cases[] = {
        {P::CarryingBody, 0x1, true, {OWanimation::PutBodyDown}},
        {P::CarryingBody, 0x1001, true, {}},
        {P::OfferingShoulders, 0x1, true, {OWanimation::StopOffering}},
        {P::OnShoulders, 0x1, true, {OWanimation::GetOffShoulders}},
        {P::OnShoulders, 0x201, true, {}},
        {P::Begging, 0x1, true, {OWanimation::StopBegging}},
        {P::Begging, 0x10001, true, {}},
        {P::HiddenUpright, 0x1, true, {OWanimation::LeaveHiddenUpright}},
        {P::HiddenLow, 0x40001, true, {OWanimation::LeaveHiddenLow}},
        {P::HiddenArcher, 0x40001, true, {}},
        {P::HiddenArcher, 0x1, true, {OWanimation::LeaveHiddenUpright}},
        {P::CarryingBody, 0x20, true, {}},   // put down: only a carrier may
        {P::Upright, 0x20, false, {}},
        {P::Upright, 0x10, false, {}},   // get off: only from the shoulders
    };
    for (const auto& c : cases) {
        // The command is the same in every row, so the results depend on the posture and the flags
        // alone.
        OWSequenceElement element(1, OWcommand::Whistle, pc);
        element.mPosture = c.recorded;
        // A failure prints the flags in decimal, so 0x1001 appears as 4097.
        EXPECT_EQ(pc->MakePostureTransition(&element, c.flags), c.accepted)
            << static_cast<int>(c.recorded) << " with " << c.flags;
        std::vector<OWanimation> orders;
        for (const OWOrder* order : element.mlistOrders) {
            orders.push_back(order->mAnimation);
            EXPECT_FALSE(order->mbFlag2);
        }
        EXPECT_EQ(orders, c.orders) << static_cast<int>(c.recorded) << " with " << c.flags;
        // Leaving a posture also rewrites the one recorded in the element, so that what is
        // translated next begins from standing. Rows without orders are not checked for this.
        if (!c.orders.empty()) {
            EXPECT_EQ(element.mPosture, P::Upright) << "the element then starts from standing";
        }
    }
}
