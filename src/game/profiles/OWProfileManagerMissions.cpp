// The mission table read from its CSV file, and the start slots read from each mission file.

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWProfileCells.h"
#include "game/profiles/OWProfileManager.h"
#include "game/profiles/ZETextSpliter.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/CSVFile.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <strings.h>

namespace {

namespace Cells = OWProfileCells;

// Rows 0 and 1 hold headings, so reading starts at row 2. The row numbers in the warnings count
// from 0 with those two included.
const unsigned kMissionHeaderRows = 2;
// The Ares columns run without a gap from here, and a column's distance from this one is its index
// in aresAllowed. Moving the block means changing this number and the case labels on both sides of
// it.
const unsigned kFirstAresColumn = 21;
const unsigned kLastMissionColumn = 43;
// Only the hyphen can part the items of a cell: the table reader already cut at the other two.
const char* const kListSeparators = ",;-";
// Warnings about the ids of a list name no cell.
const int kListCell = -1;

const char* const kMissionFileExtension = ".owm";
const char* const kMissionChunk = "DUTY";
const unsigned kMissionChunkVersion = 2;
const char* const kTeamChunk = "BOYZ";
const unsigned kTeamChunkVersion = 3;
const char* const kSlotChunk = "SCOT";
const unsigned kSlotChunkVersion = 4;
// What an out-of-date mission file is taken to hold.
const std::uint16_t kOutdatedSlotCount = 5;

// A slot: its place and values (the level engine's business), ten action flags, then the optional
// script class and the required-hero byte.
const int kSlotPlaceBytes = 22;
// The order is that of the flag bytes in a slot: the first byte read answers for Climb, the tenth
// for Search. Reordering the list, or adding to it, would misread each byte that follows.
const OWaction kSlotActions[] = {
    OWaction::Climb, OWaction::Jump, OWaction::Lockpick, OWaction::Bow, OWaction::BramletCarry,
    OWaction::Tie,   OWaction::Hit,  OWaction::Lever,    OWaction::Eat, OWaction::Search,
};
const int kSlotTrailingBytes = 1;

}   // namespace

// Returns whatever number the cell parser gave, even when it judged the text illegal; the caller
// gets no sign of it beyond the warning. Row and column serve only for that message, so a list
// passes kListCell for both.
std::uint32_t OWProfileManager::ImportMissionId(const std::string& text, int row, int column)
{
    bool legal = false;
    const std::uint32_t id = Cells::MissionId(text, legal);
    if (!legal)
        AddWarning("In mission profile at (%d,%d) : illegal mission ID\n", row, column);
    return id;
}

// Appends one id per token, so "A1-B2" adds two. An illegal token is reported and its id is added
// all the same.
void OWProfileManager::ImportMissionIds(const std::string& cell, std::vector<std::uint32_t>& ids)
{
    const ZETextSpliter<char> splitter(cell, kListSeparators);
    const auto& tokens = splitter.GetTokens();
    // The splitter always gives at least one token, so front() is valid even for an empty cell,
    // which comes back as a single empty token. A cell that begins with a separator also ends here
    // and adds nothing.
    if (tokens.front().empty())
        return;
    for (const std::string& token : tokens)
        ids.push_back(ImportMissionId(token, kListCell, kListCell));
}

// Turns names into pointers to the records in mCharacters. The character table must therefore be
// read before the missions, and its records must outlive them. An unknown name is reported and
// left out, so the list can be shorter than the cell.
void OWProfileManager::ImportRequiredCharacters(const std::string& cell,
                                                std::vector<const OWCharacterProfile*>& characters)
{
    const ZETextSpliter<char> splitter(cell, kListSeparators);
    const auto& tokens = splitter.GetTokens();
    if (tokens.front().empty())
        return;
    for (const std::string& token : tokens) {
        const OWCharacterProfile* found = nullptr;
        // Names are compared without regard to case and the first match wins, so of two characters
        // whose names differ only in case the later one can never be reached from here.
        for (const auto& profile : mCharacters)
            if (strcasecmp(profile->name.c_str(), token.c_str()) == 0) {
                found = profile.get();
                break;
            }
        if (found != nullptr)
            characters.push_back(found);
        else
            AddWarning("In mission profile : character not recognized (%s) defaulting to none\n",
                       token.c_str());
    }
}

