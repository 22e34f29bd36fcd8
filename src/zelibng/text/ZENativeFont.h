// The bitmap font that draws almost all of the game's text: a table of character records and two
// glyph sheets, one of colours and one of alpha, kept as sixteen pictures. It draws through a
// ZENativeRenderContext, which turns the sheets into surfaces.

#pragma once

#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/text/ZEFont.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct NATIVE_FONT_HEADER
{
    uint32_t ulReserved = 0;   // carried and written back, never read
    uint32_t ulBaseLine = 0;
    uint32_t ulCharacterCount = 0;
};

struct SPACING_FONT_HEADER
{
    int32_t lExtraSpacing = 0;   // added after every character
};

// Where one glyph lies in the sheets; every glyph spans the full font height from row 0.
struct CharacterInfo
{
    uint32_t ulX = 0;
    uint32_t ulWidth = 0;
    int32_t lLeadingBearing = 0;
    int32_t lTrailingBearing = 0;
};

enum class PictureName : uint32_t
{
    Colour = 0,
    Alpha = 1,
};

class ZENativeFont : public ZEFont
{
public:
    using CharacterTable = std::map<wchar_t, CharacterInfo>;

    static constexpr uint32_t kVersion = 512;
    static constexpr wchar_t kReplacementCharacter = L' ';

    ZENativeFont() = default;
    explicit ZENativeFont(const std::string& fileName);
    ZENativeFont(const FONT_HEADER& header, const NATIVE_FONT_HEADER& nativeHeader,
                 const SPACING_FONT_HEADER& spacingHeader, const CharacterTable& characters,
                 const ZEPictureSixteen& colour, const ZEPictureSixteen& alpha);
    ~ZENativeFont() override = default;

    uint32_t GetImplementationVersion() const override { return kVersion; }
    Tag GetImplementationTag() const override;

    void AttachToRenderContext(ZERenderContext* context, uint32_t flags) override;
    void DetachFromRenderContext() override;

    uint32_t GetBaseLine() const override { return mNativeHeader.ulBaseLine; }
    using ZEFont::GetCharacterWidth;
    uint32_t GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing) override;
    int32_t GetExtraSpacing() const override { return mSpacingHeader.lExtraSpacing; }
    using ZEFont::Render;
    bool Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                bool measureOnly) override;

    bool LoadFromStream(ZEFile& file) override;
    bool SaveToStream(ZEFile& file) override;

    // The character's record; a missing character is reported once and drawn as the space.
    const CharacterInfo* GetCharacterInfo(wchar_t character) const;
    const CharacterTable& GetCharactersInfo() const { return mCharacters; }
    ZEPictureSixteen& GetPicture(PictureName name) { return mapPictures[static_cast<uint32_t>(name)]; }
    const NATIVE_FONT_HEADER& GetNativeHeader() const { return mNativeHeader; }

private:
    NATIVE_FONT_HEADER mNativeHeader;
    SPACING_FONT_HEADER mSpacingHeader;
    CharacterTable mCharacters;
    std::array<ZEPictureSixteen, 2> mapPictures;
    uint32_t mulGlyphSet = 0;
};
