/*
 * Checks what the engine does with its elements in a frame: the order they are drawn in, the
 * change records it carries out, the colour variant it picks and the view field it asks a chosen
 * character to draw. The fixture puts elements straight into the engine's two lists, one for
 * animations and one for the rest. SortForDisplay, called directly or by way of Draw, merges them
 * into marrayDisplayElements, which Order copies for comparison.
 */
#include "ViewFixture.h"

#include "game/actors/OWElementActor.h"
#include "game/elements/OWChange.h"
#include "game/elements/OWElement.h"
#include "game/elements/OWElementFX.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <memory>
#include <utility>
#include <vector>

class ElementPass : public ViewFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the grid is stored in the engine.
        ViewFixture::SetUp();
        mpEngine->mpFastFindGrid = std::make_unique<OWFastFindGrid>();
    }

    // The engine's list gets a bare pointer while mElements keeps ownership, so an element
    // outlives the call that made it. Depth is the first sort key and the creation number settles
    // ties.
    OWElement* Add(float depth, uint32_t creation, bool active = true)
    {
        auto element = std::make_unique<OWElement>(OWelementKind::Object, false);
        element->mSprite.mfDisplayOrder = depth;
        element->mulCreationNumber = creation;
        element->SetActive(active);
        // Taken before the move below, which leaves the unique_ptr null.
        OWElement* added = element.get();
        mpEngine->marrayNonAnimations.InsertLast(added);
        mElements.push_back(std::move(element));
        return added;
    }

    OWElementFX* AddAnimation(bool active)
    {
        auto animation = std::make_unique<OWElementFX>();
        animation->SetActive(active);
        OWElementFX* added = animation.get();
        mpEngine->marrayAnimations.InsertLast(added);
        mAnimations.push_back(std::move(animation));
        return added;
    }

    std::vector<OWElement*> Order() const
    {
        return {mpEngine->marrayDisplayElements.begin(), mpEngine->marrayDisplayElements.end()};
    }

    std::vector<std::unique_ptr<OWElement>> mElements;
    std::vector<std::unique_ptr<OWElementFX>> mAnimations;
};

TEST_F(ElementPass, ElementsAreDrawnInDepthOrderTiesByCreation)
{
    OWElement* back = Add(100.0f, 7);
    OWElement* frontLater = Add(300.0f, 9);
    OWElement* frontEarlier = Add(300.0f, 2);
    OWElement* asleep = Add(200.0f, 5, false);
    mpEngine->SortForDisplay();
    // Without animations an inactive element keeps its place by depth: 200 falls between 100 and
    // 300. The two at 300 follow their creation numbers, 2 before 9, although 9 was added first.
    EXPECT_EQ(Order(), (std::vector<OWElement*>{back, asleep, frontEarlier, frontLater}));
    // The elements' own order is the same.
    EXPECT_TRUE(*frontEarlier < *frontLater);
    // Tested both ways round because a sort needs a strict order: two elements must never each
    // come before the other.
    EXPECT_FALSE(*frontLater < *frontEarlier);
    EXPECT_TRUE(*back < *frontLater);
}

// An element in front of every animation is drawn after all of them; an inactive animation is not
// drawn, and inactive elements still are, after the animations.
TEST_F(ElementPass, AnimationsTakeTheirPlaceInTheOrder)
{
    OWElement* first = Add(10.0f, 1);
    OWElement* asleep = Add(20.0f, 2, false);
    OWElementFX* shown = AddAnimation(true);
    // Its pointer is not kept; its absence shows in the order below, which has three entries for
    // four additions.
    AddAnimation(false);
    mpEngine->SortForDisplay();
    EXPECT_EQ(Order(), (std::vector<OWElement*>{shown, first, asleep}));
}

