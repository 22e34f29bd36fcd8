/*
 * Opens a TrueType file through SDL_ttf from the name, height and styles of a font description,
 * then measures and draws single characters with it. Both constructors end in CreateSystemObjects,
 * which needs the description filled and leaves the handle empty when the file cannot be opened;
 * widths and the ascent are then 0 and Render returns false. Measuring a width needs only the
 * handle, while Render also needs an attached native render context, whose surface it looks up on
 * each call.
 */
#include "zelibng/text/ZETrueTypeFont.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/text/ZEFontStream.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include <cmath>

namespace {

constexpr ZEFont::Tag kTag = {'Z', 'E', 'T', 'T', 'F', 'T'};
constexpr const char* kExtension = ".ttf";

// One character as the UCS-2 text that SDL_ttf takes.
std::array<Uint16, 2> Ucs2(uint16_t code)
{
    return {code, 0};
}

int32_t Truncate(float value)
{
    return ZENarrow<int32_t>(value);
}

}   // namespace

ZETrueTypeFont::ZETrueTypeFont(const std::string& fileName)
{
    Load(fileName);
    CreateSystemObjects();
}

ZETrueTypeFont::ZETrueTypeFont(const FONT_HEADER& header, const TT_FONT_HEADER& trueTypeHeader)
    : ZEFont(header), mTrueTypeHeader(trueTypeHeader)
{
    // Validity speaks for the description only: it is set before the TrueType file is looked for
    // and stays set when that file cannot be opened.
    SetValid(true);
    CreateSystemObjects();
}

ZETrueTypeFont::~ZETrueTypeFont()
{
    DestroySystemObjects();
}

ZEFont::Tag ZETrueTypeFont::GetImplementationTag() const
{
    return kTag;
}

bool ZETrueTypeFont::LoadFromStream(ZEFile& file)
{
    if (!ZEFont::LoadFromStream(file))
        return false;
    // Once the base part is whole the font stands: its file name and colour are taken as far as the
    // description goes. A name cut short is read up to its first NUL or its field's end, and a font whose
    // file cannot then be opened measures and draws nothing.
    ZEFontStream::Bytes(file, mTrueTypeHeader.acTrueTypeName.data(), mTrueTypeHeader.acTrueTypeName.size());
    ZEFontStream::U32(file, mTrueTypeHeader.ulColor);
    return true;
}

bool ZETrueTypeFont::SaveToStream(ZEFile& file)
{
    if (!ZEFont::SaveToStream(file))
        return false;
    // A short write fails the save, although LoadFromStream tolerates a short read. The name field
    // goes out before the colour, as the loader takes them.
    return ZEFontStream::Bytes(file, mTrueTypeHeader.acTrueTypeName.data(),
                               mTrueTypeHeader.acTrueTypeName.size()) &&
           ZEFontStream::U32(file, mTrueTypeHeader.ulColor);
}

std::string ZETrueTypeFont::GetTrueTypeName() const
{
    return ZEFontStream::FieldText(mTrueTypeHeader.acTrueTypeName.data(),
                                   mTrueTypeHeader.acTrueTypeName.size());
}

void ZETrueTypeFont::CreateSystemObjects()
{
    // Dropping the old handle first allows repeated calls; a file that then fails to open leaves
    // no handle instead of the earlier one.
    DestroySystemObjects();
    std::string path = GetTrueTypeName();
    if (path.find(kExtension) == std::string::npos)
        path += kExtension;
    ZEStdioStream stream = ZEFile::open_caseinsensitive(path, "rb");
    if (!stream)
        return;
    SDL_RWops* reader = SDL_RWFromFP(stream.release(), 1);
    if (reader == nullptr)
        return;
    // The 1 hands the reader over to SDL_ttf, which closes it with the font. Glyphs are loaded
    // from it on demand, so it must not be closed here.
    mpFont.reset(TTF_OpenFontRW(reader, 1, static_cast<int>(GetHeight())));
    if (mpFont)
        TTF_SetFontStyle(mpFont.get(), static_cast<int>(GetStyles() & kStyleMask));
}

