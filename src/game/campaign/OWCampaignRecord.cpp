// The campaign record that saved games and the backup file carry, and the backup file itself.

#include "game/campaign/OWCampaign.h"

#include "game/campaign/OWContainerToolbox.h"
#include "game/campaign/OWSaveGame.h"
#include "game/level/OWEngine.h"
#include "porting/KIROInformation.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The stream versions that added fields to the record.
constexpr uint32_t kSinceSecretAgents = 28;
constexpr uint32_t kSinceHistory = 30;
constexpr uint32_t kSincePseudoStatus = 41;
constexpr uint32_t kSincePseudoID = 48;

// The fewest bytes an item of each list takes in the file.
constexpr int kMissionRecordBytes = 16 + 2 + 2 + 4 + 4 + 4;
constexpr int kMissionIndexBytes = 2;
constexpr int kCharacterIndexBytes = 4;
constexpr int kCharacterRecordBytes = 16 + 16 + 16 + 2 + 1 + 2 * 9 + 2 + 2 + 4 + 1;
constexpr int kSectorRecordBytes = 16 + 4 + 2 * 3 + 1 + 4;
constexpr int kObjectTypeBytes = 4;
constexpr int kNameBytes = 2;

constexpr int kCopyBlockSize = 512;

// The campaign's record written into a scratch stream, at the version it is read back with.
bool KeepRecord(OWCampaign& campaign, std::FILE* stream)
{
    ZEFile file(stream, false);
    file.SetVersion(OWCampaign::kVersion);
    return campaign.Serialize(file) && std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

bool RestoreRecord(OWCampaign& campaign, std::FILE* stream)
{
    std::rewind(stream);
    ZEFile file(stream, true);
    file.SetVersion(OWCampaign::kVersion);
    return campaign.Serialize(file);
}

}   // namespace

bool OWCampaign::SerializeMission(ZEFile& file, OWMission& mission)
{
    // A mission without profile would be offered with nothing to play.
    return mission.Serialize(file) && mission.mpProfile != nullptr;
}

bool OWCampaign::SerializeMissionPointer(ZEFile& file, OWMission*& mission)
{
    uint16_t index = kNoMission;
    if (!file.IsReading() && mission != nullptr) {
        for (size_t i = 0; i < mMissions.size(); ++i)
            if (mMissions[i].GetID() == mission->GetID()) {
                index = static_cast<uint16_t>(i);
                break;
            }
    }
    if (!ZERecord(file).Field(index).Succeeded())
        return false;
    if (file.IsReading()) {
        if (index != kNoMission && index >= mMissions.size()) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                    "a mission index beyond the table");
            return false;
        }
        mission = index == kNoMission ? nullptr : &mMissions[index];
    }
    return true;
}

bool OWCampaign::SerializePCDescription(ZEFile& file, OWPCDescription& description)
{
    // A description that fails stops the record: read on, every field after it would come from the
    // wrong place, and a write that failed would be reported made. A character without profile could
    // be neither named nor placed.
    return description.Serialize(file) && description.mpProfile != nullptr;
}

bool OWCampaign::SerializePCDescriptionPointer(ZEFile& file, OWPCDescription*& description)
{
    int32_t index = file.IsReading() ? kNoCharacter : GetDescriptionIndex(description);
    if (!ZERecord(file).Field(index).Succeeded())
        return false;
    if (file.IsReading()) {
        if (index < 0 || static_cast<size_t>(index) >= mCharacters.size()) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                    "a character index beyond the list");
            return false;
        }
        description = mCharacters[static_cast<size_t>(index)].get();
    }
    return true;
}

bool OWCampaign::SerializeProductionSector(ZEFile& file, OWSectorProduction& sector)
{
    return sector.Serialize(file);
}

bool OWCampaign::SerializeObjectType(ZEFile& file, OWobjectType& type)
{
    return ZERecord(file).Field(type).Succeeded();
}

