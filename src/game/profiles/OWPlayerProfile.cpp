/*
 * Holds a player's figures, options and key bindings, carries them to and from the profile
 * archive, and looks after the folder of that player's saved games. The folder's path is worked
 * out from the profile's id whenever it is asked for, so the id must be set before the folder is
 * created or the saved games are serialized. Score, ransom and progression come from the running
 * campaign when the two are synchronized.
 */
#include "game/profiles/OWPlayerProfile.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/Toolbox.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSoundConfig.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include <cstdio>
#include <filesystem>

namespace {

const char* const kRecordName = "OWPlayerProfile";
const unsigned kDifficultyTexts[] = {34, 35, 36};   // easy, normal, hard
const int kFolderSuffixSize = 32;
const std::int64_t kNameUnitBytes = 2;
const std::int64_t kPercent = 100;

// The saved games of one profile, kept in that profile's folder.
class ProfileSaveGames final : public OWSaveGameManager
{
public:
    // The reference is kept, so the profile must outlive this object and stay at its address. The
    // directory is asked for anew at each call, so an id set after construction still counts.
    explicit ProfileSaveGames(const OWPlayerProfile& profile) : mProfile(profile) {}
    std::string GetSaveGameDirectory() const override { return mProfile.GetSaveGameDirectory(); }

private:
    const OWPlayerProfile& mProfile;
};

bool WriteKeyPreset(OWKeyConfig& keys, std::uint16_t preset)
{
    // With true the binding is written to the preset file as it stands; false would load the file
    // over it.
    keys.SetToPreset(preset, true);
    return true;
}

}   // namespace

OWPlayerProfile::OWPlayerProfile()
    : mpSoundConfig(std::make_unique<OWSoundConfig>()), mpSaveGames(std::make_unique<ProfileSaveGames>(*this))
{}

OWPlayerProfile::OWPlayerProfile(std::uint32_t id, const std::wstring& name, DifficultyLevel difficulty)
    : OWPlayerProfile()
{
    mulID = id;
    mName = name;
    mDifficultyLevel = difficulty;
    mlRansom = kNewProfileRansom;
    // Comes after the id is set, since the folder's name is made from it.
    CreateSaveGameDirectory();
}

OWPlayerProfile::~OWPlayerProfile() = default;

std::wstring OWPlayerProfile::ConvertDifficultyLevelToWideString(DifficultyLevel level)
{
    const auto index = static_cast<std::size_t>(level);
    // A level outside the table falls back to its first text, 34.
    return Toolbox::GetMenuText(index < std::size(kDifficultyTexts) ? kDifficultyTexts[index]
                                                                    : kDifficultyTexts[0]);
}

void OWPlayerProfile::SynchronizeWithCampaign()
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr)
        return;
    mlScore = campaign->GetValue(OWCampaignValue::Score);
    mlRansom = campaign->GetValue(OWCampaignValue::Ransom);
    mlProgression = static_cast<std::int32_t>(campaign->GetProgression());
    // The playing time is added to the profile's total, while the other figures are replaced.
    mlPlayingTime += campaign->GetValue(OWCampaignValue::PlayingTime);
    mlSparedPercentage = ComputeSparedPercentage(campaign->GetValue(OWCampaignValue::EnemiesLeftAlive),
                                                 campaign->GetValue(OWCampaignValue::EnemiesDead));
}

std::int32_t OWPlayerProfile::ComputeSparedPercentage(std::int32_t alive, std::int32_t dead)
{
    // Summed and multiplied in 64 bits, so large counts do not overflow. The division truncates: 2
    // alive and 1 dead give 200 / 3 = 66. With nobody counted the result is 0.
    const std::int64_t all = static_cast<std::int64_t>(alive) + dead;
    return all != 0 ? static_cast<std::int32_t>(alive * kPercent / all) : 0;
}

std::string OWPlayerProfile::GetSaveGameDirectory() const
{
    char suffix[kFolderSuffixSize];
    std::snprintf(suffix, sizeof suffix, kFolderFormat, static_cast<unsigned>(mulID));
    return OWPlayerProfileManager::GetProfilesDirectory() + suffix;
}

void OWPlayerProfile::CreateSaveGameDirectory() const
{
    std::error_code ignored;
    std::filesystem::create_directory(GetSaveGameDirectory(), ignored);
}

void OWPlayerProfile::DeleteSaveGameDirectory() const
{
    const std::filesystem::path folder = GetSaveGameDirectory();
    std::error_code error;
    // A folder that cannot be opened sets the error and gives an empty loop instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        // Names beginning with a dot and subfolders are kept, and either one keeps the folder in
        // place.
        if (entry.path().filename().string().front() != '.' && !entry.is_directory(ignored))
            std::filesystem::remove(entry.path(), ignored);
    }
    // Fails, and leaves the folder, when something is still in it.
    std::filesystem::remove(folder, error);
}

bool OWPlayerProfile::SerializeName(ZEFile& file)
{
    std::uint32_t count = static_cast<std::uint32_t>(mName.size());
    ZERecord record(file);
    record.Field(count);
    if (!record.Succeeded())
        return false;
    if (file.IsReading()) {
        const std::int64_t left = static_cast<std::int64_t>(file.GetSize()) - file.Tell();
        // Checked before the name is sized, so a damaged count cannot claim a huge allocation.
        // With 9 bytes left 4 characters fit, and a count of 5 is refused.
        if (count > left / kNameUnitBytes) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                    "a name longer than the archive");
            return false;
        }
        mName.assign(count, L'\0');
    }
    for (wchar_t& character : mName) {
        // Characters are stored in 16 bits; those beyond lose their upper bits.
        auto unit = static_cast<std::uint16_t>(static_cast<std::uint32_t>(character));
        record.Field(unit);
        // Runs when writing too, so the name in memory is afterwards the same as the stored one.
        character = static_cast<wchar_t>(unit);
    }
    return record.Succeeded();
}

bool OWPlayerProfile::Serialize(ZEFile& file)
{
    // The figures are stored in another order than they are kept.
    ZERecord record(file, kRecordName);
    record.Field(mulID)
        .Field(mlScore)
        .Field(mlRansom)
        .Field(mlSparedPercentage)
        .Field(mlPlayingTime)
        .Field(mlProgression)
        .Field(mDifficultyLevel)
        .With([this](ZEFile& stream) { return mKeyConfig.Serialize(stream); })
        .With([this](ZEFile& stream) { return mUserKeyConfig.Serialize(stream); })
        .With([this](ZEFile& stream) { return mpSoundConfig->Serialize(stream); })
        .With([this](ZEFile& stream) { return mGraphicConfig.Serialize(stream); })
        .Field(mMinimapPosition.x)
        .Field(mMinimapPosition.y)
        .With([this](ZEFile& stream) { return SerializeName(stream); });
    // When reading, the folder is made only once the id has been read, and before the saved games,
    // which live in it, are serialized.
    if (record.Succeeded() && file.IsReading())
        CreateSaveGameDirectory();
    return record.With([this](ZEFile& stream) { return mpSaveGames->Serialize(stream); }).Succeeded();
}

bool OWPlayerProfile::SaveKeyProfileAsDefaultSetOne()
{
    // Presets count from 0, so set one is preset 0, the file keyset1.cfg.
    return WriteKeyPreset(mKeyConfig, 0);
}

bool OWPlayerProfile::SaveKeyProfileAsDefaultSetTwo()
{
    return WriteKeyPreset(mKeyConfig, 1);
}
