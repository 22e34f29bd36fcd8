/*
 * Exercises the two lists of short briefings in three ways: by adding and finishing ids, by saving
 * and loading them as bytes, and by laying out their widgets in a menu window. The flag given to
 * AddShortBriefing chooses the list, and GetShortBriefingNumber counts one list by the same flag.
 * Save and Load pass the record through a temporary file as a string, so a test can check, change
 * or shorten the bytes in between.
 */
#include "game/hud/OWShortBriefings.h"

#include "HudTestBed.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuWindow.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/ui/ZEWidget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ShortBriefings : public HudTestBed
{
protected:
    std::string Save(OWShortBriefings& briefings)
    {
        {
            // The inner block ends the writer's life before the file is read back; otherwise the
            // bytes might not all be there yet.
            ZEFile file(mFolder / "briefings.sav", ZEfileMode::Write);
            EXPECT_TRUE(briefings.Serialize(file));
        }
        return mFolder.Read("briefings.sav");
    }
    bool Load(OWShortBriefings& briefings, const std::string& bytes)
    {
        mFolder.Write("briefings.sav", bytes);
        ZEFile file(mFolder / "briefings.sav", ZEfileMode::Read);
        return briefings.Serialize(file);
    }

    TemporaryFolder mFolder;
};

TEST_F(ShortBriefings, AnIdStandsOnceAndOnlyGoesFromOpenToDone)
{
    OWShortBriefings briefings(false);
    briefings.AddShortBriefing(5, true);
    // Id 5 already stands in the first list, so this call changes nothing: the counts stay at one
    // each, with 5 in the first list and 2 in the second.
    briefings.AddShortBriefing(5, false);
    briefings.AddShortBriefing(2, false);
    EXPECT_EQ(briefings.GetShortBriefingNumber(true), 1u);
    EXPECT_EQ(briefings.GetShortBriefingNumber(false), 1u);
    EXPECT_TRUE(briefings.HasShortBriefing(5));
    EXPECT_FALSE(briefings.HasShortBriefing(7));
    briefings.DoneShortBriefing(2);
    briefings.DoneShortBriefing(2);
    // Neither finishing 2 twice nor finishing the unknown id 9 may create an entry, which the sum
    // of 2 below shows.
    briefings.DoneShortBriefing(9);
    EXPECT_EQ(briefings.GetShortBriefingNumber(true) + briefings.GetShortBriefingNumber(false), 2u);
    EXPECT_EQ(briefings.GetShortBriefingText({3, false}), L"Invalid short briefing ID...")
        << "no level is running, so there is no text";
}

TEST_F(ShortBriefings, TheSavedRecordIsTheMarkerAndTwoCountedLists)
{
    OWShortBriefings saved(false);
    saved.AddShortBriefing(3, true);
    saved.AddShortBriefing(8, true);
    saved.DoneShortBriefing(8);
    const std::string bytes = Save(saved);
    // 16 bytes of marker, a count of 4, two items of 5 and the zero count of the empty second list
    // make 34. An item is a four-byte id, low byte first, and one byte that is 1 once the briefing
    // is done.
    ASSERT_EQ(bytes.size(), 16u + 4 + 2 * 5 + 4);
    // The length is passed because the literals contain zero bytes, at which a string built from a
    // plain pointer would end.
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(bytes.substr(20, 5), std::string("\x03\0\0\0\0", 5));
    EXPECT_EQ(bytes.substr(25, 5), std::string("\x08\0\0\0\x01", 5));
    EXPECT_EQ(bytes.substr(30, 4), std::string("\0\0\0\0", 4));

    OWShortBriefings loaded(false);
    // Loading has to replace these, not merge with them: id 1 must vanish, and id 8, which is in
    // the file too, must not be counted twice.
    loaded.AddShortBriefing(1, false);
    loaded.AddShortBriefing(8, true);
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.GetShortBriefingNumber(true), 2u);
    EXPECT_EQ(loaded.GetShortBriefingNumber(false), 0u);
    EXPECT_FALSE(loaded.HasShortBriefing(1));
}

// A count that claims more briefings than the file holds reads those that are there; the count itself
// is not refused up front.
TEST_F(ShortBriefings, ACountBeyondTheFilesEndReadsTheBriefingsThatFollow)
{
    OWShortBriefings saved(false);
    saved.AddShortBriefing(1, true);
    saved.AddShortBriefing(2, false);
    saved.AddShortBriefing(4, false);
    std::string bytes = Save(saved);
    // The second count follows the marker, the first count and the single item of the first list,
    // at offset 25.
    const size_t secondCount = 16 + 4 + 5;
    ASSERT_EQ(bytes.substr(secondCount, 4), std::string("\x02\0\0\0", 4));
    bytes.replace(secondCount, 4, std::string("\xE8\x03\0\0", 4));   // 1000
    OWShortBriefings loaded(false);
    EXPECT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.GetShortBriefingNumber(true), 1u);
    EXPECT_EQ(loaded.GetShortBriefingNumber(false), 2u);
    EXPECT_TRUE(loaded.HasShortBriefing(2));
    EXPECT_TRUE(loaded.HasShortBriefing(4));
}

