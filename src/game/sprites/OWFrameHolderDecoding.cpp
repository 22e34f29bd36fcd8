// Decoding of bank frames into locked surfaces, and the dictionary sets of each mission's light.
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {
constexpr uint16_t kSixteenBitDepth = 16;
constexpr uint16_t kNightColourSixteen = 0x00E7;   // the night blue without a screen to make it
const char* const kDumpPath = "dump.txt";

void Write(ZEFile& file, const char* text)
{
    std::string copy(text);
    file.Serialize(copy.data(), static_cast<int>(copy.size()));
}

// The gap between rows, in bytes, kept in 16 bits as the frames were made with.
uint16_t RowGap(const ZEDrawViewport& viewport, uint16_t width)
{
    return static_cast<uint16_t>(viewport.mulPitch - 2u * width);
}
}   // namespace

ZEDrawManager* OWFrameHolder::GetDrawManager() const
{
    return mpDrawManager != nullptr ? mpDrawManager : ZEDrawManager::mpDrawManager;
}

void OWFrameHolder::BlendVariant(ZEDrawViewport& viewport, const OWpackedSprite& sprite,
                                 OWSpriteVariant variant, uint16_t shadow, bool fifteen) const
{
    if (variant != OWSpriteVariant::Night && variant != OWSpriteVariant::Fog)
        return;
    const bool night = variant == OWSpriteVariant::Night;
    ZEDrawManager* drawManager = GetDrawManager();
    uint16_t colour = OWpixel::kFogColour;
    if (night)
        colour = drawManager != nullptr
                     ? drawManager->CreateColor(OWpixel::kNightRed, OWpixel::kNightGreen, OWpixel::kNightBlue)
                     : kNightColourSixteen;
    const uint16_t percent = night ? OWpixel::kNightPercent : OWpixel::kFogPercent;
    // The blend goes row by row over the frame's rectangle. Taken as one run of width x height pixels
    // it would leave the last rows of the frame unblended wherever the surface pads its rows, and what
    // lies beside the frame is never shown.
    for (uint16_t y = 0; y < sprite.muwHeight; ++y) {
        uint16_t* row = viewport.mpPixels + static_cast<size_t>(y) * (viewport.mulPitch / 2);
        (fifteen ? OWBlendPixelsFifteen : OWBlendPixels)(row, sprite.muwWidth, percent, colour, shadow);
    }
}

const std::vector<OWFrameDictionary>& OWFrameHolder::GetSet(OWSpriteVariant variant) const
{
    switch (variant) {
    case OWSpriteVariant::Night: return mNightDictionaries;
    case OWSpriteVariant::Fog: return mFogDictionaries;
    case OWSpriteVariant::Day: break;
    }
    return mDefaultDictionaries;
}

const OWpackedSprite* OWFrameHolder::GetDecodable(uint32_t frame, const ZEDrawViewport& viewport)
{
    if (!Check(frame))
        return nullptr;
    const OWpackedSprite& sprite = mPackedSprites[frame];
    const bool fits = viewport.mpPixels != nullptr && sprite.muwWidth <= viewport.muwWidth &&
                      sprite.muwHeight <= viewport.muwHeight && viewport.mulPitch >= 2u * viewport.muwWidth;
    return fits ? &sprite : nullptr;
}

int OWFrameHolder::UnCompressFrame(ZEDrawViewport& viewport, uint32_t frame, OWSpriteVariant variant)
{
    const OWpackedSprite* decodable = GetDecodable(frame, viewport);
    if (decodable == nullptr)
        return -1;
    const OWpackedSprite& sprite = *decodable;
    const uint16_t gap = RowGap(viewport, sprite.muwWidth);

    if (sprite.muwDictionary != kNoDictionary) {
        // A variant set that was not made for this mission falls back on the day colours: its
        // dictionaries would be looked up past its end.
        const OWSpriteVariant set =
            GetSet(variant).size() == mDefaultDictionaries.size() ? variant : OWSpriteVariant::Day;
        UncompressVectorFrame(sprite.mpData, viewport.mpPixels, gap, sprite.muwWidth, sprite.muwHeight,
                              sprite.muwDictionary, set);
        return 0;
    }

    const uint16_t shadow = GetShadowColour();
    // Frames of pictures went through the shadow law when they were made; a bank frame, even one kept
    // in memory for good, still holds the marker.
    if (sprite.mbFromBank)
        AsmUncompressFrameTovikLaw(sprite.mpData, viewport.mpPixels, gap, sprite.muwWidth, sprite.muwHeight,
                                   OWpixel::kTransparent, shadow);
    else
        AsmUncompressFrame(sprite.mpData, viewport.mpPixels, gap, sprite.muwWidth, sprite.muwHeight,
                           OWpixel::kTransparent);

    BlendVariant(viewport, sprite, variant, shadow, false);
    if (viewport.muwBitDepth != kSixteenBitDepth)
        ConvertToFifteen(viewport.mpPixels, sprite.muwWidth, sprite.muwHeight,
                         static_cast<uint16_t>(viewport.mulPitch), shadow);
    return 0;
}

int OWFrameHolder::UnCompressFrameWipeShadow(ZEDrawViewport& viewport, uint32_t frame, OWSpriteVariant)
{
    const OWpackedSprite* decodable = GetDecodable(frame, viewport);
    if (decodable == nullptr)
        return -1;
    const OWpackedSprite& sprite = *decodable;
    if (sprite.muwDictionary != kNoDictionary)
        return 0;
    AsmUncompressFrameWipeShadow(sprite.mpData, viewport.mpPixels, RowGap(viewport, sprite.muwWidth),
                                 sprite.muwWidth, sprite.muwHeight, OWpixel::kTransparent,
                                 OWpixel::kShadowMarker);
    // A 15-bit screen gets its own form, as UnCompressFrame gives it; the wiped shadow stays 0.
    if (viewport.muwBitDepth != kSixteenBitDepth)
        ConvertToFifteen(viewport.mpPixels, sprite.muwWidth, sprite.muwHeight,
                         static_cast<uint16_t>(viewport.mulPitch), 0);
    return 0;
}

