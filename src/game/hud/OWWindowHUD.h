// The bottom interface window of the game view: one window over the whole screen, first in the UI, that
// holds the wooden bar along the bottom edge and the buttons around the portrait row. The left column
// zooms and makes the selection stand up or crouch, the right column switches the view cone and starts
// or records quick actions, the two lowest buttons scroll the portrait row, and the top right corner
// ends or gives up the mission (in the hideout: starts it and opens the campaign map). The window only
// shows the buttons and names the one an event came from; the game acts on the clicks.
#pragma once

#include "game/widgets/OWWidgetFallingButton.h"
#include "game/widgets/OWWidgetNoisyButton.h"
#include "game/widgets/OWWindow.h"
#include "game/widgets/renderers/OWUIRendererShifting.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetPicture.h"
#include "zelibng/ui/ZEWidgetToggleButton.h"

#include <cstdint>

class ZEWidget;

// The buttons of the bar; a widget's identifier in the window.
enum class OWhudButton : uint32_t
{
    None = 0,
    ZoomIn = 1,
    ZoomOut = 2,
    StandUp = 3,
    Crouch = 4,
    PortraitsLeft = 5,
    PortraitsRight = 6,
    ViewCone = 7,
    Record = 8,
    StartQuickActions = 9,
    StartMission = 10,
    QuitMission = 11,
};

class OWWindowHUD : public OWWindow
{
public:
    static constexpr float kBarHeight = 80.0f;
    static constexpr float kButtonSize = 32.0f;

    // What the two arrows show, as the level engine reports the stature of the selection.
    enum class Stature : uint16_t
    {
        None = 0,   // nobody selected who could change it
        Standing = 1,
        Crouching = 2,
        Both = 3,   // the selection holds both
    };

    OWWindowHUD();
    ~OWWindowHUD() override;

    using OWWindow::Create;
    // Builds the bar and the buttons for a screen of that size.
    bool Create(float width, float height);
    // After a change of resolution: the bar of the new width, every button in its new place.
    void Place(float width, float height);

    // The button that the widget is, None for any other widget.
    OWhudButton GetButton(const ZEWidget* widget) const;

    // The start and quit buttons tell what they do where the game runs.
    void SetMissionTooltips(bool hideout, bool conversion);
    void SetStature(Stature stature);
    // The scroll buttons of the portrait row, wanted only when it holds more portraits than places.
    void EnablePortraitScrolling(bool enable);
    // The crouch arrow is neither hovered nor pushed (a disabled arrow is at rest).
    bool IsCrouchArrowAtRest() const;

    ZEWidget* GetStartMissionButton() { return &mStartMission; }
    ZEWidget* GetQuitMissionButton() { return &mQuitMission; }

    ZEWidgetPicture<ZEUIRendererBitmap> mBar;
    ZEWidgetButton<ZEUIRendererBitmap> mZoomIn;
    ZEWidgetButton<ZEUIRendererBitmap> mZoomOut;
    ZEWidgetToggleButton<ZEUIRendererBitmap> mStandUp;
    ZEWidgetToggleButton<ZEUIRendererBitmap> mCrouch;
    ZEWidgetButton<ZEUIRendererBitmap> mPortraitsLeft;
    ZEWidgetButton<ZEUIRendererBitmap> mPortraitsRight;
    ZEWidgetButton<ZEUIRendererBitmap> mViewCone;
    ZEWidgetButton<ZEUIRendererBitmap> mRecord;
    OWWidgetFallingButton<OWUIRendererShifting> mStartQuickActions;
    OWWidgetNoisyButton<ZEUIRendererShadow> mStartMission;
    OWWidgetNoisyButton<ZEUIRendererShadow> mQuitMission;

private:
    // Every widget's box for the screen size, and the bar's picture for its width.
    void Lay(float width, float height);
    ZEWidget* Widget(OWhudButton button);
};
