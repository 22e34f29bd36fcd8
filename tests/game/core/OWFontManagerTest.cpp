/*
 * Writes small configuration files into a temporary folder and checks the entries, the fonts and
 * the registered font files that OWFontManager makes of them. A line has the form name:bitmap
 * file,TrueType file, and the family set on the manager decides which of the two a font is made
 * from. The paths are relative, so the fixture moves the whole process into the folder and back
 * again.
 */
#include "game/core/OWFontManager.h"

#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"

#include "zelibng/text/ZEFont.h"

#include <gtest/gtest.h>

namespace {

class FontManager : public testing::Test
{
protected:
    void SetUp() override
    {
        TestScreen();
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
    }
    // Runs before the members are destroyed, so the process has left the folder by the time
    // mFolder goes.
    void TearDown() override { std::filesystem::current_path(mPrevious); }

    // Each call overwrites the same file. A manager from an earlier call keeps its entries, since
    // it has read the file in its constructor.
    OWFontManager Configured(const std::string& text)
    {
        mFolder.Write("Data/Interface/Fonts/manager.cfg", text);
        return OWFontManager("Data/Interface/Fonts/manager.cfg");
    }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};

TEST_F(FontManager, ReadsNamesAndFilesWithoutTheBlanksAroundThem)
{
    // The last line has no line end and must be read all the same; it is the one that replaces the
    // first entry.
    const OWFontManager manager = Configured("Tooltips : tips.fnt , tips.ttt\r\n\r\n"
                                             "\tLoading\t:\t,load.ttt\n"
                                             "Version:ver.fnt,\n"
                                             "Tooltips:again.fnt,again.ttt");
    const OWFontManager::Entry* tooltips = manager.GetEntry("Tooltips");
    ASSERT_NE(tooltips, nullptr);
    EXPECT_EQ(tooltips->mBitmapFile, "again.fnt") << "a name given again replaces the entry";
    EXPECT_EQ(tooltips->mTrueTypeFile, "again.ttt");
    ASSERT_NE(manager.GetEntry("Loading"), nullptr);
    EXPECT_EQ(manager.GetEntry("Loading")->mBitmapFile, "") << "nothing between the separators";
    EXPECT_EQ(manager.GetEntry("Loading")->mTrueTypeFile, "load.ttt");
    EXPECT_EQ(manager.GetEntry("Version")->mBitmapFile, "ver.fnt");
    EXPECT_EQ(manager.GetEntry("Version")->mTrueTypeFile, "");
    EXPECT_EQ(manager.GetEntry("version"), nullptr) << "names keep their letter case";
}

TEST_F(FontManager, LineEndsOfEitherKindReadAlike)
{
    const OWFontManager unix = Configured("A:a.fnt,a.ttt\nB:b.fnt,b.ttt\n");
    const OWFontManager dos = Configured("A:a.fnt,a.ttt\r\nB:b.fnt,b.ttt\r\n");
    for (const char* name : {"A", "B"}) {
        ASSERT_NE(dos.GetEntry(name), nullptr) << name;
        EXPECT_EQ(unix.GetEntry(name)->mBitmapFile, dos.GetEntry(name)->mBitmapFile);
        EXPECT_EQ(unix.GetEntry(name)->mTrueTypeFile, dos.GetEntry(name)->mTrueTypeFile);
    }
    const OWFontManager empty = Configured("");
    ASSERT_NE(empty.GetEntry(""), nullptr) << "an empty file gives one empty entry";
}

TEST_F(FontManager, MakesTheFontOfTheConfiguredKind)
{
    // With both files given, the bitmap font comes first; an empty bitmap name leaves the TrueType
    // file, and two empty names give no font.
    OWFontManager manager = Configured("Bitmap:missing.fnt,tips.ttt\nTrueType:,tips.ttt\nNone:,\n");
    std::unique_ptr<ZEFont> bitmap = manager.GetFont("Bitmap");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(bitmap->IsNativeFont());
    EXPECT_FALSE(bitmap->IsValid()) << "given even when its file does not load";
    std::unique_ptr<ZEFont> trueType = manager.GetFont("TrueType");
    ASSERT_NE(trueType, nullptr);
    EXPECT_FALSE(trueType->IsNativeFont());
    EXPECT_EQ(manager.GetFont("None"), nullptr);
    EXPECT_EQ(manager.GetFont("bitmap"), nullptr);

    manager.SetFamily(2);
    ASSERT_NE(manager.GetFont("Bitmap"), nullptr);
    EXPECT_FALSE(manager.GetFont("Bitmap")->IsNativeFont()) << "family 2 takes the TrueType font";
    // A family without a font gives null, even for an entry with both files.
    manager.SetFamily(3);
    EXPECT_EQ(manager.GetFont("Bitmap"), nullptr);

    // A missing file is no error: the manager is made, but has no font to give.
    const OWFontManager missing("Data/Interface/Fonts/none.cfg");
    EXPECT_EQ(missing.GetFont("Bitmap"), nullptr);
}

TEST_F(FontManager, RegistersThePresentTrueTypeFiles)
{
    // The content is no real font, so it is the presence of the file that counts.
    mFolder.Write("Data/Interface/Fonts/MERLINN.TTF", "x");
    {
        const OWFontManager manager = Configured("A:a,b\n");
        EXPECT_EQ(OWFontManager::GetFontResources().count("Data/Interface/Fonts/MERLINN.TTF"), 1u);
        EXPECT_EQ(OWFontManager::GetFontResources().count("Data/Interface/Fonts/KAIU.TTF"), 0u);
    }
    EXPECT_TRUE(OWFontManager::GetFontResources().empty());
}

TEST(FontManagerText, TrimsSpacesAndTabsOnly)
{
    // The newline is not trimmed, so it shields the blank and the tab before it; only the blank
    // after it goes.
    std::string text = " \t a b \t\n ";
    OWFontManager::TrimString(text);
    EXPECT_EQ(text, "a b \t\n");
    text = " \t ";
    OWFontManager::TrimString(text);
    EXPECT_EQ(text, "");
}

}   // namespace
