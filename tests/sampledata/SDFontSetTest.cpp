#include "sampledata/fonts/SDFontSet.h"

#include "game/core/OWFontManager.h"
#include "sampledata/text/SDInterfaceTexts.h"
#include "support/TemporaryFolder.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The game finds its fonts below "Data/" of the folder it runs in.
class FontSet : public testing::Test
{
protected:
    void SetUp() override
    {
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
        ASSERT_TRUE(SDFontSet::Write((mFolder.Path() / "Data").string()));
    }
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};

TEST_F(FontSet, EveryNameTheGameAsksForGivesAValidFontOfItsHeight)
{
    const OWFontManager manager(std::string(OWFontManager::kFontFolder) + OWFontManager::kConfigurationName);
    const struct
    {
        const char* name;
        uint32_t height;
    } cases[] = {
        {"MissionTitle", 26},
        {"Default", 18},
        {"MenuText", 18},
        {"EditField", 18},
        {"MenuButtonEnabled", 18},
        {"MenuButtonDisabled", 18},
        {"Loading", 18},
        {"Version", 18},
        {"ListDefault", 16},
        {"ListFocused", 16},
        {"ListSelected", 16},
        {"PopupScroll", 14},
        {"Debrief", 14},
        // Glyphs of 14 rows in a font of 19: the portrait draws its two name lines 5 rows closer, in
        // its own ink and in the outline font as their shadow; the outlined white text has the same rows.
        {"ActiveShortBriefing", 19},
        {"InactiveShortBriefing", 19},
        {"Tooltips", 19},
        {"Titbits", 19},
        {"Background", 19},
        {"PCPortrait", 19},
    };
    for (const auto& c : cases) {
        const auto font = manager.GetFont(c.name);
        ASSERT_NE(font, nullptr) << c.name;
        EXPECT_TRUE(font->IsValid()) << c.name;
        EXPECT_TRUE(font->IsNativeFont()) << c.name;
        EXPECT_EQ(font->GetHeight(), c.height) << c.name;
    }
    EXPECT_EQ(manager.GetFont("default"), nullptr) << "names are matched with their case";
}

// A portrait writes its character's name in a box of 60 x 40 beside the face, its lines five rows closer
// than the font's height, in its own ink and again in the outline font as the shadow. A peasant's name
// takes two lines, split at its blank; a hero's keeps its blanks and wraps where it must. Whatever name
// the campaign or a script gives, the portrait shows it whole: no word cut, no line lost.
TEST_F(FontSet, EveryNameOfTheGangFitsItsPortrait)
{
    const ZEGeoBoundingBox2D box(0, 0, 60, 40);
    constexpr uint16_t kLinesCloser = 5;
    const std::vector<std::wstring> texts = SDInterfaceTextTable();
    const auto text = [&texts](size_t number) { return texts.at(number); };
    // The name as the portrait lays it out.
    std::vector<std::wstring> names;
    const auto peasant = [&names](std::wstring name) {
        const size_t blank = name.find(L' ');
        if (blank != std::wstring::npos)
            name[blank] = L'\n';
        names.push_back(name);
    };
    for (size_t first = 100; first <= 121; ++first)
        for (size_t last = 122; last <= 143; ++last)
            peasant(text(first) + L" " + text(last));
    for (size_t hero = 144; hero <= 150; ++hero)
        names.push_back(text(hero));
    // A script may rename a hero or a peasant.
    for (size_t scripted = 250; scripted <= 252; ++scripted) {
        names.push_back(text(scripted));
        peasant(text(scripted));
    }

    const OWFontManager manager(std::string(OWFontManager::kFontFolder) + OWFontManager::kConfigurationName);
    for (const char* fontName : {"PCPortrait", "Background"}) {
        const auto font = manager.GetFont(fontName);
        ASSERT_NE(font, nullptr) << fontName;
        for (const std::wstring& name : names) {
            ZESimpleTextRenderer renderer;
            renderer.SetSilentMode(true);
            renderer.Render(*font, name, box, ZETextLayout::Centred, kLinesCloser, true);
            // A word too wide for the box is cut letter by letter, and counts no letter as laid out.
            const size_t letters = name.size() - std::count_if(name.begin(), name.end(), [](wchar_t c) {
                                       return c == L' ' || c == L'\n';
                                   });
            EXPECT_EQ(renderer.GetRenderedCharacterNumber(), letters) << fontName << ": " << name;
            EXPECT_TRUE(renderer.GetUnrenderedText().empty()) << fontName << ": " << name;
        }
    }
}

TEST_F(FontSet, TheConfigurationHasBothSeparatorsOnEveryLine)
{
    const std::string text = mFolder.Read("Data/Interface/Fonts/manager.cfg");
    EXPECT_EQ(text, SDFontSet::GetConfiguration());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), '\n');
    size_t lines = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        EXPECT_NE(line.find(" : "), std::string::npos) << line;
        EXPECT_EQ(line.back(), ',') << line;
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, 19u);
}

}   // namespace