bool OWCampaign::SerializeAllCharacters(ZEFile& file)
{
    if (!file.IsReading()) {
        int32_t count = static_cast<int32_t>(mCharacters.size());
        if (!ZERecord(file).Field(count).Succeeded())
            return false;
        for (auto& description : mCharacters)
            if (!SerializePCDescription(file, *description))
                return false;
        return true;
    }
    // The characters of a running level still point at the old descriptions: they live on until the
    // level ends.
    for (auto& description : mCharacters)
        mRetiredCharacters.push_back(std::move(description));
    mCharacters.clear();
    ForgetRetiredCharacters();
    int32_t count = 0;
    if (!ZERecord(file).Field(count).Succeeded())
        return false;
    if (!OWContainerToolbox::IsCountPlausible(file, count, kCharacterRecordBytes)) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", "a count beyond the file's end");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto description = std::make_unique<OWPCDescription>();
        if (!SerializePCDescription(file, *description))
            return false;
        mCharacters.push_back(std::move(description));
    }
    return true;
}

void OWCampaign::ForgetRetiredCharacters()
{
    if (OWEngine::mpEngine == nullptr)
        mRetiredCharacters.clear();
}

bool OWCampaign::SerializeMissionList(ZEFile& file, MissionList& list)
{
    return OWContainerToolbox::SerializeContainer(
        file, list,
        [this](ZEFile& stream, OWMission*& mission) {
            // A list never holds an empty entry: the choice of the next mission would follow it.
            return SerializeMissionPointer(stream, mission) && mission != nullptr;
        },
        kMissionIndexBytes);
}

bool OWCampaign::SerializeCharacterList(ZEFile& file, CharacterList& list)
{
    return OWContainerToolbox::SerializeContainer(
        file, list,
        [this](ZEFile& stream, OWPCDescription*& description) {
            return SerializePCDescriptionPointer(stream, description);
        },
        kCharacterIndexBytes);
}

bool OWCampaign::Serialize(ZEFile& file)
{
    ZERecord head(file, "OWCampaign");
    head.Since(kSinceSecretAgents).Field(mbSecretAgentsAreBack).Since(0);
    for (int32_t& value : mValues)
        head.Field(value);
    head.Field(mcARES);
    if (!head.Succeeded())
        return false;

    if (file.IsReading()) {
        // The lists and pointers into the missions are read again after them; until then they name none:
        // the missions are read into fresh entries, and a record that broke off before the pointers would
        // otherwise leave them naming entries that are gone.
        mAccessibleMissions.clear();
        mPendingMissions.clear();
        mHistory.clear();
        mpPreviousMission = mpCurrentMission = mpNextMission = mpBlazonMission = nullptr;
    }
    using namespace OWContainerToolbox;
    const bool lists =
        SerializeContainer(
            file, mMissions,
            [this](ZEFile& stream, OWMission& mission) { return SerializeMission(stream, mission); },
            kMissionRecordBytes) &&
        SerializeMissionList(file, mAccessibleMissions) && SerializeMissionList(file, mPendingMissions) &&
        SerializeAllCharacters(file) && SerializeCharacterList(file, mGang) &&
        SerializeCharacterList(file, mReservists) && SerializeCharacterList(file, mMissionTeam) &&
        SerializeContainer(
            file, mProductionSectors,
            [this](ZEFile& stream, OWSectorProduction& sector) {
                return SerializeProductionSector(stream, sector);
            },
            kSectorRecordBytes, OWSectorProduction(OWSectorProductionType::None)) &&
        SerializeContainer(file, mCollectedRelics, SerializeObjectType, kObjectTypeBytes) &&
        SerializeContainer(
            file, mPeasantNames,
            [](ZEFile& stream, std::wstring& name) { return Toolbox::SerializeWideString(stream, name); },
            kNameBytes);
    if (!lists)
        return false;
    // What closes the record is read without a check: a file that ends inside it still gives the
    // campaign, a pointer it could not read naming no mission. Writing still answers its failures, or a
    // save cut short would be reported made.
    bool closed = true;
    for (OWMission** pointer : {&mpPreviousMission, &mpCurrentMission, &mpNextMission, &mpBlazonMission})
        if (!SerializeMissionPointer(file, *pointer)) {
            closed = false;
            if (file.IsReading())
                *pointer = nullptr;
        }
    if (!closed && !file.IsReading())
        return false;
    mbClosingFieldsCut = !closed;

    if (file.GetVersion() >= kSinceHistory) {
        std::vector<OWMission*> history(mHistory.begin(), mHistory.end());
        if (!SerializeMissionList(file, history))
            return false;
        mHistory.assign(history.begin(), history.end());
    }
    if (file.IsReading() && file.GetVersion() < kSincePseudoStatus)
        mlLastPseudoMissionStatus = 0;
    ZERecord tail(file);
    tail.Since(kSincePseudoStatus)
        .Field(mlLastPseudoMissionStatus)
        .Since(kSincePseudoID)
        .Field(mulLastPseudoMissionID);
    if (!tail.Succeeded() && !file.IsReading())
        return false;
    mbClosingFieldsCut = mbClosingFieldsCut || !tail.Succeeded();
    return !file.IsReading() || IsRecordCoherent();
}

