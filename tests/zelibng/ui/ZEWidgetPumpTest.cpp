// Scenarios that drive a menu window through the real event pump: SDL events are pushed, pumped into
// the input queue, popped one by one into the mouse and keyboard records and run through the UI root,
// as the menu loop does.
#include "WidgetTestBed.h"

#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererListbox.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetInputField.h"
#include "zelibng/ui/ZEWidgetListBox.h"
#include "zelibng/ui/ZEWidgetPseudoSlider.h"
#include "zelibng/ui/ZEWidgetRadioButton.h"

#include <SDL/SDL.h>

#include <string>
#include <vector>

namespace {

using Button = ZEWidgetButton<ZEUIRendererBitmap>;
using ListBox = ZEWidgetListBox<ZEUIRendererListbox, uint32_t>;
using Field = ZEWidgetInputField<>;
using Slider = ZEWidgetPseudoSlider<ZEWidgetRadioButton<ZEUIRendererShadow>>;

constexpr uint8_t kLeftButton = SDL_BUTTON_LEFT;
constexpr uint8_t kWheelUpButton = SDL_BUTTON_WHEELUP;
constexpr uint16_t kOkKey = 'o';
constexpr uint32_t kPassesBeyondTooltipDelay = kTooltipDelayPasses + 2;

struct Reported
{
    const ZEWidget* mpWidget;
    ZEUIMsg mKind;
    uint32_t mulParameter;
};

// The menu: a button at (20, 20), a list box at (20, 60), an input field at (300, 60) and a slider
// of five notches at (300, 200), all placed relative to a full-screen window.
class WidgetsThroughThePump : public WidgetTestBed
{
protected:
    WidgetsThroughThePump()
    {
        ZEThreadedInput::SetMouseEnabled(false);   // the software cursor is not under test
        ZEThreadedInput::CleanUpInputs();
        mWindow.Create(L"menu", ZEGeoBoundingBox2D(0, 0, kScreenWidth, kScreenHeight), 1);
        UI().AddWindow(&mWindow);

        mButton.Create(L"Ok", ZEGeoBoundingBox2D(20, 20, 20, 20), 2, kButton);
        mButton.muwShortcutKey = kOkKey;
        mButton.mbTooltip = true;
        mButton.mwsTooltip = L"Accept";
        mList.Create(L"", ZEGeoBoundingBox2D(20, 60, 220, 124), 3, kListBar);
        mList.SetFont(Font(), Font(), Font(), false);
        for (uint32_t i = 0; i < 10; ++i)
            mList.AddItem(L"Save " + std::to_wstring(i), i, 0);
        mField.Create(L"", ZEGeoBoundingBox2D(300, 60, 300, 60), 4, kField);
        mField.GetInputFieldText().SetFont(Font());
        mField.GetRenderer().AttachToInputFieldText(&mField.GetInputFieldText());
        mSlider.Create(L"", ZEGeoBoundingBox2D(300, 200, 300, 200), 5, kNotch, nullptr, 5);
        for (ZEWidget* widget : std::initializer_list<ZEWidget*>{&mButton, &mList, &mField, &mSlider})
            mWindow.AddWidget(widget);
        mField.SetTextFieldBox(ZEGeoBoundingBox2D(4, 2, 84, 18));
        mList.ProbeRefresh(0);
        mList.Refresh();   // composes the list's bar

        UI().InputLoop(mMouse, mKeyboard, true);   // the first pass creates the UI mouse
    }

    ~WidgetsThroughThePump() override
    {
        UI().ReleaseCapture();
        UI().RemoveWindow(nullptr);
        ZEThreadedInput::CleanUpInputs();
    }

    // One frame of the menu loop: pump, then one UI pass per queued input (at least one).
    std::vector<Reported> Frame()
    {
        std::vector<Reported> reported;
        EXPECT_TRUE(ZEThreadedInput::MainIteration());
        bool popped = false;
        do {
            popped = ZEThreadedInput::PopInput(mMouse, mKeyboard);
            for (const ZEUIEvent* event = UI().InputLoop(mMouse, mKeyboard, false); event != nullptr;
                 event = event->mpNext)
                reported.push_back({event->mpWidget, event->mKind, event->mulParameter});
            mMouse.mswX = mMouse.mswY = 0;
            mMouse.mswWheel = 0;
        } while (popped && ZEThreadedInput::GetNumberOfInputs() > 0);
        return reported;
    }

    // The kinds one widget reported during a frame.
    std::vector<ZEUIMsg> From(const ZEWidget& widget, const std::vector<Reported>& reported)
    {
        std::vector<ZEUIMsg> kinds;
        for (const Reported& r : reported) {
            if (r.mpWidget == &widget)
                kinds.push_back(r.mKind);
        }
        return kinds;
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }

