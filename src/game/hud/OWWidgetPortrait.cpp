/*
 * Lays out and draws one character's portrait at the bottom of the screen. ComputeBoxes turns the
 * place number and screen size into two tables of boxes, one open and one closed, and Displace,
 * Open and Close move the widgets onto them. Open and Close reuse the tables of the last Displace,
 * so a change of place or button count must go through Displace. The flags mbOpened and mbBurnt
 * select the layout, while mbEnabled and the include and exclude calls control the separate
 * widgets. Refresh draws text and sword over the widgets, and Serialize restores a saved state
 * through the same state changes.
 */
#include "game/hud/OWWidgetPortrait.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWFontManager.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <cmath>

namespace {

constexpr uint32_t kScreen = 0;
constexpr const char* kNameFont = "PCPortrait";
constexpr const char* kShadowFont = "Background";
constexpr unsigned kSlotTooltip = 286;
// The bar leaves 32 pixels free at either end of the screen.
constexpr int32_t kBarMargin = 32;
constexpr int32_t kPlaces = 5;
// Must match the height of the gauge boxes in ComputeBoxes, because MoveGaugeAboveScroll stacks
// the gauge with it.
constexpr float kGaugeHeight = 23;
constexpr float kSlotSize = 33;
// A slot starts 20 pixels above the gauge and is 33 high, so its lower 13 pixels overlap the
// gauge.
constexpr float kSlotRise = 20;
const ZEGeoVector2D kNameOffset(45, 10);
constexpr float kNameDrop = 2;   // more for a font that is not native
const ZEGeoVector2D kNameSize(60, 40);
const ZEGeoVector2D kShadowOffset(1, 1);
constexpr uint16_t kNativeReduction = 5;
// The counters under the action buttons.
constexpr float kCounterInset = 8;
constexpr float kNativeCounterTop = 2;
constexpr float kCounterTop = 7;
constexpr float kCounterBottom = 4;
const ZEGeoBoundingBox2D kTrumpetBox(0, 0, 94, 31);
// The sword blinks while its fighter is off the screen; 255 draws nothing.
constexpr uint32_t kSwordPeriod = 10;
constexpr ZEResourceWidgetID kNoPicture = ZEResourceWidgetID::None;
constexpr uint32_t kGuardPeriod = 25;
// Saved-game versions of the portrait's record.
constexpr uint32_t kInBarSince = 15;
constexpr uint32_t kDoubledSince = 43;

ZEGeoBoundingBox2D MakeBox(float left, float top, float right, float bottom)
{
    return ZEGeoBoundingBox2D(left, top, right, bottom);
}

float Width(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().x - box.GetMin().x;
}

float Height(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().y - box.GetMin().y;
}

// The active profile's setting comes first, then the draw manager's size, then fixed defaults, so
// a layout can be computed even when neither object exists.
ZEGeoVector2D ScreenSize()
{
    if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
        return profile->GetGraphicConfig().GetScreenSize();
    if (ZEDrawManager* draw = ZEDrawManager::mpDrawManager)
        return ZEGeoVector2D(draw->GetScreenWidth(), draw->GetScreenHeight());
    return ZEGeoVector2D(OWGraphicConfig::kDefaultWidth, OWGraphicConfig::kDefaultHeight);
}

uint16_t ToScreenUnits(float value)
{
    return static_cast<uint16_t>(ZENarrow<int32_t>(value));
}

// Centres the widget in the area, in floats.
void CentreIn(ZEWidget& widget, const ZEGeoBoundingBox2D& area)
{
    const ZEGeoBoundingBox2D& box = widget.GetBox();
    widget.SetPosition(ZEGeoPoint2D(area.GetMin().x + (Width(area) - Width(box)) * 0.5f,
                                    area.GetMin().y + (Height(area) - Height(box)) * 0.5f));
}

// Returns false so that a caller can log the failure and leave in one expression.
bool Report(ZEFile& file)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

// One call serves loading and saving, as the file's direction decides whether the value is filled
// or written. The error is reported only when the transfer fails.
template <class T> bool Field(ZEFile& file, T& value)
{
    return file.Serialize(value) == ZEFile::kNoError || Report(file);
}

}   // namespace

