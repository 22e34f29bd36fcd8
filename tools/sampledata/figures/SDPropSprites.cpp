/*
 * Turns the drawings of a prop into frames of the sprite bank and collects them as the rows of one
 * script profile, then can decode such a profile again for a look at it. A caller draws on a
 * canvas from NewDrawing, passes it to Frame or VectorFrame, and gives the returned frames to
 * AddRow. Pixels live in the bank and the profile holds only indices and positions, so
 * SDShowProfile needs the same bank the profile was built with.
 */
#include "sampledata/figures/SDPropSprites.h"

#include "game/sprites/OWFrameDecoding.h"
#include "sampledata/art/SDPixel565.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/figures/SDFigurePainter.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr SDColour kMatte = SDColour{0.30f, 0.32f, 0.22f, 1};

}   // namespace

// The bank is kept by reference and must outlive this object. The foot point becomes the profile's
// offset, and AddRow uses it again as the reference point of each row.
SDPropProfile::SDPropProfile(SDSpriteBank& bank, std::string name, int width, int height, int footX,
                             int footY)
    : mBank(bank), miWidth(width), miHeight(height)
{
    mProfile.mstrName = std::move(name);
    mProfile.mlOffsetX = footX;
    mProfile.mlOffsetY = footY;
}

SDScriptFrame SDPropProfile::Frame(const SDPropDrawing& drawing, uint16_t wait)
{
    return Frame(drawing.mArt.ToPicture(ZEPictureCompression::Raw, kMatte, drawing.mShadow), wait);
}

SDScriptFrame SDPropProfile::Frame(const ZEPictureSixteen& picture, uint16_t wait)
{
    // Cropping drops the empty border, so the frame's left and top must go into the script, or the
    // picture would lose its place on the canvas and jump from frame to frame. The widest and
    // tallest values count the cropped size.
    const SDBankFrame frame = SDSpriteBank::EncodeCropped(picture);
    mProfile.muwWidest = std::max(mProfile.muwWidest, frame.muwWidth);
    mProfile.muwTallest = std::max(mProfile.muwTallest, frame.muwHeight);
    SDScriptFrame placed;
    placed.mulBankIndex = mBank.Add(frame);
    placed.muwWait = wait;
    placed.mswLeft = frame.mswLeft;
    placed.mswTop = frame.mswTop;
    return placed;
}

SDScriptFrame SDPropProfile::VectorFrame(const SDPropDrawing& drawing, uint16_t wait, uint16_t dictionary)
{
    SDScriptFrame placed;
    // Not cropped: the frame covers the whole canvas, so no left or top is set.
    const ZEPictureSixteen picture =
        drawing.mArt.ToPicture(ZEPictureCompression::Raw, kMatte, drawing.mShadow);
    // The bank writes the index straight into the placed frame, which is why that is declared
    // before the picture is made.
    if (!mBank.AddVectorFrame(picture, dictionary, placed.mulBankIndex))
        throw std::length_error("the dictionary of " + mProfile.mstrName + " is full");
    mProfile.muwWidest = std::max(mProfile.muwWidest, picture.GetWidth());
    mProfile.muwTallest = std::max(mProfile.muwTallest, picture.GetHeight());
    placed.muwWait = wait;
    return placed;
}

void SDPropProfile::AddRow(uint16_t animation, std::vector<SDScriptFrame> frames, uint16_t actionFrame)
{
    SDScriptRow row;
    row.muwAnimation = animation;
    row.muwActionFrame = actionFrame;
    row.mlPointX = mProfile.mlOffsetX;
    row.mlPointY = mProfile.mlOffsetY;
    row.maFrames = std::move(frames);
    mProfile.maRows.push_back(std::move(row));
}

// Canvas rows count downward, so both north and up are subtracted from the foot's y. East needs no
// scaling.
SDPoint SDGroundPoint(int footX, int footY, float x, float y, float z)
{
    return {static_cast<float>(footX) + x,
            static_cast<float>(footY) - y * SDFigure::kGroundScale - z * SDFigure::kHeightScale};
}

ZEPictureSixteen SDShowProfile(const SDSpriteBank& bank, const SDScriptProfile& profile, size_t frames)
{
    std::vector<SDScriptFrame> shown;
    for (const SDScriptRow& row : profile.maRows)
        for (const SDScriptFrame& frame : row.maFrames)
            if (shown.size() < frames)
                shown.push_back(frame);
    // All cells share one size, large enough for every frame at its own position plus a pixel of
    // gap. A frame at left 10 that is 20 wide needs a cell of 31. Starting at 1 gives an empty
    // profile a single transparent pixel.
    int cellWidth = 1, cellHeight = 1;
    for (const SDScriptFrame& frame : shown) {
        const SDBankFrame& stored = bank.GetFrame(frame.mulBankIndex);
        cellWidth = std::max(cellWidth, frame.mswLeft + stored.muwWidth + 1);
        cellHeight = std::max(cellHeight, frame.mswTop + stored.muwHeight + 1);
    }
    // The strip's width is narrowed to 16 bits, so the cell width times the number of frames must
    // stay below 65536.
    ZEPicture plain(uint16_t(cellWidth * int(std::max<size_t>(1, shown.size()))), uint16_t(cellHeight),
                    ZEPicturePixel::RGB16);
    ZEPictureSixteen picture;
    picture.Clone(plain);
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
            picture.SetPixel16(uint16_t(x), uint16_t(y), SDPixel565::kTransparent);
    for (size_t i = 0; i < shown.size(); ++i) {
        const SDBankFrame& stored = bank.GetFrame(shown[i].mulBankIndex);
        std::vector<uint16_t> pixels(size_t(stored.muwWidth) * stored.muwHeight, SDPixel565::kTransparent);
        if (stored.muwDictionary == SDSpriteBank::kNoDictionary) {
            AsmUncompressFrame(stored.mData.data(), pixels.data(), 0, stored.muwWidth, stored.muwHeight,
                               SDPixel565::kTransparent);
        } else {
            // Each stored word names a group of neighbouring pixels in the dictionary: with groups
            // of four, word 5 stands for entries 20 to 23. The inner loop writes whole groups, so
            // the frame's width must be a multiple of the group width.
            const std::vector<uint16_t>& dictionary = bank.GetDictionary(stored.muwDictionary);
            size_t word = 0;
            for (uint16_t y = 0; y < stored.muwHeight; ++y)
                for (uint16_t x = 0; x < stored.muwWidth; x += SDSpriteBank::kGroupWidth, ++word)
                    for (uint16_t k = 0; k < SDSpriteBank::kGroupWidth; ++k)
                        pixels[size_t(y) * stored.muwWidth + x + k] =
                            dictionary[size_t(stored.mData[word]) * SDSpriteBank::kGroupWidth + k];
        }
        for (int y = 0; y < stored.muwHeight; ++y)
            for (int x = 0; x < stored.muwWidth; ++x)
                picture.SetPixel16(uint16_t(int(i) * cellWidth + shown[i].mswLeft + x),
                                   uint16_t(shown[i].mswTop + y),
                                   pixels[size_t(y) * stored.muwWidth + size_t(x)]);
    }
    return picture;
}
