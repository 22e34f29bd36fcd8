/*
 * Builds a menu's own UI over a background surface, keeps its windows in a stack of layers, and
 * hands the input modes and the pointer back when it is destroyed. The two constructors differ
 * only in the background they make and meet in Initialize, whose setup the destructor undoes.
 * Displaying a window puts it in a layer and, when modal, enters RefreshLoop, which runs while the
 * layer count stays as it found it; closing the layer is what lets the call return. Windows are
 * held as plain pointers, so they must outlive their stay in a layer.
 */
#include "game/menus/OWMenuScreen.h"

#include "game/core/OWFontManager.h"
#include "game/menus/OWMenuWindow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include <algorithm>

namespace {

const char* const kBackgroundFontName = "Background";
const char* const kTooltipFontName = "Tooltips";

ZEDrawManager& DrawManager()
{
    return *ZEDrawManager::mpDrawManager;
}

}   // namespace

OWMenuScreen::OWMenuScreen(unsigned int display, int backgroundResource, unsigned short colour,
                           ZEUI* previous)
    : mpPreviousUI(previous), mulBackgroundSurface(CreateBkgndTextured(backgroundResource, colour)),
      mpThreadedInput(ZEThreadedInput::mpInstance),
      mpRenderContext(std::make_unique<ZENativeRenderContext>(display))
{
    Initialize(display);
}

OWMenuScreen::OWMenuScreen(unsigned int display, unsigned int source, bool colorize, bool refreshGame,
                           ZEUI* previous)
    : mpPreviousUI(previous), mulBackgroundSurface(CreateBkgndColorized(source, colorize, refreshGame)),
      mpThreadedInput(ZEThreadedInput::mpInstance),
      mpRenderContext(std::make_unique<ZENativeRenderContext>(display))
{
    Initialize(display);
}

void OWMenuScreen::Initialize(unsigned int display)
{
    mMouseState = ZEInputMouseState();
    mKeyboardState = ZEInputKeyboardState();
    mUI.AttachToDisplay(display);
    mUI.mulBackgroundSurface = mulBackgroundSurface;
    // The first pass only makes the UI's mouse; what it reports is old input.
    mUI.InputLoop(mMouseState, mKeyboardState, true);
    ZEThreadedInput::CleanUpInputs();
    if (mpThreadedInput != nullptr)
        mpThreadedInput->ClearBackgroundStack();
    // Placed only now, because the mouse is made by the first input pass above.
    if (ZEUIMouse* mouse = mUI.GetMouse())
        mouse->SetPosition(ZEThreadedInput::mpointPosition);

    // Both modes are static and so shared by all screens; they are read before being changed.
    // Nested screens put them back in reverse order of creation.
    mbSavedInstantRefresh = ZEThreadedInput::mbInstantRefresh;
    mbSavedMouseEnabled = ZEThreadedInput::mbMouseEnabled;
    ZEThreadedInput::SetInstantRefreshMode(false);
    ZEThreadedInput::SetMouseEnabled(true);

    const OWFontManager& fonts = OWFontManager::GetInstance();
    mpBackgroundFont = fonts.GetFont(kBackgroundFontName);
    mpTooltipFont = fonts.GetFont(kTooltipFontName);
    mUI.SetFontForTooltip(mpTooltipFont.get(), mpBackgroundFont.get());
    mUI.mulTooltipDelay = kGameTooltipDelayPasses;
}

OWMenuScreen::~OWMenuScreen()
{
    // The draw manager may be gone by now, and DrawManager() would then dereference null.
    if (ZEDrawManager::mpDrawManager != nullptr)
        DrawManager().DeleteSurface(mulBackgroundSurface);
    RemoveAllFonts();
    // The UI was given plain pointers to these two fonts, so it must let go of them before the
    // resets free them.
    mUI.SetFontForTooltip(nullptr, nullptr);
    mpTooltipFont.reset();
    mpBackgroundFont.reset();

    ZEThreadedInput::SetInstantRefreshMode(mbSavedInstantRefresh);
    ZEThreadedInput::SetMouseEnabled(mbSavedMouseEnabled);
    if (mpPreviousUI != nullptr) {
        // The previous interface goes on where the menu left the pointer.
        ZEThreadedInput::CleanUpInputs();
        if (ZEUIMouse* mouse = mpPreviousUI->GetMouse()) {
            mouse->SetPosition(ZEThreadedInput::mpointPosition);
            mouse->SetHotSpot(ZEThreadedInput::mvectorHotSpot);
        }
    }
}

void OWMenuScreen::DisplayWindow(OWMenuWindow* window, bool modal, bool centre)
{
    // The layer must exist before RefreshLoop starts, since the loop notes the layer count on
    // entry and ends once it differs. With one layer open, a modal window makes it two, and the
    // loop runs until the count leaves two.
    RegisterWindow(window, modal);
    if (centre)
        CenterWindow(window);
    if (modal)
        RefreshLoop();
}

