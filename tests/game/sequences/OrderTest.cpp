/*
 * Checks what an order carries when it is made, copied or renumbered, and how an element works
 * through its list of orders. The first test uses bare orders and the static counter that hands
 * out their identifiers. The second builds a list inside an element and uses it up with Proceed
 * until nothing is left. The counter is shared by the whole process, so the first test reads or
 * sets it and counts on no start value.
 */
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"

#include <gtest/gtest.h>

TEST(Order, DefaultsCopiesAndNewIdentifiers)
{
    const uint32_t counter = OWOrder::mulNextID;
    OWOrder order;
    EXPECT_EQ(order.mulID, counter);
    EXPECT_EQ(OWOrder::mulNextID, counter + 1);
    EXPECT_TRUE(order.IsEmpty());
    EXPECT_TRUE(order.mbFlag2);
    EXPECT_FALSE(order.mbFlag0 || order.mbFlag1 || order.mbFlag3 || order.mbFlag4 || order.mbFlag5);
    EXPECT_EQ(order.mpElement, nullptr);
    EXPECT_EQ(order.mpSequenceElement, nullptr);

    OWSequenceElement owner(1, OWcommand::Move, nullptr);
    order.mAnimation = OWanimation::Run;
    order.mPoint = {3, 4};
    order.mbFlag4 = true;
    order.mbStarted = true;
    order.mpSequenceElement = &owner;
    // A copy is a new order that has yet to begin: it takes over the data but neither the
    // identifier nor the started mark.
    const OWOrder copy(order);
    EXPECT_NE(copy.mulID, order.mulID);
    EXPECT_EQ(copy.mAnimation, OWanimation::Run);
    EXPECT_EQ(copy.mPoint, ZEGeoPoint2D(3, 4));
    EXPECT_TRUE(copy.mbFlag4);
    EXPECT_EQ(copy.mpSequenceElement, &owner);
    EXPECT_FALSE(copy.mbStarted);

    // Unrelated numbers tell the two sources apart: the new identifier is 40, from the counter,
    // and not 8, the old one plus one.
    order.mulID = 7;
    OWOrder::mulNextID = 40;
    order.NewID();
    EXPECT_EQ(order.mulID, 40u);
    EXPECT_EQ(OWOrder::mulNextID, 41u);
}

TEST(Order, TheOrderListOfAnElement)
{
    const auto make = [](OWanimation animation) {
        auto* order = new OWOrder;
        order->mAnimation = animation;
        return order;
    };
    OWSequenceElement element(1, OWcommand::Move, nullptr);
    element.InsertOrder(make(OWanimation::Walk), 0);   // index 0 of an empty list appends
    element.InsertOrderAsLast(make(OWanimation::Run));
    element.InsertOrder(make(OWanimation::Creep), 2);   // at the list's size appends too
    element.InsertOrderAsFirst(make(OWanimation::StartWalk));
    element.InsertOrderAsFirst(new OWOrder);   // an empty order is dropped
    // The list now reads StartWalk, Walk, Run, Creep.
    ASSERT_EQ(element.mlistOrders.Size(), 4u);
    EXPECT_EQ(element.GetCurrentOrder()->mAnimation, OWanimation::StartWalk);
    EXPECT_EQ(element.GetCurrentOrder()->mpSequenceElement, &element);
    EXPECT_EQ(element.mlistOrders[3]->mAnimation, OWanimation::Creep);
    EXPECT_TRUE(element.ContainsAction(OWanimation::Run));
    EXPECT_FALSE(element.ContainsAction(OWanimation::StopRun));

    EXPECT_EQ(element.GetNextOrder()->mAnimation, OWanimation::Walk);
    EXPECT_EQ(element.Proceed()->mAnimation, OWanimation::Walk);
    // Walk and then Run are used up, which leaves Creep as the current and last order.
    element.Proceed();
    element.Proceed();
    EXPECT_EQ(element.GetNextOrder(), nullptr);   // one order left
    EXPECT_EQ(element.Proceed(), nullptr);
    EXPECT_EQ(element.GetCurrentOrder(), nullptr);
    EXPECT_EQ(element.Proceed(), nullptr);
}
