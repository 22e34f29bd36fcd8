// The small drawings over the game view besides the elements: the campaign counters, the gauges under
// the characters, the selection box being dragged and a lightning flash; and the two pictures made of
// the view: the thumbnail of saved games and the whole map at scale 1.
#include "game/actors/OWElementActorHuman.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWDrawManager.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/level/view/OWStatusGauges.h"
#include "game/menus/OWFormatWithNumber.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

namespace {

constexpr unsigned kRansomText = 244;
constexpr unsigned kAmuletsText = 245;
constexpr float kCounterLineHeight = 15.0f;

// A gauge is 20 map pixels wide and 3 high, centred under the foot point.
constexpr float kGaugeWidth = 20.0f;
constexpr float kGaugeHalfWidth = 10.0f;
constexpr float kGaugeHeight = 3.0f;
constexpr uint16_t kLifeGaugeOffset = 8;
constexpr uint16_t kEnergyGaugeOffset = 12;

// The drag counts as a selection box once its corners are more than 40 map pixels apart.
constexpr float kSelectionBoxThreshold = 1600.0f;
constexpr uint16_t kSelectingColour = 0x0737;
constexpr uint16_t kUnselectingColour = 0x0373;

constexpr uint16_t kFlashWhite = 0xFFFF;
constexpr uint16_t kLowFourBitsOfChannels15 = 0x3DEF;

constexpr float kThumbnailWidth = 160.0f;
constexpr float kThumbnailHeight = 120.0f;

}   // namespace

void OWEngine::DrawOver()
{
    if (!mpTitbits || OWCampaign::mpCampaign == nullptr)
        return;
    const struct
    {
        unsigned text;
        OWCampaignValue value;
        float top;
    } counters[] = {
        {kRansomText, OWCampaignValue::Ransom, 0.0f},
        {kAmuletsText, OWCampaignValue::Amulets, kCounterLineHeight},
    };
    for (const auto& counter : counters) {
        // The sentence comes from the text files: the number is put in, the sentence is never a format.
        const std::wstring line = OWFormatWithNumber(Toolbox::GetMenuText(counter.text),
                                                     OWCampaign::mpCampaign->GetValue(counter.value));
        const ZEGeoBoundingBox2D box(0.0f, counter.top, mViewSize.x, counter.top + kCounterLineHeight);
        mpTitbits->RenderTextBackground(line, box.GetMin());
    }
}

void OWEngine::DisplayStatusBar(OWElementActorHuman* human, float ratio, uint16_t offset, uint8_t red,
                                uint8_t green, uint8_t blue)
{
    const OWDrawManager* drawing = OWDrawManager::mpDrawManager;
    if (drawing == nullptr || mpDrawManager == nullptr)
        return;
    const ZEGeoPoint2D& foot = human->mSprite.mpointMapPosition;
    const ZEGeoPoint2D corner(ZENarrow<uint16_t>(foot.x - kGaugeHalfWidth),
                              ZENarrow<uint16_t>(foot.y + offset));
    const float filled = corner.x + kGaugeWidth * ratio;
    drawing->FillBox({corner, ZEGeoPoint2D(corner.x + kGaugeWidth, corner.y + kGaugeHeight)},
                     mpDrawManager->CreateColor(0, 0, 0));
    drawing->FillBox({corner, ZEGeoPoint2D(filled, corner.y + 1.0f)},
                     mpDrawManager->CreateColor(red, green, blue));
    drawing->FillBox({ZEGeoPoint2D(corner.x, corner.y + 1.0f), ZEGeoPoint2D(filled, corner.y + kGaugeHeight)},
                     mpDrawManager->CreateColor(red >> 1, green >> 1, blue >> 1));
}

// The red gauge of life, and below it, touching it, the light blue one of energy; civilians have none.
void OWEngine::DisplayDoubleStatusBar(OWElementActorHuman* human)
{
    DisplayStatusBar(human, GetLifeGaugeRatio(human->GetLifePoints(), human->GetMaxLifePoints()),
                     kLifeGaugeOffset, 255, 0, 0);
    if (!IsCivilian(human->GetKind()))
        DisplayStatusBar(human, GetEnergyGaugeRatio(human->muwExhaustion), kEnergyGaugeOffset, 3, 205, 255);
}

