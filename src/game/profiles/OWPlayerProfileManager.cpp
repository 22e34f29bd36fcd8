#include "game/profiles/OWPlayerProfileManager.h"

#include "porting/KIROInformation.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFileReplacement.h"

#include <SDL_video.h>

#include <cstring>
#include <filesystem>

namespace {

// What the archive must hold at the least for each profile it counts: the record's signature.
const std::int64_t kProfileMinimalBytes = 16;

std::string ArchivePath()
{
    return OWPlayerProfileManager::GetProfilesDirectory() + OWPlayerProfileManager::kArchiveName;
}

}   // namespace

OWPlayerProfileManager OWPlayerProfileManager::mInstance;

std::string OWPlayerProfileManager::GetProfilesDirectory()
{
    return KIRO::Information::instance().getConfigDirectory();
}

OWPlayerProfile* OWPlayerProfileManager::GetProfile(unsigned index) const
{
    return index < mProfiles.Size() ? mProfiles[index] : nullptr;
}

std::int32_t OWPlayerProfileManager::GetPlayerProfileIndex(const OWPlayerProfile* profile) const
{
    std::int32_t index = 0;
    for (const OWPlayerProfile* entry : mProfiles) {
        if (entry == profile)
            return index;
        ++index;
    }
    return kNoActiveProfile;
}

bool OWPlayerProfileManager::HasProfile(const std::wstring& name) const
{
    for (const OWPlayerProfile* profile : mProfiles)
        if (profile->GetName() == name)
            return true;
    return false;
}

bool OWPlayerProfileManager::HasProfile(const OWPlayerProfile* profile) const
{
    return GetPlayerProfileIndex(profile) != kNoActiveProfile;
}

OWPlayerProfile* OWPlayerProfileManager::AddProfile(const std::wstring& name,
                                                    OWPlayerProfile::DifficultyLevel difficulty)
{
    auto* profile = new OWPlayerProfile(mulNextProfileID++, name, difficulty);
    // A new player starts on the screen that is in use.
    OWGraphicConfig graphics;
    if (mpActiveProfile != nullptr)
        graphics.SetScreenSize(mpActiveProfile->GetGraphicConfig().GetScreenSize());
    else if (const SDL_Surface* screen = SDL_GetVideoSurface())
        graphics.SetScreenSize(ZEGeoVector2D(static_cast<float>(screen->w), static_cast<float>(screen->h)));
    profile->GetGraphicConfig() = graphics;
    mProfiles.InsertLast(profile);
    return profile;
}

bool OWPlayerProfileManager::DeleteProfile(unsigned index)
{
    return DeleteProfile(GetProfile(index));
}

bool OWPlayerProfileManager::DeleteProfile(OWPlayerProfile* profile)
{
    const std::int32_t index = GetPlayerProfileIndex(profile);
    if (profile == nullptr || index == kNoActiveProfile)
        return false;
    profile->DeleteSaveGameDirectory();
    mProfiles.Delete(static_cast<unsigned>(index));
    if (mpActiveProfile == profile)
        mpActiveProfile = nullptr;
    delete profile;
    return true;
}

void OWPlayerProfileManager::DeleteProfiles()
{
    // The folders stay: only the objects go.
    for (OWPlayerProfile* profile : mProfiles)
        delete profile;
    mProfiles.Destroy();
    mpActiveProfile = nullptr;
}

bool OWPlayerProfileManager::CreateDefaultProfiles()
{
    // The configuration folder comes first: the new profile makes its own folder inside it, and on a
    // first start, without the configuration folder, it would get none and its saved games could not be
    // written.
    std::error_code ignored;
    std::filesystem::create_directories(GetProfilesDirectory(), ignored);
    mpActiveProfile = AddProfile(std::wstring(kDefaultName, kDefaultName + std::strlen(kDefaultName)),
                                 OWPlayerProfile::DifficultyLevel::Normal);
    mbDefaultProfilesCreated = true;
    return Save();
}

