// A window of a menu screen. It may paint its own background picture into the screen's background,
// which it saves first and gives back when it is disposed, or capture what the screen shows so that the
// windows below stay visible while it is shown. Derived menus answer their widgets' events in
// HandleEvent. The screen and the parent window are only pointed to.
#pragma once

#include "game/widgets/OWWindow.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>
#include <string>

class OWMenuScreen;
class ZEDrawManager;
class ZEFont;
class ZEWidget;
struct ZEUIEvent;

class OWMenuWindow : public OWWindow
{
public:
    OWMenuWindow(OWMenuWindow* parent, OWMenuScreen* screen, bool capture);
    OWMenuWindow(OWMenuWindow* parent, OWMenuScreen* screen, int backgroundResource, bool capture);
    ~OWMenuWindow() override;
    OWMenuWindow(const OWMenuWindow&) = delete;
    OWMenuWindow& operator=(const OWMenuWindow&) = delete;

    // Showing: a modal window returns only once its layer has closed.
    void Show(bool modal, bool centre);
    void Close();
    ZEFont* GetFont(const std::string& name);
    OWMenuScreen* GetMenuScreen() const { return mpMenuScreen; }
    OWMenuWindow* GetParent() const { return mpParent; }

    // The background: Dispose gives it back, and does nothing the second time.
    void Dispose();
    void ForgetSaveSurface();

    // Layout of a list of widgets, with a gap between them, in the window's frame of creation.
    void CenterHorizontally(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    // Answers the height of the column.
    unsigned int AlignOnFirstWidget(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    void AlignTopRight(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    void AlignBottomRight(const ZEList<ZEWidget*>& widgets, unsigned int gap);

    // The hooks of the screen's loop, called while the window is in the top layer: every event of each
    // input pass and every timer event, and once before each frame is drawn. Both do nothing here.
    virtual void HandleEvent(ZEUIEvent* event);
    virtual void HandlePreRefresh();

protected:
    ZEDrawManager* mpDrawManager;
    OWMenuScreen* mpMenuScreen;
    OWMenuWindow* mpParent;
    int miBackgroundResource = 0;
    uint32_t mulSavedBackground;   // the screen's background before this window painted; none when -1
    bool mbResourceHeld = false;

private:
    void SaveBackground();
    void CaptureScreen();
    void AlignColumn(const ZEList<ZEWidget*>& widgets, unsigned int gap, bool fromBottom);
};
