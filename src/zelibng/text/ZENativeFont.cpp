#include "zelibng/text/ZENativeFont.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/text/ZEFontStream.h"
#include "zelibng/text/ZERenderContext.h"

namespace {

constexpr ZEFont::Tag kTag = {'Z', 'E', 'F', 'O', 'N', 'T'};
constexpr uint32_t kRecordSize = 18;   // u16 code, u32 x, u32 width, i32 leading, i32 trailing
constexpr uint32_t kNoAlphaFlag = 1;

bool SerializeNativeHeader(ZEFile& file, NATIVE_FONT_HEADER& header)
{
    return ZEFontStream::U32(file, header.ulReserved) && ZEFontStream::U32(file, header.ulBaseLine) &&
           ZEFontStream::U32(file, header.ulCharacterCount);
}

bool SerializeRecord(ZEFile& file, uint16_t& code, CharacterInfo& info)
{
    return ZEFontStream::Value(file, code) && ZEFontStream::U32(file, info.ulX) &&
           ZEFontStream::U32(file, info.ulWidth) && ZEFontStream::Value(file, info.lLeadingBearing) &&
           ZEFontStream::Value(file, info.lTrailingBearing);
}

}   // namespace

ZENativeFont::ZENativeFont(const std::string& fileName)
{
    Load(fileName);
}

ZENativeFont::ZENativeFont(const FONT_HEADER& header, const NATIVE_FONT_HEADER& nativeHeader,
                           const SPACING_FONT_HEADER& spacingHeader, const CharacterTable& characters,
                           const ZEPictureSixteen& colour, const ZEPictureSixteen& alpha)
    : ZEFont(header), mNativeHeader(nativeHeader), mSpacingHeader(spacingHeader), mCharacters(characters)
{
    GetPicture(PictureName::Colour).Clone(colour);
    GetPicture(PictureName::Alpha).Clone(alpha);
    SetValid(true);
}

ZEFont::Tag ZENativeFont::GetImplementationTag() const
{
    return kTag;
}

void ZENativeFont::AttachToRenderContext(ZERenderContext* context, uint32_t flags)
{
    ZEFont::AttachToRenderContext(context, flags);
    if (context != nullptr)
        mulGlyphSet = context->LoadGlyphs(GetPicture(PictureName::Colour), GetPicture(PictureName::Alpha),
                                          (flags & kNoAlphaFlag) != 0);
}

void ZENativeFont::DetachFromRenderContext()
{
    if (GetRenderContext() != nullptr && mulGlyphSet != 0)
        GetRenderContext()->UnloadGlyphs(mulGlyphSet);
    mulGlyphSet = 0;
    ZEFont::DetachFromRenderContext();
}

const CharacterInfo* ZENativeFont::GetCharacterInfo(wchar_t character) const
{
    auto found = mCharacters.find(character);
    if (found != mCharacters.end())
        return &found->second;
    ReportMissingChar(character);
    found = mCharacters.find(kReplacementCharacter);
    return found != mCharacters.end() ? &found->second : nullptr;
}

uint32_t ZENativeFont::GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing)
{
    const CharacterInfo* info = GetCharacterInfo(character);
    if (info == nullptr) {
        leading = 0;
        trailing = 0;
        return 0;
    }
    leading = info->lLeadingBearing;
    trailing = info->lTrailingBearing;
    return info->ulWidth;
}

bool ZENativeFont::Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                          bool measureOnly)
{
    const CharacterInfo* info = GetCharacterInfo(character);
    if (info == nullptr)
        return false;
    pen.x += static_cast<float>(info->lLeadingBearing);

    const ZEGeoBoundingBox2D glyph(pen.x, pen.y, pen.x + static_cast<float>(info->ulWidth),
                                   pen.y + static_cast<float>(GetHeight()));
    const ZEGeoBoundingBox2D destination = clip.Clip(glyph);
    const float width = destination.GetMax().x - destination.GetMin().x;
    const float height = destination.GetMax().y - destination.GetMin().y;
    if (!destination.IsSomewhere() || !(width > 0) || !(height > 0))
        return false;

    // A glyph clipped on its left or top still starts at its first column: stored layouts rest on it.
    const auto column = static_cast<float>(info->ulX);
    const ZEGeoBoundingBox2D source(column, 0, column + width, height);
    bool drawn = true;
    // A font that is attached to no context has nowhere to draw: the glyph fails, and the pen still moves.
    if (!measureOnly)
        drawn =
            GetRenderContext() != nullptr && GetRenderContext()->BlitGlyph(mulGlyphSet, source, destination);
    pen.x += static_cast<float>(info->lTrailingBearing) + static_cast<float>(info->ulWidth) +
             static_cast<float>(GetExtraSpacing());
    return drawn;
}

bool ZENativeFont::LoadFromStream(ZEFile& file)
{
    mCharacters.clear();
    mSpacingHeader = {};
    if (!ZEFont::LoadFromStream(file))
        return false;
    if (!SerializeNativeHeader(file, mNativeHeader))
        return false;
    if (GetFileVersion() == kVersion && !ZEFontStream::Value(file, mSpacingHeader.lExtraSpacing))
        return false;

    if (uint64_t(mNativeHeader.ulCharacterCount) * kRecordSize > ZEFontStream::BytesLeft(file))
        return false;
    for (uint32_t i = 0; i < mNativeHeader.ulCharacterCount; ++i) {
        uint16_t code = 0;
        CharacterInfo info;
        if (!SerializeRecord(file, code, info))
            return false;
        mCharacters[static_cast<wchar_t>(code)] = info;
    }
    if (!GetPicture(PictureName::Colour).LoadFromStream(file))
        return false;
    return GetPicture(PictureName::Alpha).LoadFromStream(file);
}

bool ZENativeFont::SaveToStream(ZEFile& file)
{
    if (!ZEFont::SaveToStream(file))
        return false;
    // The count written is that of the records that follow, not the one read: a file that named a
    // character twice holds fewer records than its count, and writing that count back would have the
    // reader take the first bytes of the colour sheet for a record. The font keeps its header as read.
    NATIVE_FONT_HEADER nativeHeader = mNativeHeader;
    nativeHeader.ulCharacterCount = static_cast<uint32_t>(mCharacters.size());
    if (!SerializeNativeHeader(file, nativeHeader) ||
        !ZEFontStream::Value(file, mSpacingHeader.lExtraSpacing))
        return false;
    for (auto& [character, info] : mCharacters) {
        // The low 16 bits of the character, whatever the sign of wchar_t.
        auto code = static_cast<uint16_t>(static_cast<uint32_t>(character));
        CharacterInfo copy = info;
        if (!SerializeRecord(file, code, copy))
            return false;
    }
    if (!GetPicture(PictureName::Colour).SaveToStream(file))
        return false;
    return GetPicture(PictureName::Alpha).SaveToStream(file);
}
