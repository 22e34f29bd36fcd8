// The draw manager's own text output and console. Screen printing formats its text for a printer that
// draws nothing, since every visible text goes through the fonts; the console is a screen-sized
// surface that Flip shows over the screen, and its printing only runs once the console is ready.

#include "zelibng/graphics/ZEDrawManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/text/ZELittleParser.h"

#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kShadow = 0;
constexpr std::uint16_t kConsoleBlank = 0;   // what clearing the console leaves
constexpr std::uint16_t kConsoleLineHeight = 14;
constexpr std::uint32_t kConsoleSettleDelay = 1000;   // ms
constexpr const char* kConsoleFallbackFont = "arial.ttf";
constexpr const char* kNoSurfaceText = "Trying to output text without any surfaces";

struct FontCloser
{
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceFreer
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using RenderedText = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// The console's surface, opened to be written over without its colour key; none (and a report) when
// the console has no surface.
SDL_Surface* OpenConsole(ZEDrawSurfaceInfo* console)
{
    if (console == nullptr) {
        ZEError(false, __FILE__, __LINE__, "%s", kNoSurfaceText);
        return nullptr;
    }
    SDL_SetColorKey(console->mpSurface, 0, 0);
    return console->mpSurface;
}

SDL_Rect ToRect(const ZEGeoBoundingBox2D& box)
{
    return SDL_Rect{ZENarrow<Sint16>(box.GetMin().x), ZENarrow<Sint16>(box.GetMin().y),
                    ZENarrow<Uint16>(box.GetMax().x - box.GetMin().x),
                    ZENarrow<Uint16>(box.GetMax().y - box.GetMin().y)};
}

// Moves the box's contents up by `lines` pixels and blanks two lines' worth at its bottom.
void Scroll(SDL_Surface* console, const ZEGeoBoundingBox2D& box, int line)
{
    const SDL_Rect area = ToRect(box);
    const int kept = std::max(0, int(area.h) - 2 * line);
    SDL_Rect from{area.x, static_cast<Sint16>(area.y + line), area.w, static_cast<Uint16>(kept)};
    SDL_Rect to{area.x, area.y, 0, 0};
    SDL_BlitSurface(console, &from, console, &to);
    SDL_Rect blank{area.x, static_cast<Sint16>(area.y + kept), area.w, static_cast<Uint16>(area.h - kept)};
    SDL_FillRect(console, &blank, 0);
}

}   // namespace

bool ZEDrawManager::core_print(std::uint32_t /*colour*/, std::uint16_t /*x*/, std::uint16_t /*y*/,
                               const char* /*text*/)
{
    if (mpTextPrinter != nullptr)
        return false;
    if (Find(kScreen) == nullptr)
        ZEError(false, __FILE__, __LINE__, "%s", kNoSurfaceText);
    return false;
}

bool ZEDrawManager::Print(std::uint32_t colour, std::uint16_t x, std::uint16_t y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    return core_print(colour, x, y, text.c_str());
}

bool ZEDrawManager::Print(std::uint16_t x, std::uint16_t y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    return core_print(kWhite, x, y, text.c_str());
}

bool ZEDrawManager::PrintNice(std::uint16_t x, std::uint16_t y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    return core_print(kShadow, std::uint16_t(x + 1), std::uint16_t(y + 1), text.c_str()) &&
           core_print(kWhite, x, y, text.c_str());
}

bool ZEDrawManager::PrintNiceColored(std::uint16_t x, std::uint16_t y, std::uint32_t colour,
                                     const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    return core_print(kShadow, std::uint16_t(x + 1), std::uint16_t(y + 1), text.c_str()) &&
           core_print(colour, x, y, text.c_str());
}

