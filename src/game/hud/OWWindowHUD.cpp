/*
 * Builds the window's bar and buttons, lays them out for a screen size and translates between
 * button identifiers and widgets. One table drives it: creation takes each button's picture and
 * text from it, adding to the window follows its order, and the lookup from widget to identifier
 * walks it. Creation gives the buttons placeholder boxes, and a shared layout step then places
 * them, both at the start and after a change of resolution. The remaining methods only switch
 * state or text on widgets that already exist, so creation must come first.
 */
#include "game/hud/OWWindowHUD.h"

#include "game/core/Toolbox.h"
#include "game/hud/OWHudIds.h"

#include <array>
#include <utility>

namespace {

// Gap between the top edge of the screen and the two mission buttons.
constexpr float kCornerTop = 2.0f;

struct Button
{
    OWhudButton button;
    int resource;
    // Zero means the button gets no tooltip, as for the two portrait arrows.
    unsigned tooltip;
};

// The buttons in the order they are added, with their pictures and the text that names them.
constexpr std::array<Button, 11> kButtons = {{
    {OWhudButton::ZoomIn, OWHudPicture::kZoomIn, OWHudText::kZoomIn},
    {OWhudButton::ZoomOut, OWHudPicture::kZoomOut, OWHudText::kZoomOut},
    {OWhudButton::StandUp, OWHudPicture::kStandUp, OWHudText::kStandUp},
    {OWhudButton::Crouch, OWHudPicture::kCrouch, OWHudText::kCrouch},
    {OWhudButton::PortraitsLeft, OWHudPicture::kPortraitsLeft, 0},
    {OWhudButton::PortraitsRight, OWHudPicture::kPortraitsRight, 0},
    {OWhudButton::ViewCone, OWHudPicture::kViewCone, OWHudText::kViewCone},
    {OWhudButton::Record, OWHudPicture::kRecord, OWHudText::kRecord},
    {OWhudButton::StartQuickActions, OWHudPicture::kStartQuickActions, OWHudText::kStartQuickActions},
    {OWhudButton::StartMission, OWHudPicture::kStartMission, OWHudText::kEndMission},
    {OWhudButton::QuitMission, OWHudPicture::kQuitMission, OWHudText::kGiveUpMission},
}};

// The bar drawn for the screen width: its own, else the widest that fits.
int BarFor(float width)
{
    // A screen narrower than every listed width keeps this first bar.
    int chosen = OWHudPicture::kBottomBars.front();
    // The last width that fits wins, so the widths must run from narrow to wide, and both tables
    // must share their order. With widths 600, 800 and 1000, for example, a screen of 900 would
    // take the second bar.
    for (size_t i = 0; i < OWHudPicture::kBottomBars.size(); ++i)
        if (static_cast<float>(OWHudPicture::kBottomBarWidths[i]) <= width)
            chosen = OWHudPicture::kBottomBars[i];
    return chosen;
}

// The square whose top left corner is the given point: (992, 2) gives a box from there to (1024,
// 34).
ZEGeoBoundingBox2D ButtonAt(float x, float y)
{
    return ZEGeoBoundingBox2D(x, y, x + OWWindowHUD::kButtonSize, y + OWWindowHUD::kButtonSize);
}

// The button's picture, identifier and tooltip; the box comes with the layout.
template <class W> void CreateButton(W& widget, OWhudButton button)
{
    for (const Button& entry : kButtons) {
        if (entry.button != button)
            continue;
        // The box at the origin is a placeholder that Lay replaces.
        widget.Create(L"", ButtonAt(0, 0), static_cast<uint32_t>(button), entry.resource);
        if (entry.tooltip != 0) {
            widget.mbTooltip = true;
            widget.mwsTooltip = Toolbox::GetMenuText(entry.tooltip);
        }
    }
}

}   // namespace

OWWindowHUD::OWWindowHUD() = default;

OWWindowHUD::~OWWindowHUD()
{
    DeleteWidget(nullptr);
}

bool OWWindowHUD::Create(float width, float height)
{
    // On failure nothing has been created or added yet.
    if (!ZEFrameWnd::Create(L"HUD", ZEGeoBoundingBox2D(0, 0, width, height), 0))
        return false;
    const float barTop = height - kBarHeight;
    mBar.Create(L"", ZEGeoBoundingBox2D(0, barTop, width, height), 0, BarFor(width));
    AddWidget(&mBar);
    CreateButton(mZoomIn, OWhudButton::ZoomIn);
    CreateButton(mZoomOut, OWhudButton::ZoomOut);
    CreateButton(mStandUp, OWhudButton::StandUp);
    CreateButton(mCrouch, OWhudButton::Crouch);
    CreateButton(mPortraitsLeft, OWhudButton::PortraitsLeft);
    CreateButton(mPortraitsRight, OWhudButton::PortraitsRight);
    CreateButton(mViewCone, OWhudButton::ViewCone);
    CreateButton(mRecord, OWhudButton::Record);
    CreateButton(mStartQuickActions, OWhudButton::StartQuickActions);
    CreateButton(mStartMission, OWhudButton::StartMission);
    CreateButton(mQuitMission, OWhudButton::QuitMission);
    // Each entry of the table needs its case in Widget, or a null pointer would be added here.
    for (const Button& entry : kButtons)
        AddWidget(Widget(entry.button));
    Lay(width, height);
    // Both arrows wait for a selection; the scroll buttons for a sixth portrait.
    SetStature(Stature::None);
    EnablePortraitScrolling(false);
    return true;
}

