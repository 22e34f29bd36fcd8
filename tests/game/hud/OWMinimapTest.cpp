/*
 * Drives OWMinimap one ProcessInput or Refresh at a time and reads its state after each. Opening
 * and closing take several frames, so tests that need the map open at once call DisplayMap(true,
 * true) instead of counting frames. Positions go through SetMinimapPosition, which also writes
 * accepted ones to the active profile; the fixture therefore makes a profile of its own active.
 * The later tests cover highlighted elements, which open the map centred, show one by one and let
 * it close again, then the saved state and the choice of symbols.
 */
#include "game/hud/OWMinimap.h"

#include "HudTestBed.h"
#include "game/core/OWMessage.h"
#include "game/core/OWMinimapVocabulary.h"
#include "game/core/OWReceiverInterface.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/ui/ZEUIInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr float kNotPlaced = OWPlayerProfile::kMinimapNotPlaced;
const ZEGeoVector2D kMapSize(228, 198);

class Minimap : public HudTestBed
{
protected:
    Minimap()
    {
        mpKept = OWPlayerProfileManager::mInstance.GetActiveProfile();
        mProfile.GetGraphicConfig().SetScreenSize(ZEGeoVector2D(640, 480));
        OWPlayerProfileManager::mInstance.SetActiveProfile(&mProfile);
        ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
        mulMap = screen.CreateSurface(static_cast<uint16_t>(kMapSize.x), static_cast<uint16_t>(kMapSize.y), 0,
                                      false);
        screen.Fill(mulMap, nullptr, 0x1234, ZEBlitFlags());
        // The box is empty: only the corner (557, 38) is given, and the button grows to its
        // picture's size.
        mMinimap.Create(L"Minimap", ZEGeoBoundingBox2D(557, 38, 557, 38), 0);
        // The map's surface and size are set by hand; the size has to be there before
        // SetMinimapPosition, which works out the box from it.
        mMinimap.mulMapSurface = mulMap;
        mMinimap.mMapSize = kMapSize;
        mMinimap.SetMinimapPosition(ZEGeoPoint2D(kNotPlaced, kNotPlaced));
    }
    ~Minimap() override
    {
        ZEDrawManager::mpDrawManager->DeleteSurface(mulMap);
        // The former profile is active again before mProfile is destroyed, as members go after
        // this body.
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpKept);
    }
    // Sends one frame of input. ProcessInput answers null when the minimap does not take it, which
    // mTaken records.
    void Input(const ZEGeoPoint2D& point, ZEUIMouseButtons buttons = {})
    {
        ZEUIInput input;
        input.mpoint = point;
        input.mButtons = buttons;
        mTaken = mMinimap.ProcessInput(input) != nullptr;
    }
    // Frames drawn until the map is shown, or hidden, at most 100.
    int FramesUntilShown(bool shown)
    {
        int frames = 0;
        // The limit turns a map that never changes into a wrong count instead of an endless loop.
        while (mMinimap.mbShown != shown && frames < 100) {
            mMinimap.Refresh();
            ++frames;
        }
        return frames;
    }
    ZEGeoPoint2D ButtonCentre() const
    {
        const ZEGeoBoundingBox2D& button = mMinimap.mboxButton;
        return button.GetMin() + (button.GetMax() - button.GetMin()) * 0.5f;
    }

    OWPlayerProfile mProfile;
    OWPlayerProfile* mpKept = nullptr;
    uint32_t mulMap = 0;
    OWMinimap mMinimap;
    bool mTaken = false;
    TemporaryFolder mFolder;
};

