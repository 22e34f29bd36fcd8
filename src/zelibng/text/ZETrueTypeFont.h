// The TrueType font: a small description file names a TrueType file, a point size, bold and italic
// and a colour; glyphs are rendered one character at a time through SDL_ttf and copied onto the target
// surface of the attached native render context.

#pragma once

#include "zelibng/text/ZEFont.h"

#include <SDL/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct TT_FONT_HEADER
{
    static constexpr size_t kNameSize = 32;

    std::array<char, kNameSize> acTrueTypeName{};
    uint32_t ulColor = 0;   // red in the lowest byte, then green, then blue
};

class ZETrueTypeFont : public ZEFont
{
public:
    static constexpr uint32_t kVersion = 256;
    static constexpr uint32_t kStyleMask = 3;   // bold and italic; other style bits are not used

    explicit ZETrueTypeFont(const std::string& fileName);
    ZETrueTypeFont(const FONT_HEADER& header, const TT_FONT_HEADER& trueTypeHeader);
    ~ZETrueTypeFont() override;

    uint32_t GetImplementationVersion() const override { return kVersion; }
    Tag GetImplementationTag() const override;

    // The font's ascent; 0 without a usable TrueType file.
    uint32_t GetBaseLine() const override;
    using ZEFont::GetCharacterWidth;
    uint32_t GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing) override;
    int32_t GetExtraSpacing() const override { return 0; }
    using ZEFont::Render;
    bool Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                bool measureOnly) override;

    bool LoadFromStream(ZEFile& file) override;
    bool SaveToStream(ZEFile& file) override;

    std::string GetTrueTypeName() const;
    uint32_t GetColor() const { return mTrueTypeHeader.ulColor; }
    // The width SDL_ttf gives for the character alone; 0 on any failure.
    uint32_t GetCharWidth(uint16_t code) const;
    bool HasSystemObjects() const { return mpFont != nullptr; }
    // The SDL_ttf style bits in force; 0 without a handle.
    int GetSystemStyle() const { return mpFont ? TTF_GetFontStyle(mpFont.get()) : 0; }

    void CreateSystemObjects();
    void DestroySystemObjects();

private:
    struct FontCloser
    {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TT_FONT_HEADER mTrueTypeHeader;
    std::unique_ptr<TTF_Font, FontCloser> mpFont;
};