int OWFrameHolder::UnCompressFrameIntoTheShadow(ZEDrawViewport& viewport, uint32_t frame, uint16_t colour,
                                                OWSpriteVariant variant)
{
    const OWpackedSprite* decodable = GetDecodable(frame, viewport);
    if (decodable == nullptr)
        return -1;
    const OWpackedSprite& sprite = *decodable;
    if (sprite.muwDictionary != kNoDictionary)
        return 0;
    const uint16_t shadow = GetShadowColour();
    AsmUncompressFrameIntoTheShadow(sprite.mpData, viewport.mpPixels, RowGap(viewport, sprite.muwWidth),
                                    sprite.muwWidth, sprite.muwHeight, OWpixel::kTransparent, shadow, colour);
    const bool fifteen = viewport.muwBitDepth != kSixteenBitDepth;
    if (fifteen) {
        // The silhouette's colour and the shadow colour are the screen's own already: on a 15-bit
        // screen only the transparent areas change form.
        for (uint16_t y = 0; y < sprite.muwHeight; ++y) {
            uint16_t* row = viewport.mpPixels + static_cast<size_t>(y) * (viewport.mulPitch / 2);
            for (uint16_t x = 0; x < sprite.muwWidth; ++x)
                if (row[x] == OWpixel::kTransparent)
                    row[x] = OWpixel::kTransparentFifteen;
        }
    }
    BlendVariant(viewport, sprite, variant, shadow, fifteen);
    return 0;
}

void OWFrameHolder::UncompressVectorFrame(const uint16_t* data, uint16_t* destination, uint16_t rowGap,
                                          uint16_t width, uint16_t height, uint16_t dictionary,
                                          OWSpriteVariant variant) const
{
    const std::vector<OWFrameDictionary>& set = GetSet(variant);
    if (dictionary < set.size())
        OWUncompressVectorFrame(data, destination, rowGap, width, height, set[dictionary]);
}

void OWFrameHolder::ApplyFogEffect(uint16_t* pixels, uint32_t count, uint16_t percentKept,
                                   uint16_t colour) const
{
    OWBlendPixels(pixels, count, percentKept, colour, GetShadowColour());
}

void OWFrameHolder::ApplyNightEffect(uint16_t* pixels, uint32_t count, uint16_t percent) const
{
    OWDarkenPixels(pixels, count, percent, OWpixel::kShadowMarker);
}

void OWFrameHolder::ApplyTovikLaw(uint16_t* data, uint32_t length, uint16_t shadowColour) const
{
    OWApplyTovikLaw(data, length, shadowColour);
}

void OWFrameHolder::ConvertToFifteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch,
                                     uint16_t key) const
{
    OWConvertToFifteen(pixels, width, height, pitch, key);
}

void OWFrameHolder::ConvertToFifteen(uint16_t* data, uint32_t length) const
{
    OWConvertPackedToFifteen(data, length);
}

void OWFrameHolder::ConvertToSixteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch,
                                     uint16_t key) const
{
    OWConvertToSixteen(pixels, width, height, pitch, key);
}

void OWFrameHolder::ApplyTovikLaw()
{
    const uint16_t shadow = GetShadowColour();
    for (std::vector<OWFrameDictionary>* set :
         {&mDefaultDictionaries, &mFogDictionaries, &mNightDictionaries})
        for (OWFrameDictionary& dictionary : *set)
            dictionary.ApplyTovikLaw(shadow);
}

void OWFrameHolder::GenerateNightDictionarySet()
{
    // A set is made anew for each mission: appended to, it would hand a mission the copies made for the
    // one before, and grow by a whole set at every restart for as long as the game runs.
    mNightDictionaries.clear();
    for (const OWFrameDictionary& dictionary : mDefaultDictionaries)
        mNightDictionaries.emplace_back(dictionary, OWSpriteVariant::Night);
}

void OWFrameHolder::GenerateFogDictionarySet()
{
    mFogDictionaries.clear();
    for (const OWFrameDictionary& dictionary : mDefaultDictionaries)
        mFogDictionaries.emplace_back(dictionary, OWSpriteVariant::Fog);
}

void OWFrameHolder::DropDictionary(OWSpriteVariant variant)
{
    if (variant == OWSpriteVariant::Night)
        mNightDictionaries.clear();
    else if (variant == OWSpriteVariant::Fog)
        mFogDictionaries.clear();
}

void OWFrameHolder::DumpOneDictionary() const
{
    ZEDrawManager* console = GetDrawManager();
    auto print = [console](const char* text) {
        if (console != nullptr)
            console->PrintConsoleEx("%s", text);
    };
    print("Dumping first dictionary into dump.txt");
    ZEFile file;
    if (file.Open(kDumpPath, ZEfileMode::Write) != ZEFile::kNoError)
        return;
    print("Dumping default.");
    Write(file, "Default dictionary\n");
    if (!mDefaultDictionaries.empty())
        mDefaultDictionaries.front().Dump(file);
    if (!mNightDictionaries.empty()) {
        print("Dumping night.");
        Write(file, "\n\nNight dictionary\n");
        mNightDictionaries.front().Dump(file);
    }
    if (!mFogDictionaries.empty()) {
        print("Dumping fog.");
        Write(file, "\n\nFog dictionary\n");
        mFogDictionaries.front().Dump(file);
    }
    file.Close();
}