TEST_F(Minimap, TheMapStaysWhereItsInnerAreaMeetsTheScreen)
{
    const ZEGeoBoundingBox2D button = mMinimap.mboxButton;
    ASSERT_GT(button.GetMax().x, button.GetMin().x) << "the button takes its picture's size";
    const ZEGeoPoint2D hanging(button.GetMin().x - kMapSize.x, button.GetMax().y);
    EXPECT_EQ(mMinimap.mboxMap.GetMin(), hanging) << "never placed: it hangs below the button";

    // The cases build on each other, as a refused position can leave the box where the last one
    // put it. At x = -200 the map reaches to 28 and is accepted; at -215 it reaches only to 13, is
    // refused and stays at -200. A map wholly off the screen goes back to hanging below the
    // button.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D at;
        bool placed{};
        ZEGeoPoint2D expected;
    } cases[] = {
        {"on the screen", {100, 80}, true, {100, 80}},
        {"half off the left edge", {-200, 80}, true, {-200, 80}},
        {"only the margin left on the screen", {-215, 80}, false, {-200, 80}},
        {"wholly off the screen", {700, 600}, false, hanging},
        {"never placed", {kNotPlaced, kNotPlaced}, false, hanging},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mMinimap.SetMinimapPosition(c.at), c.placed) << c.what;
        EXPECT_EQ(mMinimap.mboxMap.GetMin(), c.expected) << c.what;
        EXPECT_EQ(mMinimap.mboxMap.GetMax(), c.expected + kMapSize) << c.what;
    }
    EXPECT_EQ(mProfile.GetMinimapPosition(), ZEGeoPoint2D(-200, 80)) << "the profile keeps the last placed";
}

TEST_F(Minimap, TheButtonOpensTheMapInFiveFramesAndARightClickClosesItInThree)
{
    Input(ButtonCentre());
    EXPECT_TRUE(mTaken);
    EXPECT_EQ(mMinimap.mulButtonState, 1u) << "the pointer rests on it";
    // The click only starts the opening: mfTransition goes from 1 down to 0 over the frames, and
    // mbShown turns true at the end.
    Input(ButtonCentre(), ZEUIMouseButton::LeftClick);
    EXPECT_EQ(mMinimap.mulButtonState, 2u);
    EXPECT_FLOAT_EQ(mMinimap.mfTransition, 1.0f);
    EXPECT_EQ(FramesUntilShown(true), 5);
    EXPECT_FLOAT_EQ(mMinimap.mfTransition, 0.0f);

    mMinimap.SetHighlighted(&AddCharacter());
    const ZEGeoPoint2D inside = mMinimap.mboxMap.GetMin() + ZEGeoVector2D(50, 50);
    Input(inside, ZEUIMouseButton::RightClick);
    EXPECT_TRUE(mTaken);
    EXPECT_TRUE(mMinimap.mvectorHighlighted.empty()) << "the highlights not yet shown are dropped";
    EXPECT_EQ(FramesUntilShown(false), 3);
    // This point is on neither the button nor the map, so the input is not taken and the button
    // goes back to state 0.
    Input(ZEGeoPoint2D(5, 400));
    EXPECT_FALSE(mTaken);
    EXPECT_EQ(mMinimap.mulButtonState, 0u);
}

TEST_F(Minimap, ADisabledMinimapSwallowsClicksOnItsPictureAndDoesNothing)
{
    // A disabled button still takes the click, though no transition starts; a click elsewhere is
    // not taken.
    mMinimap.SetEnable(false);
    Input(ButtonCentre(), ZEUIMouseButton::LeftClick);
    EXPECT_TRUE(mTaken);
    EXPECT_FLOAT_EQ(mMinimap.mfTransition, 0.0f);
    Input(ZEGeoPoint2D(5, 400), ZEUIMouseButton::LeftClick);
    EXPECT_FALSE(mTaken);
}