void OWPlayerProfileManager::SetAsideDamagedArchive(const std::string& path)
{
    // An archive of another version or a damaged one holds every player's profiles and progress: the
    // fresh archive written over it would lose them for good. It is kept aside, so that they can still
    // be brought back, rather than overwritten.
    std::error_code ignored;
    std::filesystem::rename(path, path + kDamagedSuffix, ignored);
}

bool OWPlayerProfileManager::Load()
{
    const std::string path = ArchivePath();
    ZEFile file;
    std::string name = path;
    if (file.Open(name, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__,
                "Warning : no current player profile archive. Creating default player profiles.");
        return CreateDefaultProfiles();
    }
    char magic[kMagicSize] = {};
    if (file.Serialize(magic, kMagicSize) != ZEFile::kNoError ||
        std::memcmp(magic, kMagic, kMagicSize) != 0) {
        ZEError(false, __FILE__, __LINE__, "Warning : invalid profile archive file. Recreating the archive.");
        file.Close();
        SetAsideDamagedArchive(path);
        return CreateDefaultProfiles();
    }
    if (file.SerializeVersion() != ZEFile::kNoError || file.GetVersion() != mulVersion) {
        ZEError(false, __FILE__, __LINE__,
                "Warning : invalid profile archive version. Recreating the archive.");
        file.Close();
        SetAsideDamagedArchive(path);
        return CreateDefaultProfiles();
    }
    // A usable header: what the archive holds replaces the profiles held before.
    DeleteProfiles();
    const bool read = ReadArchive(file);
    file.Close();
    if (!read)
        SetAsideDamagedArchive(path);
    if (mProfiles.Size() == 0)
        return CreateDefaultProfiles() && read;
    // Start-up needs a player: without a valid active index the first one plays.
    if (mpActiveProfile == nullptr)
        mpActiveProfile = GetProfile(0);
    return read;
}

bool OWPlayerProfileManager::ReadArchive(ZEFile& file)
{
    // Every damage after a good header is met alike: the archive is set aside and the profiles read in
    // full play on, or a fresh one. A record signature that does not match, fatal in every other file,
    // would here end the program at every start for as long as the archive is there.
    const Toolbox::NonFatalSignatures damageIsNotFatal(file);
    std::uint32_t count = 0;
    if (file.Serialize(mulNextProfileID) != ZEFile::kNoError || file.Serialize(count) != ZEFile::kNoError)
        return false;
    // An empty list ends the archive: nothing after it is read.
    if (count == 0)
        return true;
    const std::int64_t left = static_cast<std::int64_t>(file.GetSize()) - file.Tell();
    if (count > left / kProfileMinimalBytes) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                "a profile count larger than the archive");
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        auto* profile = new OWPlayerProfile();
        if (!profile->Serialize(file)) {
            delete profile;
            return false;
        }
        mProfiles.InsertLast(profile);
    }
    std::int32_t active = kNoActiveProfile;
    if (file.Serialize(active) != ZEFile::kNoError)
        return false;
    if (active >= 0)
        mpActiveProfile = GetProfile(static_cast<unsigned>(active));
    return true;
}

bool OWPlayerProfileManager::Save()
{
    ZEFileReplacement replacement(ArchivePath());
    ZEFile& file = replacement.GetFile();
    bool written = replacement.IsOpen();
    if (written) {
        file.SetVersion(mulVersion);
        char magic[kMagicSize];
        std::memcpy(magic, kMagic, kMagicSize);
        std::uint32_t count = mProfiles.Size();
        written = file.Serialize(magic, kMagicSize) == ZEFile::kNoError &&
                  file.SerializeVersion() == ZEFile::kNoError &&
                  file.Serialize(mulNextProfileID) == ZEFile::kNoError &&
                  file.Serialize(count) == ZEFile::kNoError;
        for (OWPlayerProfile* profile : mProfiles)
            written = written && profile->Serialize(file);
        std::int32_t active = GetPlayerProfileIndex(mpActiveProfile);
        written = written && file.Serialize(active) == ZEFile::kNoError && replacement.Commit();
    }
    if (!written)
        ZEError(false, __FILE__, __LINE__, "Unable to open the profile file");
    return written;
}
