// A saved game of a player: its file in the player's folder, its thumbnail, the text shown in the lists,
// its date and the mission it belongs to. The manager owns the saves of its player and numbers new ones.
#pragma once

#include "zelibng/files/ZEFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWSaveGameManager;

class OWSaveGame
{
public:
    // The first twelve bytes of a save file.
    struct Header
    {
        static constexpr uint32_t kVersion = 48;

        std::array<char, 4> mMagic{'O', 'W', 'S', 'G'};
        uint32_t mulVersion = kVersion;
        uint32_t mulMissionID = 0;
    };

    explicit OWSaveGame(OWSaveGameManager* manager);
    OWSaveGame(OWSaveGameManager* manager, const std::string& fileName, const std::wstring& text);

    int32_t GetMissionID() const { return mlMissionID; }
    const std::wstring& GetText() const { return mText; }
    void SetText(const std::wstring& text) { mText = text; }
    const std::string& GetFileName() const { return mFileName; }
    const std::string& GetThumbFileName() const { return mThumbFileName; }
    const ZEFileDate& GetTime() const { return mTime; }
    // The reserved saves: continue, quick saves, restart and the hideout's.
    bool IsSpecial() const;
    bool IsContinue() const;
    bool IsRestart() const;
    bool IsBrackfell() const;
    bool SerializeHeader(ZEFile& file);
    bool Serialize(ZEFile& file);
    void SynchronizeWithFile();
    void CopyFiles(const OWSaveGame& source);
    // Newest first.
    bool operator<(const OWSaveGame& other) const;

    OWSaveGameManager* mpManager;   // the owner
    int32_t mlMissionID = -1;
    std::string mFileName;
    std::string mThumbFileName;
    std::wstring mText;
    ZEFileDate mTime{};
};

class OWSaveGameManager
{
public:
    inline static const std::string sSaveGameFileContinue = "Continue";
    inline static const std::string sSaveGameFileExQuick = "ExQuickSave";
    inline static const std::string sSaveGameFileQuick = "QuickSave";
    inline static const std::string sSaveGameFileRestart = "Restart";
    inline static const std::string sSaveGameFileBrackfell = "Brackfell";

    OWSaveGameManager() = default;
    OWSaveGameManager(const OWSaveGameManager&) = delete;
    OWSaveGameManager& operator=(const OWSaveGameManager&) = delete;
    virtual ~OWSaveGameManager() = default;

    virtual std::string GetSaveGameDirectory() const = 0;

    // The saves keep their addresses until they are removed or the list is read again.
    uint32_t GetSaveGameCount() const { return static_cast<uint32_t>(mSaveGames.size()); }
    OWSaveGame* GetSaveGame(uint32_t index) const;
    OWSaveGame* GetSaveGame(const std::string& fileName) const;
    OWSaveGame* GetSaveGame(const std::wstring& text, bool create);
    std::string GetNextSaveGameFileName();
    uint32_t CreateSaveGame(const std::wstring& text);
    OWSaveGame* CreateSaveGame(const std::wstring& text, const std::string& fileName);
    void CreateCopy(const OWSaveGame& source, OWSaveGame& target, const std::wstring& text);
    void SortSaveGames();
    static bool IsYoungerThan(const OWSaveGame* a, const OWSaveGame* b);
    void RemoveSaveGame(uint32_t index);
    void RemoveSaveGame(const std::wstring& text);
    void RemoveSaveGame(const std::string& fileName);
    static void RemoveSaveGameFile(const OWSaveGame& save);
    bool Serialize(ZEFile& file);

    uint32_t mulNextSaveGameNumber = 0;
    std::vector<std::unique_ptr<OWSaveGame>> mSaveGames;
};