TEST_F(Minimap, ADragMovesTheMapOnlyBeyondFifteenPixelsAndItsClickIsIgnored)
{
    mMinimap.SetMinimapPosition(ZEGeoPoint2D(100, 100));
    mMinimap.DisplayMap(true, true);
    const ZEGeoPoint2D start(200, 200);
    Input(start);
    Input(start, ZEUIMouseButton::LeftDown);
    // (10, 10) is 14.1 pixels from the start, below the limit; (30, 40) is 50. Once past it, the
    // map moves by the whole way from the start, 100 + 30 and 100 + 40, not just by what exceeds
    // 15.
    Input(start + ZEGeoVector2D(10, 10), ZEUIMouseButton::LeftDown);
    EXPECT_EQ(mMinimap.mboxMap.GetMin(), ZEGeoPoint2D(100, 100)) << "14 pixels do not move it";
    Input(start + ZEGeoVector2D(30, 40), ZEUIMouseButton::LeftDown);
    EXPECT_EQ(mMinimap.mboxMap.GetMin(), ZEGeoPoint2D(130, 140));
    Input(start + ZEGeoVector2D(30, 40), ZEUIMouseButton::LeftClick);
    EXPECT_FALSE(mMinimap.mbDragging);
    EXPECT_FALSE(mMinimap.mbDragged) << "the click that ends the drag only clears the mark";
    EXPECT_TRUE(mMinimap.mbShown);
}

TEST_F(Minimap, TheCallThatStartsADragAlreadyTellsTheInterfaceHasTheFocus)
{
    // Counts the focus messages. AsSimple gives null for other kinds of message, and the && then
    // adds 0.
    struct Focus : OWReceiverInterface
    {
        void ReceiveMessage(const OWMessage& message) override
        {
            const OWMessageSimple* simple = message.AsSimple();
            mCount += simple != nullptr && simple->GetSubType() == OWsubTypeSimpleMessage::MSG_UI_HAS_FOCUS;
        }
        int mCount = 0;
    } focus;
    OWMessenger::GetInstance()->Subscribe(&focus);
    mMinimap.SetMinimapPosition(ZEGeoPoint2D(100, 100));
    mMinimap.DisplayMap(true, true);
    const ZEGeoPoint2D start(200, 200);
    Input(start);
    EXPECT_EQ(focus.mCount, 0);
    Input(start, ZEUIMouseButton::LeftDown);
    EXPECT_TRUE(mMinimap.mbDragging);
    // The message is already counted when ProcessInput returns, so it needs no later pass of the
    // messenger.
    EXPECT_EQ(focus.mCount, 1);
    Input(start + ZEGeoVector2D(30, 40), ZEUIMouseButton::LeftDown);
    EXPECT_EQ(focus.mCount, 2);
    // The receiver lives on this test's stack, so the messenger must let go of it before the test
    // returns. The checks above are EXPECTs, which do not return early, so this line is reached
    // even when one fails.
    OWMessenger::GetInstance()->Unsubscribe(&focus);
}

