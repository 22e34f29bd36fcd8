// The game's fonts: which names the font manager knows, the file each name uses, and the height, face
// and colour each file is rasterised in. Writes the font files and "manager.cfg" into the fonts folder.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/fonts/SDTrueTypeFace.h"

#include <optional>
#include <string>
#include <vector>

struct SDFontFile
{
    std::string mstrFile;
    SDTypeface mTypeface;
    int miHeight;
    SDColour mColour;
    std::vector<std::string> maNames;   // the configured names that share this file
    // Blank rows added to the glyphs' line height, for text whose lines the game draws closer together
    // than the font's height.
    int miLeading = 0;
    // A ring round every glyph, for text that stands on light and dark grounds alike.
    std::optional<SDColour> mHalo = std::nullopt;
};

class SDFontSet
{
public:
    static constexpr const char* kFolder = "Interface/Fonts";
    static constexpr const char* kConfiguration = "manager.cfg";

    static const std::vector<SDFontFile>& GetFiles();
    // The text of "manager.cfg": one "name : file ," line per name, without a TrueType description.
    static std::string GetConfiguration();
    // Writes the fonts and the configuration below the Data folder; false when a file cannot be written.
    static bool Write(const std::string& dataFolder);
};
