#include "game/campaign/OWSaveGame.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/level/OWEngine.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include <cstring>
#include <tuple>

namespace {

constexpr int kMagicLength = 4;
constexpr char kMagic[kMagicLength + 1] = "OWSG";
constexpr int kCopyBlockSize = 4096;

// Copies every byte of one file onto another, replacing the target whole; a copy that cannot be made
// leaves the target as it was.
void CopyFile(const std::string& from, const std::string& to)
{
    ZEFile source(from, ZEfileMode::Read);
    if (!source.IsOpen())
        return;
    ZEFileReplacement target(to);
    if (!target.IsOpen())
        return;
    char block[kCopyBlockSize];
    for (int left = source.GetSize() - source.GetPosition(); left > 0;) {
        const int length = left < kCopyBlockSize ? left : kCopyBlockSize;
        if (source.Serialize(block, length) != ZEFile::kNoError ||
            target.GetFile().Serialize(block, length) != ZEFile::kNoError)
            return;
        left -= length;
    }
    target.Commit();
}

}   // namespace

OWSaveGame::OWSaveGame(OWSaveGameManager* manager) : mpManager(manager) {}

OWSaveGame::OWSaveGame(OWSaveGameManager* manager, const std::string& fileName, const std::wstring& text)
    : mpManager(manager), mFileName(fileName), mThumbFileName(fileName + kThumbSuffix), mText(text)
{}

OWSaveGame& OWSaveGame::operator=(const OWSaveGame& other)
{
    if (this == &other)
        return *this;
    mlMissionID = other.mlMissionID;
    mFileName = other.mFileName;
    mThumbFileName = other.mThumbFileName;
    mText = other.mText;
    mTime = other.mTime;
    return *this;
}

std::string OWSaveGame::GetFileName() const
{
    return mpManager->GetSaveGameDirectory() + "/" + mFileName;
}

std::string OWSaveGame::GetThumbFileName() const
{
    return mpManager->GetSaveGameDirectory() + "/" + mThumbFileName;
}

bool OWSaveGame::HasSafeFileNames() const
{
    return IsSafeFileName(mFileName) && IsSafeFileName(mThumbFileName);
}

bool OWSaveGame::IsSafeFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void OWSaveGame::SynchronizeWithFile()
{
    const std::string path = GetFileName();
    if (!ZEFile::Exists(path))
        return;
    ZEFile file(path, ZEfileMode::Read);
    if (!file.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to access a savegame file.");
        return;
    }
    file.GetLastWriteDate(mTime);
    Header header;
    SerializeHeader(file, header);
    mlMissionID = static_cast<int32_t>(header.mulMissionID);
}

bool OWSaveGame::Serialize(ZEFile& file)
{
    // A record that breaks off means the archive has ended: answering true would have the readers go on
    // to the next record, whose signature cannot be read past the end and ends the program, at every start
    // while the archive is there. The false stops the list and the profile before that.
    if (!ZERecord(file, "OWSaveGame").Field(mFileName).Field(mThumbFileName).Field(mText).Succeeded())
        return false;
    // A save whose names would lead outside the save folder is never opened; the manager drops it.
    if (HasSafeFileNames())
        SynchronizeWithFile();
    return true;
}

bool OWSaveGame::SerializeHeader(ZEFile& file, Header& header)
{
    file.SetVersion(kVersion);
    // A magic cut short is told apart by its bytes below; a missing version word leaves the version
    // this header starts with.
    file.Serialize(header.mMagic, kMagicLength);
    if (file.Serialize(header.mulVersion) != 0 || file.Serialize(header.mulMissionID) != 0) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                file.TranslateLastError().c_str());
        return false;
    }
    file.SerializeVersion();
    if (!file.IsReading())
        return true;
    const bool valid = std::memcmp(header.mMagic, kMagic, kMagicLength) == 0;
    if (!valid)
        ZEError(false, __FILE__, __LINE__, "Warning: trying to load an invalid savegame file (%.4s).",
                header.mMagic);
    if (header.mulVersion != kVersion || file.GetVersion() != kVersion)
        ZEError(false, __FILE__, __LINE__, "Warning: trying to load an invalid savegame version.");
    return valid;
}

void OWSaveGame::CopyFiles(const OWSaveGame& source)
{
    CopyFile(source.GetFileName(), GetFileName());
    CopyFile(source.GetThumbFileName(), GetThumbFileName());
    SynchronizeWithFile();
}

bool OWSaveGame::WriteFile(uint32_t missionID, OWCampaign& campaign, OWEngine* level)
{
    const std::string path = GetFileName();
    ZEFileReplacement replacement(path);
    if (!replacement.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to access to the file '%s' for serialization.",
                path.c_str());
        return false;
    }
    ZEFile& file = replacement.GetFile();
    Header header(missionID);
    if (!SerializeHeader(file, header))
        return false;
    // Without a backup the save holds the current campaign twice, so that it can still be read.
    const int start = file.GetPosition();
    if (!campaign.CopyBackupTo(file) && (file.GetPosition() != start || !campaign.Serialize(file)))
        return false;
    if (!campaign.Serialize(file) || (level != nullptr && !level->Serialize(file)) || !replacement.Commit())
        return false;
    SynchronizeWithFile();
    return true;
}

bool OWSaveGame::ReadFile(OWCampaign& campaign, OWEngine* level)
{
    const std::string path = GetFileName();
    ZEFile file(path, ZEfileMode::Read);
    if (!file.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to access to the file '%s' for serialization.",
                path.c_str());
        return false;
    }
    Header header;
    if (!SerializeHeader(file, header))
        return false;
    // A load that is refused leaves the campaign as it stood, not half of the save's.
    return campaign.ReadOrKeep(path, [&] {
        if (file.GetVersion() >= kSinceStartCampaign && !campaign.SerializeStartOfMission(file))
            return false;
        return campaign.Serialize(file) && (level == nullptr || level->Serialize(file));
    });
}

bool OWSaveGame::IsSpecial() const
{
    for (const char* name : OWSaveGameManager::kSpecialFileNames)
        if (mFileName == name)
            return true;
    return false;
}

bool OWSaveGame::IsContinue() const
{
    return mFileName == OWSaveGameManager::sSaveGameFileContinue;
}

bool OWSaveGame::IsRestart() const
{
    return mFileName == OWSaveGameManager::sSaveGameFileRestart;
}

bool OWSaveGame::IsBrackfell() const
{
    return mFileName == OWSaveGameManager::sSaveGameFileBrackfell;
}

bool OWSaveGame::operator<(const OWSaveGame& other) const
{
    // The calendar fields in order of weight; a file never read has a zero date and comes first.
    const auto key = [](const ZEFileDate& date) {
        return std::make_tuple(date.uwYear, date.uwMonth, date.uwDay, date.uwHour, date.uwMinute,
                               date.uwSecond);
    };
    return key(mTime) < key(other.mTime);
}
