/*
 * Fills one sprite bank and writes it. The tuft goes in first and so gets index 0; then the three
 * writers add their frames to the same bank and write scripts that name those frames by index. The
 * bank is written last, once it holds every frame that the scripts refer to.
 */
#include "sampledata/bank/SDWriteSpriteBank.h"

#include "game/sprites/OWFrameDecoding.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/figures/SDCharacterSprites.h"
#include "sampledata/figures/SDItemSprites.h"
#include "sampledata/figures/SDLevelAnimations.h"
#include "zelibng/graphics/ZEPicture.h"

#include <cmath>
#include <iostream>

namespace {

constexpr uint16_t kTuftSize = 16;
constexpr double kShadowCentreY = 13.5;
constexpr double kShadowRadiusX = 6.5;
constexpr double kShadowRadiusY = 2.2;

// Packs channels of 0 to 255 into 5-6-5 by dropping their low bits: a blue of 50 becomes 6. A
// larger red would run out of its field.
uint16_t Colour(unsigned red, unsigned green, unsigned blue)
{
    return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

// Five blades leaning out from the root, each darker at its foot; the shadow lies under them.
ZEPicture Tuft()
{
    ZEPicture tuft(kTuftSize, kTuftSize, ZEPicturePixel::RGB16);
    for (uint16_t y = 0; y < kTuftSize; ++y)
        for (uint16_t x = 0; x < kTuftSize; ++x) {
            // The half moves the test to the pixel's centre; the marker fills the ellipse where
            // the sum is at most 1.
            const double dx = (x + 0.5 - kTuftSize / 2.0) / kShadowRadiusX;
            const double dy = (y + 0.5 - kShadowCentreY) / kShadowRadiusY;
            tuft.SetPixel16(x, y, dx * dx + dy * dy <= 1 ? OWpixel::kShadowMarker : OWpixel::kTransparent);
        }
    const double root = kTuftSize / 2.0;
    for (const double lean : {-0.55, -0.25, 0.0, 0.3, 0.6}) {
        // The more a blade leans, the shorter it is: upright it is 11 high, at 0.6 only 7.4, which
        // gives steps 0 to 7.
        const double height = 11 - std::fabs(lean) * 6;
        for (int step = 0; step <= static_cast<int>(height); ++step) {
            const double along = step / height;
            const auto x =
                static_cast<uint16_t>(std::lround(root - 0.5 + lean * step + lean * along * along * 3));
            const auto y = static_cast<uint16_t>(13 - step);
            // A coordinate below zero wraps to a large unsigned number, so one comparison covers
            // both edges.
            if (x < kTuftSize && y < kTuftSize)
                tuft.SetPixel16(x, y,
                                Colour(static_cast<unsigned>(60 + 80 * along),
                                       static_cast<unsigned>(110 + 90 * along), 50));
        }
    }
    return tuft;
}

}   // namespace

bool SDWriteSpriteBank(const std::filesystem::path& data, SDContactSheet* sheet)
{
    SDSpriteBank bank;
    bank.AddFrame(Tuft());
    bool scripts = SDWriteCharacterSprites(data, bank, sheet);
    // The call stands before "&& scripts" so that it still runs when an earlier writer has failed.
    scripts = SDWriteItemSprites(data, bank, sheet) && scripts;
    scripts = SDWriteLevelAnimations(data, bank, sheet) && scripts;
    if (bank.Write(data))
        return scripts;
    std::cerr << (data / "tarlenkestrow.bks").string() << ": cannot be written\n";
    return false;
}
