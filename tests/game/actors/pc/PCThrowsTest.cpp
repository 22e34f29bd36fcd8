/*
 * Exercises what a player character does with throwable and collectable things: how far a throw
 * reaches, which point it aims at, how ammunition is taken up, and what a thrown purse costs. The
 * tests share one pattern: AddPC makes a character with three action slots, Put places him, and a
 * single method is then called directly. The results are read back from the character, the
 * campaign's ransom or the engine's element list. Items are allocated here and handed to the
 * engine through AddElement, and the tests never delete them.
 */
#include "PCFixture.h"

#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementProjectile.h"

namespace {

using A = OWaction;

}   // namespace

TEST_F(PCTest, ThrowingRangesGrowWithTheHeightOfTheThrower)
{
    OWElementActorPC* pc = AddPC({A::Apple, A::Stone, A::None});
    Put(*pc, 0, 0);
    const struct
    {
        const char* what{};
        OWobjectType type{};
        ZEGeoPoint3D target;
        // Height of the hand above z = 0, not of the feet. Raising it to 100 lets an apple reach
        // 355, where 346 is already too far from 0.
        float handHeight{};
        bool inRange{};
    } cases[] = {
        {"an apple just short", OWobjectType::Apple, {345.0f, 0.0f, 0.0f}, 0.0f, true},
        {"an apple too far", OWobjectType::Apple, {346.0f, 0.0f, 0.0f}, 0.0f, false},
        {"an apple from a roof", OWobjectType::Apple, {355.0f, 0.0f, 0.0f}, 100.0f, true},
        {"an apple from a roof, too far", OWobjectType::Apple, {356.5f, 0.0f, 0.0f}, 100.0f, false},
        {"depth counts a third more", OWobjectType::Net, {0.0f, 261.0f, 0.0f}, 0.0f, false},
        {"depth within reach", OWobjectType::Net, {0.0f, 259.0f, 0.0f}, 0.0f, true},
        {"up a wall the height counts", OWobjectType::Purse, {300.0f, 0.0f, 180.0f}, 0.0f, false},
        {"a stone", OWobjectType::Stone, {230.0f, 0.0f, 0.0f}, 0.0f, true},
        {"a stone too far", OWobjectType::Stone, {231.0f, 0.0f, 0.0f}, 0.0f, false},
        {"nothing else is thrown", OWobjectType::Coin, {10.0f, 0.0f, 0.0f}, 0.0f, false},
    };
    // The throws start at the hand, which is above the feet: the target lies as far from the hand as the
    // case says, and the hand at the case's height.
    for (const auto& c : cases) {
        // The feet go back to 0 first, so that the z of the hand point is purely its offset above
        // them. Otherwise the height left by the case before would be counted in. For a case
        // height of 0 the feet therefore end up below zero, at minus that offset.
        pc->mSprite.mpoint3DPosition.z = 0.0f;
        const float above = pc->ComputeHandPoint(OWElementActorHuman::kTableHandHeight).z;
        pc->mSprite.mpoint3DPosition.z = c.handHeight - above;
        const ZEGeoPoint3D hand = pc->ComputeHandPoint(OWElementActorHuman::kTableHandHeight);
        // x and y are offsets from the hand, while z is absolute. A roof case with the hand at 100
        // thus aims at a point 100 below it.
        ZEGeoPoint3D target(hand.x + c.target.x, hand.y + c.target.y, c.target.z);
        EXPECT_EQ(pc->IsInRangeForProjectile(c.type, target, nullptr), c.inRange) << c.what;
    }
}

TEST_F(PCTest, AnAimedThrowGoesForTheEyesOfAHumanAndTheCentreOfAThing)
{
    OWElementActorPC* pc = AddPC({A::Apple, A::None, A::None});
    Put(*pc, 0, 0);
    auto* thing = new OWElementObject(OWobjectType::Scroll, A::None, false);
    mpEngine->AddElement(thing, false, true);
    Put(*thing, 100, 0);
    // Starts far outside any reach listed above, so a true result shows that the point was
    // replaced by the thing's own before the distance was judged. The argument is changed in
    // place, and the caller reads the real aim from it.
    ZEGeoPoint3D aimed(1000.0f, 1000.0f, 0.0f);
    EXPECT_TRUE(pc->IsInRangeForProjectile(OWobjectType::Apple, aimed, thing));
    EXPECT_EQ(aimed.x, thing->GetCenter().x) << "a thing that is no target has a centre too";
}

