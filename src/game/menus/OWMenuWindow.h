// A window of a menu screen. It may paint its own background picture into the screen's background,
// which it saves first and gives back when it is disposed. Derived menus answer their widgets' events in
// HandleEvent. The screen and the parent window are only pointed to.
#pragma once

#include "game/widgets/OWWindow.h"
#include "zelibng/containers/ZEList.h"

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

    bool Create(const std::wstring& name, const ZEGeoBoundingBox2D& box, uint32_t identifier) override;

    // Showing: a modal window returns only once its layer has closed.
    void Show(bool modal, bool centre);
    void Close();
    ZEFont* GetFont(const std::string& name);

    // The background: Dispose gives it back, and does nothing the second time.
    void Dispose();
    void ForgetSaveSurface();

    // Layout of a list of widgets, with a gap between them.
    void CenterHorizontally(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    unsigned int AlignOnFirstWidget(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    void AlignTopRight(const ZEList<ZEWidget*>& widgets, unsigned int gap);
    void AlignBottomRight(const ZEList<ZEWidget*>& widgets, unsigned int gap);

    // The hooks of the screen's loop; both do nothing here.
    virtual void HandleEvent(ZEUIEvent* event);
    virtual void HandlePreRefresh();

protected:
    ZEDrawManager* mpDrawManager;
    OWMenuScreen* mpMenuScreen;
    OWMenuWindow* mpParent;
    int miBackgroundResource = 0;
    int miSavedBackground = -1;   // the surface saved before painting; -1 for none
    bool mbResourceHeld = false;
    bool mbCapture;
};
