// A menu screen: a UI of its own over a background (a picture, or the game's last frame coloured), with
// its windows in layers. Showing a window modally opens a layer and runs the screen's loop until that
// layer closes, so menus call one another like functions. The screen owns its background surface and
// its fonts; the windows belong to the menus that made them.
#pragma once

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
class ZEGeoBoundingBox2D;
class ZENativeRenderContext;
class ZEThreadedInput;
struct ZEUIEvent;

class OWMenuScreen
{
public:
    // Timer events carry this kind, and the timer's identifier in place of a widget.
    static constexpr uint32_t kTimerEventKind = 4096;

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

    // Windows.
    void DisplayWindow(OWMenuWindow* window, bool modal, bool centre);
    void RegisterWindow(OWMenuWindow* window, bool modal);
    void CloseWindow(OWMenuWindow* window);
    static void EnableWindow(OWMenuWindow* window);
    static void DisableWindow(OWMenuWindow* window);
    bool IsWindowDisplayed(OWMenuWindow* window);
    void CenterWindow(OWMenuWindow* window);
    void EmergencyExit();
    bool HasEmergencyEnded() const;

    // The loop and its events.
    void RefreshLoop();
    void HandleEvents(ZEUIEvent* events);
    void HandlePreRefresh();
    void RefreshTimers();
    void EnableGameInputTranslator(unsigned int flags);
    unsigned int GetGameInputTranslatorFlags() const;
    unsigned int CreateTimer(unsigned int period);
    void DeleteTimer(unsigned int identifier);

    // Drawing and fonts.
    ZEUI& GetUI();
    ZEUI* GetPreviousUI() const;
    void Restore();
    void Restore(ZEGeoBoundingBox2D& box);
    ZEFont* GetFont(const std::string& name);
    void RemoveAllFonts();

    // Backgrounds.
    static uint32_t CreateBkgndTextured(int resource, unsigned short colour);
    static uint32_t CreateBkgndColorized(unsigned int source, bool colorize, bool refreshGame);
    static bool ColorizeSurface(unsigned int surface, unsigned short hue, float factor);

private:
    void Initialize(unsigned int display);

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
    bool mbEmergencyEnded = false;
    bool mbSavedInstantRefresh = false;
    bool mbSavedMouseEnabled = false;
    std::list<Timer> mlistTimers;
    uint32_t mulNextTimer = 0;
};