// Stores one cell in the field that its column number stands for. The numbers are positions in the
// table, so a column inserted there shifts all later cases and the two column constants.
void OWProfileManager::ImportMissionCell(const std::string& cell, unsigned row, unsigned column,
                                         OWMissionProfile& mission)
{
    const int r = static_cast<int>(row);
    const int c = static_cast<int>(column);
    // The Ares block is taken before the switch, which has no cases for 21 to 30. Column 24, for
    // example, sets aresAllowed[3].
    if (column >= kFirstAresColumn && column < kFirstAresColumn + OWMissionProfile::kAresStateCount) {
        mission.aresAllowed[column - kFirstAresColumn] = Cells::YesNo(cell);
        return;
    }
    switch (column) {
    case 0: mission.id = ImportMissionId(cell, r, c); break;
    case 1: mission.levelName = cell; break;
    case 2: mission.missionFile = cell; break;
    case 3: mission.missionName = cell; break;
    case 4:
        // The parser answers an empty optional for a word it does not know. The mission is kept
        // with type None, so one bad cell does not cost the whole row.
        if (auto type = Cells::MissionType(cell))
            mission.type = *type;
        else {
            AddWarning(
                "In mission profile at (%d,%d) : mission type not recognized (%s) defaulting to none\n", r, c,
                cell.c_str());
            mission.type = OWmissionType::None;
        }
        break;
    case 5:
        if (auto location = Cells::MissionLocation(cell))
            mission.location = *location;
        else {
            AddWarning(
                "In mission profile at (%d,%d) : mission location not recognized (%s) defaulting to none\n",
                r, c, cell.c_str());
            mission.location = OWmissionLocation::None;
        }
        break;
    case 6: mission.viaHideout = Cells::YesNo(cell); break;
    case 7: mission.maxAge = Cells::NumberAs<std::uint16_t>(cell); break;
    case 8: mission.isObligatory = Cells::YesNo(cell); break;
    case 9: mission.productionValue = Cells::NumberAs<std::uint16_t>(cell); break;
    // The empty case keeps the notes from reaching default, which would warn about them on each
    // row.
    case 10: break;   // a column of notes
    case 11: mission.minRansom = Cells::Number(cell); break;
    case 12: mission.maxRansom = Cells::Number(cell); break;
    // This list and the other two below are appended to, which works because each row starts with
    // a new record whose lists are empty.
    case 13: ImportMissionIds(cell, mission.requiredMissions); break;
    case 14: ImportMissionIds(cell, mission.excludingMissions); break;
    case 15: mission.minGangSize = Cells::NumberAs<std::uint16_t>(cell); break;
    case 16: mission.maxGangSize = Cells::NumberAs<std::uint16_t>(cell); break;
    case 17: mission.accessChance = Cells::NumberAs<std::uint16_t>(cell); break;
    case 18: mission.priority = Cells::NumberAs<std::uint16_t>(cell); break;
    case 19: ImportRequiredCharacters(cell, mission.requiredCharacters); break;
    case 20: mission.aresDependent = Cells::YesNo(cell); break;
    // The three Ares results are read as signed bytes, matching fields whose starting value is -1.
    case 31: mission.aresWhenWon = Cells::NumberAs<std::int8_t>(cell); break;
    case 32: mission.aresWhenLost = Cells::NumberAs<std::int8_t>(cell); break;
    case 33: mission.aresWhenExpired = Cells::NumberAs<std::int8_t>(cell); break;
    case 34: mission.minNewPeasants = Cells::NumberAs<std::uint16_t>(cell); break;
    case 35: mission.maxNewPeasants = Cells::NumberAs<std::uint16_t>(cell); break;
    case 36: mission.blazonsRequired = Cells::NumberAs<std::uint16_t>(cell); break;
    case 37: mission.blazonsDeducted = Cells::NumberAs<std::uint16_t>(cell); break;
    case 38: mission.blazonPrice = Cells::NumberAs<std::uint16_t>(cell); break;
    case 39: mission.blazonPriceRise = Cells::NumberAs<std::uint16_t>(cell); break;
    case 40: mission.peasantsPerBlazon = Cells::NumberAs<std::uint16_t>(cell); break;
    case 41: mission.greenMusic = cell; break;
    case 42: mission.yellowMusic = cell; break;
    case kLastMissionColumn: mission.redMusic = cell; break;
    // Reached by columns 44 and up. The cell is dropped, and a row with three surplus cells gives
    // three warnings, each with the row number only.
    default: AddWarning("In Mission Profile: column out of bound at line %d\n", r);
    }
}

// Works in two passes: first every table row becomes a record in mMissions, then each record's
// mission file is opened for its start slots. The characters must already be loaded, since column
// 19 looks them up by name.
void OWProfileManager::ImportMissions(const std::string& path)
{
    const CSVFile table = ReadTable(path);
    for (unsigned row = kMissionHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto mission = std::make_unique<OWMissionProfile>();
        // The width is asked for row by row. A short row is accepted, and the fields of its absent
        // columns keep the defaults of OWMissionProfile.
        for (unsigned column = 0; column < table.GetNumberOfColumsForRow(row); ++column)
            ImportMissionCell(table.GetCell(row, column), row, column, *mission);
        mMissions.push_back(std::move(mission));
    }
    for (const auto& mission : mMissions)
        ImportBeamMes(*mission);
}

