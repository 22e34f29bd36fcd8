#include "PlayerFixture.h"

namespace {

using Selection = PlayerTest;

const ZEGeoBoundingBox2D kLeftBox(100.0f, 100.0f, 120.0f, 140.0f);
const ZEGeoBoundingBox2D kMiddleBox(200.0f, 100.0f, 220.0f, 140.0f);
const ZEGeoBoundingBox2D kRightBox(300.0f, 100.0f, 320.0f, 140.0f);

}   // namespace

TEST_F(Selection, TheHeroStandsFirstAndNobodyTwice)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* first = AddPC(kLeftBox);
    OWElementActorPC* second = AddPC(kMiddleBox);
    OWElementActorPC* hero = AddPC(kRightBox, true);

    EXPECT_TRUE(engine.SelectPC(first, false, false));
    EXPECT_TRUE(engine.SelectPC(second, true, true));
    EXPECT_TRUE(engine.SelectPC(hero, true, false));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{hero, first, second}));
    // Adding again changes nothing; selecting without adding leaves only that one.
    EXPECT_TRUE(engine.SelectPC(first, true, true));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{hero, first, second}));
    EXPECT_EQ(engine.GetSelectedPC(2), second);
    EXPECT_TRUE(engine.SelectPC(second, false, false));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{second}));

    // Select-all takes every PC that may be selected, the hero first.
    first->mbAvailable = false;
    EXPECT_TRUE(engine.SelectPC(nullptr, false, false));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{hero, second}));
}

TEST_F(Selection, APCThatMayNotBeSelectedChangesNothing)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* kept = AddPC(kLeftBox);
    OWElementActorPC* away = AddPC(kMiddleBox);
    away->mbAvailable = false;
    ASSERT_TRUE(engine.SelectPC(kept, false, false));

    EXPECT_FALSE(engine.SelectPC(away, false, false));
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{kept}));
    kept->mbAvailable = false;
    EXPECT_FALSE(engine.SelectPC(nullptr, false, false));
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(engine.IsSelected(nullptr));
}

TEST_F(Selection, UnselectingTakesOneOrAll)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* first = AddPC(kLeftBox);
    OWElementActorPC* second = AddPC(kMiddleBox);
    engine.SelectPC(nullptr, false, false);
    ASSERT_TRUE(engine.IsSelected(nullptr));

    PCMessage(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, first);
    EXPECT_FALSE(engine.IsSelected(first));
    EXPECT_TRUE(engine.IsSelected(second));
    EXPECT_TRUE(engine.IsSelected(nullptr));
    PCMessage(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr);
    EXPECT_FALSE(engine.IsSelected(nullptr));
}

TEST_F(Selection, BoxesTakeThePCsTheyTouch)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* left = AddPC(kLeftBox);
    OWElementActorPC* middle = AddPC(kMiddleBox);
    OWElementActorPC* right = AddPC(kRightBox);
    OWElementActorPC* away = AddPC(ZEGeoBoundingBox2D(150.0f, 100.0f, 160.0f, 140.0f));
    away->mbAvailable = false;

    // A box from the left PC's right edge to the middle PC's left edge grazes both.
    engine.mMultiBoxStart = ZEGeoPoint2D(120.0f, 50.0f);
    engine.mMultiBoxEnd = ZEGeoPoint2D(200.0f, 120.0f);
    engine.mbMultiSelecting = true;
    engine.mbMultiBoxDrawn = true;
    engine.PerformMultiSelection();
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{left, middle}));
    EXPECT_FALSE(engine.mbMultiSelecting);
    EXPECT_FALSE(engine.mbMultiBoxDrawn);
    // The double click that may follow the release counts as a click.
    EXPECT_TRUE(engine.mbDoubleClickAsClick);

    // Without the multi-selection key a box replaces the selection; with it, it adds.
    engine.mMultiBoxStart = ZEGeoPoint2D(290.0f, 90.0f);
    engine.mMultiBoxEnd = ZEGeoPoint2D(330.0f, 150.0f);
    engine.PerformMultiSelection();
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{right}));
    Simple(OWsubTypeSimpleMessage::MSG_MULTI_SELECT_PRESSED);
    engine.mMultiBoxStart = ZEGeoPoint2D(110.0f, 90.0f);
    engine.mMultiBoxEnd = ZEGeoPoint2D(115.0f, 105.0f);
    engine.PerformMultiSelection();
    Simple(OWsubTypeSimpleMessage::MSG_MULTI_SELECT_RELEASED);
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{right, left}));

    // The unselection box takes out only the selected PCs it touches.
    engine.mMultiBoxStart = ZEGeoPoint2D(0.0f, 0.0f);
    engine.mMultiBoxEnd = ZEGeoPoint2D(250.0f, 300.0f);
    engine.mbMultiUnselecting = true;
    engine.PerformMultiUnSelection();
    EXPECT_EQ(Selected(), (std::vector<OWElementActorPC*>{right}));
    EXPECT_FALSE(engine.mbMultiUnselecting);
}

TEST_F(Selection, MarkingPCsWithAnActionNeedsTheHideout)
{
    OWElementActorPC* pc = AddPC(kLeftBox);
    // No campaign runs here, so this is no hideout mission.
    mpEngine->MarkPCWithAction(OWaction::Bow);
    EXPECT_FALSE(pc->mbOutlineRequested);
}