// Splits the screen between the margins into equal columns and centres the portrait in its column.
// At a width of 1024 the step is (1024 - 64) / 5 = 192, so place 2 has its column from 416 to 608.
// The division drops any remainder, which stays unused at the right end.
int32_t OWWidgetPortrait::GetPlaceLeft(uint16_t place, uint16_t screenWidth)
{
    const int32_t step = (static_cast<int32_t>(screenWidth) - 2 * kBarMargin) / kPlaces;
    const int32_t left = place * step + (step - static_cast<int32_t>(kWidth)) / 2 + kBarMargin;
    return static_cast<uint16_t>(left);
}

OWWidgetPortrait::OWWidgetPortrait(uint16_t place, OWElementActorPC* character)
    : mpCharacter(character), mRenderContext(kScreen)
{
    const OWFontManager& fonts = OWFontManager::GetInstance();
    mpNameFont = fonts.GetFont(kNameFont);
    // The name font is required, since layout and text drawing use it directly. The shadow font is
    // optional, and without it text simply has no shadow.
    if (mpNameFont == nullptr)
        ZEError(true, __FILE__, __LINE__, "The font '%s' is missing from the font configuration.", kNameFont);
    mpShadowFont = fonts.GetFont(kShadowFont);
    mpNameFont->AttachToRenderContext(&mRenderContext, 0);
    if (mpShadowFont != nullptr)
        mpShadowFont->AttachToRenderContext(&mRenderContext, 0);

    // Widgets are added to the window only in this constructor. Later state changes just include
    // or exclude them, so a new widget has to be added here first.
    for (ZEWidget* widget : {static_cast<ZEWidget*>(&mFace), static_cast<ZEWidget*>(&mScrollStrip),
                             static_cast<ZEWidget*>(&mLifeGauge)})
        AddWidget(widget);
    for (auto& button : mActionButtons)
        AddWidget(&button);
    for (auto& button : mActionButtons)
        ExcludeWidget(&button);
    for (auto& slot : mQuickActionSlots)
        AddWidget(&slot);
    AddWidget(&mAmulet);
    AddWidget(&mGuard);
    AddWidget(&mTrumpet);
    // The modulo links the last button back to the first, closing the ring.
    for (uint16_t i = 0; i < kSlotCount; ++i)
        mActionButtons[i].SetNextButton(&mActionButtons[(i + 1) % kSlotCount]);

    // Enabled and included are two separate states. The coma pictures change both, while the
    // trumpet stays included and is governed by mbEnabled alone.
    mAmulet.mbEnabled = false;
    mGuard.mbEnabled = false;
    mTrumpet.mbEnabled = false;
    ExcludeWidget(&mAmulet);
    ExcludeWidget(&mGuard);
    for (auto& slot : mQuickActionSlots) {
        slot.mbEnabled = false;
        slot.mwsTooltip = Toolbox::GetMenuText(kSlotTooltip);
        slot.mbTooltip = true;
    }

    // The sword is not added to the window; DrawSword refreshes it by hand, so it needs its own
    // attachment to the display. Its empty box gets a position from Displace below.
    mSword.Create(L"Sword", ZEGeoBoundingBox2D(), 0, mpCharacter->GetFightingResourceForCharacter());
    mSword.AttachToDisplay(kScreen);

    mEvent.mKind = ZEUIMsg::WindowHit;
    mEvent.mpWidget = nullptr;
    mEvent.mpWindow = this;
    // Comes last because it needs the name font for the name's position and the character for the
    // coma pictures.
    Displace(place);
}

// The fonts belong to the font manager and are not deleted here. They were attached to
// mRenderContext, a member that ends with this object, so they are detached first.
OWWidgetPortrait::~OWWidgetPortrait()
{
    if (mpNameFont != nullptr)
        mpNameFont->DetachFromRenderContext();
    if (mpShadowFont != nullptr)
        mpShadowFont->DetachFromRenderContext();
}

// The gauge and strip are created in their closed places, which the constructor has already
// computed. On an open portrait, Open or Displace has to run afterwards to move them up.
bool OWWidgetPortrait::SetScrollResource(int gaugeResource, int fillResource, int scrollResource)
{
    mLifeGauge.Create(L"", mClosedBoxes[kGaugeBox], 0, gaugeResource);
    mLifeGauge.GetRenderer().mlSecondResource = fillResource;
    mScrollStrip.Create(L"", mClosedBoxes[kScrollBox], 0, scrollResource);
    return true;
}

