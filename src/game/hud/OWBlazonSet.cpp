/*
 * Lays out a mission's blazons as pictures and paints them by state. The order in the array
 * carries the meaning: held ones come first, missing ones follow, and the castle's stand at the
 * end. Create places the pictures and has to run before the states are changed, and it ends with a
 * first UpdateBlazonStatus. SetBlinkingBlazons starts a flash among the castle's pictures, which
 * calls of Refresh count down and end.
 */
#include "game/hud/OWBlazonSet.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWFocusManager.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEFrameWnd.h"

#include <algorithm>

namespace {

// A step is the picture's width plus kGap, 32 + 5 for big and 9 + 5 for small, and the row heights
// follow the same sum. Change these together, or the centring in Create goes wrong.
constexpr float kBigStep = 37.0f;
constexpr float kBigRowHeight = 47.0f;
constexpr float kBigWidth = 32.0f;
constexpr float kBigHeight = 42.0f;
constexpr int32_t kBigResource = 134;
constexpr float kSmallStep = 14.0f;
constexpr float kSmallRowHeight = 19.0f;
constexpr float kSmallWidth = 9.0f;
constexpr float kSmallHeight = 14.0f;
constexpr int32_t kSmallResource = 135;
constexpr float kGap = 5.0f;   // between two pictures, of either size
constexpr int kFlashRefreshes = 50;

constexpr uint32_t kEmptyPicture = 0;
constexpr uint32_t kNormalPicture = 1;
constexpr uint32_t kCastlePicture = 2;
constexpr unsigned kEmptyTooltip = 320;
constexpr unsigned kCastleTooltip = 321;
constexpr unsigned kNormalTooltip = 322;

unsigned int BlazonCountOf(const OWMission* mission)
{
    return mission != nullptr && mission->mpProfile != nullptr ? mission->mpProfile->blazonsRequired : 0;
}

unsigned int CastleCountOf(const OWMission* mission)
{
    return mission != nullptr && mission->mpProfile != nullptr ? mission->mpProfile->blazonsDeducted : 0;
}

unsigned int BlazonsHeld()
{
    if (OWCampaign::mpCampaign == nullptr)
        return 0;
    // A negative campaign value is raised to 0 before the cast, which would otherwise turn it into
    // a huge count.
    return static_cast<unsigned int>(std::max(0, OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons)));
}

void SetState(OWBlazonSet::Picture& picture, uint32_t index, unsigned tooltip)
{
    picture.SelectPicture(index);
    picture.mbTooltip = true;
    picture.mwsTooltip = Toolbox::GetMenuText(tooltip);
}

bool ResourceExists(int32_t resource)
{
    ZEGeoVector2D size;
    return ZEResourceManager::mpResourceManager != nullptr &&
           ZEResourceManager::mpResourceManager->GetDimension(resource, size);
}

}   // namespace

OWBlazonSet::OWBlazonSet(const OWMission* mission, ZEFrameWnd* window)
    : mpMission(mission), mpWindow(window), muiBlazonCount(BlazonCountOf(mission))
{
    // The array is made in the body because mpPictures is declared ahead of muiBlazonCount and
    // would be initialised before it. The count stays fixed from here on, as it is the array's
    // length.
    if (muiBlazonCount != 0)
        mpPictures = std::make_unique<Picture[]>(muiBlazonCount);
}

OWBlazonSet::~OWBlazonSet()
{
    // The window must drop its pointers while the pictures still exist; the array is freed after
    // this body. A window given to the set therefore has to outlive it.
    if (mpWindow != nullptr)
        for (unsigned int i = 0; i < muiBlazonCount; ++i)
            mpWindow->DeleteWidget(&mpPictures[i]);
}

unsigned int OWBlazonSet::ComputeNumberOfBlazonsPerRow(const ZEGeoBoundingBox2D& box, bool& big) const
{
    const float width = ZEWidthOf(box);
    const float height = ZEHeightOf(box);
    big = true;
    // Big pictures need room for strictly more than the mission's count. A width of 190 gives 190
    // / 37 = 5, so four blazons are big and five are small, at 13 a row.
    const unsigned int bigCount = width > 0 ? static_cast<unsigned int>(width / kBigStep) : 0;
    if (bigCount > muiBlazonCount && height >= kBigHeight)
        return bigCount;
    big = false;
    // A box too narrow for one small picture still gets one a row, so that the rows can be counted.
    const unsigned int smallCount = width > 0 ? static_cast<unsigned int>(width / kSmallStep) : 0;
    return std::max(1u, smallCount);
}