// Once a drag has grown past the threshold its box is drawn to its end, even if it shrinks again.
void OWEngine::DrawMultiSelectionBox()
{
    if (IsSelectedPCSwordfighting()) {
        mbMultiSelecting = false;
        mbMultiUnselecting = false;
        return;
    }
    if (!mbMultiBoxDrawn) {
        if (ZEGeoVector2D(mMultiBoxStart, mMultiBoxEnd).SquareNorm() <= kSelectionBoxThreshold)
            return;
        mbMultiBoxDrawn = true;
    }
    const uint16_t colour = mbMultiSelecting ? kSelectingColour : kUnselectingColour;
    const ZEGeoPoint2D a(ZEGeoVector2D(mViewOrigin, mMultiBoxStart) * mfZoom);
    const ZEGeoPoint2D b(ZEGeoVector2D(mViewOrigin, mMultiBoxEnd) * mfZoom);
    const ZEGeoBoundingBox2D screen(0.0f, 0.0f, mViewSize.x, mViewSize.y);
    const ZEGeoSegment2D sides[] = {
        {a, ZEGeoPoint2D(b.x, a.y)},
        {ZEGeoPoint2D(b.x, a.y), b},
        {b, ZEGeoPoint2D(a.x, b.y)},
        {ZEGeoPoint2D(a.x, b.y), a},
    };
    for (const ZEGeoSegment2D& side : sides) {
        const ZEGeoIntersection2D clipped = screen.Clip(side);
        if (clipped.GetType() == ZEintersectionKind::Segment)
            mpDrawManager->DrawLine(ZEDrawManager::kScreen, clipped.GetSegment().p0, clipped.GetSegment().p1,
                                    colour);
    }
}

// A one-pixel white checkerboard on a 16-bit screen; on a 15-bit screen every channel brightened within
// itself.
void OWEngine::DisplayStormFrame()
{
    ZEDrawViewport viewport;
    if (mpDrawManager == nullptr || !mpDrawManager->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0))
        return;
    const bool sixteenBits = viewport.muwBitDepth == 16;
    for (uint32_t row = 0; row < viewport.muwHeight; ++row) {
        uint16_t* pixels = viewport.mpPixels + static_cast<size_t>(row) * (viewport.mulPitch / 2);
        for (uint32_t column = 0; column < viewport.muwWidth; ++column) {
            if (sixteenBits) {
                if (((row ^ column) & 1) == 0)
                    pixels[column] = kFlashWhite;
            } else {
                const uint16_t pixel = pixels[column];
                pixels[column] = static_cast<uint16_t>(pixel | ((pixel & kLowFourBitsOfChannels15) << 1));
            }
        }
    }
    mpDrawManager->ReleaseSurfaceViewport(viewport);
}

bool OWEngine::PerformSnapshot()
{
    if (!mpSnapshot || mpDrawManager == nullptr)
        return true;
    mpSnapshot->LoadFromSurface(*mpDrawManager, ZEDrawManager::kScreen);
    mpSnapshot->OperatorSetSize(ZEGeoVector2D(kThumbnailWidth, kThumbnailHeight), ZEPictureReSizeHint::Nice);
    return true;
}

// The whole map at scale 1, assembled view by view; the last column and row are pulled back inside the
// map and overlap their neighbours.
bool OWEngine::PerformWideSnapshot(ZEPicture& picture)
{
    const uint32_t surface = mpDrawManager->CreateSurface(ZENarrow<uint16_t>(mMapSize.x),
                                                          ZENarrow<uint16_t>(mMapSize.y), 0, false);
    const ZEGeoPoint2D keptOrigin = mViewOrigin;
    const float keptZoom = mfZoom;
    mfZoom = 1.0f;
    const float rowHeight = mViewSize.y - kInterfaceBarHeight;
    const float columnWidth = mViewSize.x;
    for (float y = 0.0f; rowHeight > 0.0f && y < mMapSize.y; y += rowHeight) {
        for (float x = 0.0f; columnWidth > 0.0f && x < mMapSize.x; x += columnWidth) {
            mViewOrigin = ZEGeoPoint2D(x, y);
            ClipPoint(mViewOrigin);
            mbViewSurfaceValid = false;
            Draw();
            const ZEGeoBoundingBox2D source(0.0f, 0.0f, columnWidth, rowHeight);
            const ZEGeoBoundingBox2D target(mViewOrigin, mViewOrigin + ZEGeoVector2D(columnWidth, rowHeight));
            mpDrawManager->Blit(ZEDrawManager::kScreen, &source, surface, &target, {});
        }
    }
    mViewOrigin = keptOrigin;
    mfZoom = keptZoom;
    mbViewSurfaceValid = false;
    picture.LoadFromSurface(*mpDrawManager, surface);
    mpDrawManager->DeleteSurface(surface);
    return true;
}