// A level state cut short still loads: each list holds what was read of it, and a list that could not be
// read at all is empty, whatever the instance held before.
TEST_F(ShortBriefings, ALoadCutShortStillSucceedsWithTheBriefingsReadBeforeTheEnd)
{
    OWShortBriefings saved(false);
    saved.AddShortBriefing(1, true);
    saved.AddShortBriefing(2, false);
    saved.AddShortBriefing(4, false);
    const std::string bytes = Save(saved);
    ASSERT_EQ(bytes.size(), 16u + 4 + 5 + 4 + 2 * 5);
    // The whole record is 39 bytes. Without its last 3 the item of id 4 keeps two of its five
    // bytes and is dropped, while id 2 before it was read whole. With only 22 bytes left, the item
    // of id 1 is the one broken off, and the second list is not reached at all.
    const struct
    {
        const char* where;
        size_t kept;
        unsigned first;
        unsigned second;
        bool hasTwo;
    } cases[] = {
        {"inside the second list's last item", bytes.size() - 3, 1, 1, true},
        {"inside the first list's only item", 16 + 4 + 2, 0, 0, false},
    };
    for (const auto& c : cases) {
        OWShortBriefings loaded(false);
        // Ids 7 and 9 fill both lists beforehand, so that a list the load failed to clear would
        // show up in the counts.
        loaded.AddShortBriefing(7, true);
        loaded.AddShortBriefing(9, false);
        EXPECT_TRUE(Load(loaded, bytes.substr(0, c.kept))) << c.where;
        EXPECT_EQ(loaded.GetShortBriefingNumber(true), c.first) << c.where;
        EXPECT_EQ(loaded.GetShortBriefingNumber(false), c.second) << c.where;
        EXPECT_EQ(loaded.HasShortBriefing(2), c.hasTwo) << c.where;
        EXPECT_FALSE(loaded.HasShortBriefing(4)) << c.where;
        EXPECT_FALSE(loaded.HasShortBriefing(9)) << c.where << ": the old second list is replaced";
    }
}

TEST_F(ShortBriefings, TheWidgetsStandInTwoListsWithTheSeparatorBetween)
{
    OWMenuScreen screen(0, -1, 0, nullptr);
    OWMenuWindow window(nullptr, &screen, false);
    window.Create(L"Menu", ZEGeoBoundingBox2D(0, 0, 640, 480), 0);
    const ZEGeoBoundingBox2D box(100, 50, 300, 400);

    OWShortBriefings one(false);
    one.AddShortBriefing(0, true);
    one.AddShortBriefing(1, true);
    // Only the second briefing is done, hence a single tick, which is added after both labels and
    // stands level with widgets[1].
    one.DoneShortBriefing(1);
    one.CreateWidgets(&window, box);
    ASSERT_EQ(window.GetAddedWidgets().size(), 3u) << "two labels and one tick, no separator";
    const std::vector<ZEWidget*>& widgets = window.GetAddedWidgets();
    const ZEGeoBoundingBox2D first = widgets[0]->GetBox();
    // Labels begin 15 to the right of the box's left edge at 100, which leaves the margin for the
    // tick.
    EXPECT_FLOAT_EQ(first.GetMin().x, 115.0f);
    EXPECT_FLOAT_EQ(first.GetMin().y, 50.0f);
    EXPECT_GT(first.GetMax().y, first.GetMin().y);
    EXPECT_FLOAT_EQ(widgets[1]->GetBox().GetMin().y, first.GetMax().y + 3.0f);
    EXPECT_FLOAT_EQ(widgets[2]->GetBox().GetMin().x, 100.0f) << "the tick stands in the margin";
    EXPECT_FLOAT_EQ(widgets[2]->GetBox().GetMin().y, widgets[1]->GetBox().GetMin().y);
    // The window must be empty again here, because the second set goes into the same window and is
    // looked up from index 0.
    one.DestroyWidgets();
    EXPECT_TRUE(window.GetAddedWidgets().empty());

    OWShortBriefings two(false);
    two.AddShortBriefing(0, true);
    two.AddShortBriefing(1, false);
    two.CreateWidgets(&window, box);
    ASSERT_EQ(window.GetAddedWidgets().size(), 3u) << "a label, the separator, a label";
    const ZEGeoBoundingBox2D above = window.GetAddedWidgets()[0]->GetBox();
    const ZEGeoBoundingBox2D separator = window.GetAddedWidgets()[1]->GetBox();
    const ZEGeoBoundingBox2D below = window.GetAddedWidgets()[2]->GetBox();
    // The gap of 3 that follows a label comes first, then 10 above the separator; below it there
    // are only the 10.
    EXPECT_FLOAT_EQ(separator.GetMin().y, above.GetMax().y + 3.0f + 10.0f);
    // The box runs from 100 to 300, so the edges of anything centred in it add up to 400, whatever
    // its width.
    EXPECT_FLOAT_EQ(separator.GetMin().x + separator.GetMax().x, 400.0f) << "centred across the box";
    EXPECT_FLOAT_EQ(below.GetMin().y, separator.GetMax().y + 10.0f);
    two.DestroyWidgets();
    EXPECT_TRUE(window.GetAddedWidgets().empty());
}

}   // namespace
