#include "sampledata/fonts/SDFontSet.h"

#include "game/core/OWFontManager.h"
#include "support/TemporaryFolder.h"
#include "zelibng/text/ZEFont.h"

#include <gtest/gtest.h>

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
