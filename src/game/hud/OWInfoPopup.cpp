/*
 * Builds all the widgets of the popup once and then shows a character by including or excluding
 * them. Create makes both backgrounds and both rows of pictures, with the pictures left out until
 * Update brings them in. Update can be called again for another character without creating
 * anything, as it sets the state of each widget afresh.
 */
#include "game/hud/OWInfoPopup.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCStatus.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

// The window has the size of the two-row background; the one-row form changes the background and
// leaves this box as it is.
const ZEGeoBoundingBox2D kWindowBox(0, 0, 91, 42);
const ZEGeoBoundingBox2D kOneRowBox(0, 0, 91, 24);
const ZEGeoBoundingBox2D kTwoRowBox(0, 0, 91, 42);
const ZEGeoPoint2D kFightingStart(5, 5);
const ZEGeoPoint2D kShootingStart(5, 22);

}   // namespace

OWInfoPopup::OWInfoPopup() = default;

OWInfoPopup::~OWInfoPopup()
{
    // The widgets are members and are destroyed before the base window, so they must leave its
    // list here, or it would hold pointers to dead objects.
    DeleteWidget(&mOneRowBackground);
    DeleteWidget(&mTwoRowBackground);
    RemovePictures(mFightingPictures);
    RemovePictures(mShootingPictures);
}

bool OWInfoPopup::Create()
{
    if (!ZEFrameWnd::Create(L"", kWindowBox, 0))
        return false;
    mOneRowBackground.Create(L"", kOneRowBox, 0, kOneRowBackgroundResource);
    mTwoRowBackground.Create(L"", kTwoRowBox, 0, kTwoRowBackgroundResource);
    AddWidget(&mOneRowBackground);
    AddWidget(&mTwoRowBackground);
    CreatePictures(mFightingPictures, kFightingStart, kFightingResource);
    CreatePictures(mShootingPictures, kShootingStart, kShootingResource);
    return true;
}

void OWInfoPopup::CreatePictures(Pictures& pictures, const ZEGeoPoint2D& start, int resource)
{
    ZEGeoPoint2D point = start;
    for (auto& picture : pictures) {
        picture.Create(L"", ZEGeoBoundingBox2D(point), 0, resource);
        AddWidget(&picture);
        ExcludeWidget(&picture);
        point.x += kPictureSpacing;
    }
}

void OWInfoPopup::UpdatePictures(Pictures& pictures, unsigned int value, bool hide)
{
    // A value of 0 gives one picture, 39 gives two, and 80 or more gives five, where the cap
    // holds. Since 0 still shows a picture, an empty row needs the hide flag.
    const size_t shown = hide ? 0 : std::min<size_t>(value / kRatingPerPicture + 1, kPictureCount);
    for (size_t i = 0; i < kPictureCount; ++i) {
        if (i < shown)
            IncludeWidget(&pictures[i]);
        else
            ExcludeWidget(&pictures[i]);
    }
}

void OWInfoPopup::UpdateBackground(bool shown, bool twoRows)
{
    // Both backgrounds are set in each case, so the earlier state does not matter.
    if (!shown) {
        ExcludeWidget(&mOneRowBackground);
        ExcludeWidget(&mTwoRowBackground);
    } else if (twoRows) {
        ExcludeWidget(&mOneRowBackground);
        IncludeWidget(&mTwoRowBackground);
    } else {
        ExcludeWidget(&mTwoRowBackground);
        IncludeWidget(&mOneRowBackground);
    }
}

void OWInfoPopup::Update(const OWElementActorPC* character)
{
    // A character without a status is treated like none, and everything shown before is taken off.
    if (character == nullptr || character->mpStatus == nullptr) {
        UpdateBackground(false, false);
        UpdatePictures(mFightingPictures, 0, true);
        UpdatePictures(mShootingPictures, 0, true);
        return;
    }
    const uint32_t fighting = character->mpStatus->GetCapacity(OWSkillName::Fighting);
    const bool bow = character->HasAction(OWaction::Bow);
    // Without a bow the 0 is a mere filler: the row is hidden by the flag below, not by this
    // value.
    const uint32_t shooting = bow ? character->mpStatus->GetCapacity(OWSkillName::Shooting) : 0;
    UpdateBackground(true, bow);
    UpdatePictures(mFightingPictures, fighting, false);
    UpdatePictures(mShootingPictures, shooting, !bow);
}

void OWInfoPopup::SetPosition(const ZEGeoPoint2D& point)
{
    ZEFrameWnd::SetPosition(point + vPositionOffset);
}

void OWInfoPopup::SetPosition(const ZEGeoBoundingBox2D& box)
{
    // The shift is made on a copy and keeps the box's size. On a screen 800 wide, a right edge at
    // 830 moves the box 30 to the left. Without a draw manager the size of the screen is unknown
    // and the box is used as given.
    ZEGeoBoundingBox2D moved = box;
    if (ZEDrawManager* draw = ZEDrawManager::mpDrawManager) {
        const auto width = static_cast<float>(draw->GetScreenWidth());
        const auto height = static_cast<float>(draw->GetScreenHeight());
        if (moved.GetMax().x > width)
            moved += ZEGeoVector2D(width - moved.GetMax().x, 0);
        if (moved.GetMax().y > height)
            moved += ZEGeoVector2D(0, height - moved.GetMax().y);
    }
    ZEFrameWnd::SetPosition(moved);
}

void OWInfoPopup::RemovePictures(Pictures& pictures)
{
    // Covers all five pictures, shown or excluded, since Create added them all.
    for (auto& picture : pictures)
        DeleteWidget(&picture);
}
