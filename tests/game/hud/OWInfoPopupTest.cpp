/*
 * Checks that OWInfoPopup turns a character's ratings into rows of pictures and keeps its box on a
 * 640 x 480 screen. Update chooses the pictures by excluding widgets, so the tests count those not
 * excluded.
 */
#include "HudTestBed.h"

#include "game/hud/OWInfoPopup.h"

class InfoPopup : public HudTestBed
{};

TEST_F(InfoPopup, ARowOfPicturesForEachRating)
{
    OWInfoPopup popup;
    ASSERT_TRUE(popup.Create());
    const struct
    {
        uint32_t fighting;
        bool bow;
        uint32_t shooting;
        size_t fightingShown;
        size_t shootingShown;
    } cases[] = {{0, false, 90, 1, 0}, {45, true, 80, 3, 5}, {100, true, 19, 5, 1}, {79, false, 0, 4, 0}};
    // One popup serves all cases, so each Update has to undo the last. The counts fit rating / 20
    // + 1, held to 5: 45 gives 3, 79 gives 4, 100 gives 5. Without a bow the shooting row stays
    // empty, even at 90.
    for (const auto& c : cases) {
        OWElementActorPC& pc = AddCharacter();
        pc.mulActions[0] = c.bow ? OWaction::Bow : OWaction::Hit;
        pc.mpStatus->SetCapacity(OWSkillName::Fighting, c.fighting);
        pc.mpStatus->SetCapacity(OWSkillName::Shooting, c.shooting);
        popup.Update(&pc);
        size_t fighting = 0;
        size_t shooting = 0;
        for (ZEWidget* widget : popup.GetWidgets()) {
            if (popup.IsExcluded(widget))
                continue;
            const float top = widget->GetBox().GetMin().y - popup.GetPosition().GetMin().y;
            if (top == 5)
                ++fighting;
            else if (top == 22)
                ++shooting;
        }
        EXPECT_EQ(fighting, c.fightingShown) << c.fighting;
        EXPECT_EQ(shooting, c.shootingShown) << c.shooting;
    }
    popup.Update(nullptr);
    for (ZEWidget* widget : popup.GetWidgets())
        EXPECT_TRUE(popup.IsExcluded(widget)) << "an empty popup draws nothing";
}

TEST_F(InfoPopup, ThePopupStaysOnTheScreen)
{
    OWInfoPopup popup;
    ASSERT_TRUE(popup.Create());
    // The offset of (15, 10) would give (615, 480); the 91 x 42 box is pushed back to 640 - 91 =
    // 549 and 480 - 42 = 438.
    popup.SetPosition(ZEGeoPoint2D(600, 470));
    EXPECT_EQ(popup.GetPosition().GetMin().x, 549);
    EXPECT_EQ(popup.GetPosition().GetMin().y, 438);
    EXPECT_EQ(popup.GetPosition().GetMax().x, 640);
    EXPECT_EQ(popup.GetPosition().GetMax().y, 480);
    popup.SetPosition(ZEGeoPoint2D(-10, 0));
    EXPECT_EQ(popup.GetPosition().GetMin().x, 15) << "only the offset near the top left";
    EXPECT_EQ(popup.GetPosition().GetMin().y, 10);
}