bool OWWidgetPortrait::SetVisageResource(int resource)
{
    mFace.Create(L"", mClosedBoxes[kFaceBox], 0, resource);
    return true;
}

// The empty box gives no position; the next UpdateComaWidgets centres the picture.
bool OWWidgetPortrait::SetAmuletResource(int resource)
{
    mAmulet.Create(L"Amulet", ZEGeoBoundingBox2D(), 0, resource);
    return true;
}

bool OWWidgetPortrait::SetGuardResource(int resource)
{
    mGuard.Create(L"Guard", ZEGeoBoundingBox2D(), 0, resource);
    return true;
}

bool OWWidgetPortrait::SetTrumpetResource(int resource)
{
    mTrumpet.Create(L"Trumpet", kTrumpetBox, 0, resource);
    return true;
}

// A maximum of 0 keeps the earlier maximum, so a caller can change the level alone.
bool OWWidgetPortrait::SetLifeLevel(uint16_t value, uint16_t maximum)
{
    mLifeGauge.GetRenderer().mfValue = value;
    if (maximum != 0)
        mLifeGauge.GetRenderer().mfMaximum = maximum;
    return true;
}

// Ids past the last slot are ignored. A count of kNoCounter makes DrawCounters skip the button.
void OWWidgetPortrait::SetActionCounter(OWactionPortraitID id, uint16_t count)
{
    if (id < kSlotCount)
        muwActionCounters[id] = count;
}

// All heights count up from the bottom edge. Opening raises gauge and face by 35 pixels to fit the
// row of action buttons between face and strip. With a screen height of 768 the gauge spans 669 to
// 692 when closed and 634 to 657 when open.
void OWWidgetPortrait::ComputeBoxes()
{
    const ZEGeoVector2D screen = ScreenSize();
    const float h = ToScreenUnits(screen.y);
    const auto x = static_cast<float>(GetPlaceLeft(muwPlace, ToScreenUnits(screen.x)));
    const float right = x + kWidth;
    mOpenBoxes[kGaugeBox] = MakeBox(x, h - 134, right, h - 111);
    mClosedBoxes[kGaugeBox] = MakeBox(x, h - 99, right, h - 76);
    mOpenBoxes[kScrollBox] = mClosedBoxes[kScrollBox] = MakeBox(x, h - 26, right, h - 3);
    mOpenBoxes[kFaceBox] = MakeBox(x, h - 111, right, h - 61);
    mClosedBoxes[kFaceBox] = MakeBox(x, h - 76, right, h - 26);
    // With x at 100, two buttons meet at 156, while three meet at 140 and 172. In two-button mode
    // the third box is not written and keeps its former value, so it must not be used for layout.
    if (mbTwoButtons) {
        mOpenBoxes[kFirstActionBox] = MakeBox(x, h - 61, x + 56, h - 26);
        mOpenBoxes[kFirstActionBox + 1] = MakeBox(x + 56, h - 61, right, h - 26);
    } else {
        mOpenBoxes[kFirstActionBox] = MakeBox(x, h - 61, x + 40, h - 26);
        mOpenBoxes[kFirstActionBox + 1] = MakeBox(x + 40, h - 61, x + 72, h - 26);
        mOpenBoxes[kFirstActionBox + 2] = MakeBox(x + 72, h - 61, right, h - 26);
    }
    // Slots follow the gauge in both tables. A gauge at (100, 669) puts the first slot at (100,
    // 649) to (133, 682) and the second at x 133.
    for (auto* boxes : {&mOpenBoxes, &mClosedBoxes}) {
        const ZEGeoPoint2D gauge = (*boxes)[kGaugeBox].GetMin();
        for (size_t i = 0; i < kSlotCount; ++i) {
            const float left = gauge.x + kSlotSize * static_cast<float>(i);
            (*boxes)[kFirstSlotBox + i] =
                MakeBox(left, gauge.y - kSlotRise, left + kSlotSize, gauge.y - kSlotRise + kSlotSize);
        }
    }
}