TEST_F(PCTest, TakingAnItemFillsUpToTheMaximum)
{
    OWElementActorPC* pc = AddPC({A::Bow, A::None, A::None}, {10, 0, 0});
    pc->SetAmmoAmount(A::Bow, 6);
    auto* arrows = new OWElementObject(OWobjectType::BonusArrows, A::Bow, false);
    mpEngine->AddElement(arrows, false, true);
    // With 6 in hand and a maximum of 10, only 4 of these 10 fit and 6 remain in the item, which
    // therefore stays active.
    arrows->SetQuantity(10);

    pc->TakeObject(arrows, true);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 10);
    EXPECT_EQ(arrows->muwQuantity, 6) << "what does not fit stays on the ground";
    EXPECT_TRUE(arrows->IsActive());

    pc->SetAmmoAmount(A::Bow, 2);
    // False as the second argument removes the item without touching the ammunition.
    pc->TakeObject(arrows, false);
    EXPECT_FALSE(arrows->IsActive()) << "taken away without giving anything";
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 2);

    auto* few = new OWElementObject(OWobjectType::BonusArrows, A::Bow, false);
    mpEngine->AddElement(few, false, true);
    // 2 + 3 stays below the maximum of 10, so the whole item is used up and goes inactive.
    few->SetQuantity(3);
    pc->TakeObject(few, true);
    EXPECT_EQ(pc->GetAmmoAmount(A::Bow), 5);
    EXPECT_FALSE(few->IsActive());

    // Something that gives no ammunition is simply taken away.
    auto* other = new OWElementObject(OWobjectType::BonusArrows, A::Lever, false);
    mpEngine->AddElement(other, false, true);
    other->SetQuantity(1);
    pc->TakeObject(other, true);
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(other->muwQuantity, 1);
}

TEST_F(PCTest, ABeggarMarksTheCoinsAroundHim)
{
    OWElementActorPC* pc = AddPC({A::Beggar, A::None, A::None});
    Put(*pc, 500, 500);
    auto coinAt = [this](float x, float y) {
        auto* coin = new OWElementObject(OWobjectType::Coin, A::None, false);
        mpEngine->AddElement(coin, false, true);
        Put(*coin, x, y);
        return coin;
    };
    // This coin is 99 away in x and 80 in y, so its larger difference is 99, although the straight
    // line is about 127. The other is exactly 100 away on both measures and falls outside, so a
    // straight-line measure would rank the two the other way round.
    OWElementObject* near = coinAt(599, 420);
    OWElementObject* far = coinAt(600, 500);
    auto* apple = new OWElementObject(OWobjectType::Apple, A::Apple, false);
    mpEngine->AddElement(apple, false, true);
    Put(*apple, 510, 500);

    pc->SetBeggarFlagsOfNearCoinsOnGround(true);
    EXPECT_TRUE(near->mbHiddenFromNPCs);
    EXPECT_FALSE(far->mbHiddenFromNPCs) << "the reach is measured as the larger difference";
    EXPECT_FALSE(apple->mbHiddenFromNPCs);
    pc->SetBeggarFlagsOfNearCoinsOnGround(false);
    EXPECT_FALSE(near->mbHiddenFromNPCs);
}

TEST_F(PCTest, APurseCostsTheRansomAndOneOfThePurses)
{
    const int32_t ransom = Campaign().GetValue(OWCampaignValue::Ransom);
    OWElementActorPC* pc = AddPC({A::Bow, A::Hit, A::Purse}, {10, 0, 6});
    Put(*pc, 100, 100);
    pc->SetAmmoAmount(A::Purse, 2);
    // The size before the throw is also the index at which the new projectile is found afterwards.
    const uint32_t before = mpEngine->marrayElements.Size();

    pc->ThrowPurseAt(ZEGeoPoint3D(200, 100, 0));
    EXPECT_EQ(Campaign().GetValue(OWCampaignValue::Ransom), ransom - 50);
    EXPECT_EQ(pc->GetAmmoAmount(A::Purse), 1);
    ASSERT_EQ(mpEngine->marrayElements.Size(), before + 1) << "the purse flies in the level";
    const auto* purse = static_cast<const OWElementProjectile*>(mpEngine->marrayElements.Get(before));
    EXPECT_EQ(purse->GetObjectType(), OWobjectType::Purse);
    EXPECT_EQ(purse->mpThrower, pc);
    EXPECT_EQ(purse->mThrownFrom.GetPoint(), ZEGeoPoint2D(100, 100));

    // The second throw uses the last purse, which switches off slot 2, where the purse sits, and
    // queues the remark about it.
    pc->ThrowPurseAt(ZEGeoPoint3D(200, 100, 0));
    EXPECT_EQ(pc->GetAmmoAmount(A::Purse), 0);
    EXPECT_TRUE(pc->mbActionDisabled[2]);
    ASSERT_EQ(pc->mHeroExpressions.Size(), 1u);
    EXPECT_EQ(pc->mHeroExpressions.Get(0).muwSpeech, static_cast<uint16_t>(OWheroSpeech::OutOfAmmo));
}
