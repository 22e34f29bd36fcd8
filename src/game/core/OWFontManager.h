// The game's font configuration: reads "manager.cfg" of the fonts folder once and then makes fonts by
// logical name ("Tooltips", "Loading", "Titbits", ...), as a bitmap font or as a TrueType font by the
// configured files and the font family. The caller owns each font it is given.

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

class ZEFont;

class OWFontManager
{
public:
    static constexpr const char* kFontFolder = "Data/Interface/Fonts/";
    static constexpr const char* kConfigurationName = "manager.cfg";

    struct Entry
    {
        std::string mBitmapFile;     // relative to the fonts folder; may be empty
        std::string mTrueTypeFile;   // the TrueType description, likewise
    };

    // The one manager, built on first use from the fonts folder's configuration.
    static OWFontManager& GetInstance();

    OWFontManager() = default;
    explicit OWFontManager(const std::string& configurationPath);
    OWFontManager(const OWFontManager&) = delete;
    OWFontManager& operator=(const OWFontManager&) = delete;
    ~OWFontManager();

    // A new font for a configured name (compared byte for byte), or none. A font whose file does not
    // load is still given; the caller sees it through IsValid.
    std::unique_ptr<ZEFont> GetFont(const std::string& name) const;
    const Entry* GetEntry(const std::string& name) const;

    uint32_t GetFamily() const { return mulFamily; }
    void SetFamily(uint32_t family) { mulFamily = family; }

    static void TrimString(std::string& text);

    // The TrueType files present in the fonts folder, as registered by the managers alive.
    static const std::set<std::string>& GetFontResources() { return FontResources(); }

private:
    bool LoadConfiguration(const std::string& path);
    static void AddFontResource(const std::string& path);
    static void RemoveFontResource(const std::string& path);
    static std::set<std::string>& FontResources();

    std::map<std::string, std::unique_ptr<Entry>> mConfiguration;
    uint32_t mulFamily = 0;
};
