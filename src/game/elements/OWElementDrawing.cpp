// How an element that is not a character is drawn, outlined, played and pointed at.
#include "game/elements/OWElement.h"

#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

// PlayAnimation falls back to this one when a sprite lacks the requested animation.
constexpr OWanimation kRestAnimation = static_cast<OWanimation>(0);

// The rows an animation has: up to the first row of the next animation of the profile.
uint16_t RowsOfAnimation(const OWSprite& sprite, uint16_t first)
{
    const OWSpriteRows* rows = sprite.GetCurrentScript();
    if (rows == nullptr || first >= rows->size())
        return 1;
    // The table need not be sorted, so the smallest start above this one is searched for, with the
    // row total as the bound for the last animation. With 20 rows and starts at 0, 8 and 12, the
    // animation at 8 has 4 rows and the one at 12 has 8.
    auto next = static_cast<uint16_t>(rows->size());
    if (const OWanimationTable* table = sprite.GetCurrentConversion())
        for (const uint16_t row : *table)
            if (row != kNoAnimationRow && row > first && row < next)
                next = row;
    return static_cast<uint16_t>(next - first);
}

}   // namespace

// Only records the request; DrawSprite draws the outline and then clears it, so a lasting outline
// must be marked again for each drawing.
void OWElement::Mark(OWoutlineColour colour, uint16_t thickness)
{
    mbOutlineRequested = true;
    muwOutlineIndex = static_cast<uint16_t>(colour);
    muwOutlineThickness = thickness;
}

void OWElement::PlayAnimation(OWanimation animation)
{
    if (!mSprite.HasAnimation(animation))
        animation = kRestAnimation;
    const uint16_t first = mSprite.GetFirstRow(animation);
    if (first == kNoAnimationRow) {
        // A profile without an animation table still shows its first row.
        mSprite.muwCurrentRow = 0;
        mSprite.manimCurrent = animation;
        mSprite.muwCurrentFrame = 0;
        mSprite.muwWaitCounter = 0;
        return;
    }
    const uint16_t rows = RowsOfAnimation(mSprite, first);
    // Directions beyond the animation's rows wrap round: direction 10 with 8 rows gives row 2.
    // RowsOfAnimation returns at least 1, so the modulo never divides by zero.
    mSprite.ForceAnimation(animation, static_cast<uint16_t>(mSprite.muwDirection % rows));
}

void OWElement::CreateSurfaces()
{
    // Without a draw manager or a sprite size the surface members stay as they are, and the
    // drawing and pixel tests here check for surface 0.
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (drawManager == nullptr)
        return;
    const uint16_t width = mSprite.GetMaxWidth();
    const uint16_t height = mSprite.GetMaxHeight();
    if (width == 0 || height == 0)
        return;
    muiSurface = drawManager->CreateSurface(width, height, 0, false);
    muiOutlineSurface =
        drawManager->CreateSurface(static_cast<uint16_t>(width + kOutlineMargin), height, 0, false);
}

bool OWElement::IsPixelOfElement(const ZEGeoPoint2D& point) const
{
    // Surface 0 means none was made and kNoSurface that making it failed; neither can be tested
    // for pixels.
    if (!mbActive || muiSurface == 0 || muiSurface == ZEDrawManager::kNoSurface)
        return false;
    return mSprite.IsPixelOfSprite(point, muiSurface, false);
}

uint16_t OWElement::GetBlendOpacity(bool alternateProfile) const
{
    const OWFrameHolder* holder = mSprite.mpFrameHolder;
    if (holder == nullptr)
        return alternateProfile ? OWFrameHolder::kDefaultAlternateBlendOpacity
                                : OWFrameHolder::kDefaultBlendOpacity;
    return alternateProfile ? holder->muwAlternateBlendOpacity : holder->muwBlendOpacity;
}