// The action buttons lie between face and strip, so they need no term of their own. The part of
// the slots above the gauge is not counted.
ZEGeoBoundingBox2D OWWidgetPortrait::UnionOf(const std::array<ZEGeoBoundingBox2D, kBoxCount>& boxes) const
{
    ZEGeoBoundingBox2D all = boxes[kGaugeBox];
    all.Expand(boxes[kScrollBox]);
    all.Expand(boxes[kFaceBox]);
    return all;
}

// Only the top left corner of the box is used; the widget keeps its own size.
void OWWidgetPortrait::MoveTo(ZEWidget& widget, const ZEGeoBoundingBox2D& box)
{
    widget.SetPosition(box.GetMin());
}

void OWWidgetPortrait::PlaceSlots(const std::array<ZEGeoBoundingBox2D, kBoxCount>& boxes)
{
    for (size_t i = 0; i < kSlotCount; ++i)
        MoveTo(mQuickActionSlots[i], boxes[kFirstSlotBox + i]);
}

// A face at (100, 692) puts the name at (145, 702), or at (145, 704) with a font that is not
// native.
void OWWidgetPortrait::SetNamePoint(const ZEGeoBoundingBox2D& faceBox)
{
    mNamePoint = faceBox.GetMin() + kNameOffset;
    if (!mpNameFont->IsNativeFont())
        mNamePoint.y += kNameDrop;
}

// Closes the gap left by the hidden face: with the strip's top at 742 the gauge moves to 719. The
// strip must already be in place.
void OWWidgetPortrait::MoveGaugeAboveScroll()
{
    mLifeGauge.SetPosition(mScrollStrip.GetBox().GetMin() - ZEGeoVector2D(0, kGaugeHeight));
}

// The place is stored before the tables are computed from it. The trumpet and coma pictures come
// last because they are centred on the gauge and strip as just moved.
bool OWWidgetPortrait::Displace(uint16_t place)
{
    muwPlace = place;
    ComputeBoxes();
    if (mbOpened) {
        SetPosition(UnionOf(mOpenBoxes));
        MoveTo(mScrollStrip, mOpenBoxes[kScrollBox]);
        MoveTo(mLifeGauge, mOpenBoxes[kGaugeBox]);
        MoveTo(mFace, mOpenBoxes[kFaceBox]);
        SetNamePoint(mOpenBoxes[kFaceBox]);
        for (uint16_t i = 0; i < kSlotCount; ++i)
            if (IsActionButton(i))
                MoveTo(mActionButtons[i], mOpenBoxes[kFirstActionBox + i]);
        PlaceSlots(mOpenBoxes);
        MoveTo(mSword, mOpenBoxes[kFaceBox]);
    } else if (mbBurnt) {
        MoveTo(mScrollStrip, mClosedBoxes[kScrollBox]);
        MoveGaugeAboveScroll();
    } else {
        SetPosition(UnionOf(mClosedBoxes));
        MoveTo(mScrollStrip, mClosedBoxes[kScrollBox]);
        MoveTo(mLifeGauge, mClosedBoxes[kGaugeBox]);
        MoveTo(mFace, mClosedBoxes[kFaceBox]);
        SetNamePoint(mClosedBoxes[kFaceBox]);
        PlaceSlots(mClosedBoxes);
        MoveTo(mSword, mClosedBoxes[kFaceBox]);
    }
    UpdateTrumpetWidget();
    UpdateComaWidgets();
    return true;
}

// The buttons' widths depend on the mode, so the tables are recomputed through Displace after the
// flag changes.
bool OWWidgetPortrait::SetTwoButtonsMode()
{
    mbTwoButtons = true;
    ExcludeWidget(&mActionButtons[2]);
    return Displace(muwPlace);
}

bool OWWidgetPortrait::SetThreeButtonsMode()
{
    mbTwoButtons = false;
    // A closed portrait shows no action buttons, so the third one waits for Open to include it.
    if (mbOpened)
        IncludeWidget(&mActionButtons[2]);
    return Displace(muwPlace);
}

bool OWWidgetPortrait::Open()
{
    mbOpened = true;
    // The buttons are moved before they are included, so they do not appear at an old position.
    for (uint16_t i = 0; i < kSlotCount; ++i)
        if (IsActionButton(i))
            MoveTo(mActionButtons[i], mOpenBoxes[kFirstActionBox + i]);
    MoveTo(mScrollStrip, mOpenBoxes[kScrollBox]);
    MoveTo(mLifeGauge, mOpenBoxes[kGaugeBox]);
    MoveTo(mFace, mOpenBoxes[kFaceBox]);
    for (uint16_t i = 0; i < kSlotCount; ++i)
        if (IsActionButton(i))
            IncludeWidget(&mActionButtons[i]);
    SetNamePoint(mOpenBoxes[kFaceBox]);
    PlaceSlots(mOpenBoxes);
    MoveTo(mSword, mOpenBoxes[kFaceBox]);
    return true;
}