bool ZEDrawManager::InitConsole(const ZEGeoBoundingBox2D& box)
{
    if (mbConsoleReady)
        return false;
    SDL_Delay(kConsoleSettleDelay);
    // Each game makes its own console, and nothing shows the one before it again: kept, it would be a
    // screen-sized surface lost with every mission played.
    if (mulConsoleSurface != kNoSurface && Find(mulConsoleSurface) != nullptr)
        DeleteSurface(mulConsoleSurface);
    mulConsoleSurface = CreateSurface(muwScreenWidth, muwScreenHeight, 0, false);
    // The console never gets to print a line, so all it holds is the black of a new or cleared surface;
    // copied as it stands, that black would hide the whole game while the console is open. Its black is
    // keyed out instead, and the game stays in sight under a console that shows nothing.
    if (const ZEDrawSurfaceInfo* console = Find(mulConsoleSurface))
        SDL_SetColorKey(console->mpSurface, SDL_SRCCOLORKEY, kConsoleBlank);
    mConsoleBox = box;
    muwConsoleLineHeight = kConsoleLineHeight;
    return false;
}

bool ZEDrawManager::ClearConsole()
{
    return Fill(mulConsoleSurface, nullptr, kConsoleBlank, {});
}

bool ZEDrawManager::PrintConsole(const char* format, ...)
{
    if (!mbConsoleReady)
        return false;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    SDL_Surface* console = OpenConsole(Find(mulConsoleSurface));
    if (console == nullptr)
        return false;
    Scroll(console, mConsoleBox, muwConsoleLineHeight);
    if (mbConsoleShown)
        Flip();
    return true;
}

bool ZEDrawManager::DisplayEditLineConsole(std::uint16_t /*cursor*/, const char* format, ...)
{
    if (!mbConsoleReady)
        return false;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    SDL_Surface* console = OpenConsole(Find(mulConsoleSurface));
    if (console == nullptr)
        return false;
    const float bottom = mConsoleBox.GetMax().y;
    SDL_Rect lastLine = ToRect(ZEGeoBoundingBox2D(mConsoleBox.GetMin().x, bottom - muwConsoleLineHeight,
                                                  mConsoleBox.GetMax().x, bottom));
    SDL_FillRect(console, &lastLine, 0);
    return false;
}

bool ZEDrawManager::PrintConsoleEx(const char* format, ...)
{
    if (!mbConsoleReady)
        return false;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    SDL_Surface* console = OpenConsole(Find(mulConsoleSurface));
    if (console == nullptr)
        return false;

    ZELittleParser parser;
    const size_t groups = parser.Feed(text);
    std::vector<RenderedText> rendered;
    int tallest = 0;
    for (size_t i = 0; i < groups; ++i) {
        const ZELittleParser::ZEParserItem& item = parser.GetItems()[i];
        const std::string name = parser.GetFontNameForGroup(static_cast<std::uint16_t>(i));
        std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFont(name.c_str(), item.mlFontSize));
        if (!font)
            font.reset(TTF_OpenFont(kConsoleFallbackFont, item.mlFontSize));
        if (!font)
            continue;
        TTF_SetFontStyle(font.get(),
                         item.muwStyle & (TTF_STYLE_BOLD | TTF_STYLE_ITALIC | TTF_STYLE_UNDERLINE));
        const SDL_Color colour{static_cast<Uint8>(item.mulColor & 0xFF),
                               static_cast<Uint8>((item.mulColor >> 8) & 0xFF),
                               static_cast<Uint8>((item.mulColor >> 16) & 0xFF), 0};
        RenderedText surface(TTF_RenderText_Solid(font.get(), item.mText.c_str(), colour));
        if (!surface)
            continue;
        tallest = std::max(tallest, surface->h);
        rendered.push_back(std::move(surface));
    }

    Scroll(console, mConsoleBox, tallest + 1);
    int x = ZENarrow<int>(mConsoleBox.GetMin().x);
    const int y = ZENarrow<int>(mConsoleBox.GetMax().y - float(muwConsoleLineHeight + tallest));
    for (RenderedText& surface : rendered) {
        SDL_SetColorKey(surface.get(), SDL_SRCCOLORKEY | SDL_RLEACCEL, 0);
        if (x + surface->w <= console->w) {
            SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(surface.get(), nullptr, console, &to);
        }
        x += surface->w;
    }
    if (mbConsoleShown)
        Flip();
    return true;
}