    // Motion comes in whole pixels: the pointer lands on the whole point at or before the target.
    void MoveTo(float x, float y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.xrel = static_cast<int16_t>(static_cast<int>(x) - static_cast<int>(mPointer.x));
        event.motion.yrel = static_cast<int16_t>(static_cast<int>(y) - static_cast<int>(mPointer.y));
        mPointer =
            ZEGeoPoint2D(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
        Push(event);
    }

    void Mouse(uint8_t button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(event);
    }

    void Key(uint16_t symbol, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = static_cast<SDLKey>(symbol);
        Push(event);
    }

    // A key typed in two frames, as a player's press and release land.
    void Type(uint16_t symbol)
    {
        Key(symbol, true);
        Frame();
        Key(symbol, false);
        Frame();
    }

    ZEFrameWnd mWindow;
    Button mButton;
    ListBox mList;
    Field mField;
    Slider mSlider;
    ZEInputMouseState mMouse;
    ZEGeoPoint2D mPointer{0, 0};
};

TEST_F(WidgetsThroughThePump, AClickSelectsTheButtonAndASecondClickDoublesIt)
{
    MoveTo(30, 25);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    Mouse(kLeftButton, true);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    EXPECT_EQ(mButton.mState, Button::kPushed);
    Mouse(kLeftButton, false);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
    Mouse(kLeftButton, true);
    Mouse(kLeftButton, false);
    EXPECT_EQ(From(mButton, Frame()), (std::vector<ZEUIMsg>{ZEUIMsg::Focused, ZEUIMsg::DoubleSelected}));
    MoveTo(600, 400);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Idle});
}

TEST_F(WidgetsThroughThePump, TheShortcutKeyWorksWhereverThePointerIs)
{
    Key(kOkKey, true);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    Key(kOkKey, false);
    EXPECT_EQ(From(mButton, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
}

TEST_F(WidgetsThroughThePump, AHoveredButtonShowsItsTooltipAfterTheDelay)
{
    MoveTo(30, 25);
    Frame();
    for (uint32_t pass = 2; pass < kPassesBeyondTooltipDelay; ++pass)
        Frame();
    EXPECT_FALSE(UI().IsTooltipShown());
    Frame();
    EXPECT_TRUE(UI().IsTooltipShown());
    EXPECT_EQ(UI().GetTooltipText(), L"Accept");
    MoveTo(600, 400);
    Frame();   // the button's own report of going idle still holds the tooltip for this pass
    Frame();
    EXPECT_FALSE(UI().IsTooltipShown());
}

TEST_F(WidgetsThroughThePump, TheWheelAndAKnobDragScrollTheList)
{
    MoveTo(100, 70);
    Frame();
    Mouse(kWheelUpButton, true);
    Mouse(kWheelUpButton, false);
    const auto reported = Frame();
    EXPECT_EQ(From(mList, reported), (std::vector<ZEUIMsg>{ZEUIMsg::ScrolledDown, ZEUIMsg::ScrolledDown}))
        << "a wheel notch is a press and a release, each of them a step";
    EXPECT_EQ(mList.GetFirstShownIndex(), 2);

    const ZEGeoPoint2D knob = mList.GetRenderer().GetKnobPosition().GetCenter();
    MoveTo(knob.x, knob.y);
    Frame();
    Mouse(kLeftButton, true);
    Frame();
    EXPECT_EQ(UI().mpCaptureWidget, &mList);
    MoveTo(knob.x, knob.y + 300);   // far below the list: the capture keeps the drag going
    EXPECT_EQ(From(mList, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::ScrolledDown});
    Mouse(kLeftButton, false);
    Frame();
    EXPECT_EQ(mList.GetFirstShownIndex(), 3);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(WidgetsThroughThePump, ADoubleClickOnARowOpensIt)
{
    MoveTo(100, 60 + 16 * 2 + 8);
    Frame();
    Mouse(kLeftButton, true);
    Mouse(kLeftButton, false);
    Frame();
    EXPECT_EQ(mList.GetIndexOfSelectedItem(), 2);
    Mouse(kLeftButton, true);
    Mouse(kLeftButton, false);
    const auto kinds = From(mList, Frame());
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), ZEUIMsg::Selected);
}

TEST_F(WidgetsThroughThePump, TypingInTheFieldAndEscapeUndoes)
{
    mField.SetText(L"Old");
    MoveTo(320, 70);
    Frame();
    Mouse(kLeftButton, true);
    Frame();
    Mouse(kLeftButton, false);
    EXPECT_EQ(From(mField, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::EditStarted});
    EXPECT_EQ(UI().mpCaptureWidget, &mField);
    for (uint16_t key : {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE})
        Type(key);
    for (uint16_t key : {'n', 'e', 'w'})
        Type(key);
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"new");
    MoveTo(30, 25);   // over the button: the field holds the capture, so the button hears nothing
    EXPECT_TRUE(From(mButton, Frame()).empty());
    Type(SDLK_ESCAPE);
    EXPECT_EQ(From(mField, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::EditEnded});
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"Old");

    MoveTo(320, 70);
    Frame();
    Mouse(kLeftButton, true);
    Frame();
    Mouse(kLeftButton, false);
    Frame();
    Type('s');
    Type(SDLK_RETURN);
    EXPECT_EQ(From(mField, Frame()), (std::vector<ZEUIMsg>{ZEUIMsg::EditEnded, ZEUIMsg::Selected}));
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"Olds");
}

TEST_F(WidgetsThroughThePump, DraggingAcrossTheSliderPicksTheNotchUnderTheRelease)
{
    MoveTo(305, 205);
    EXPECT_EQ(From(mSlider, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    Mouse(kLeftButton, true);
    Frame();
    MoveTo(365, 205);
    EXPECT_EQ(From(mSlider, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::NotchChanged});
    Mouse(kLeftButton, false);
    EXPECT_EQ(From(mSlider, Frame()), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
    EXPECT_EQ(mSlider.GetPosition(), 3u);
}

}   // namespace