bool OWWidgetPortrait::Close()
{
    mbOpened = false;
    // Burn has already excluded the buttons and stacked the gauge on the strip. Moving the widgets
    // to the closed boxes here would undo that layout, so only the flag changes.
    if (mbBurnt)
        return true;
    for (uint16_t i = 0; i < kSlotCount; ++i)
        if (IsActionButton(i))
            ExcludeWidget(&mActionButtons[i]);
    MoveTo(mScrollStrip, mClosedBoxes[kScrollBox]);
    MoveTo(mLifeGauge, mClosedBoxes[kGaugeBox]);
    MoveTo(mFace, mClosedBoxes[kFaceBox]);
    SetNamePoint(mClosedBoxes[kFaceBox]);
    PlaceSlots(mClosedBoxes);
    MoveTo(mSword, mClosedBoxes[kFaceBox]);
    return true;
}

// Reads the widgets' present boxes rather than the tables, so the gauge's burnt position is
// reflected as well.
ZEGeoBoundingBox2D OWWidgetPortrait::GetBoundingBox() const
{
    ZEGeoBoundingBox2D all = mLifeGauge.GetBox();
    all.Expand(mFace.GetBox());
    all.Expand(mScrollStrip.GetBox());
    return all;
}

// The gauge moves first because the trumpet and coma pictures are centred on it. A character in
// coma keeps gauge and strip visible to show the life points; otherwise both are hidden.
bool OWWidgetPortrait::Burn()
{
    MoveGaugeAboveScroll();
    if (mpCharacter->IsInComa()) {
        mLifeGauge.mbEnabled = true;
        mScrollStrip.mbEnabled = true;
        const int16_t life = mpCharacter->mpStatus != nullptr ? mpCharacter->mpStatus->mwLifePoints : 0;
        // The gauge's width serves as the maximum, and a character without a status shows 0.
        SetLifeLevel(static_cast<uint16_t>(life), static_cast<uint16_t>(Width(mLifeGauge.GetBox())));
    } else {
        mLifeGauge.mbEnabled = false;
        mScrollStrip.mbEnabled = false;
    }
    UpdateTrumpetWidget();
    UpdateComaWidgets();
    for (auto& button : mActionButtons)
        ExcludeWidget(&button);
    ExcludeWidget(&mFace);
    mbBurnt = true;
    mbOpened = false;
    return true;
}

// The burnt flag has to be cleared before Close, which would otherwise return early and leave the
// burnt layout. Close also excludes the action buttons again, so the result is a closed portrait.
bool OWWidgetPortrait::UnBurn()
{
    mbBurnt = false;
    mbOpened = false;
    mLifeGauge.mbEnabled = true;
    mScrollStrip.mbEnabled = true;
    UpdateTrumpetWidget();
    UpdateComaWidgets();
    for (uint16_t i = 0; i < kSlotCount; ++i)
        if (IsActionButton(i))
            IncludeWidget(&mActionButtons[i]);
    IncludeWidget(&mFace);
    return Close();
}

// Hides both pictures without asking whether the character is in coma. A later UpdateComaWidgets
// brings the amulet back if it still is.
void OWWidgetPortrait::ResetComa()
{
    mAmulet.mbEnabled = false;
    mGuard.mbEnabled = false;
    ExcludeWidget(&mAmulet);
    ExcludeWidget(&mGuard);
}

void OWWidgetPortrait::EnableTrumpet()
{
    mTrumpet.mbEnabled = true;
}

bool OWWidgetPortrait::IsTrumpetEnabled() const
{
    return mTrumpet.mbEnabled;
}

// The blinking lasts until UpdateGuardWidgets removes it on the next arrival of a guard.
void OWWidgetPortrait::BlinkGuard()
{
    mGuard.GetRenderer().SetBlinking(ZEResourceWidgetID::Idle, ZEResourceWidgetID::Idle,
                                     ZEResourceWidgetID::Focused, kGuardPeriod);
}

