/*
 * Fills and moves a small popup window. Create lays out the pictures and the text label once,
 * SetMission puts a mission's data into them, and TrackMousePosition places the finished window
 * near the pointer. mpMission remembers the mission last shown, so its text, its turns picture and
 * its blazon set are rebuilt just when another mission arrives. mLastBox remembers where the
 * window was last put.
 */
#include "game/menus/OWMenuShortMissionDescription.h"

#include "game/campaign/OWMission.h"
#include "game/hud/OWBlazonSet.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 220, 100);
const ZEGeoPoint2D kBackgroundCorner(0, 0);
const ZEGeoPoint2D kTimeLeftCorner(9, 8);
const ZEGeoBoundingBox2D kTextBox(48, 5, 215, 80);
const ZEGeoBoundingBox2D kBlazonBox(5, 80, 215, 95);
const ZEGeoVector2D kPointerOffset(25, 25);
constexpr uint16_t kLineTightening = 2;
constexpr uint32_t kShortDescriptionString = 1;

// Both corners coincide, so the box hands over a position with a width and height of zero.
ZEGeoBoundingBox2D At(const ZEGeoPoint2D& corner)
{
    return ZEGeoBoundingBox2D(corner, corner);
}

bool SameBox(const ZEGeoBoundingBox2D& a, const ZEGeoBoundingBox2D& b)
{
    return a.GetMin().x == b.GetMin().x && a.GetMin().y == b.GetMin().y && a.GetMax().x == b.GetMax().x &&
           a.GetMax().y == b.GetMax().y;
}

}   // namespace

OWMenuShortMissionDescription::OWMenuShortMissionDescription(OWMenuScreen* screen)
    : OWMenuWindow(nullptr, screen, false)
{}

OWMenuShortMissionDescription::~OWMenuShortMissionDescription()
{
    // The blazon set was built with a pointer to this window, so it goes first, while the window's
    // widgets are still in place.
    DeleteBlazonSet();
    DeleteWidget(&mText);
    DeleteWidget(&mBackground);
    DeleteWidget(&mTimeLeft);
}

bool OWMenuShortMissionDescription::Create()
{
    if (!OWMenuWindow::Create(L"Short mission description", kWindowBox, 0))
        return false;
    ZEFont* font = mpMenuScreen->GetFont(OWFrontMenuFont::kPopupScroll);

    mBackground.Create(L"", At(kBackgroundCorner), 0, OWCampaignMenuPicture::kShortDescription);
    AddWidget(&mBackground);
    mTimeLeft.Create(L"", At(kTimeLeftCorner), 0, OWCampaignMenuPicture::kTurnsLeft);
    AddWidget(&mTimeLeft);
    OWCreateMenuLabel(mText, L"", kTextBox, font);
    mText.GetRenderer().SetLineOverlap(kLineTightening);
    AddWidget(&mText);
    return true;
}

void OWMenuShortMissionDescription::SetMission(OWMission* mission)
{
    // A null mission leaves the previous one on display.
    if (mission == nullptr)
        return;
    if (mission != mpMission) {
        // This must come before the text is fetched, because GetDescription takes no argument and
        // reads mpMission.
        mpMission = mission;
        mText.SetText(GetDescription());
        // The old set goes even when the new mission asks for no blazons; otherwise the refresh
        // below would still find the previous mission's set.
        DeleteBlazonSet();
        if (mission->RequireBlazons()) {
            mpBlazonSet = std::make_unique<OWBlazonSet>(mission, this);
            mpBlazonSet->Create(kBlazonBox, nullptr);
        }
        // The turns the mission stays offered, counted without sign as the campaign keeps them.
        const uint32_t left = uint32_t{mission->mpProfile->maxAge} - 1u - uint32_t{mission->muwAge};
        // With a maxAge of 5, an age of 2 leaves 2 and selects picture 2. An age of 5 wraps below
        // zero to a huge number, which selects kManyTurnsLeft like any other count of 4 or more.
        mTimeLeft.SelectPicture(left < kManyTurnsLeft ? left : kManyTurnsLeft);
    }
    if (mpBlazonSet != nullptr)
        mpBlazonSet->UpdateBlazonStatus(0);
}

// Takes two lookups: the mission profile's id leads to the level's descriptor, and the text id in
// it names the resource that holds the short description. When either fails, the box shows a plain
// message in place of the text.
std::wstring OWMenuShortMissionDescription::GetDescription() const
{
    OWEngine* engine = OWEngine::mpEngine;
    CResDescrManager::SResDescLevel* level = engine != nullptr && mpMission != nullptr
                                                 ? engine->GetDynResources(mpMission->mpProfile->id)
                                                 : nullptr;
    if (level == nullptr)
        return L"Unable to get the dynamic resouces...";
    std::wstring text;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr ||
        !resources->GetStringForResource(static_cast<int32_t>(level->mission.ulTextId),
                                         kShortDescriptionString, text))
        return L"Invalid resource ID...";
    return text;
}

void OWMenuShortMissionDescription::TrackMousePosition()
{
    ZEGeoBoundingBox2D box = GetPosition();
    // Keeps the place the window is leaving, since box is overwritten below and that area has to
    // be redrawn too.
    ZEGeoBoundingBox2D old = box;
    const ZEGeoVector2D size = box.GetMax() - box.GetMin();
    const ZEGeoPoint2D target = ZEThreadedInput::mpointPosition + kPointerOffset;
    box = ZEGeoBoundingBox2D(target, target + size);

    if (!SameBox(box, mLastBox)) {
        const ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
        // Without a draw manager the limits equal the box's own far corner, so no shift results.
        const float width = screen != nullptr ? screen->GetScreenWidth() : box.GetMax().x;
        const float height = screen != nullptr ? screen->GetScreenHeight() : box.GetMax().y;
        ZEGeoVector2D shift(0, 0);
        // On a screen 640 wide, a pointer at x 500 puts a box of width 220 at 525 to 745; the
        // shift of -105 brings it to 420 to 640.
        if (box.GetMax().x > width)
            shift.x = width - box.GetMax().x;
        if (box.GetMax().y > height)
            shift.y = height - box.GetMax().y;
        box = ZEGeoBoundingBox2D(box.GetMin() + shift, box.GetMax() + shift);
        SetPosition(box);
        // Grown over the new place as well, so one call redraws both where the window was and
        // where it is now.
        old.Expand(box);
        mpMenuScreen->Restore(old);
        mLastBox = box;
    }
    Restore();
}

void OWMenuShortMissionDescription::DeleteBlazonSet()
{
    mpBlazonSet.reset();
}