bool OWBlazonSet::Create(const ZEGeoBoundingBox2D& box, OWFocusManager* focusManager)
{
    bool big = false;
    const unsigned int perRow = ComputeNumberOfBlazonsPerRow(box, big);
    const float width = big ? kBigWidth : kSmallWidth;
    const float height = big ? kBigHeight : kSmallHeight;
    // Big pictures stand in a single row, so its length is the blazon count and not what the box
    // could hold. The minimum of 1 keeps the division below from meeting zero when there are no
    // blazons.
    const unsigned int rowLength = big ? std::max(1u, muiBlazonCount) : perRow;
    const float step = big ? kBigStep : kSmallStep;
    const float rowHeight = big ? kBigRowHeight : kSmallRowHeight;
    const int32_t resource = big ? kBigResource : kSmallResource;

    const unsigned int rows = muiBlazonCount / rowLength + (muiBlazonCount % rowLength != 0 ? 1 : 0);
    for (unsigned int row = 0; row < rows; ++row) {
        const unsigned int first = row * rowLength;
        // The last row may be shorter, and is centred by its own count. Three big pictures take 3
        // * 37 - 5 = 106, so in a box 200 wide they start 47 from its left edge.
        const unsigned int count = std::min(rowLength, muiBlazonCount - first);
        ZEGeoPoint2D point = box.GetMin() + ZEGeoVector2D((ZEWidthOf(box) - (count * step - kGap)) * 0.5f,
                                                          static_cast<float>(row) * rowHeight);
        for (unsigned int i = first; i < first + count; ++i) {
            Picture& picture = mpPictures[i];
            if (!ResourceExists(resource))
                return false;
            picture.Create(L"Blazon", ZEGeoBoundingBox2D(point, width, height), 0, resource);
            mpWindow->AddWidget(&picture);
            picture.Restore();
            if (focusManager != nullptr)
                focusManager->AddWidgetToIgnore(&picture);
            point = point + ZEGeoVector2D(step, 0.0f);
        }
    }
    UpdateBlazonStatus(0);
    return true;
}

void OWBlazonSet::UpdateBlazonStatus(unsigned int extra)
{
    const unsigned int count = muiBlazonCount;
    const unsigned int castle = CastleCountOf(mpMission);
    // Capped at the picture count, so a rich campaign cannot index past the array.
    const unsigned int held = std::min(BlazonsHeld() + extra, count);
    for (unsigned int i = 0; i < held; ++i)
        SetBlazonToNormal(mpPictures[i]);
    // With 8 blazons, 3 of them the castle's, and 2 held, pictures 0 to 1 are normal, 2 to 4 empty
    // and 5 to 7 castle. With 6 held nothing is missing, and the castle keeps just 6 and 7. The
    // test also keeps count - castle from going below zero.
    if (held + castle < count) {
        for (unsigned int i = held; i < count - castle; ++i)
            SetBlazonToEmpty(mpPictures[i]);
        for (unsigned int i = count - castle; i < count; ++i)
            SetBlazonToCasttle(mpPictures[i]);
    } else {
        for (unsigned int i = held; i < count; ++i)
            SetBlazonToCasttle(mpPictures[i]);
    }
}

void OWBlazonSet::SetBlinkingBlazons(unsigned int count)
{
    const unsigned int castle = CastleCountOf(mpMission);
    // When held and castle blazons overlap there is no flash. Past this point castle is at most
    // the count, so the subtraction below cannot wrap.
    if (std::min(BlazonsHeld(), muiBlazonCount) + castle > muiBlazonCount)
        return;
    muiFlashCount = std::min(count, castle);
    if (muiFlashCount == 0)
        return;
    mbFlashing = true;
    miFlashCountdown = kFlashRefreshes;
    // The flash starts at the first castle picture: with 8 blazons, 3 of the castle's and a count
    // of 2, it covers 5 and 6.
    for (unsigned int i = muiBlazonCount - castle; i < muiBlazonCount - castle + muiFlashCount; ++i)
        SetBlazonToNormal(mpPictures[i]);
}

void OWBlazonSet::Refresh()
{
    if (!mbFlashing)
        return;
    // The fiftieth call after the start gets past this line and gives the pictures back to the
    // castle.
    if (--miFlashCountdown > 0)
        return;
    const unsigned int castle = CastleCountOf(mpMission);
    for (unsigned int i = muiBlazonCount - castle; i < muiBlazonCount - castle + muiFlashCount; ++i)
        SetBlazonToCasttle(mpPictures[i]);
    mbFlashing = false;
}

void OWBlazonSet::SetBlazonToEmpty(Picture& picture)
{
    SetState(picture, kEmptyPicture, kEmptyTooltip);
}

void OWBlazonSet::SetBlazonToNormal(Picture& picture)
{
    SetState(picture, kNormalPicture, kNormalTooltip);
}

void OWBlazonSet::SetBlazonToCasttle(Picture& picture)
{
    SetState(picture, kCastlePicture, kCastleTooltip);
}
