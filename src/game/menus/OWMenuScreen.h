// A menu screen: a UI of its own over a background (a picture, or the game's last frame coloured), with
// its windows in layers. Showing a window modally opens a layer and runs the screen's loop until that
// layer closes, so menus call one another like functions. The screen owns its background surface and
// its fonts; the windows belong to the menus that made them.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/ui/ZEUI.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OWGameInputTranslator;
class OWMenuWindow;
class ZEFont;
class ZENativeRenderContext;
class ZEThreadedInput;
struct ZEUIEvent;

class OWMenuScreen
{
public:
    // The pointer of every menu.
    static constexpr uint16_t kMenuCursor = 17;
    // The hue and strength that in-game menus give the frame behind them.
    static constexpr uint16_t kColorizeHue = 150;
    static constexpr float kColorizeFactor = 0.2f;
    // The loop makes one pass, and draws one frame, in this time and sleeps for the rest. The mouse
    // times a double click in input passes: unpaced, the loop would run the fifteen passes of a double
    // click out far sooner than a hand can click twice, so that hardly a double click reached a menu,
    // besides keeping a whole processor busy for as long as a menu is open.
    static constexpr uint32_t kFramePeriodMs = 20;

    struct Timer
    {
        uint32_t mulIdentifier;
        uint32_t mulPeriod;      // milliseconds
        uint32_t mulLastFired;   // on the SDL tick counter
    };

    // A textured background from a picture resource, or the screen's picture, coloured at will.
    OWMenuScreen(unsigned int display, int backgroundResource, unsigned short colour, ZEUI* previous);
    OWMenuScreen(unsigned int display, unsigned int source, bool colorize, bool refreshGame, ZEUI* previous);
    ~OWMenuScreen();
    OWMenuScreen(const OWMenuScreen&) = delete;
    OWMenuScreen& operator=(const OWMenuScreen&) = delete;

    // Windows. A modal display returns once the layer it opened has closed.
    void DisplayWindow(OWMenuWindow* window, bool modal, bool centre);
    void RegisterWindow(OWMenuWindow* window, bool modal);
    void CloseWindow(OWMenuWindow* window);
    static void EnableWindow(OWMenuWindow* window);
    static void DisableWindow(OWMenuWindow* window);
    bool IsWindowDisplayed(OWMenuWindow* window) const;
    void CenterWindow(OWMenuWindow* window);
    // Closes every layer at once: each loop of this screen ends, innermost first.
    void EmergencyExit();
    bool HasEmergencyEnded() const { return mbEmergencyEnded; }
    size_t GetLayerCount() const { return mvectorLayers.size(); }

    // The loop and its events.
    void RefreshLoop();
    // The screen whose loop runs now, the innermost when one menu opened another; null outside menus.
    static OWMenuScreen* GetLooping() { return spLooping; }
    void HandleEvents(ZEUIEvent* events);
    void HandlePreRefresh();
    // Answers whether a timer fired.
    void RefreshTimers();
    void EnableGameInputTranslator(unsigned int flags);
    unsigned int GetGameInputTranslatorFlags() const { return mulTranslatorFlags; }
    // Timers reach the windows of the top layer as events of kind ZEUIMsg::Timer. The first firing comes
    // one period after creation; identifiers are never reused on one screen.
    unsigned int CreateTimer(unsigned int period);
    void DeleteTimer(unsigned int identifier);

    // Drawing and fonts.
    ZEUI& GetUI() { return mUI; }
    ZEUI* GetPreviousUI() const { return mpPreviousUI; }
    uint32_t GetBackgroundSurface() const { return mulBackgroundSurface; }
    // Every window redrawn from the background, on both screen buffers.
    void Restore();
    void Restore(const ZEGeoBoundingBox2D& box);
    // Built once per name and kept with the screen; null for a name the font configuration lacks.
    ZEFont* GetFont(const std::string& name);
    void RemoveAllFonts();

    // Backgrounds: new surfaces of the screen's size, which the caller deletes.
    static uint32_t CreateBkgndTextured(int resource, unsigned short colour);
    static uint32_t CreateBkgndColorized(unsigned int source, bool colorize, bool refreshGame);
    // Gives every pixel the hue, keeping its saturation and value once dimmed by the factor; false when
    // the surface cannot be locked.
    static bool ColorizeSurface(unsigned int surface, unsigned short hue, float factor);

private:
    void Initialize(unsigned int display);
    // Answers whether input came.
    void RunInputPasses(size_t depth, bool& restorePending);
    void TranslateGameKeys(bool& restorePending);
    void FlipWithCursor();

    static OWMenuScreen* spLooping;

    ZEUI* mpPreviousUI;   // not owned
    OWGameInputTranslator* mpGameInputTranslator = nullptr;
    uint32_t mulTranslatorFlags = 0;
    uint32_t mulBackgroundSurface = 0;   // owned
    ZEUI mUI;
    ZEInputMouseState mMouseState;
    ZEInputKeyboardState mKeyboardState;
    uint32_t mulRefreshCounter = 0;
    ZEThreadedInput* mpThreadedInput = nullptr;
    std::vector<std::vector<OWMenuWindow*>> mvectorLayers;    // the first window of a layer opened it
    std::unique_ptr<ZENativeRenderContext> mpRenderContext;   // on the display surface; holds every font
    std::map<std::string, std::unique_ptr<ZEFont>> mmapFonts;
    std::unique_ptr<ZEFont> mpTooltipFont;   // the UI root's, owned here
    std::unique_ptr<ZEFont> mpBackgroundFont;
    bool mbEmergencyEnded = false;
    bool mbSavedInstantRefresh = false;
    bool mbSavedMouseEnabled = false;
    std::list<Timer> mlistTimers;
    uint32_t mulNextTimer = 0;
};
