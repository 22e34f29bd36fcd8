/*
 * Lists the civilians as constant records and copies each into one CSV row below the headings,
 * with cells and headings matched by position alone.
 */
#include "sampledata/tables/SDProfileTables.h"
#include "sampledata/tables/SDVoices.h"

#include <array>

namespace {

// Filled by position, in the order of the columns. The pointers and the view refer to constants,
// so nothing here owns its text.
struct Civilian
{
    const char* mpKey;
    const char* mpName;
    const char* mpTitle;
    const char* mpType;
    const char* mpAttitude;
    std::string_view mVoice;
};

// One of each kind of townsfolk, and a ruffian who sides with the soldiers.
constexpr std::array<Civilian, 7> kCivilians = {{
    {"Villager", "Villager", "Carter of Greymarch", "man", "friendly", kSDCivilianVoice},
    {"Goodwife", "Goodwife", "Alewife of Greymarch", "woman", "friendly", kSDCivilianVoice},
    {"Elder", "Elder", "Old shepherd", "old man", "friendly", kSDCivilianVoice},
    {"Child", "Child", "Miller's boy", "child", "friendly", kSDCivilianVoice},
    {"Beggar", "Beggar", "Blind Tom", "beggar", "friendly", kSDCivilianVoice},
    {"Reeve", "Reeve", "Reeve of Greymarch", "vip", "friendly", kSDNobleVoice},
    {"Ruffian", "Ruffian", "Tavern bully", "man", "hostile", kSDCivilianVoice},
}};

}   // namespace

SDCsvTable SDCivilianTable()
{
    SDCsvTable table(kSDCivilianColumns);
    table.AddRow({"key", "name", "title", "kind", "attitude", "voice"});
    // The voice is turned into a string because AddRow takes strings and a string_view does not
    // convert to one implicitly.
    for (const Civilian& civilian : kCivilians)
        table.AddRow({civilian.mpKey, civilian.mpName, civilian.mpTitle, civilian.mpType, civilian.mpAttitude,
                      std::string(civilian.mVoice)});
    return table;
}
