/*
 * Supplies interface texts, the time display and the report of a missing file. A menu text that
 * cannot be looked up, for want of the manager or of the string, comes back as kBadMenuText.
 */
#include "game/core/Toolbox.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/input/ZEInput.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <cwchar>

namespace {

constexpr unsigned kSecondsPerHour = 3600;
constexpr unsigned kSecondsPerMinute = 60;
constexpr size_t kTimeBufferSize = 128;

std::wstring Widen(const char* text)
{
    // Each char becomes one wide character with no decoding, which suits plain ASCII text.
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}   // namespace

std::wstring Toolbox::GetMenuText(unsigned id)
{
    std::wstring text;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr || !resources->GetStringForResource(kMenuTextTable, id, text))
        return Widen(kBadMenuText);
    return text;
}

std::wstring Toolbox::SecondToTime(unsigned seconds)
{
    wchar_t buffer[kTimeBufferSize] = {};
    // Hours and minutes only, with the seconds cut off: 3725 gives 01:02. Hours do not wrap at 24,
    // so 90000 gives 25:00.
    std::swprintf(buffer, kTimeBufferSize, L"%02i:%02i", static_cast<int>(seconds / kSecondsPerHour),
                  static_cast<int>((seconds % kSecondsPerHour) / kSecondsPerMinute));
    return buffer;
}

// The file stream bounds how often it asks again, so a file that stays missing cannot hang the game.
bool Toolbox::AskForCD(const std::string& /*name*/)
{
    return true;
}

bool Toolbox::FatalFileNotFound(const std::string& path)
{
    if (ZEInput::mpInput != nullptr)
        ZEInput::mpInput->ApplicationIsActive(false);
    const std::string message = ZEFormat("Fatal error : file '%s' not found !", path.c_str());
    // Passed through %s, so that a percent sign in the path is not read as a format.
    ZEError(true, __FILE__, __LINE__, "%s", message.c_str());
    return false;
}