// Fills slotCount and requiredActions from the mission file. The chunks nest three deep: the
// mission chunk holds team chunks, and a team chunk holds slot chunks. When the file cannot be
// opened, both fields stay as they were, 0 and empty for a new record.
void OWProfileManager::ImportBeamMes(OWMissionProfile& mission)
{
    std::string path = gGlobalOptions.strLevelsFolder + "/" + mission.missionFile + kMissionFileExtension;
    ZEFile file;
    // A mission without a file (a pseudo mission) is passed over in silence: opened, it would be reported
    // as a file that cannot be found.
    if (ZEFile::GetValidPath(path, false) != ZEFile::kNoError ||
        file.Open(path, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "STRENGSTENS UNTERSAGT : Unable to open mission file !");
        return;
    }
    Toolbox::ChunkStart(file, kMissionChunk, kMissionChunkVersion);
    // Runs to the end of the file, so the mission chunk is taken to fill it. Each branch must read
    // or skip a whole chunk, otherwise the position would stand still and the loop would not end.
    while (file.Tell() < file.GetSize()) {
        if (Toolbox::GetNextChunk(file) != kTeamChunk) {
            Toolbox::SkipChunk(file);
            continue;
        }
        // The version is checked before the chunk is entered, because the reading below fits this
        // version only. An older chunk is skipped whole: it gives the fixed slot count and no
        // required actions.
        if (!Toolbox::ChunkIsFine(file, kTeamChunk, kTeamChunkVersion)) {
            ZEError(false, __FILE__, __LINE__, "Warning: A mission in the missions list is not up to date.");
            mission.slotCount = kOutdatedSlotCount;
            Toolbox::SkipChunk(file);
            continue;
        }
        Toolbox::ChunkStart(file, kTeamChunk, kTeamChunkVersion);
        // A count that the file does not hold leaves no sub-chunk: the chunk's end tells whether the
        // chunk itself is whole.
        std::uint16_t count = 0;
        static_cast<void>(file.Serialize(count));
        for (std::uint16_t i = 0; i < count; ++i) {
            if (Toolbox::GetNextChunk(file) != kSlotChunk) {
                Toolbox::SkipChunk(file);
            } else if (!Toolbox::ChunkIsFine(file, kSlotChunk, kSlotChunkVersion)) {
                ZEError(false, __FILE__, __LINE__,
                        "Warning: A mission in the missions list is not up to date.");
                // slotCount is assigned and not summed, so with several slot chunks the last one
                // that sets it decides, while requiredActions gathers entries from all the chunks
                // that were read.
                mission.slotCount = kOutdatedSlotCount;
                Toolbox::SkipChunk(file);
            } else {
                Toolbox::ChunkStart(file, kSlotChunk, kSlotChunkVersion);
                ImportStartSlots(file, mission);
                Toolbox::ChunkEnd(file);
            }
        }
        Toolbox::ChunkEnd(file);
    }
    Toolbox::ChunkEnd(file);
}

// Reads a count and then that many slots of varying length. With 22 place bytes, ten flags, the
// name byte and the trailing byte, a slot without a script class takes 34 bytes; a class name of
// length 6 adds two bytes of length and six of text, 42 in all.
void OWProfileManager::ImportStartSlots(ZEFile& file, OWMissionProfile& mission)
{
    // A slot cut short leaves the chunk's size unmatched, which ChunkEnd reports.
    std::uint16_t count = 0;
    if (file.Serialize(count) != ZEFile::kNoError)
        return;
    // Stored before the slots are read, so a chunk cut short still leaves the full count, along
    // with the actions gathered up to the cut.
    mission.slotCount = count;
    for (std::uint16_t slot = 0; slot < count; ++slot) {
        if (file.Skip(kSlotPlaceBytes, ZEseekOrigin::Current) != ZEFile::kNoError)
            return;
        for (OWaction action : kSlotActions) {
            std::uint8_t asked = 0;
            if (file.Serialize(asked) != ZEFile::kNoError)
                return;
            // Nothing removes duplicates: two slots that both ask for Climb put it in the list
            // twice.
            if (asked != 0)
                mission.requiredActions.push_back(action);
        }
        std::uint8_t named = 0;
        if (file.Serialize(named) != ZEFile::kNoError)
            return;
        // The class name is not kept. Its length must still be read to know how far to skip, or
        // the next slot would start in the middle of the text.
        if (named != 0) {
            std::uint16_t length = 0;
            if (file.Serialize(length) != ZEFile::kNoError ||
                file.Skip(length, ZEseekOrigin::Current) != ZEFile::kNoError)
                return;
        }
        if (file.Skip(kSlotTrailingBytes, ZEseekOrigin::Current) != ZEFile::kNoError)
            return;
    }
}
