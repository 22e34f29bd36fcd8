/*
 * Moves sound settings between a working copy and a window of radio buttons and sliders. Create
 * builds the widgets and ends with SynchronizeWidgets, which carries mConfig into them; from then
 * on OnChange carries each touched widget back into mConfig and sets mbChanged. SliderLevel ties a
 * slider's index to its setting for both directions, so its order must agree with the order of the
 * labels. OnOK hands the copy to the active profile, and Display reports mbChanged to its caller.
 */
#include "game/menus/OWMenuSounds.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kTitleBox(0, 0, 460, 480);
const ZEGeoPoint2D k3DCorner(30, 70);
const ZEGeoPoint2D kDeviceCorner(30, 170);
constexpr unsigned kGap = 2;
constexpr float kSliderLeft = 30;
constexpr float kFirstSliderTop = 290;
constexpr float kSliderStep = 40;
// A slider's label stands this far above it.
constexpr float kLabelRise = 20;
constexpr float kLabelRight = 460;
constexpr float kLabelBottom = 480;

// The engine refuses 3D sound; its one flag stands for both that the choice may be made and how it is
// worded.
bool Is3DSoundAvailable()
{
    // With no sound engine at all, 3D sound counts as unavailable.
    return OWSound::mpSound != nullptr && OWSound::mpSound->Is3DSound();
}

}   // namespace

bool OWMenuSounds::Display(ZEUI* previous)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kSettingsBackdrop, 0, previous);
    OWMenuSounds menu(&screen);
    menu.Create();
    menu.Show(true, true);
    // Read while the menu still exists; the menu and then its screen are destroyed on return.
    return menu.HasOptionsChanged();
}

OWMenuSounds::OWMenuSounds(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false)
{
    // Without an active profile the window shows the default settings, and OnOK has nowhere to
    // store them.
    if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
        mConfig = profile->GetSoundConfig();
}

OWMenuSounds::~OWMenuSounds()
{
    DeleteWidget(nullptr);
}

bool OWMenuSounds::Create()
{
    OWMenuWindow::Create(L"", kWindowBox, 0);
    ZEFont* textFont = GetFont(OWFrontMenuFont::kDefault);
    ZEFont* choiceFont = GetFont(OWFrontMenuFont::kEditField);
    ZEFont* titleFont = GetFont(OWFrontMenuFont::kMissionTitle);

    OWCreateMenuLabel(mTitle, Toolbox::GetMenuText(OWFrontMenuText::kSoundsTitle), kTitleBox, titleFont);
    AddWidget(&mTitle);

    CreateAnswerRow({{mOKButton, OWFrontMenuText::kOK}, {mCancelButton, OWFrontMenuText::kCancel}}, kGap);

    // Decided once, when the window is built, by the same test that enables the button further
    // down, so wording and state agree.
    const unsigned onText =
        Is3DSoundAvailable() ? OWFrontMenuText::k3DSoundOn : OWFrontMenuText::k3DSoundUnavailable;
    const struct
    {
        OWWidgetMenuRadioButton& off;
        OWWidgetMenuRadioButton& on;
        unsigned offText = 0;
        unsigned onText = 0;
        ZEGeoPoint2D corner;
    } pairs[] = {
        {m3DOff, m3DOn, OWFrontMenuText::k3DSoundOff, onText, k3DCorner},
        {mDeviceOff, mDeviceOn, OWFrontMenuText::kDeviceOptionOff, OWFrontMenuText::kDeviceOptionOn,
         kDeviceCorner},
    };
    for (const auto& pair : pairs) {
        pair.off.Create(mpMenuScreen, Toolbox::GetMenuText(pair.offText), pair.corner,
                        OWFrontMenuPicture::kChoice);
        pair.on.Create(mpMenuScreen, Toolbox::GetMenuText(pair.onText), pair.corner,
                       OWFrontMenuPicture::kChoice);
        // The two buttons point at each other in a ring of two. SynchronizeWidgets selects one of
        // a pair and makes no call to the other.
        pair.off.SetNextWidget(&pair.on);
        pair.on.SetNextWidget(&pair.off);
        AddWidget(&pair.off);
        AddWidget(&pair.on);
        // Both buttons were created at the same corner. The first stays there and the second moves
        // below it, centred on the first one's width.
        AlignOnFirstWidget(OWWidgetList({&pair.off, &pair.on}), kGap);
        pair.off.GetRenderer().mpEnabledFont = choiceFont;
        pair.on.GetRenderer().mpEnabledFont = choiceFont;
    }
    // Affects the button alone: a stored mb3DSound is kept, and SynchronizeWidgets still selects
    // by it.
    m3DOn.mbEnabled = Is3DSoundAvailable();

    // The tops run from 290 for the first slider to 290 + 4 * 40 = 450 for the last.
    for (int i = 0; i < kSliderCount; ++i) {
        const float top = kFirstSliderTop + kSliderStep * static_cast<float>(i);
        OWWidgetMenuSlider& slider = mSliders[static_cast<size_t>(i)];
        slider.Create(L"", ZEGeoBoundingBox2D(kSliderLeft, top), 0, OWFrontMenuPicture::kSliderNotch,
                      ZEResourceManager::mpResourceManager, kStepCount);
        AddWidget(&slider);
    }
    // The label tops run from 270 to 430. The right and bottom limits are shared, so the boxes
    // overlap, and just their top left corners set the labels apart. The texts are taken from
    // consecutive ids, which must stay in the order of the sliders.
    for (int i = 0; i < kSliderCount; ++i) {
        const float top = kFirstSliderTop + kSliderStep * static_cast<float>(i) - kLabelRise;
        OWMenuLabel& label = mSliderLabels[static_cast<size_t>(i)];
        OWCreateMenuLabel(label,
                          Toolbox::GetMenuText(OWFrontMenuText::kFirstSliderLabel + static_cast<unsigned>(i)),
                          ZEGeoBoundingBox2D(kSliderLeft, top, kLabelRight, kLabelBottom), textFont);
        AddWidget(&label);
    }

    SynchronizeWidgets();
    return true;
}

