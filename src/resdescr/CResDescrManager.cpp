/*
 * Keeps one description record per level in memory and stores each in its own file, whose name is
 * built from the level id. SerializeLevel is used for both reading and writing, so the two
 * directions share one field order. Loading gets its record from ResizeLevels, which keeps mLevels
 * sorted by id; GetLevel relies on that order for its range test and its early exit. Records are
 * held by pointer, so their addresses survive the adding and sorting of others, until the record
 * is removed or the whole set is reloaded.
 */
#include "resdescr/CResDescrManager.h"

#include "zelibng/files/ZEFile.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr uint32_t kWord = 4;
constexpr uint32_t kDialogueHeader = 3 * kWord;   // text id, sound id, portrait count

uint32_t BytesLeft(const ZEFile& file)
{
    return file.GetSize() > file.GetPosition() ? static_cast<uint32_t>(file.GetSize() - file.GetPosition())
                                               : 0;
}

// The characters of a level id, the first from its lowest byte, up to the last non-zero one.
std::string LevelName(uint32_t levelId)
{
    // The id 0x3130 gives "01": the low byte 0x30 is '0', the next, 0x31, is '1'. An id of 0 gives
    // an empty name.
    std::string name;
    for (uint32_t rest = levelId; rest != 0; rest >>= 8)
        name.push_back(static_cast<char>(rest & 0xFF));
    return name;
}

// Transfers one record in the file's direction. A count read from the file is first tested against
// the bytes left, so a damaged file cannot make anything large.
bool SerializeLevel(ZEFile& file, CResDescrManager::SResDescLevel& level)
{
    const bool reading = file.IsReading();
    auto field = [&file](uint32_t& value) { return file.Serialize(value) == ZEFile::kNoError; };
    // When writing, the vector's size is stored into value first; when reading, value comes from
    // the file and must fit the bytes left at itemBytes each.
    auto count = [&](size_t size, uint32_t itemBytes, uint32_t& value) {
        if (!reading)
            value = static_cast<uint32_t>(size);
        return field(value) && (!reading || uint64_t(value) * itemBytes <= BytesLeft(file));
    };
    auto ids = [&](std::vector<uint32_t>& values) {
        for (uint32_t& value : values)
            if (!field(value))
                return false;
        return true;
    };

    uint32_t dialogues = 0;
    if (!field(level.mission.ulTextId) || !field(level.mission.ulPictureId) ||
        !count(level.dialogues.aDialogues.size(), kDialogueHeader, dialogues))
        return false;
    // The vector must have its size before the loop, which walks the elements and fills them from
    // the file. On writing it is left alone.
    if (reading)
        level.dialogues.aDialogues.assign(dialogues, {});
    for (auto& dialogue : level.dialogues.aDialogues) {
        uint32_t portraits = 0;
        if (!field(dialogue.ulTextId) || !field(dialogue.ulSoundId) ||
            !count(dialogue.aulPortraits.size(), kWord, portraits))
            return false;
        if (reading)
            dialogue.aulPortraits.assign(portraits, CResDescrManager::kNone);
        if (!ids(dialogue.aulPortraits))
            return false;
    }
    // The popup text id lies between the picture count and the picture ids, so the count is held
    // in a local until the ids follow.
    uint32_t pictures = 0;
    if (!count(level.popups.aulPictures.size(), kWord, pictures) || !field(level.popups.ulTextId))
        return false;
    if (reading)
        level.popups.aulPictures.assign(pictures, CResDescrManager::kNone);
    // The && chain runs left to right, which makes it the order of the fields on disk; moving a
    // term changes the format.
    return ids(level.popups.aulPictures) && field(level.debriefing.ulSuccessCount) &&
           field(level.debriefing.ulSuccessTextId) && field(level.debriefing.ulFailureCount) &&
           field(level.debriefing.ulFailureTextId) && field(level.shortBriefing.ulCount) &&
           field(level.shortBriefing.ulTextId);
}

}   // namespace

void CResDescrManager::GenerateFilename(std::string& out, uint32_t levelId)
{
    out = std::string(kPrefix) + LevelName(levelId) + kSuffix;
}

bool CResDescrManager::Load(uint32_t levelId)
{
    return Load(levelId, "");
}

