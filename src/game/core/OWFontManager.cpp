/*
 * Turns a text configuration into fonts made on request. Constructing a manager with a path reads
 * that file through ConfigurationReader into a map from logical name to a pair of file names, and
 * registers the listed TrueType files that exist in a set shared by every manager. GetFont then
 * looks the name up and lets the family number decide which of the two files is used. The map is
 * filled only during construction, so lookups afterwards read settled data.
 */
#include "game/core/OWFontManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/text/ZETrueTypeFont.h"

#include <array>

namespace {

constexpr uint32_t kFamilyBitmap = 0;
constexpr uint32_t kFamilyBitmapToo = 1;
constexpr uint32_t kFamilyTrueType = 2;

constexpr std::array<const char*, 8> kTrueTypeFiles = {
    "Data/Interface/Fonts/0051EU__.ttf",
    "Data/Interface/Fonts/1141EU__.ttf",
    "Data/Interface/Fonts/CloisterBlackEU.ttf",
    "Data/Interface/Fonts/MERLINN.TTF",
    "Data/Interface/Fonts/MSGOTHIC.TTF",
    "Data/Interface/Fonts/MSMINCHO.TTF",
    "Data/Interface/Fonts/KAIU.TTF",
    "Data/Interface/Fonts/MINGLIU.TTF",
};

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Reads the configuration a character at a time with one character of push-back, and knows it has
// reached the end only once a read has tried to go past it, as a C stream does.
class ConfigurationReader
{
public:
    // The position counts characters already handed out. PushBack is valid only right after a Read
    // that returned true, since a failed Read does not advance.
    explicit ConfigurationReader(std::string text) : mText(std::move(text)) {}

    bool AtEnd() const { return mbAtEnd; }
    bool Read(char& c)
    {
        if (mPosition >= mText.size()) {
            mbAtEnd = true;
            return false;
        }
        c = mText[mPosition++];
        return true;
    }
    void PushBack() { --mPosition; }

    // Characters up to the delimiter (left for the caller) or the end of the line (whose whole run of
    // CR and LF is taken); a delimiter of 0 reads to the end of the line.
    std::string Get(char delimiter)
    {
        std::string token;
        char c = 0;
        while (Read(c)) {
            if (delimiter != 0 && c == delimiter) {
                PushBack();
                break;
            }
            // Taking the whole run makes CR LF count as one line end and skips blank lines. At the
            // last line the inner Read fails and sets the end flag, so a closing newline yields no
            // extra entry.
            if (IsLineEnd(c)) {
                while (Read(c)) {
                    if (!IsLineEnd(c)) {
                        PushBack();
                        break;
                    }
                }
                break;
            }
            token.push_back(c);
        }
        return token;
    }

private:
    std::string mText;
    size_t mPosition = 0;
    bool mbAtEnd = false;
};

std::string ConfigurationPath()
{
    std::string path(OWFontManager::kFontFolder);
    path.append(OWFontManager::kConfigurationName);
    return path;
}

}   // namespace

OWFontManager& OWFontManager::GetInstance()
{
    static OWFontManager mInstance(ConfigurationPath());
    return mInstance;
}

OWFontManager::OWFontManager(const std::string& configurationPath)
{
    LoadConfiguration(configurationPath);
    for (const char* path : kTrueTypeFiles)
        if (ZEFile::Exists(path))
            AddFontResource(path);
}

OWFontManager::~OWFontManager()
{
    for (const char* path : kTrueTypeFiles)
        if (ZEFile::Exists(path))
            RemoveFontResource(path);
}

std::set<std::string>& OWFontManager::FontResources()
{
    // A set first created inside the shared manager's constructor is completed before that
    // manager, so it is destroyed after it and the destructor can still erase from it.
    static std::set<std::string> resources;
    return resources;
}

void OWFontManager::AddFontResource(const std::string& path)
{
    FontResources().insert(path);
}

void OWFontManager::RemoveFontResource(const std::string& path)
{
    FontResources().erase(path);
}

// Only the ends are cut: " a b " gives first 1 and last 4, hence "a b". An all-blank text stops
// with both at its size and becomes empty.
void OWFontManager::TrimString(std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && blank(text[last - 1]))
        --last;
    text = text.substr(first, last - first);
}

bool OWFontManager::LoadConfiguration(const std::string& path)
{
    ZEFile file;
    if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "OWFontManager : unable to open the specified file : '%s'\n",
                path.c_str());
        return false;
    }
    // A negative size is raised to zero, because the cast to size_t would turn it into a huge
    // length.
    std::string text(static_cast<size_t>(std::max(file.GetSize(), 0)), '\0');
    if (!text.empty() && file.Serialize(text.data(), static_cast<int>(text.size())) != ZEFile::kNoError)
        text.clear();

    ConfigurationReader reader(std::move(text));
    char separator = 0;
    while (!reader.AtEnd()) {
        auto entry = std::make_unique<Entry>();
        std::string name = reader.Get(':');
        TrimString(name);
        // Get leaves the delimiter unread, so this read drops it. For "A:b,c" the name is "A",
        // then ':' goes, "b" is read, ',' goes and "c" ends the line.
        reader.Read(separator);
        entry->mBitmapFile = reader.Get(',');
        TrimString(entry->mBitmapFile);
        reader.Read(separator);
        entry->mTrueTypeFile = reader.Get(0);
        TrimString(entry->mTrueTypeFile);
        // A repeated name replaces the earlier entry.
        mConfiguration[name] = std::move(entry);
    }
    return true;
}

// The map keeps ownership of the entry; the pointer must not outlive the manager.
const OWFontManager::Entry* OWFontManager::GetEntry(const std::string& name) const
{
    const auto found = mConfiguration.find(name);
    return found != mConfiguration.end() ? found->second.get() : nullptr;
}

std::unique_ptr<ZEFont> OWFontManager::GetFont(const std::string& name) const
{
    const Entry* entry = GetEntry(name);
    if (entry == nullptr)
        return nullptr;
    // Families 0 and 1 prefer the bitmap file and fall through to TrueType when it is empty.
    // Family 2 goes straight to TrueType, and from 3 upwards the result is null.
    if ((mulFamily == kFamilyBitmap || mulFamily == kFamilyBitmapToo) && !entry->mBitmapFile.empty())
        return std::make_unique<ZENativeFont>(kFontFolder + entry->mBitmapFile);
    if (mulFamily > kFamilyTrueType || entry->mTrueTypeFile.empty())
        return nullptr;
    return std::make_unique<ZETrueTypeFont>(kFontFolder + entry->mTrueTypeFile);
}
