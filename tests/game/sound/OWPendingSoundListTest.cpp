#include "game/sound/OWPendingSoundList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

OWSoundSettings Exclamation(uint32_t id)
{
    OWSoundSettings settings;
    settings.mType = OWSSType::Exclamation;
    settings.mulSoundID = id;
    return settings;
}

}   // namespace

// Whoever hears that a sound ended may start another or stop one at once; each entry is still met
// exactly once and none that was removed is met at all.
TEST(PendingSounds, AWalkSurvivesChangesMadeOnTheWay)
{
    OWPendingSoundList list;
    for (uint32_t id = 1; id <= 4; ++id)
        list.Append(Exclamation(id));
    std::vector<uint32_t> met;
    list.Walk([&](OWPendingSoundList::Serial serial, OWPendingSoundInfo& info) {
        const uint32_t id = info.mSettings.mulSoundID;
        met.push_back(id);
        if (id == 1) {
            // Ends, and its speaker says something new.
            list.Remove(serial);
            list.Append(Exclamation(10));
        }
        if (id == 2) {
            // Ends, and its speaker stops the next one before it is met.
            list.Remove(serial);
            list.RemoveFirst([](const OWPendingSoundInfo& other) { return other.mSettings.mulSoundID == 3; });
        }
    });
    EXPECT_EQ(met, (std::vector<uint32_t>{1, 2, 4, 10}));
    EXPECT_EQ(list.Size(), 2u);

    list.Append(Exclamation(4));
    list.RemoveAll([](const OWPendingSoundInfo& info) { return info.mSettings.mulSoundID == 4; });
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_NE(list.FindFirst([](const OWPendingSoundInfo& info) { return info.mSettings.mulSoundID == 10; }),
              nullptr);
}
