// The abstract font through which every text of the game is measured and drawn: a file header (tag,
// version, name, styles, line height), per-character measuring and drawing, measures of whole strings
// and a once-only warning for characters that a font lacks. Drawing goes through a render context.

#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <array>
#include <cstdint>
#include <string>

class ZEFile;
class ZERenderContext;

// The part of a font file that every kind of font shares, after its tag and version.
struct FONT_HEADER
{
    static constexpr size_t kNameSize = 36;

    std::array<char, kNameSize> acName{};   // ended by a NUL within the field, or cut at its end
    uint32_t ulStyles = 0;
    uint32_t ulHeight = 0;   // line height in pixels (point size for TrueType fonts)
};

class ZEFont
{
public:
    static constexpr size_t kTagSize = 6;
    using Tag = std::array<char, kTagSize>;

    ZEFont() = default;
    explicit ZEFont(const FONT_HEADER& header) : mHeader(header) {}
    ZEFont(const ZEFont&) = delete;
    ZEFont& operator=(const ZEFont&) = delete;
    virtual ~ZEFont() = default;

    virtual uint32_t GetImplementationVersion() const = 0;
    virtual Tag GetImplementationTag() const = 0;

    virtual void AttachToRenderContext(ZERenderContext* context, uint32_t flags);
    virtual void DetachFromRenderContext();
    // Owners that share a font find out through this whether it still draws through their context.
    bool IsAttachedTo(const ZERenderContext* context) const { return mpRenderContext == context; }

    virtual uint32_t GetBaseLine() const = 0;
    // The glyph's own width; the bearings are the moves before and after it.
    virtual uint32_t GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing) = 0;
    virtual int32_t GetExtraSpacing() const = 0;
    // Draws one character at the pen, clipped to the box, and moves the pen past it. With measureOnly
    // nothing is drawn and the pen moves as it would.
    virtual bool Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                        bool measureOnly) = 0;

    virtual bool LoadFromStream(ZEFile& file);
    virtual bool SaveToStream(ZEFile& file);

    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName);

    bool IsNativeFont() const;
    std::string GetName() const;
    uint32_t GetHeight() const { return mHeader.ulHeight; }
    uint32_t GetStyles() const { return mHeader.ulStyles; }
    uint32_t GetFileVersion() const { return mulFileVersion; }
    const Tag& GetFileTag() const { return mFileTag; }
    bool IsValid() const { return mbValid; }
    const FONT_HEADER& GetHeader() const { return mHeader; }

    // Leading bearing + width + trailing bearing.
    int32_t GetCharacterWidth(wchar_t character);
    // The inner width of the text; the first character's leading bearing and the last one's trailing
    // bearing are handed out separately.
    int32_t GetWidth(const std::wstring& text, int32_t& firstBearing, int32_t& lastBearing);
    // The inner width plus both outer bearings.
    int32_t GetWidth(const std::wstring& text);
    // Renders the characters one after another; returns how many there were.
    uint32_t Render(const std::wstring& text, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                    bool measureOnly);

    // Warns once per character and font name for the life of the program.
    void ReportMissingChar(wchar_t character) const;

protected:
    ZERenderContext* GetRenderContext() const { return mpRenderContext; }
    void SetValid(bool valid) { mbValid = valid; }

private:
    ZERenderContext* mpRenderContext = nullptr;
    bool mbValid = false;
    Tag mFileTag{};
    uint32_t mulFileVersion = 0;
    FONT_HEADER mHeader;
};
