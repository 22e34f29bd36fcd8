// The message box with which the game view confirms a change of mission state that the player asked
// for with one of its buttons (start the mission, give it up, open the campaign map). It grows out of
// the button to the middle of the screen, asks the question again in a modal yes-or-no popup over the
// game view, and on yes sends the game its message; on no it shrinks back into the button. It lives in
// the game's own interface, not on a menu screen.
#pragma once

#include "game/core/OWMessageVocabulary.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/text/ZENativeRenderContext.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEUIRendererText.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <cstdint>
#include <memory>
#include <string>

class ZEFont;
class ZEWidget;

class OWWindowMissionState : public ZEFrameWnd
{
public:
    static constexpr int kBackgroundResource = 237;
    // The transition: each step scales the factor; opening ends below the first, closing above the last.
    static constexpr float kOpeningStart = 1.5f;
    static constexpr float kOpeningStep = 0.6666667f;
    static constexpr float kOpeningEnd = 0.03f;
    static constexpr float kClosingStart = 0.05f;
    static constexpr float kClosingStep = 1.5f;
    static constexpr float kClosingEnd = 0.8f;
    // Below this the window is drawn in its place rather than stretched.
    static constexpr float kInPlace = 0.05f;

    OWWindowMissionState();
    ~OWWindowMissionState() override;
    OWWindowMissionState(const OWWindowMissionState&) = delete;
    OWWindowMissionState& operator=(const OWWindowMissionState&) = delete;

    using ZEFrameWnd::Create;
    bool Create();
    void SetText(const std::wstring& text);
    void SetMessage(OWsubTypeSimpleMessage message) { mMessage = message; }
    void SetOrigin(ZEWidget* widget, bool fromStartButton)
    {
        mpOriginWidget = widget;
        mbFromStartButton = fromStartButton;
    }
    void InitializeTransition(bool opening);
    void Refresh() override;
    void DisplayMenu();
    // Gone at once, wherever it was: a saved game was loaded.
    void Hide();

    bool IsTransitionRunning() const { return mbTransitionRunning; }
    bool IsOpening() const { return mbOpening; }
    float GetFactor() const { return mfFactor; }
    const ZEGeoBoundingBox2D& GetTargetBox() const { return mTargetBox; }
    // The box the last step drew into.
    const ZEGeoBoundingBox2D& GetDrawnBox() const { return mDrawnBox; }

private:
    void EnableOriginButton(bool enable) const;

    uint32_t mulOffscreenSurface;
    ZEGeoVector2D mSize;
    OWsubTypeSimpleMessage mMessage{};
    bool mbFromStartButton = false;
    ZEWidget* mpOriginWidget = nullptr;
    bool mbTransitionRunning = false;
    bool mbOpening = false;
    float mfFactor = 0;
    ZEGeoBoundingBox2D mTargetBox;
    ZEGeoBoundingBox2D mDrawnBox;
    std::unique_ptr<ZEFont> mpFont;
    ZENativeRenderContext mRenderContext;
    ZEWidgetButton<ZEUIRendererShadow> mOKButton;
    ZEWidgetButton<ZEUIRendererShadow> mCancelButton;
    ZEWidgetLabel<ZEUIRendererText> mTextLabel;
    ZEWidgetPicture<ZEUIRendererBitmap> mBackground;
};