void ZETrueTypeFont::DestroySystemObjects()
{
    mpFont.reset();
}

uint32_t ZETrueTypeFont::GetBaseLine() const
{
    return mpFont ? static_cast<uint32_t>(std::max(TTF_FontAscent(mpFont.get()), 0)) : 0;
}

uint32_t ZETrueTypeFont::GetCharWidth(uint16_t code) const
{
    if (!mpFont)
        return 0;
    const auto text = Ucs2(code);
    int width = 0;
    int height = 0;
    if (TTF_SizeUNICODE(mpFont.get(), text.data(), &width, &height) != 0)
        return 0;
    return static_cast<uint32_t>(std::max(width, 0));
}

uint32_t ZETrueTypeFont::GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing)
{
    leading = 0;
    trailing = 0;
    return GetCharWidth(static_cast<uint16_t>(character));
}

// Even with measureOnly the glyph is rendered and the context and surface must exist, because the
// pen step comes from the rendered glyph; only the blit is left out.
bool ZETrueTypeFont::Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& clip,
                            bool measureOnly)
{
    auto* context = dynamic_cast<ZENativeRenderContext*>(GetRenderContext());
    if (context == nullptr) {
        ZEError(false, __FILE__, __LINE__, "True type font without rendercontext!");
        return false;
    }
    if (!mpFont)
        return false;
    SDL_Surface* target = context->GetDrawManager()->GetSurface(context->GetSurface());
    if (target == nullptr)
        return false;

    const uint32_t colour = mTrueTypeHeader.ulColor;
    const SDL_Color sdlColour{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                              static_cast<Uint8>((colour >> 16) & 0xFF), 0};
    const auto text = Ucs2(static_cast<uint16_t>(character));
    SDL_Surface* glyph = TTF_RenderUNICODE_Solid(mpFont.get(), text.data(), sdlColour);
    if (glyph == nullptr)
        return false;

    int32_t x = Truncate(pen.x);
    int32_t y = Truncate(pen.y);
    int32_t sourceX = 0;
    int32_t sourceY = 0;
    int32_t width = glyph->w;
    int32_t height = glyph->h;
    const ZEGeoPoint2D& low = clip.GetMin();
    const ZEGeoPoint2D& high = clip.GetMax();
    // Clipping at the low edge shifts target and source alike: pen 10, clip from 13 and a glyph 8
    // wide give x 13, sourceX 3 and width 5. A clip end of 15 then cuts the width to 2.
    if (low.x > pen.x) {
        x = Truncate(low.x);
        sourceX += Truncate(low.x - pen.x);
        width -= Truncate(low.x - pen.x);
    }
    if (low.y > pen.y) {
        y = Truncate(low.y);
        sourceY += Truncate(low.y - pen.y);
        height -= Truncate(low.y - pen.y);
    }
    if (x + width > high.x)
        width = Truncate(high.x) - x;
    if (y + height > high.y)
        height = Truncate(high.y) - y;

    // A glyph wholly beyond the clip box comes out with a negative size: nothing to draw.
    if (width > 0 && height > 0) {
        if (!measureOnly) {
            // Solid rendering puts the background at palette index 0; keying it out keeps the
            // target visible around the strokes.
            SDL_SetColorKey(glyph, SDL_SRCCOLORKEY, 0);
            SDL_Rect from{static_cast<Sint16>(sourceX), static_cast<Sint16>(sourceY),
                          static_cast<Uint16>(width), static_cast<Uint16>(height)};
            SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(glyph, &from, target, &to);
        }
        // The step is the full glyph width plus one, even if the clip box cut the glyph: 8 wide at
        // 10 moves the pen to 19. A glyph wholly outside leaves the pen still, yet the call
        // returns true.
        pen.x += static_cast<float>(glyph->w + 1);
    }
    SDL_FreeSurface(glyph);
    return true;
}
