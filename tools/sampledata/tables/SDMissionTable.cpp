/*
 * Builds the mission table as rows of text cells from one constant array, a row for each mission.
 * Headings and Row spell out the 44 columns separately, so a new column has to go into both at the
 * same place and be counted in kSDMissionColumns. The course of the campaign is not coded as
 * steps: it follows from the ids in the "after" and "unless after" cells and from the ARES values
 * a won or lost mission writes. SDMissionTable joins the pieces and turns a mission's place in the
 * array into its priority.
 */
#include "sampledata/tables/SDMissionTable.h"

#include <array>

namespace {

// States 0 to 9 have a column each; Headings and Row both loop over this count, so changing it
// changes kSDMissionColumns too.
constexpr size_t kAresStates = 10;
constexpr long kNoAresChange = -1;   // an empty cell would be 0, which loses the campaign
constexpr long kFinalMission = 9;
constexpr long kEpilogue = 11;
constexpr long kAlwaysOffered = 1000;   // an age the campaign never reaches
constexpr long kProductionValue = 20;
constexpr long kIgnoredColumn = 0;
constexpr long kMinimalRansom = 0;
constexpr long kNoRansomLimit = 200000;
constexpr long kMinimalGang = 0;
constexpr long kLargestGang = 99;
constexpr long kAccessChance = 100;
constexpr const char* kHero = "Tarlen des bois";
constexpr std::array<const char*, 3> kMusic = {"Quiet", "Alert", "Fight"};

// The storming's {4, 2, 100, 50, 2} reads as 4 required, 2 deducted, a price of 100 that rises by
// 50, and 2 peasants for each blazon. An entry with {} writes zeros.
struct Blazons
{
    long mlRequired = 0;
    long mlDeducted = 0;
    long mlPrice = 0;
    long mlPriceRise = 0;
    long mlPeasantsEach = 0;
};

// Entries fill this by position, so a member put in the middle shifts the values of every entry
// after it. Members that an entry leaves out keep their defaults: the ford stops after its two
// ARES values and so brings no peasants and no blazons, is not obligatory and is open in every
// state.
struct Mission
{
    const char* mpId{};
    const char* mpLevel{};
    const char* mpFile{};
    const char* mpName{};
    const char* mpType{};
    const char* mpLocation{};
    bool mbViaHideout{};
    long mlMaxAge{};
    const char* mpRequires{};
    // The rescue names itself here, so it is not offered again after it has been played; the ford
    // at the second crossing names nothing.
    const char* mpExcludes{};
    // The blazons of Caldwick write 8 whether won or lost, and the storming is open in state 8
    // alone, so either outcome leads on to it. A lost rescue or storming writes 0.
    long mlAresWhenWon{};
    long mlAresWhenLost{};
    long mlMinNewPeasants = 0;
    long mlMaxNewPeasants = 0;
    Blazons mBlazons = {};
    bool mbObligatory = false;
    int miOnlyInAresState = -1;   // -1: in every state
    const char* mpRequiredCharacters = "";
};

// The course: the rescue in Greymarch starts at once; then the camp offers the ambush and the blazons of
// Caldwick, the last chance at the third crossing and the obligatory assault, which ends the campaign.
const std::array<Mission, 8> kMissions = {{
    {"HQ",
     "Brackfell",
     "Hideout",
     "The camp in the greenwood",
     "hq",
     "Brackfell",
     false,
     kAlwaysOffered,
     "",
     "",
     kNoAresChange,
     kNoAresChange,
     0,
     0,
     {},
     false,
     -1,
     kHero},
    {"S1", "Greymarch", "Rescue", "Friends in the stocks", "rescue", "Greymarch", false, kAlwaysOffered, "",
     "S1", 1, 0, 1, 3},
    {"A1", "Brackfell", "Ambush", "The tithe cart", "ambush", "Cross 1", true, kAlwaysOffered, "S1", "A1",
     kNoAresChange, kNoAresChange, 1, 3},
    {"T1", "Brackfell", "Ambush", "The ford at the second crossing", "tactical", "Cross 2", true,
     kAlwaysOffered, "S1", "", kNoAresChange, kNoAresChange},
    {"DD",
     "Greymarch",
     "Impossible_mission",
     "The blazons of Caldwick",
     "pseudo",
     "Caldwick",
     true,
     3,
     "S1",
     "DD",
     8,
     8,
     0,
     0,
     {3, 0, 50, 25, 1}},
    {"H1", "Brackfell", "Ambush", "A last chance at the third crossing", "historical", "Cross 3", true, 1,
     "DD", "H1", kNoAresChange, kNoAresChange},
    {"HI",
     "Greymarch",
     "Assault",
     "The storming of Greymarch",
     "attack",
     "Greymarch",
     true,
     kAlwaysOffered,
     "H1",
     "HI",
     kFinalMission,
     0,
     0,
     0,
     {4, 2, 100, 50, 2},
     true,
     8,
     kHero},
    {"EP", "Brackfell", "BrackfellOutro", "Home to Brackfell", "historical", "Wyke", false, 0, "", "",
     kEpilogue, kEpilogue},
}};

// 21 fixed headings, 10 for the states and 13 more make up the 44 columns.
std::vector<std::string> Headings()
{
    std::vector<std::string> cells = {
        "id",           "level",      "file",       "name",   "type",         "location",    "via the camp",
        "offered for",  "obligatory", "production", "unused", "least ransom", "most ransom", "after",
        "unless after", "least gang", "most gang",  "chance", "priority",     "characters",  "by ARES state"};
    for (size_t state = 0; state < kAresStates; ++state)
        cells.push_back("state " + std::to_string(state));
    for (const char* heading :
         {"ARES when won", "ARES when lost", "ARES when expired", "least new peasants", "most new peasants",
          "blazons", "blazons deducted", "blazon price", "price rise", "peasants a blazon", "quiet music",
          "alert music", "fight music"})
        cells.push_back(heading);
    return cells;
}

// Follows the same split of 21, 10 and 13 cells as Headings. Cells for which Mission has no member
// come from the constants above and are alike in every row.
std::vector<std::string> Row(const Mission& mission, size_t priority)
{
    std::vector<std::string> cells = {mission.mpId,
                                      mission.mpLevel,
                                      mission.mpFile,
                                      mission.mpName,
                                      mission.mpType,
                                      mission.mpLocation,
                                      SDYesNo(mission.mbViaHideout),
                                      SDCell(mission.mlMaxAge),
                                      SDYesNo(mission.mbObligatory),
                                      SDCell(kProductionValue),
                                      SDCell(kIgnoredColumn),
                                      SDCell(kMinimalRansom),
                                      SDCell(kNoRansomLimit),
                                      mission.mpRequires,
                                      mission.mpExcludes,
                                      SDCell(kMinimalGang),
                                      SDCell(kLargestGang),
                                      SDCell(kAccessChance),
                                      SDCell(static_cast<long>(priority)),
                                      mission.mpRequiredCharacters,
                                      SDYesNo(mission.miOnlyInAresState >= 0)};
    // For the storming, the flag before these cells and "state 8" say yes. At -1 no index matches
    // and all ten say no. A number above 9 would set the flag without marking any state.
    for (size_t state = 0; state < kAresStates; ++state)
        cells.push_back(SDYesNo(static_cast<int>(state) == mission.miOnlyInAresState));
    // The third value is fixed: a mission that expires leaves the ARES state alone.
    for (const long value :
         {mission.mlAresWhenWon, mission.mlAresWhenLost, kNoAresChange, mission.mlMinNewPeasants,
          mission.mlMaxNewPeasants, mission.mBlazons.mlRequired, mission.mBlazons.mlDeducted,
          mission.mBlazons.mlPrice, mission.mBlazons.mlPriceRise, mission.mBlazons.mlPeasantsEach})
        cells.push_back(SDCell(value));
    for (const char* music : kMusic)
        cells.push_back(music);
    return cells;
}

}   // namespace

SDCsvTable SDMissionTable()
{
    SDCsvTable table(kSDMissionColumns);
    table.AddRow({"Missions of the campaign (lists are joined by hyphens)"});
    table.AddRow(Headings());
    // The camp gets priority 0 and the epilogue 7, so reordering kMissions changes what the table
    // says and not just how it looks.
    for (size_t row = 0; row < kMissions.size(); ++row)
        table.AddRow(Row(kMissions[row], row));
    return table;
}
