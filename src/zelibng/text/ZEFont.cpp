/*
 * Implements the parts that fonts of different kinds share: reading and writing the file header,
 * measuring and drawing whole strings, and warning about missing characters. Load and Save open
 * the file and pass it to the virtual stream methods, so a derived font can add its own data
 * behind the header. The string methods are loops over the virtual single-character ones. The
 * warnings already given are kept in one map for all fonts of the program.
 */
#include "zelibng/text/ZEFont.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/text/ZEFontStream.h"
#include "zelibng/text/ZERenderContext.h"

#include <cstring>
#include <map>
#include <set>

namespace {

constexpr ZEFont::Tag kNativeTag = {'Z', 'E', 'F', 'O', 'N', 'T'};

std::map<std::string, std::set<wchar_t>>& MissingCharsMap()
{
    static std::map<std::string, std::set<wchar_t>> mMissingCharsMap;
    return mMissingCharsMap;
}

}   // namespace

// The old context is left through the virtual detach, so that a derived font can let go of what it
// holds there. The context is not owned.
void ZEFont::AttachToRenderContext(ZERenderContext* context, uint32_t /*flags*/)
{
    if (mpRenderContext != nullptr)
        DetachFromRenderContext();
    mpRenderContext = context;
}

void ZEFont::DetachFromRenderContext()
{
    mpRenderContext = nullptr;
}

// The order is tag, version, header. The file's tag and version are stored before the tag is
// compared, so they can still be asked for after a mismatch.
bool ZEFont::LoadFromStream(ZEFile& file)
{
    if (!ZEFontStream::Bytes(file, mFileTag.data(), kTagSize))
        return false;
    if (!ZEFontStream::U32(file, mulFileVersion))
        return false;
    if (mFileTag != GetImplementationTag()) {
        ZEError(false, __FILE__, __LINE__, "Error in font tag!");
        return false;
    }
    return ZEFontStream::Header(file, mHeader);
}

bool ZEFont::SaveToStream(ZEFile& file)
{
    Tag tag = GetImplementationTag();
    // The version is set in the member too, so that GetFileVersion agrees with the file being
    // written.
    mulFileVersion = GetImplementationVersion();
    if (!ZEFontStream::Bytes(file, tag.data(), kTagSize))
        return false;
    return ZEFontStream::U32(file, mulFileVersion) && ZEFontStream::Header(file, mHeader);
}

bool ZEFont::Load(const std::string& fileName)
{
    ZEFile file;
    std::string name = fileName;
    // A file that does not open also makes a font invalid that was valid before.
    mbValid = file.Open(name, ZEfileMode::Read) == 0 && LoadFromStream(file);
    return mbValid;
}

bool ZEFont::Save(const std::string& fileName)
{
    ZEFile file;
    std::string name = fileName;
    if (file.Open(name, ZEfileMode::Write) != 0)
        return false;
    return SaveToStream(file);
}

bool ZEFont::IsNativeFont() const
{
    // Asks for the tag of the class, not the one read from a file, so it also works before
    // loading.
    return GetImplementationTag() == kNativeTag;
}

std::string ZEFont::GetName() const
{
    return ZEFontStream::FieldText(mHeader.acName.data(), mHeader.acName.size());
}

int32_t ZEFont::GetCharacterWidth(wchar_t character)
{
    int32_t leading = 0;
    int32_t trailing = 0;
    const auto width = static_cast<int32_t>(GetCharacterWidth(character, leading, trailing));
    return leading + width + trailing;
}

// Two characters with widths 10 and 8, leading 1 and 2, trailing 3 and 4, and spacing 1 give 10 +
// 1 + 3 + 8 + 1 + 2 = 25, with 1 and 4 handed out. The spacing is added after the last character
// too. Empty text gives three zeros.
int32_t ZEFont::GetWidth(const std::wstring& text, int32_t& firstBearing, int32_t& lastBearing)
{
    firstBearing = 0;
    lastBearing = 0;
    int32_t width = 0;
    const int32_t spacing = GetExtraSpacing();
    for (size_t i = 0; i < text.size(); ++i) {
        int32_t leading = 0;
        int32_t trailing = 0;
        width += static_cast<int32_t>(GetCharacterWidth(text[i], leading, trailing)) + spacing;
        if (i == 0)
            firstBearing = leading;
        else
            width += leading;
        if (i + 1 == text.size())
            lastBearing = trailing;
        else
            width += trailing;
    }
    return width;
}

int32_t ZEFont::GetWidth(const std::wstring& text)
{
    int32_t first = 0;
    int32_t last = 0;
    const int32_t inner = GetWidth(text, first, last);
    return inner + first + last;
}

uint32_t ZEFont::Render(const std::wstring& text, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                        bool measureOnly)
{
    // The pen carries the position from one character to the next. The result of each single call
    // is ignored, so the count includes characters that were not drawn.
    for (const wchar_t c : text)
        Render(c, pen, clip, measureOnly);
    return static_cast<uint32_t>(text.size());
}

void ZEFont::ReportMissingChar(wchar_t character) const
{
    const std::string name = GetName();
    // insert reports false for a character that is already in the set. The key is the font's name,
    // so two fonts of the same name share their warnings.
    if (!MissingCharsMap()[name].insert(character).second)
        return;
    ZEError(false, __FILE__, __LINE__, "Warning ! Character 0x%02x is missing in the font '%s'",
            static_cast<unsigned>(character), name.c_str());
}