TEST_F(ElementPass, ChangeRecordsAreCarriedOutInOrder)
{
    OWChange pointer;
    OWChange sound;
    OWChange stop;
    pointer.mKind = OWChangeKind::Mouse;
    pointer.muwValue = 271;
    pointer.mpNext = &sound;
    sound.mKind = OWChangeKind::Sound;
    sound.mbOneShot = true;
    // The last record's own mpNext stays at its default, which ends the chain.
    sound.mpNext = &stop;
    stop.mKind = OWChangeKind::SoundStop;
    stop.mbOneShot = true;   // a one-shot stop does nothing
    const ZEGeoBoundingBox2D view = mpEngine->GetVisibleMapBox();
    // The result counts the records walked, not those that had an effect: the one-shot stop is
    // included in the 3, and an empty chain gives 0.
    EXPECT_EQ(mpEngine->PerformProcessChange(&pointer, view, 1.0f), 3);
    // The cursor is a static member, so the value set here is still there after the test.
    EXPECT_EQ(ZEThreadedInput::muwCurrentCursor, 271);
    EXPECT_EQ(mpEngine->PerformProcessChange(nullptr, view, 1.0f), 0);
}

TEST_F(ElementPass, TheMissionsColourVariant)
{
    const struct
    {
        OWambiance ambiance;
        OWSpriteVariant variant;
    } cases[] = {{OWambiance::Day, OWSpriteVariant::Day},
                 {OWambiance::Fog, OWSpriteVariant::Fog},
                 {OWambiance::Night, OWSpriteVariant::Night},
                 {OWambiance::Attack, OWSpriteVariant::Day},
                 {OWambiance::Custom2, OWSpriteVariant::Day}};
    for (const auto& c : cases) {
        // The variant is worked out from the ambiance at each call. Day, Fog and Night have their
        // own; the other two tried here fall back to Day.
        mpEngine->muiAmbiance = static_cast<uint32_t>(c.ambiance);
        EXPECT_EQ(mpEngine->GetDefaultVariant(), c.variant) << static_cast<uint32_t>(c.ambiance);
    }
}

TEST_F(ElementPass, ThePassSortsAndLeavesTheFocusToTheView)
{
    MakeMap(1500, 1000);
    // Creation numbers run against depth here, 4 at depth 50 and 8 at depth 40, so the expected
    // order shows that depth decides first.
    OWElement* second = Add(50.0f, 4);
    OWElement* first = Add(40.0f, 8);
    mpEngine->mbHasFocus = false;
    mpEngine->Draw();
    EXPECT_EQ(Order(), (std::vector<OWElement*>{first, second}));
    // Cleared before the frame and set again after it, so drawing the view is what restores the
    // focus.
    EXPECT_TRUE(mpEngine->mbHasFocus);
    EXPECT_EQ(FirstWrongPixel(), "");
}

// A character that keeps the view fields it is asked to draw.
class Watcher : public OWElementActor
{
public:
    explicit Watcher(OWelementKind kind) : OWElementActor(kind, false) {}
    // Only records the call and draws nothing, so the tests can count the requests made in a
    // frame.
    void ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t surface, bool full) override
    {
        mDrawn.push_back({surface, full});
    }
    std::vector<std::pair<uint32_t, bool>> mDrawn;
};

// The view field is that of the chosen character, whatever its kind.
TEST_F(ElementPass, TheChosenCharactersViewFieldIsDrawn)
{
    MakeMap(1500, 1000);
    for (const OWelementKind kind : {OWelementKind::PC, OWelementKind::Soldier, OWelementKind::Animal}) {
        // A new watcher for each kind starts with an empty record, so exactly one entry means one
        // request per frame.
        Watcher watcher(kind);
        mpEngine->mpViewElement = &watcher;
        mpEngine->Draw();
        // Stops the test when nothing was recorded, since the next line reads the first entry.
        ASSERT_EQ(watcher.mDrawn.size(), 1u) << static_cast<uint32_t>(kind);
        EXPECT_TRUE(watcher.mDrawn[0].second);
        // The engine holds a bare pointer to this local, so it is cleared before the watcher goes
        // out of scope at the end of the pass.
        mpEngine->mpViewElement = nullptr;
    }
}
