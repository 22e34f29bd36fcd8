// What the widget tests stand on: a 640 x 480 screen, a resource manager holding the test pictures, a
// fixed-width font, and a UI root whose keyboard and capture the widgets use. Input passes are built
// by hand so that each test says exactly which bits a pass carries.
#pragma once

#include "WidgetResourceFile.h"

#include "support/TemporaryFolder.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// The resources of the test file.
enum TestResource : int32_t
{
    kButton = 100,             // 20 x 10, four state pictures, columns 0 to 4 transparent
    kButtonNoDisabled = 101,   // the same without a disabled picture
    kPicture = 102,            // 30 x 20, one picture, its right half transparent
    kListBar = 103,            // the six pictures of a list box's bar and knob
    kField = 104,              // 100 x 20 input field with its caret, columns 90 to 99 transparent
    kToggle = 105,             // 20 x 10, five state pictures
    kNotch = 106,              // 20 x 10 slider notch
    kListBarNoMiddle = 107,    // a list box bar whose middle picture is missing
    kMissing = 999,            // in no file
};

inline constexpr uint16_t kScreenWidth = 640;
inline constexpr uint16_t kScreenHeight = 480;
inline constexpr uint32_t kFontHeight = 16;
inline constexpr uint32_t kGlyphWidth = 8;

class WidgetTestBed : public testing::Test
{
protected:
    WidgetTestBed();
    ~WidgetTestBed() override;

    // One input pass: the pointer, the button bits and the wheel.
    ZEUIInput Pass(float x, float y, std::initializer_list<ZEUIMouseButton> buttons = {}, int16_t wheel = 0);
    // Presses or releases keys and refreshes the UI keyboard, as one popped key event does.
    void Keys(std::initializer_list<std::uint16_t> down);

    // The keyboard counts a release within the double-press delay of the start of SDL's clock as a double
    // press; tests of single taps wait until the clock has passed it.
    static void WaitPastFirstDoublePress();

    ZEFont* Font() { return mpFont.get(); }
    ZEUI& UI() { return *mpUI; }

    // Holds the resource file; declared first so that it outlives everything that reads it.
    TemporaryFolder mFolder;
    std::unique_ptr<ZEDrawManager> mpDrawManager;
    std::unique_ptr<ZEResourceManager> mpResourceManager;
    std::unique_ptr<ZENativeFont> mpFont;
    std::unique_ptr<ZEUI> mpUI;
    ZEInputKeyboardState mKeyboard;
    uint32_t mulLastResourceSurface = 0;
};
