#include "sampledata/fonts/SDFontSet.h"

#include "sampledata/art/SDPalette.h"
#include "sampledata/fonts/SDBitmapFontBuilder.h"
#include "sampledata/resources/SDOutputFile.h"

#include <filesystem>

namespace {

constexpr int kTitleHeight = 26;
constexpr int kMenuHeight = 18;
constexpr int kListHeight = 16;
constexpr int kSmallHeight = 14;
// The portrait draws the two lines of a name five rows closer than the font's height, the name's shadow
// in the outline font: both are that much taller than their glyphs, so that the lines keep apart, and the
// shadow has the name's glyphs. The white text that the outline font rims has the same rows.
constexpr int kPortraitLeading = 5;

constexpr SDColour kListFocused = SDColour::FromBytes(250, 220, 110);
constexpr SDColour kListSelected = SDColour::FromBytes(240, 150, 60);
constexpr SDColour kDisabled = SDColour::FromBytes(150, 146, 136);

}   // namespace

const std::vector<SDFontFile>& SDFontSet::GetFiles()
{
    using namespace SDPalette;
    static const std::vector<SDFontFile> files = {
        // The menus' titles stand on parchment and on the dark panels both.
        {"Title.fnt", SDTypeface::SerifBold, kTitleHeight, kBloodDark, {"MissionTitle"}, 0, kParchment},
        {"Menu.fnt",
         SDTypeface::SerifBold,
         kMenuHeight,
         kTextLight,
         {"Default", "MenuText", "EditField", "MenuButtonEnabled", "Loading", "Version"}},
        {"MenuGrey.fnt", SDTypeface::SerifBold, kMenuHeight, kDisabled, {"MenuButtonDisabled"}},
        {"List.fnt", SDTypeface::Serif, kListHeight, kTextLight, {"ListDefault"}},
        {"ListFocused.fnt", SDTypeface::Serif, kListHeight, kListFocused, {"ListFocused"}},
        {"ListSelected.fnt", SDTypeface::Serif, kListHeight, kListSelected, {"ListSelected"}},
        {"Ink.fnt", SDTypeface::Sans, kSmallHeight, kInk, {"PopupScroll", "Debrief"}},
        // The goals of the pause menu stand on the darkened view, the goals reached greyed.
        {"WhiteGrey.fnt",
         SDTypeface::Sans,
         kSmallHeight,
         kDisabled,
         {"InactiveShortBriefing"},
         kPortraitLeading},
        {"White.fnt",
         SDTypeface::Sans,
         kSmallHeight,
         kWhite,
         {"Tooltips", "Titbits", "ActiveShortBriefing"},
         kPortraitLeading},
        {"Outline.fnt", SDTypeface::Sans, kSmallHeight, kBlack, {"Background"}, kPortraitLeading},
        {"Portrait.fnt", SDTypeface::Sans, kSmallHeight, kInk, {"PCPortrait"}, kPortraitLeading},
    };
    return files;
}

std::string SDFontSet::GetConfiguration()
{
    std::string text;
    for (const SDFontFile& file : GetFiles())
        for (const std::string& name : file.maNames)
            text += name + " : " + file.mstrFile + " ,\n";
    return text;
}

bool SDFontSet::Write(const std::string& dataFolder)
{
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / kFolder;
    for (const SDFontFile& file : GetFiles()) {
        const SDTrueTypeFace face = SDTrueTypeFace::ForLineHeight(file.mTypeface, file.miHeight);
        const auto font = SDBitmapFontBuilder::Build(
            file.maNames.front(), face, file.miHeight + file.miLeading, file.mColour, file.mHalo);
        SDOutputFile out(folder / file.mstrFile);
        if (out.IsGood() && !font->SaveToStream(out.GetFile()))
            out.Fail();
        if (!out.Finish())
            return false;
    }
    SDOutputFile configuration(folder / kConfiguration);
    configuration.PutText(GetConfiguration());
    return configuration.Finish();
}