// Creating the bar again changes its picture to suit the new width. It is already in the window,
// so it is not added a second time, and the buttons are only moved.
void OWWindowHUD::Place(float width, float height)
{
    ZEFrameWnd::SetPosition(ZEGeoBoundingBox2D(0, 0, width, height));
    mBar.Create(L"", ZEGeoBoundingBox2D(0, height - kBarHeight, width, height), 0, BarFor(width));
    Lay(width, height);
}

void OWWindowHUD::Lay(float width, float height)
{
    const float right = width - kButtonSize;
    mBar.SetPosition(ZEGeoBoundingBox2D(0, height - kBarHeight, width, height));
    // The side buttons are measured from the bottom edge in steps of one button, so they keep
    // their distance to the bar at any height. On a screen of 1024 by 768 the bar starts at 688,
    // zooming in sits at 608, the portrait arrows at 736, and the mission buttons at 960 and 992
    // across.
    const std::pair<ZEWidget*, ZEGeoBoundingBox2D> places[] = {
        {&mZoomIn, ButtonAt(0, height - 160)},
        {&mZoomOut, ButtonAt(0, height - 128)},
        {&mStandUp, ButtonAt(0, height - 96)},
        {&mCrouch, ButtonAt(0, height - 64)},
        {&mPortraitsLeft, ButtonAt(0, height - 32)},
        {&mPortraitsRight, ButtonAt(right, height - 32)},
        {&mViewCone, ButtonAt(right, height - 128)},
        {&mRecord, ButtonAt(right, height - 96)},
        {&mStartQuickActions, ButtonAt(right, height - 64)},
        {&mStartMission, ButtonAt(width - 2 * kButtonSize, kCornerTop)},
        {&mQuitMission, ButtonAt(right, kCornerTop)},
    };
    for (const auto& [widget, box] : places) {
        widget->SetPosition(box);
        widget->Restore();
    }
}

// The single link between identifiers and members; None gives null.
ZEWidget* OWWindowHUD::Widget(OWhudButton button)
{
    switch (button) {
    case OWhudButton::ZoomIn: return &mZoomIn;
    case OWhudButton::ZoomOut: return &mZoomOut;
    case OWhudButton::StandUp: return &mStandUp;
    case OWhudButton::Crouch: return &mCrouch;
    case OWhudButton::PortraitsLeft: return &mPortraitsLeft;
    case OWhudButton::PortraitsRight: return &mPortraitsRight;
    case OWhudButton::ViewCone: return &mViewCone;
    case OWhudButton::Record: return &mRecord;
    case OWhudButton::StartQuickActions: return &mStartQuickActions;
    case OWhudButton::StartMission: return &mStartMission;
    case OWhudButton::QuitMission: return &mQuitMission;
    case OWhudButton::None: break;
    }
    return nullptr;
}

OWhudButton OWWindowHUD::GetButton(const ZEWidget* widget) const
{
    if (widget == nullptr)
        return OWhudButton::None;
    // The cast only lets the non-const lookup run; its result is compared by address and nothing
    // is changed. The bar is not in the table, so it yields None.
    for (const Button& entry : kButtons)
        if (const_cast<OWWindowHUD*>(this)->Widget(entry.button) == widget)
            return entry.button;
    return OWhudButton::None;
}

// The conversion flag counts only in the hideout. Outside it both texts are the ones the buttons
// were created with.
void OWWindowHUD::SetMissionTooltips(bool hideout, bool conversion)
{
    unsigned start = OWHudText::kEndMission;
    if (hideout)
        start = conversion ? OWHudText::kSendPeasants : OWHudText::kStartMission;
    mStartMission.mwsTooltip = Toolbox::GetMenuText(start);
    mQuitMission.mwsTooltip =
        Toolbox::GetMenuText(hideout ? OWHudText::kCampaignMap : OWHudText::kGiveUpMission);
}

// Both lights up the two arrows together, while None disables them and clears their selection.
void OWWindowHUD::SetStature(Stature stature)
{
    const bool any = stature != Stature::None;
    mStandUp.SetEnable(any);
    mCrouch.SetEnable(any);
    mStandUp.SetSelected(stature == Stature::Standing || stature == Stature::Both);
    mCrouch.SetSelected(stature == Stature::Crouching || stature == Stature::Both);
}

void OWWindowHUD::EnablePortraitScrolling(bool enable)
{
    mPortraitsLeft.SetEnable(enable);
    mPortraitsRight.SetEnable(enable);
}

bool OWWindowHUD::IsCrouchArrowAtRest() const
{
    using Toggle = ZEWidgetToggleButton<ZEUIRendererBitmap>;
    // Answered before the state is read, so a hover or push state still held by a disabled arrow
    // does not count.
    if (!mCrouch.mbEnabled)
        return true;
    // Hovering and pushing each have an on and an off variant, because the arrow is a toggle; all
    // four must be ruled out.
    return mCrouch.mState != Toggle::kFocusedOff && mCrouch.mState != Toggle::kPushedOff &&
           mCrouch.mState != Toggle::kFocusedOn && mCrouch.mState != Toggle::kPushedOn;
}