// Returns a reference into mConfig, so the same table serves for reading and for writing. The
// index is used unchecked and must lie from 0 to kSliderCount - 1; the -1 of FindSlider has to be
// sorted out before the call.
std::uint16_t& OWMenuSounds::SliderLevel(int slider)
{
    std::uint16_t* const levels[kSliderCount] = {&mConfig.muwEffectsVolume, &mConfig.muwDialogueVolume,
                                                 &mConfig.muwMusicVolume, &mConfig.muwExclamationVolume,
                                                 &mConfig.muwFifthSetting};
    return *levels[slider];
}

int OWMenuSounds::GetSliderPosition(std::uint16_t level)
{
    // A level of 7 stays 7 and a level of 12 shows as 9. Just the position is capped: mConfig
    // keeps the 12 until the slider is touched.
    return std::min<int>(level, kStepCount - 1);
}

void OWMenuSounds::SynchronizeWidgets()
{
    (mConfig.mb3DSound ? m3DOn : m3DOff).SetSelected(true);
    (mConfig.mbSecondFlag ? mDeviceOn : mDeviceOff).SetSelected(true);
    for (int i = 0; i < kSliderCount; ++i)
        mSliders[static_cast<size_t>(i)].SetPosition(
            static_cast<std::uint16_t>(GetSliderPosition(SliderLevel(i))));
}

int OWMenuSounds::FindSlider(const ZEWidget* widget) const
{
    // Widgets are told apart by address, so null or a widget of another kind matches nothing and
    // gives -1.
    for (int i = 0; i < kSliderCount; ++i) {
        if (widget == &mSliders[static_cast<size_t>(i)])
            return i;
    }
    return -1;
}

void OWMenuSounds::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuSounds::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    ZEWidget* widget = event->mpWidget;
    if (widget == &mCancelButton)
        return OnCancel(event->mKind, widget, nullptr) != 0;
    // One handler serves both pairs and all the sliders; it works out from the pointer which
    // setting is meant.
    if (widget == &m3DOff || widget == &m3DOn || widget == &mDeviceOff || widget == &mDeviceOn ||
        FindSlider(widget) >= 0)
        return OnChange(event->mKind, widget, nullptr) != 0;
    if (widget == &mOKButton)
        return OnOK(event->mKind, widget, nullptr) != 0;
    return false;
}

int OWMenuSounds::OnChange(ZEUIMsg, ZEWidget* widget, void*)
{
    const int slider = FindSlider(widget);
    // The event brings no value along, so the new level is read from the slider itself. For other
    // widgets kNoPosition fills in.
    const std::uint32_t position =
        slider >= 0 ? mSliders[static_cast<size_t>(slider)].GetPosition() : OWWidgetMenuSlider::kNoPosition;
    // The value follows from which button was picked, not from flipping the old one, so picking
    // the same button twice is harmless. A slider counts just when it reports a position: the
    // fourth slider at 7 sets muwExclamationVolume to 7.
    if (widget == &m3DOff || widget == &m3DOn)
        mConfig.mb3DSound = widget == &m3DOn;
    else if (widget == &mDeviceOff || widget == &mDeviceOn)
        mConfig.mbSecondFlag = widget == &mDeviceOn;
    else if (slider >= 0 && position != OWWidgetMenuSlider::kNoPosition)
        SliderLevel(slider) = static_cast<std::uint16_t>(position);
    else
        return 0;
    // Set for every recognised touch, even when the value stays the same; unknown widgets have
    // returned before this.
    mbChanged = true;
    return 0;
}

int OWMenuSounds::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // mConfig is a member, so it can still be read after Close. An untouched window leaves the
    // profile's settings alone. The copy changes the profile in memory; this handler does not save
    // the archive.
    if (mbChanged && profile != nullptr)
        profile->GetSoundConfig() = mConfig;
    return 0;
}

int OWMenuSounds::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 0;
}
