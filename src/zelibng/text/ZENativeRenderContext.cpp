/*
 * Turns a font's colour and alpha sheets into draw-manager surfaces, files each pair under a
 * handle and copies glyph rectangles from it to the target surface. LoadGlyphs has to come first,
 * since BlitGlyph and UnloadGlyphs look the pair up by the handle it returns. A pair with an alpha
 * surface is blended; one loaded without alpha has its transparent pixels painted in a key colour
 * and is copied by that key. The surfaces belong to this object until UnloadGlyphs or the
 * destructor deletes them.
 */
#include "zelibng/text/ZENativeRenderContext.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <algorithm>

namespace {

constexpr uint8_t kFull = 255;
constexpr int16_t kDepth15 = 15;

}   // namespace

ZENativeRenderContext::ZENativeRenderContext(uint32_t targetSurface)
    : mpDrawManager(ZEDrawManager::mpDrawManager), mulTarget(targetSurface)
{}

ZENativeRenderContext::~ZENativeRenderContext()
{
    // UnloadGlyphs erases the entry it is given on each path that finds one, so fetching the first
    // entry afresh ends the loop; a held iterator would be invalid after the call.
    while (!mGlyphSets.empty())
        UnloadGlyphs(mGlyphSets.begin()->first);
}

uint16_t ZENativeRenderContext::MakeRGB15(uint8_t red, uint8_t green, uint8_t blue)
{
    // Five bits a channel with red on top: pure green (0, 255, 0) gives 31 << 5 = 992.
    return static_cast<uint16_t>(((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3));
}

uint16_t ZENativeRenderContext::MakeRGB16(uint8_t red, uint8_t green, uint8_t blue)
{
    // Green keeps six bits here, so pure green gives 63 << 5 = 2016.
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

const GLYPHS* ZENativeRenderContext::GetGlyphs(uint32_t glyphSet) const
{
    auto found = mGlyphSets.find(glyphSet);
    return found != mGlyphSets.end() ? &found->second : nullptr;
}

uint32_t ZENativeRenderContext::CreateSheet(ZEPictureSixteen& picture)
{
    // Without a screen there is nowhere to keep the sheets; the font then draws nothing.
    if (mpDrawManager == nullptr)
        return ZEDrawManager::kNoSurface;
    const uint32_t surface = mpDrawManager->CreateSurface(picture.GetWidth(), picture.GetHeight(), 0, false);
    if (surface != ZEDrawManager::kNoSurface)
        picture.SaveToSurface(*mpDrawManager, surface);
    return surface;
}

uint32_t ZENativeRenderContext::LoadGlyphs(ZEPictureSixteen& colour, ZEPictureSixteen& alpha, bool noAlpha)
{
    GLYPHS glyphs{CreateSheet(colour), CreateSheet(alpha)};
    if (noAlpha && mpDrawManager != nullptr) {
        // The key has to be painted while the alpha surface still exists. The zero stored in
        // mulAlpha afterwards is what makes BlitGlyph choose the colour-keyed copy.
        PrepareForNoAlpha(glyphs);
        if (glyphs.mulAlpha != ZEDrawManager::kNoSurface)
            mpDrawManager->DeleteSurface(glyphs.mulAlpha);
        glyphs.mulAlpha = 0;
    }
    // Counting up before use makes the first handle 1, which leaves 0 for ZENativeFont to mean
    // that it holds no set.
    mGlyphSets[++mulLastHandle] = glyphs;
    return mulLastHandle;
}

void ZENativeRenderContext::UnloadGlyphs(uint32_t glyphSet)
{
    auto found = mGlyphSets.find(glyphSet);
    if (found == mGlyphSets.end())
        return;
    if (mpDrawManager == nullptr) {
        mGlyphSets.erase(found);
        return;
    }
    if (found->second.mulColour != ZEDrawManager::kNoSurface)
        mpDrawManager->DeleteSurface(found->second.mulColour);
    if (found->second.mulAlpha != 0 && found->second.mulAlpha != ZEDrawManager::kNoSurface)
        mpDrawManager->DeleteSurface(found->second.mulAlpha);
    mGlyphSets.erase(found);
}

void ZENativeRenderContext::PrepareForNoAlpha(GLYPHS& glyphs)
{
    ZEDrawViewport colour;
    ZEDrawViewport alpha;
    if (!mpDrawManager->GetSurfaceViewport(glyphs.mulColour, colour, 0))
        return;
    if (!mpDrawManager->GetSurfaceViewport(glyphs.mulAlpha, alpha, 0)) {
        mpDrawManager->ReleaseSurfaceViewport(colour);
        return;
    }
    const uint16_t key = colour.muwBitDepth == kDepth15 ? MakeRGB15(0, kFull, 0) : MakeRGB16(0, kFull, 0);
    // Sheets of unequal size are allowed in stored fonts: only the part that both cover is walked.
    const uint16_t width = std::min(colour.muwWidth, alpha.muwWidth);
    const uint16_t height = std::min(colour.muwHeight, alpha.muwHeight);
    for (uint16_t y = 0; y < height; ++y) {
        // The pitch counts bytes and a pixel takes two: with a pitch of 512, row 3 starts at pixel
        // 3 * 256 = 768.
        uint16_t* colourRow = colour.mpPixels + size_t(y) * (colour.mulPitch / 2);
        const uint16_t* alphaRow = alpha.mpPixels + size_t(y) * (alpha.mulPitch / 2);
        for (uint16_t x = 0; x < width; ++x)
            if (alphaRow[x] == 0)
                colourRow[x] = key;
    }
    mpDrawManager->ReleaseSurfaceViewport(alpha);
    mpDrawManager->ReleaseSurfaceViewport(colour);
    mpDrawManager->SetColorKeyingForSurface(glyphs.mulColour, key);
}

bool ZENativeRenderContext::BlitGlyph(uint32_t glyphSet, const ZEGeoBoundingBox2D& source,
                                      const ZEGeoBoundingBox2D& destination)
{
    // A glyph off the screen counts as drawn; false would make the text renderer's single-word
    // path stop at it.
    if (mpDrawManager == nullptr || !mpDrawManager->IsOnScreen(destination))
        return true;
    const GLYPHS* glyphs = GetGlyphs(glyphSet);
    if (glyphs == nullptr)
        return false;

    // Confine the copy to the target and to every sheet it reads; glyph records come from files.
    float sourceLeft = source.GetMin().x;
    float sourceTop = source.GetMin().y;
    float left = destination.GetMin().x;
    float top = destination.GetMin().y;
    float width = std::min(source.GetMax().x - sourceLeft, destination.GetMax().x - left);
    float height = std::min(source.GetMax().y - sourceTop, destination.GetMax().y - top);
    // What is cut off at the target's edge is skipped in the sheet as well. With left = -3, a
    // glyph 8 wide at column 10 is copied from column 13, 5 wide, to column 0.
    if (left < 0) {
        sourceLeft -= left;
        width += left;
        left = 0;
    }
    if (top < 0) {
        sourceTop -= top;
        height += top;
        top = 0;
    }
    float sheetWidth = mpDrawManager->GetWidth(glyphs->mulColour);
    float sheetHeight = mpDrawManager->GetHeight(glyphs->mulColour);
    if (glyphs->mulAlpha != 0) {
        sheetWidth = std::min<float>(sheetWidth, mpDrawManager->GetWidth(glyphs->mulAlpha));
        sheetHeight = std::min<float>(sheetHeight, mpDrawManager->GetHeight(glyphs->mulAlpha));
    }
    // Each difference is the room left in a sheet or in the target. It is negative when the start
    // lies beyond the edge, and the test below catches that.
    width = std::min({width, sheetWidth - sourceLeft, float(mpDrawManager->GetWidth(mulTarget)) - left});
    height = std::min({height, sheetHeight - sourceTop, float(mpDrawManager->GetHeight(mulTarget)) - top});
    if (!(width >= 1) || !(height >= 1))
        return true;

    const ZEGeoBoundingBox2D from(sourceLeft, sourceTop, sourceLeft + width, sourceTop + height);
    const ZEGeoBoundingBox2D to(left, top, left + width, top + height);
    if (glyphs->mulAlpha != 0)
        return mpDrawManager->BlitAlpha(glyphs->mulColour, &from, mulTarget, &to, glyphs->mulAlpha,
                                        ZEBlit::Transparent);
    return mpDrawManager->Blit(glyphs->mulColour, &from, mulTarget, &to, ZEBlit::Transparent);
}