void OWWidgetPortrait::UpdateTrumpetWidget()
{
    ZEGeoBoundingBox2D area(mLifeGauge.GetBox().GetMin(), mScrollStrip.GetBox().GetMax());
    CentreIn(mTrumpet, area);
}

// Starts from the amulet whenever the character is in coma; UpdateGuardWidgets swaps in the guard
// picture at a burnt Refresh. Each call during a coma also plays the jingle, including calls that
// come from Displace.
void OWWidgetPortrait::UpdateComaWidgets()
{
    const ZEGeoBoundingBox2D area(mLifeGauge.GetBox().GetMin(), mScrollStrip.GetBox().GetMax());
    CentreIn(mAmulet, area);
    CentreIn(mGuard, area);
    if (mpCharacter->IsInComa()) {
        mAmulet.mbEnabled = true;
        IncludeWidget(&mAmulet);
        mGuard.mbEnabled = false;
        if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpSound != nullptr)
            OWEngine::mpEngine->mpSound->PlayJingle(OWjingle::Coma);
    } else {
        mAmulet.mbEnabled = false;
        mGuard.mbEnabled = false;
        ExcludeWidget(&mAmulet);
        ExcludeWidget(&mGuard);
    }
}

// Only the first blank becomes a line break, so "Strong Red Archer" is drawn as "Strong" above
// "Red Archer". A VIP's name stays unbroken, and without a status the name is empty.
std::wstring OWWidgetPortrait::GetPCName() const
{
    std::wstring name = mpCharacter->mpStatus != nullptr ? mpCharacter->mpStatus->mName : std::wstring();
    if (!mpCharacter->IsVIP()) {
        const size_t blank = name.find(L' ');
        if (blank != std::wstring::npos)
            name[blank] = L'\n';
    }
    return name;
}

void OWWidgetPortrait::DrawText(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint16_t reduction)
{
    ZESimpleTextRenderer renderer;
    // The shadow goes first, one pixel right and down, so that the text covers it.
    if (mpShadowFont != nullptr)
        renderer.Render(*mpShadowFont, text, box + kShadowOffset, ZETextLayout::Centred, reduction, true);
    renderer.Render(*mpNameFont, text, box, ZETextLayout::Centred, reduction, true);
}

// Runs only while the portrait is open, so the open table is the right one whatever the closed one
// holds.
void OWWidgetPortrait::DrawCounters()
{
    const bool native = mpNameFont->IsNativeFont();
    const ZEGeoBoundingBox2D& scroll = mOpenBoxes[kScrollBox];
    // With the strip from 742 to 765, a native font gets 744 to 765 and another font 749 to 769.
    const float top = native ? scroll.GetMin().y + kNativeCounterTop : scroll.GetMin().y + kCounterTop;
    const float bottom = native ? scroll.GetMax().y : scroll.GetMax().y + kCounterBottom;
    const ZEGeoBoundingBox2D& first = mOpenBoxes[kFirstActionBox];
    const ZEGeoBoundingBox2D& second = mOpenBoxes[kFirstActionBox + 1];
    const ZEGeoBoundingBox2D& third = mOpenBoxes[kFirstActionBox + 2];
    // The outer edges are inset by 8 pixels, which shifts the centred numbers inwards. The
    // right-hand inset belongs to the last button shown: the second in two-button mode, the third
    // otherwise.
    const ZEGeoBoundingBox2D ranges[kSlotCount] = {
        MakeBox(first.GetMin().x + kCounterInset, top, first.GetMax().x, bottom),
        MakeBox(second.GetMin().x, top, mbTwoButtons ? second.GetMax().x - kCounterInset : second.GetMax().x,
                bottom),
        MakeBox(third.GetMin().x, top, third.GetMax().x - kCounterInset, bottom)};
    for (uint16_t i = 0; i < kSlotCount; ++i) {
        if (muwActionCounters[i] == kNoCounter || !IsActionButton(i))
            continue;
        DrawText(std::to_wstring(muwActionCounters[i]), ranges[i], 0);
    }
}