// With a single layer {A, B}, showing C modally gives {A, B}, {C} and disables A and B; showing D
// non-modally after that gives {A, B}, {C, D}.
void OWMenuScreen::RegisterWindow(OWMenuWindow* window, bool modal)
{
    if (modal || mvectorLayers.empty()) {
        // A window shown without a layer to join opens one: there is no top layer to append it to, and
        // outside every layer it would be neither drawn nor closed.
        if (!mvectorLayers.empty()) {
            for (OWMenuWindow* below : mvectorLayers.back())
                DisableWindow(below);
        }
        mvectorLayers.push_back({window});
    } else {
        std::vector<OWMenuWindow*>& top = mvectorLayers.back();
        // A window listed twice in its layer would get each event twice.
        if (std::find(top.begin(), top.end(), window) == top.end())
            top.push_back(window);
    }
    mUI.AddWindow(window);
}

// Looks at the top layer only. Closing its first window takes the whole layer down and wakes the
// one below; closing another removes just that window.
void OWMenuScreen::CloseWindow(OWMenuWindow* window)
{
    if (mvectorLayers.empty())
        return;
    std::vector<OWMenuWindow*>& top = mvectorLayers.back();
    if (top.front() == window) {
        for (OWMenuWindow* member : top)
            mUI.RemoveWindow(member);
        // The pop changes the layer count, which ends the RefreshLoop running for this layer. It
        // also leaves top dangling, so nothing after it may use that reference.
        mvectorLayers.pop_back();
        if (!mvectorLayers.empty()) {
            for (OWMenuWindow* below : mvectorLayers.back())
                EnableWindow(below);
        }
        return;
    }
    mUI.RemoveWindow(window);
    top.erase(std::remove(top.begin(), top.end(), window), top.end());
}

void OWMenuScreen::EnableWindow(OWMenuWindow* window)
{
    window->SetEnable(true);
    window->mbInputActive = true;
}

void OWMenuScreen::DisableWindow(OWMenuWindow* window)
{
    window->SetEnable(false);
    window->mbInputActive = false;
}

bool OWMenuScreen::IsWindowDisplayed(OWMenuWindow* window) const
{
    const ZEArray<ZEFrameWnd*>& windows = mUI.GetWindows();
    for (unsigned int i = 0; i < windows.Size(); ++i) {
        if (windows.Get(i) == window)
            return true;
    }
    return false;
}

// On a 640 by 480 screen, a 200 by 100 window gets its corner at (320 - 100, 240 - 50) = (220,
// 190). A window larger than the screen gets a negative corner and sticks out equally on both
// sides.
void OWMenuScreen::CenterWindow(OWMenuWindow* window)
{
    ZEDrawManager& drawManager = DrawManager();
    const ZEGeoBoundingBox2D& box = window->GetPosition();
    const float width = box.GetMax().x - box.GetMin().x;
    const float height = box.GetMax().y - box.GetMin().y;
    const auto halfScreenWidth = static_cast<float>(drawManager.GetScreenWidth() / 2);
    const auto halfScreenHeight = static_cast<float>(drawManager.GetScreenHeight() / 2);
    const ZEGeoPoint2D corner(halfScreenWidth - width / 2, halfScreenHeight - height / 2);
    window->SetPosition(ZEGeoBoundingBox2D(corner, ZEGeoPoint2D(corner.x + width, corner.y + height)));
}

// Unlike CloseWindow, this wakes no layer on the way down, since all of them go. The flag stays
// set, so that callers can tell this end from an ordinary close.
void OWMenuScreen::EmergencyExit()
{
    while (!mvectorLayers.empty()) {
        for (OWMenuWindow* member : mvectorLayers.back())
            mUI.RemoveWindow(member);
        mvectorLayers.pop_back();
    }
    mbEmergencyEnded = true;
}

void OWMenuScreen::Restore()
{
    mUI.Restore(&mulRefreshCounter);
}

void OWMenuScreen::Restore(const ZEGeoBoundingBox2D& box)
{
    mUI.Restore(box);
}

// The returned pointer holds until RemoveAllFonts or the end of the screen. A failed lookup is not
// cached, so the next call asks the font manager again.
ZEFont* OWMenuScreen::GetFont(const std::string& name)
{
    const auto cached = mmapFonts.find(name);
    if (cached != mmapFonts.end())
        return cached->second.get();
    std::unique_ptr<ZEFont> font = OWFontManager::GetInstance().GetFont(name);
    if (!font)
        return nullptr;
    font->AttachToRenderContext(mpRenderContext.get(), 0);
    // Taken before the move below, which leaves font null.
    ZEFont* result = font.get();
    mmapFonts.emplace(name, std::move(font));
    return result;
}

void OWMenuScreen::RemoveAllFonts()
{
    // GetFont attached these fonts to mpRenderContext, so they are detached while both sides still
    // exist.
    for (auto& [name, font] : mmapFonts)
        font->DetachFromRenderContext();
    mmapFonts.clear();
}
