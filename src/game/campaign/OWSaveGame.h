// One saved game of a player profile: the save file (a header, the campaign as it stood when the
// mission began, the campaign now and the level state) and the thumbnail beside it, with the text the
// player sees in the save lists, the file's date and the mission it belongs to.
#pragma once

#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <string>

class OWCampaign;
class OWEngine;
class OWSaveGameManager;

class OWSaveGame
{
public:
    static constexpr int32_t kNoMission = -1;
    static constexpr uint32_t kVersion = 48;
    // The stream versions from which a save holds the campaign of the mission's start.
    static constexpr uint32_t kSinceStartCampaign = 39;
    static constexpr const char* kThumbSuffix = "_t";

    // The first twelve bytes of a save file.
    struct Header
    {
        static constexpr uint32_t kUnknownMission = 2989;

        Header() = default;
        explicit Header(uint32_t missionID) : mulMissionID(missionID) {}

        char mMagic[4] = {'O', 'W', 'S', 'G'};
        uint32_t mulVersion = kVersion;
        uint32_t mulMissionID = kUnknownMission;
    };

    explicit OWSaveGame(OWSaveGameManager* manager);
    OWSaveGame(OWSaveGameManager* manager, const std::string& fileName, const std::wstring& text);
    OWSaveGame(const OWSaveGame& other) = default;
    // Copies everything but the manager, which stays the target's.
    OWSaveGame& operator=(const OWSaveGame& other);

    // Full paths in the manager's folder.
    std::string GetFileName() const;
    std::string GetThumbFileName() const;
    const std::string& GetBareFileName() const { return mFileName; }
    const std::wstring& GetText() const { return mText; }
    void SetText(const std::wstring& text) { mText = text; }
    const ZEFileDate& GetTime() const { return mTime; }
    int32_t GetMissionID() const { return mlMissionID; }

    // Takes the date and the mission id from the save file, when it can be read.
    void SynchronizeWithFile();
    // The record in the profile archive; names that could leave the profile folder are refused.
    bool Serialize(ZEFile& file);
    static bool SerializeHeader(ZEFile& file, Header& header);
    // Copies the other save's two files onto this save's.
    void CopyFiles(const OWSaveGame& source);
    // A bare file name that stays inside the folder.
    static bool IsSafeFileName(const std::string& name);
    // False for names read from an archive that are empty, "." or "..", or hold a folder separator.
    bool HasSafeFileNames() const;

    // Writes the whole save: header, the campaign at the mission's start (the backup, or the current
    // record when there is none), the current campaign and the level state when a level is given. The
    // old file stays whole until everything went through.
    bool WriteFile(uint32_t missionID, OWCampaign& campaign, OWEngine* level);
    // Reads a whole save back into the campaign and the given level.
    bool ReadFile(OWCampaign& campaign, OWEngine* level);

    bool IsSpecial() const;
    bool IsContinue() const;
    bool IsRestart() const;
    bool IsBrackfell() const;
    // Whether this save's file is older than the other's.
    bool operator<(const OWSaveGame& other) const;

private:
    OWSaveGameManager* mpManager;
    int32_t mlMissionID = kNoMission;
    std::string mFileName;
    std::string mThumbFileName;
    std::wstring mText;
    ZEFileDate mTime;
};