// Composes the sprite with its masks on the element's own surface, then blits that to the target
// through the view and zoom. The result is the sound of the current frame, or null if it has none;
// it does not tell whether anything was drawn.
OWChange* OWElement::DrawSprite(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                OWrenderingMaskKind maskKind, OWSpriteVariant variant,
                                const CharacterColours* character)
{
    if (!mbActive) {
        mbPendingMap = false;
        mbPending3D = false;
        mSprite.UpdateBoundingBox();
        return nullptr;
    }
    OWChange* change = nullptr;
    if (const uint16_t sound = mSprite.GetCurrentSoundID(); sound != 0) {
        // The sound is set before the screen test, so an active element outside the view is still
        // heard.
        mChange.SetAsSound(sound, mSprite.mpointMapPosition, mSprite.mMaterial, nullptr);
        change = &mChange;
    }
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (drawManager == nullptr || muiSurface == 0 || muiSurface == ZEDrawManager::kNoSurface ||
        !mSprite.IsOnScreen(view, zoom))
        return change;

    OWspriteRenderingInfo info;
    info.mulTargetSurface = muiSurface;
    info.mbApplyMasks = true;
    info.mlMaskKind = static_cast<int32_t>(maskKind);
    // The edge map has to be asked for before CreateTargetSprite, since the outline further down
    // is made from it.
    if (mbOutlineRequested)
        info.mFlags = ZEFlags<OWrenderingFlag>(OWrenderingFlag::BuildEdgeMap);
    info.mVariant = variant;
    const auto slot = [this](OWoutlineColour colour) {
        // A colour beyond the table takes its last entry instead of reading past the end.
        return mauwOutlineColours[std::min<size_t>(static_cast<size_t>(colour), kOutlineColourCount - 1)];
    };
    if (character != nullptr) {
        const OWMessenger* messenger = OWMessenger::GetInstance();
        info.mbOutlineHiddenPart = messenger != nullptr && messenger->IsOutlineDisplay();
        info.muwSilhouetteColour = slot(character->mHidden);
    }
    mSprite.CreateTargetSprite(info);

    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (!mSprite.GenerateBlitBox(view, zoom, source, destination))
        return change;
    const ZEBlitFlags keyed(ZEBlit::Transparent);
    // Alpha keying needs the engine's shadow colour, so without an engine the sprite falls back to
    // the plain keyed blit.
    if (mbAlphaKeying && OWEngine::mpEngine != nullptr)
        drawManager->BlitAlphaKeying(muiSurface, &source, surface, &destination,
                                     OWEngine::mpEngine->muwShadowColour, GetBlendOpacity(), keyed);
    else
        drawManager->Blit(muiSurface, &source, surface, &destination, keyed);

    if (mbOutlineRequested && muiOutlineSurface != 0 && muiOutlineSurface != ZEDrawManager::kNoSurface) {
        // Filling with the colour key wipes the previous outline, and the keyed blit then skips
        // every pixel the new one leaves untouched.
        drawManager->Fill(muiOutlineSurface, nullptr,
                          drawManager->GetColorKeyingForSurface(muiOutlineSurface), ZEBlitFlags());
        ZEGeoVector2D offset;
        const uint16_t colour = character != nullptr ? slot(character->mOutline)
                                                     : slot(static_cast<OWoutlineColour>(muwOutlineIndex));
        mSprite.ApplyEdgeMapToCreateOutline(muiOutlineSurface, colour, muwOutlineThickness, offset, 0);
        if (mSprite.GenerateBlitBox(view, zoom, source, destination, offset))
            drawManager->Blit(muiOutlineSurface, &source, 0, &destination, keyed);
        mbOutlineRequested = false;
    }
    return change;
}

OWChange* OWElement::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

bool OWElement::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

bool OWElement::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return false;
}

OWChange* OWElement::MouseFocus(OWElementActorPC*)
{
    Mark();
    // This is the same mChange that DrawSprite uses for sounds, so the returned pointer holds this
    // content only until either method fills it again.
    mChange.SetAsMouseChange(OWcursor::Default, 0, nullptr);
    return &mChange;
}