void OWWidgetPortrait::DrawSword()
{
    if (mpCharacter->mlistOpponents.Size() == 0)
        return;
    // A fighter drawn in the last frame gets the same picture in both phases, so the sword looks
    // steady. Otherwise one phase is empty and the sword flashes.
    if (mpCharacter->mbDrawnLastFrame)
        mSword.GetRenderer().SetBlinking(ZEResourceWidgetID::Disabled, ZEResourceWidgetID::Disabled,
                                         ZEResourceWidgetID::Disabled, kSwordPeriod);
    else
        mSword.GetRenderer().SetBlinking(ZEResourceWidgetID::Disabled, ZEResourceWidgetID::Disabled,
                                         kNoPicture, kSwordPeriod);
    mSword.Refresh();
}

// Acts only when the guard's presence differs from what is shown. Without that test each Refresh
// would remove the blinking started by BlinkGuard.
void OWWidgetPortrait::UpdateGuardWidgets()
{
    const bool guarded = mpCharacter->mpGuard != nullptr;
    if (guarded && !mGuard.mbEnabled) {
        mAmulet.mbEnabled = false;
        ExcludeWidget(&mAmulet);
        mGuard.mbEnabled = true;
        mGuard.GetRenderer().RemoveBlinking(ZEResourceWidgetID::Idle);
        IncludeWidget(&mGuard);
    } else if (!guarded && mGuard.mbEnabled) {
        mAmulet.mbEnabled = true;
        IncludeWidget(&mAmulet);
        mGuard.mbEnabled = false;
        ExcludeWidget(&mGuard);
    }
}

void OWWidgetPortrait::Refresh()
{
    // The widgets are drawn first, so the name, counters and sword land on top of them. A swap
    // made by UpdateGuardWidgets below therefore shows at the next Refresh.
    ZEFrameWnd::Refresh();
    if (!IsEnabled())
        return;
    if (!mbBurnt) {
        const uint16_t reduction = mpNameFont->IsNativeFont() ? kNativeReduction : 0;
        DrawText(GetPCName(), ZEGeoBoundingBox2D(mNamePoint, mNamePoint + kNameSize), reduction);
        if (mbOpened)
            DrawCounters();
        DrawSword();
    } else if (mpCharacter->IsInComa()) {
        UpdateGuardWidgets();
    }
}

// The order of the fields is the saved format, and loading and saving share it. Any failed field
// ends the call with false, leaving the fields already read in place.
bool OWWidgetPortrait::Serialize(ZEFile& file)
{
    if (Toolbox::ValidateStream(file, "OWWidgetPortrait") != 0)
        return Report(file);
    const bool reading = file.IsReading();
    const uint32_t version = file.GetVersion();
    for (uint16_t& counter : muwActionCounters)
        if (!Field(file, counter))
            return false;
    if (!Field(file, mbTwoButtons))
        return false;
    // Records before version 15 lack this field, and reading one leaves mbInBar unchanged.
    if (version > kInBarSince - 1 && !Field(file, mbInBar))
        return false;
    // The flags go through local copies because Burn, UnBurn, Open and Close have to set them
    // together with the widgets.
    bool burnt = mbBurnt;
    bool opened = mbOpened;
    float gauge = mLifeGauge.GetRenderer().mfValue;
    bool trumpet = mTrumpet.mbEnabled;
    if (!Field(file, burnt) || !Field(file, opened) || !Field(file, gauge))
        return false;
    if (reading)
        mLifeGauge.GetRenderer().mfValue = gauge;
    if (!Field(file, trumpet))
        return false;
    if (reading) {
        mTrumpet.mbEnabled = trumpet;
        // The burnt state is applied before the opened one, since both Burn and UnBurn clear
        // mbOpened. For a character in coma, Burn also replaces the gauge value just read with the
        // life points.
        if (burnt)
            Burn();
        else
            UnBurn();
        if (opened)
            Open();
        else
            Close();
    }
    for (auto& slot : mQuickActionSlots) {
        OWUIRendererShiftingTitbit& renderer = slot.GetRenderer();
        if (!Field(file, renderer.mlTitbitPicture))
            return false;
        if (version > kDoubledSince - 1) {
            if (!Field(file, renderer.mbTitbitDoubled))
                return false;
        } else if (reading) {
            // Records before version 43 have no such flag, so it is cleared rather than left over
            // from the portrait's earlier state.
            renderer.mbTitbitDoubled = false;
        }
    }
    return true;
}
