// A sprite frame with a shadow pixel, and what the ground looks like once it is drawn: for the tests of
// how far an element's shadow darkens what lies under it.
#pragma once

#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace shadowedsprite {

constexpr uint16_t kInk = 0x1234;
constexpr uint16_t kGround = 0xFFFF;
constexpr uint16_t kWidth = 8;
constexpr uint16_t kHeight = 2;

// Appends to the bank an 8 x 2 frame of ink, shadow, ink on its first row, kept in memory; its index.
inline uint32_t AddShadowedFrame(OWFrameHolder& holder)
{
    OWpackedSprite& frame = holder.mPackedSprites.emplace_back();
    const uint16_t data[] = {
        2, 4, kInk, OWpixel::kShadowMarker, kInk, OWpixel::kNoColumn, OWpixel::kNoColumn};
    frame.muwWidth = kWidth;
    frame.muwHeight = kHeight;
    frame.mulLength = sizeof data;
    frame.mpOwnedData = std::make_unique<uint16_t[]>(std::size(data));
    std::copy(std::begin(data), std::end(data), frame.mpOwnedData.get());
    frame.mpData = frame.mpOwnedData.get();
    return static_cast<uint32_t>(holder.mPackedSprites.size() - 1);
}

// That frame as the whole of a sprite's picture while the stage lasts: a bank of the one frame and a
// script whose one row shows it, lent to the sprite, which gets its own bank back at the end.
class ShadowedStage
{
public:
    ShadowedStage(OWSprite& sprite, ZEDrawManager& screen) : mSprite(sprite), mpOwnBank(sprite.mpFrameHolder)
    {
        mRows[0].SetFrameCount(1);
        mRows[0].mvBankIDs[0] = AddShadowedFrame(mBank);
        sprite.mpFrameHolder = &mBank;
        sprite.mpDrawManager = &screen;
        sprite.mpMainScript = &mRows;
        sprite.muwCurrentRow = 0;
        sprite.muwCurrentFrame = 0;
    }
    ~ShadowedStage()
    {
        mSprite.mpMainScript = nullptr;
        if (mSprite.mpAlternateScript == &mRows)
            mSprite.mpAlternateScript = nullptr;
        mSprite.mpFrameHolder = mpOwnBank;
    }
    ShadowedStage(const ShadowedStage&) = delete;
    ShadowedStage& operator=(const ShadowedStage&) = delete;

    OWFrameHolder& Bank() { return mBank; }
    OWSpriteRows& Rows() { return mRows; }

private:
    OWSprite& mSprite;
    OWFrameHolder* const mpOwnBank;
    OWFrameHolder mBank;
    OWSpriteRows mRows = OWSpriteRows(1);
};

// The pixel of the 16-bit surface at (x, y).
inline uint16_t PixelOf(ZEDrawManager& screen, uint32_t surface, uint16_t x, uint16_t y)
{
    ZEDrawViewport viewport;
    if (!screen.GetSurfaceViewport(surface, viewport, 0))
        return 0;
    const uint16_t pixel = viewport.GetPixel(x, y);
    screen.ReleaseSurfaceViewport(viewport);
    return pixel;
}

// The ground under a shadow pixel of the key colour, darkened by the percent.
inline uint16_t Darkened(ZEDrawManager& screen, uint16_t key, uint16_t percent)
{
    const uint32_t probe = screen.CreateSurface(1, 1, 0, false);
    const uint32_t shadow = screen.CreateSurface(1, 1, 0, false);
    screen.Fill(probe, nullptr, kGround, ZEBlitFlags());
    screen.Fill(shadow, nullptr, key, ZEBlitFlags());
    const ZEGeoBoundingBox2D one(0, 0, 1, 1);
    screen.BlitAlphaKeying(shadow, &one, probe, &one, key, percent, ZEBlitFlags());
    const uint16_t pixel = PixelOf(screen, probe, 0, 0);
    screen.DeleteSurface(probe);
    screen.DeleteSurface(shadow);
    return pixel;
}

// How many pixels of the surface have the colour.
inline int CountPixels(ZEDrawManager& screen, uint32_t surface, uint16_t colour)
{
    ZEDrawViewport viewport;
    if (!screen.GetSurfaceViewport(surface, viewport, 0))
        return -1;
    int count = 0;
    for (uint16_t y = 0; y < viewport.muwHeight; ++y)
        for (uint16_t x = 0; x < viewport.muwWidth; ++x)
            count += viewport.GetPixel(x, y) == colour ? 1 : 0;
    screen.ReleaseSurfaceViewport(viewport);
    return count;
}

}   // namespace shadowedsprite