bool CResDescrManager::Load(uint32_t levelId, const std::string& folder)
{
    std::string name;
    GenerateFilename(name, levelId);
    if (!folder.empty())
        name = folder + "/" + name;
    // A file that is missing or cannot be opened returns before ResizeLevels, so a record loaded
    // earlier stays as it was.
    if (!ZEFile::Exists(name))
        return false;
    ZEFile file;
    if (file.Open(name, ZEfileMode::Read) != ZEFile::kNoError)
        return false;
    // A damaged file leaves no record for its level, also when the level had been loaded before.
    if (!SerializeLevel(file, ResizeLevels(levelId))) {
        file.Close();
        RemoveLevel(levelId);
        return false;
    }
    file.Close();
    return true;
}

bool CResDescrManager::Load()
{
    // Starts from nothing, so records not yet saved are lost and pointers to them dangle.
    mLevels.clear();
    const std::string prefix = kPrefix;
    const std::string suffix = kSuffix;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries, and the result
    // is false.
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        const std::string name = entry.path().filename().string();
        // The <= demands at least one character between prefix and suffix, and keeps the two from
        // overlapping in a short name.
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string characters =
            name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Each character fills eight bits of the 32-bit id, so this limit must not exceed four, or
        // the shift below would be undefined.
        if (characters.size() > kLongestLevelName)
            continue;
        uint32_t levelId = 0;
        // Reverses LevelName: "01" becomes 0x30 | 0x31 << 8, which is 0x3130. The uint8_t cast
        // stops characters above 0x7F from spreading their sign over the higher bits.
        for (size_t i = 0; i < characters.size(); ++i)
            levelId |= uint32_t(uint8_t(characters[i])) << (8 * i);
        // A file that fails here is skipped; the final result tells only whether any level was
        // loaded.
        if (levelId != 0)
            Load(levelId);
    }
    return !mLevels.empty();
}

CResDescrManager::SResDescLevel* CResDescrManager::GetLevel(uint32_t levelId)
{
    if (mLevels.empty() || levelId > mLevels.back()->ulLevelId || levelId < mLevels.front()->ulLevelId)
        return nullptr;
    // When ids run 0, 1, 2 and so on, a level sits at its own index and is found at once. With ids
    // 1, 3, 7, asking for 3 tries the last slot, misses, and the scan finds it.
    const size_t guess = levelId < mLevels.size() ? levelId : mLevels.size() - 1;
    if (mLevels[guess]->ulLevelId == levelId)
        return mLevels[guess].get();
    for (const auto& level : mLevels) {
        if (level->ulLevelId == levelId)
            return level.get();
        // Later ids are larger still, so the search can stop.
        if (level->ulLevelId > levelId)
            return nullptr;
    }
    return nullptr;
}

CResDescrManager::SResDescLevel* CResDescrManager::GetLevelAt(size_t position)
{
    // Positions follow the id order, so adding or removing a level can shift them.
    return position < mLevels.size() ? mLevels[position].get() : nullptr;
}

CResDescrManager::SResDescLevel& CResDescrManager::ResizeLevels(uint32_t levelId)
{
    if (SResDescLevel* level = GetLevel(levelId))
        return *level;
    auto level = std::make_unique<SResDescLevel>();
    level->ulLevelId = levelId;
    // This reference stays good after the move and the sort, since only the pointers change
    // places, not the record.
    SResDescLevel& added = *level;
    mLevels.push_back(std::move(level));
    std::sort(mLevels.begin(), mLevels.end(),
              [](const auto& a, const auto& b) { return a->ulLevelId < b->ulLevelId; });
    return added;
}

void CResDescrManager::RemoveLevel(uint32_t levelId)
{
    // Frees the record, so pointers to it dangle; an unknown id changes nothing.
    std::erase_if(mLevels, [levelId](const auto& level) { return level->ulLevelId == levelId; });
}

bool CResDescrManager::Save(uint32_t levelId)
{
    SResDescLevel* level = GetLevel(levelId);
    if (level == nullptr)
        return false;
    std::string name;
    // The name has no folder, so the file goes to the current one, even for a level loaded from
    // elsewhere.
    GenerateFilename(name, levelId);
    ZEFile file;
    if (file.Open(name, ZEfileMode::Write) != ZEFile::kNoError)
        return false;
    if (!SerializeLevel(file, *level)) {
        file.Close();
        ZEFile::Delete(name);
        return false;
    }
    file.Close();
    return true;
}

bool CResDescrManager::Save()
{
    // Stops at the first level that fails; files written before it stay.
    for (const auto& level : mLevels)
        if (!Save(level->ulLevelId))
            return false;
    return true;
}
