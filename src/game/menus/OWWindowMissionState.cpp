/*
 * Moves a confirmation box between a game button and the middle of the screen, and turns a yes
 * into a message to the game. Once the window is created and its text, message and origin are set,
 * InitializeTransition(true) paints it into an offscreen surface, and each Refresh blits that
 * picture one step further along. The end of the opening calls DisplayMenu, which blocks in a
 * modal OWMenuYesNo; any answer but yes starts the closing steps. The origin button is disabled
 * when the opening starts and enabled again on yes, at the end of the closing, or by Hide.
 */
#include "game/menus/OWWindowMissionState.h"

#include "game/core/OWFontManager.h"
#include "game/core/OWMessage.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/ui/ZEUI.h"

namespace {

constexpr uint32_t kScreen = 0;
constexpr int kNoResource = -1;
const ZEGeoBoundingBox2D kWindowBox(0, 0, 629, 480);
// The same rectangle as the question has in OWMenuYesNo, so the text stands at the same offset in
// both.
const ZEGeoBoundingBox2D kTextBox(25, 50, 375, 120);
const ZEGeoPoint2D kOKCorner(150, 130);
const ZEGeoPoint2D kCancelCorner(209, 130);

ZEGeoBoundingBox2D At(const ZEGeoPoint2D& corner)
{
    return ZEGeoBoundingBox2D(corner.x, corner.y, corner.x, corner.y);
}

// The point a share t of the way along: from x 100 to x 300, a t of 0.25 gives 150.
ZEGeoPoint2D Between(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, float t)
{
    return ZEGeoPoint2D(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}

}   // namespace

OWWindowMissionState::OWWindowMissionState()
    : mulOffscreenSurface(ZEDrawManager::kNoSurface), mRenderContext(kScreen)
{
    mBackground.Create(L"Background", At({0, 0}), 0, kBackgroundResource);
    mTextLabel.Create(L"Text", kTextBox, 0, kNoResource);
    mOKButton.Create(L"OK", At(kOKCorner), 0, OWFrontMenuPicture::kYesButton);
    mCancelButton.Create(L"Cancel", At(kCancelCorner), 0, OWFrontMenuPicture::kNoButton);

    if (ZEResourceManager::mpResourceManager != nullptr)
        ZEResourceManager::mpResourceManager->GetDimension(kBackgroundResource, mSize);
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    if (draw != nullptr && mSize.x > 0 && mSize.y > 0) {
        mulOffscreenSurface =
            draw->CreateSurface(static_cast<uint16_t>(mSize.x), static_cast<uint16_t>(mSize.y), 0, false);
        // What the background does not cover stays transparent on the screen.
        if (mulOffscreenSurface != ZEDrawManager::kNoSurface)
            draw->Fill(mulOffscreenSurface, nullptr, draw->GetColorKeyingForSurface(kScreen), ZEBlitFlags());
    }
    mpFont = OWFontManager::GetInstance().GetFont(OWFrontMenuFont::kPopupScroll);
    if (mpFont != nullptr)
        mpFont->AttachToRenderContext(&mRenderContext, 0);
    ZEFont* font = mpFont.get();
    mTextLabel.GetRenderer().SetFont(font, font, font, font);
}

OWWindowMissionState::~OWWindowMissionState()
{
    DeleteWidget(&mOKButton);
    DeleteWidget(&mCancelButton);
    DeleteWidget(&mTextLabel);
    DeleteWidget(&mBackground);
    if (ZEDrawManager::mpDrawManager != nullptr && mulOffscreenSurface != ZEDrawManager::kNoSurface)
        ZEDrawManager::mpDrawManager->DeleteSurface(mulOffscreenSurface);
    // Members are destroyed in reverse order of declaration, so mRenderContext goes before mpFont;
    // the font must let go of it first.
    if (mpFont != nullptr)
        mpFont->DetachFromRenderContext();
}

bool OWWindowMissionState::Create()
{
    if (!ZEFrameWnd::Create(L"Mission lost,won,start,interrupt", kWindowBox, 0))
        return false;
    AddWidget(&mBackground);
    AddWidget(&mTextLabel);
    AddWidget(&mOKButton);
    AddWidget(&mCancelButton);

    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    const ZEGeoVector2D screen =
        profile != nullptr ? profile->GetGraphicConfig().GetScreenSize() : ZEGeoVector2D();
    const auto width = static_cast<uint16_t>(screen.x);
    const auto height = static_cast<uint16_t>(screen.y);
    // Centres the background picture: 400 by 200 on a 1024 by 768 screen gives the corner (312,
    // 284) and a target box reaching to (712, 484).
    const float x = (static_cast<float>(width) - mSize.x) / 2;
    const float y = (static_cast<float>(height) - mSize.y) / 2;
    mTargetBox = ZEGeoBoundingBox2D(x, y, x + mSize.x, y + mSize.y);
    SetPosition(mTargetBox.GetMin());
    return true;
}

void OWWindowMissionState::SetText(const std::wstring& text)
{
    // Needed before the opening starts: the picture is painted only once, and the popup later
    // takes its question from this label.
    mTextLabel.SetText(text);
}

void OWWindowMissionState::EnableOriginButton(bool enable) const
{
    if (OWGame::mpInstance == nullptr)
        return;
    if (mbFromStartButton)
        OWGame::mpInstance->EnableWidgetStartMission(enable);
    else
        OWGame::mpInstance->EnableWidgetQuitMission(enable);
}

void OWWindowMissionState::InitializeTransition(bool opening)
{
    // Closing reuses the picture painted for the opening, and the window is still enabled from
    // then.
    if (!opening) {
        mbTransitionRunning = true;
        mbOpening = false;
        mfFactor = kClosingStart;
        return;
    }
    // The window draws itself once into its own surface; the steps stretch that picture.
    AttachToDisplay(mulOffscreenSurface);
    mRenderContext.SetSurface(mulOffscreenSurface);
    SetEnable(true);
    mbTransitionRunning = false;
    const ZEGeoBoundingBox2D place = GetPosition();
    // The surface is only as large as the background, so the window must stand at its origin while
    // it paints; its place on the screen is put back afterwards.
    SetPosition(ZEGeoPoint2D(0, 0));
    ZEFrameWnd::Refresh();
    SetPosition(place.GetMin());
    AttachToDisplay(kScreen);
    mRenderContext.SetSurface(kScreen);

    mbTransitionRunning = true;
    mbOpening = true;
    EnableOriginButton(false);
    mfFactor = kOpeningStart;
}

void OWWindowMissionState::Refresh()
{
    if (!IsEnabled())
        return;
    if (!mbTransitionRunning) {
        ZEFrameWnd::Refresh();
        return;
    }
    // Opening runs 1.0, 0.667, 0.444 and so on to 0.039, and ends at the tenth step with 0.026.
    // Closing runs from 0.075 to 0.570 and ends at the seventh with 0.854. The box covers 1 -
    // mfFactor of the way from the origin to the target.
    mfFactor *= mbOpening ? kOpeningStep : kClosingStep;
    const float t = 1 - mfFactor;
    const ZEGeoBoundingBox2D origin = mpOriginWidget != nullptr
                                          ? mpOriginWidget->GetBox()
                                          : ZEGeoBoundingBox2D(mTargetBox.GetMin(), mTargetBox.GetMin());
    const ZEGeoBoundingBox2D drawn(Between(origin.GetMin(), mTargetBox.GetMin(), t),
                                   Between(origin.GetMax(), mTargetBox.GetMax(), t));
    if (mbOpening && mfFactor < kOpeningEnd) {
        // Cleared first, because DisplayMenu blocks inside this call: a Refresh arriving meanwhile
        // draws the window plainly instead of opening a second popup. On a no,
        // InitializeTransition sets the flag again.
        mbTransitionRunning = false;
        DisplayMenu();
        return;
    }
    if (!mbOpening && mfFactor >= kClosingEnd) {
        mbTransitionRunning = false;
        SetEnable(false);
        EnableOriginButton(true);
    }
    // At the ninth opening step, 0.039, the box would still be about 4% short of its target, so it
    // is put exactly in place.
    mDrawnBox = mfFactor < kInPlace ? mTargetBox : drawn;
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    // Without a surface nothing is drawn, but the factor has still advanced, so the popup opens
    // all the same.
    if (draw != nullptr && mulOffscreenSurface != ZEDrawManager::kNoSurface) {
        const ZEGeoBoundingBox2D whole(0, 0, mSize.x, mSize.y);
        draw->Blit(mulOffscreenSurface, &whole, GetTargetSurface(), &mDrawnBox, ZEBlit::Transparent);
    }
}

void OWWindowMissionState::DisplayMenu()
{
    ZEUI* gameUI = OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpUI.get() : nullptr;
    // The screen must outlive the popup that points to it, hence this order.
    OWMenuScreen screen(0, 0, false, true, gameUI);
    OWMenuYesNo popup(&screen, mTextLabel.mwsText);
    screen.EnableGameInputTranslator(0);
    popup.Create();
    popup.Show(true, true);
    if (popup.GetChoice() == OWMenuYesNo::Choice::Yes) {
        SetEnable(false);
        EnableOriginButton(true);
        // Sent last, so that whatever the message sets off finds the box disabled and the button
        // enabled.
        OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(mMessage));
    } else {
        InitializeTransition(false);
    }
}

void OWWindowMissionState::Hide()
{
    // The button is touched only if the box was up; otherwise one disabled for another reason
    // would be enabled here.
    if (IsEnabled() || mbTransitionRunning)
        EnableOriginButton(true);
    mbTransitionRunning = false;
    SetEnable(false);
}