TEST_F(Minimap, TheOpenMapLeavesTheButtonsCornerToTheGameView)
{
    mMinimap.DisplayMap(true, true);
    ASSERT_FALSE(mMinimap.mboxMap.IsInside(ButtonCentre())) << "the map hangs beside the corner";
    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    constexpr uint16_t kGround = 0x0F0F;
    // A known colour under the minimap shows whether Refresh painted anything at the button's
    // place.
    screen.Fill(ZEDrawManager::kScreen, nullptr, kGround, ZEBlitFlags());
    mMinimap.Refresh();
    ZEDrawViewport view;
    ASSERT_TRUE(screen.GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
    const ZEGeoPoint2D centre = ButtonCentre();
    const uint16_t pixel = view.GetPixel(static_cast<uint16_t>(centre.x), static_cast<uint16_t>(centre.y));
    screen.ReleaseSurfaceViewport(view);
    EXPECT_EQ(pixel, kGround) << "no button is drawn while the map is open";

    Input(ButtonCentre(), ZEUIMouseButton::LeftClick);
    EXPECT_FALSE(mTaken);
    Input(ButtonCentre(), ZEUIMouseButton::RightClick);
    EXPECT_FALSE(mTaken);
    EXPECT_FLOAT_EQ(mMinimap.mfTransition, 0.0f);
    EXPECT_TRUE(mMinimap.mbShown);
}

TEST_F(Minimap, RevealedElementsShowOneAfterAnotherThenTheMapGoesBack)
{
    mMinimap.SetMinimapPosition(ZEGeoPoint2D(10, 10));
    const ZEGeoBoundingBox2D before = mMinimap.mboxMap;
    OWElementActorPC& a = AddCharacter();
    OWElementActorPC& b = AddCharacter();
    mMinimap.SetHighlighted(&a);
    mMinimap.SetHighlighted(&b);
    // The second call for the same element adds nothing: an element waits in the list once.
    mMinimap.SetHighlighted(&a);
    ASSERT_EQ(mMinimap.mvectorHighlighted.size(), 2u);
    mMinimap.DisplayForDelayedElements();
    // The map's corner is (640 - 228) / 2 = 206 and (480 - 198) / 2 = 141.
    EXPECT_EQ(mMinimap.mboxMap.GetMin(), ZEGeoPoint2D(206, 141)) << "centred on the screen";
    EXPECT_EQ(FramesUntilShown(true), 5);

    std::vector<int> revealedAt;
    int endedAt = -1;
    int frame = 0;
    auto shown = [&]() {
        return std::count_if(mMinimap.mvectorHighlighted.begin(), mMinimap.mvectorHighlighted.end(),
                             [](const auto& entry) { return entry.mbShown; });
    };
    // Frames here count from the open map: the first element shows at 25, the second at 50, the
    // list is empty at 100 and the map is hidden at 103. The limit of 200 ends the loop if it
    // stays open.
    for (; frame < 200 && mMinimap.mbShown; ++frame) {
        const auto shownBefore = shown();
        mMinimap.Refresh();
        if (shown() > shownBefore)
            revealedAt.push_back(frame);
        if (endedAt < 0 && mMinimap.mvectorHighlighted.empty())
            endedAt = frame;
    }
    ASSERT_EQ(revealedAt.size(), 2u);
    EXPECT_EQ(revealedAt[0], 25);
    EXPECT_EQ(revealedAt[1] - revealedAt[0], 25);
    EXPECT_EQ(endedAt - revealedAt[1], 50);
    // The loop counts one more after the frame that hides the map, hence the - 1.
    EXPECT_EQ(frame - 1 - endedAt, 3) << "then the map closes";
    EXPECT_TRUE(mMinimap.mvectorHighlighted.empty());
    EXPECT_EQ(mMinimap.mboxMap.GetMin(), before.GetMin()) << "back where it was";
}

TEST_F(Minimap, ASavedStateComesBackAndOlderSavesKeepNoCentring)
{
    mMinimap.SetMinimapPosition(ZEGeoPoint2D(10, 10));
    mMinimap.SetHighlighted(&AddCharacter());
    // No Refresh follows, so the state is saved in the middle of its opening, with the element
    // still waiting.
    mMinimap.DisplayForDelayedElements();
    for (const uint32_t version : {25u, 24u}) {
        const std::string path = mFolder / "minimap.sav";
        {
            ZEFile file(path, ZEfileMode::Write);
            // Writer and reader are both given the version. A save of version 24 brings back no
            // centring, so the loaded map keeps the (10, 10) it is given below.
            file.SetVersion(version);
            ASSERT_TRUE(mMinimap.Serialize(file));
        }
        OWMinimap loaded;
        loaded.Create(L"Minimap", ZEGeoBoundingBox2D(557, 38, 557, 38), 0);
        loaded.mMapSize = kMapSize;
        loaded.SetMinimapPosition(ZEGeoPoint2D(10, 10));
        ZEFile file(path, ZEfileMode::Read);
        file.SetVersion(version);
        ASSERT_TRUE(loaded.Serialize(file)) << version;
        if (version == 25u) {
            EXPECT_TRUE(loaded.mbCentredForHighlights);
            EXPECT_EQ(loaded.mboxMap.GetMin(), ZEGeoPoint2D(206, 141));
            EXPECT_EQ(loaded.mboxSavedMap.GetMin(), ZEGeoPoint2D(10, 10));
        } else {
            EXPECT_FALSE(loaded.mbCentredForHighlights);
            EXPECT_EQ(loaded.mboxMap.GetMin(), ZEGeoPoint2D(10, 10));
        }
        EXPECT_TRUE(loaded.mbOpening);
        EXPECT_TRUE(loaded.mbCloseAfterHighlights);
        // No level holds the element any more: the entry stays, and is revealed in its turn as nothing.
        ASSERT_EQ(loaded.mvectorHighlighted.size(), 1u) << version;
        EXPECT_EQ(loaded.mvectorHighlighted[0].mpElement, nullptr) << version;
    }
}

// Only the fields before the saved map box fail the load; the saved map box and the highlighted
// elements are read as far as the stream goes.
TEST_F(Minimap, ASaveCutShortFailsTheLoadOnlyBeforeTheSavedMapBox)
{
    mMinimap.SetMinimapPosition(ZEGeoPoint2D(10, 10));
    mMinimap.SetHighlighted(&AddCharacter());
    mMinimap.DisplayForDelayedElements();
    {
        ZEFile file(mFolder / "minimap.sav", ZEfileMode::Write);
        file.SetVersion(25);
        ASSERT_TRUE(mMinimap.Serialize(file));
    }
    const std::string whole = mFolder.Read("minimap.sav");
    // The marker, the two flags, the transition, the counter and the closing flag, then the centring flag,
    // the saved map box (four floats and a flag), the count and the one entry.
    const size_t fields = 16 + 1 + 1 + 4 + 4 + 1 + 1;
    const struct
    {
        size_t kept;
        const char* where;
        bool answer;
    } cuts[] = {{16 + 1 + 1 + 2, "inside the transition", false},
                {fields - 1, "before the centring flag", false},
                {fields + 8, "inside the saved map box", true},
                {fields + 17 + 2, "inside the count of highlighted elements", true},
                {whole.size() - 1, "inside the shown flag of the last entry", true}};
    for (const auto& cut : cuts) {
        ASSERT_LT(cut.kept, whole.size());
        mFolder.Write("cut.sav", whole.substr(0, cut.kept));
        OWMinimap loaded;
        ZEFile file(mFolder / "cut.sav", ZEfileMode::Read);
        file.SetVersion(25);
        EXPECT_EQ(loaded.Serialize(file), cut.answer) << cut.where;
    }
}

TEST_F(Minimap, EachDisplayCodeChoosesItsSymbol)
{
    OWElementActorPC& pc = AddCharacter();
    // Codes 1, 222 and 333 change symbol when the character is unconscious, while 101, 102 and 402
    // carry the state in the code itself. For 0 and 7 there is no symbol, and the one in the row
    // is not compared.
    const struct
    {
        uint16_t code;
        bool unconscious;
        bool shown;
        OWminimapSymbol symbol;
    } cases[] = {
        {1, false, true, OWminimapSymbol::Hero},
        {1, true, true, OWminimapSymbol::HeroUnconscious},
        {101, false, true, OWminimapSymbol::HeroUnconscious},
        {102, false, true, OWminimapSymbol::HeroDead},
        {222, false, true, OWminimapSymbol::Soldier},
        {222, true, true, OWminimapSymbol::SoldierUnconscious},
        {333, true, true, OWminimapSymbol::CivilianUnconscious},
        {402, false, true, OWminimapSymbol::VipDead},
        {500, false, true, OWminimapSymbol::Object},
        {666, false, true, OWminimapSymbol::Animal},
        {0, false, false, OWminimapSymbol::Hero},
        {7, false, false, OWminimapSymbol::Hero},
    };
    for (const auto& c : cases) {
        pc.muwMinimapCode = c.code;
        pc.mbUnconscious = c.unconscious;
        // Set afresh for each case, so a symbol that GetSymbol left unwritten could not pass for
        // the one of the case before.
        uint16_t symbol = 0xFFFF;
        EXPECT_EQ(OWMinimap::GetSymbol(pc, symbol), c.shown) << c.code;
        if (c.shown) {
            EXPECT_EQ(symbol, static_cast<uint16_t>(c.symbol)) << c.code;
        }
    }
}

}   // namespace
