// Builds the sprite profile of a thing that is not a person (an item, a map animation, a target, a
// part of a cart) from drawings made on a canvas of its own: each drawing and its shadow become a
// cropped bank frame, placed in the script where it lay on the canvas.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/bank/SDSpriteScriptFile.h"

#include <string>

class SDSpriteBank;

// A drawing of the thing and the shadow it casts, on canvases of one size.
struct SDPropDrawing
{
    SDCanvas mArt;
    SDCanvas mShadow;

    SDPropDrawing(int width, int height) : mArt(width, height), mShadow(width, height) {}
};

class SDPropProfile
{
public:
    // The canvas's size and the point on it that stands on the map.
    SDPropProfile(SDSpriteBank& bank, std::string name, int width, int height, int footX, int footY);

    SDPropDrawing NewDrawing() const { return SDPropDrawing(miWidth, miHeight); }
    // The drawing as a frame that lasts wait + 1 ticks.
    SDScriptFrame Frame(const SDPropDrawing& drawing, uint16_t wait);
    // A picture of the canvas's size, its shadow already in it.
    SDScriptFrame Frame(const ZEPictureSixteen& picture, uint16_t wait);
    // The same with a dictionary of its own: a frame of four-pixel groups, whose width is a multiple
    // of four. Throws std::length_error when the dictionary overflows.
    SDScriptFrame VectorFrame(const SDPropDrawing& drawing, uint16_t wait, uint16_t dictionary);
    // A row of the animation; its reference point is the foot point.
    void AddRow(uint16_t animation, std::vector<SDScriptFrame> frames, uint16_t actionFrame = 0);

    const SDScriptProfile& GetProfile() const { return mProfile; }

private:
    SDSpriteBank& mBank;
    int miWidth;
    int miHeight;
    SDScriptProfile mProfile;
};

// The frames of the profile side by side as the game draws them, for the contact sheet; at most
// so many.
ZEPictureSixteen SDShowProfile(const SDSpriteBank& bank, const SDScriptProfile& profile, size_t frames = 24);

// A point on the ground of a prop's canvas, from the foot point: x east, y north, z up, in pixels.
SDPoint SDGroundPoint(int footX, int footY, float x, float y, float z);