bool OWCampaign::IsRecordCoherent() const
{
    // The hideout's sectors are indexed by their type.
    if (mProductionSectors.size() != kProductionSectorCount)
        return false;
    for (size_t i = 0; i < mProductionSectors.size(); ++i)
        if (static_cast<size_t>(mProductionSectors[i].GetType()) != i)
            return false;
    // The hub is the first mission.
    return !mMissions.empty();
}

std::string OWCampaign::GetBackupPath()
{
    return KIRO::Information::instance().getCacheDirectory() + "/" + kBackupFileName;
}

bool OWCampaign::CreateBackup()
{
    ZEFileReplacement replacement(GetBackupPath());
    if (!replacement.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to create the campaign backup file !");
        return false;
    }
    ZEFile& file = replacement.GetFile();
    file.SetVersion(kVersion);
    return file.SerializeVersion() == ZEFile::kNoError && Serialize(file) && replacement.Commit();
}

bool OWCampaign::CopyBackupTo(ZEFile& file)
{
    ZEFile backup(GetBackupPath(), ZEfileMode::Read);
    if (!backup.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to open the campaign backup file !");
        return false;
    }
    uint32_t version = 0;
    if (backup.Serialize(version) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "Could not skip file version.");
    char block[kCopyBlockSize];
    for (;;) {
        const int length =
            static_cast<int>(std::min<int64_t>(kCopyBlockSize, OWContainerToolbox::BytesLeft(backup)));
        if (length <= 0)
            return true;
        if (backup.Serialize(block, length) != ZEFile::kNoError ||
            file.Serialize(block, length) != ZEFile::kNoError)
            return false;
    }
}

bool OWCampaign::SerializeStartOfMission(ZEFile& file)
{
    // The campaign's record takes a file that ends inside its closing fields, but a saved game goes on
    // after it with the current campaign: cut there, the read of that record would find no signature,
    // which stops the program.
    if (!Serialize(file))
        return false;
    if (file.IsReading() && mbClosingFieldsCut) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                "a saved game that ends inside its first campaign");
        return false;
    }
    return true;
}

bool OWCampaign::LoadFromSaveGame(OWSaveGame& saveGame)
{
    const std::string path = saveGame.GetFileName();
    ZEFile file(path, ZEfileMode::Read);
    if (!file.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to open the savegame '%s'.", path.c_str());
        return false;
    }
    OWSaveGame::Header header;
    if (!OWSaveGame::SerializeHeader(file, header))
        return false;
    return ReadOrKeep(path, [this, &file] { return SerializeStartOfMission(file); });
}

bool OWCampaign::ReadOrKeep(const std::string& path, const std::function<bool()>& read)
{
    // A record that breaks off half-way would leave a campaign of two games, without a current mission to
    // play, and a gang still pointing at the descriptions it replaced: the campaign in memory is kept
    // aside first and comes back when the save does not read.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> kept(std::tmpfile(), &std::fclose);
    if (kept == nullptr || !KeepRecord(*this, kept.get())) {
        ZEError(false, __FILE__, __LINE__, "Unable to keep the campaign aside to load the savegame '%s'.",
                path.c_str());
        return false;
    }
    if (read())
        return true;
    if (!RestoreRecord(*this, kept.get()))
        ZEError(true, __FILE__, __LINE__, "Unable to restore the campaign after the savegame '%s' failed.",
                path.c_str());
    return false;
}
