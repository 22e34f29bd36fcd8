// The saved games of one player profile: the list the menus show, the names of new save files, the
// lookups by file name and text, and the list's record in the player-profile archive. The folder of the
// saves is the profile's, which the derived class gives.
#pragma once

#include "game/campaign/OWSaveGame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZEFile;

class OWSaveGameManager
{
public:
    // The saves the game makes by itself.
    static constexpr const char* sSaveGameFileContinue = "Continue";
    static constexpr const char* sSaveGameFileExQuick = "ExQuickSave";
    static constexpr const char* sSaveGameFileQuick = "QuickSave";
    static constexpr const char* sSaveGameFileRestart = "Restart";
    static constexpr const char* sSaveGameFileBrackfell = "Brackfell";
    static constexpr const char* kSpecialFileNames[] = {sSaveGameFileContinue, sSaveGameFileExQuick,
                                                        sSaveGameFileQuick, sSaveGameFileRestart,
                                                        sSaveGameFileBrackfell};
    static constexpr const char* kNumberedFileName = "Savegame_%03u";

    OWSaveGameManager() = default;
    OWSaveGameManager(const OWSaveGameManager&) = delete;
    OWSaveGameManager& operator=(const OWSaveGameManager&) = delete;
    // Forgets the saves; their files stay on the disk.
    virtual ~OWSaveGameManager();

    // The folder of the saves, without a trailing "/".
    virtual std::string GetSaveGameDirectory() const = 0;

    unsigned GetSaveGameCount() const { return static_cast<unsigned>(mSaveGames.size()); }
    OWSaveGame* GetSaveGame(unsigned index) const { return mSaveGames[index].get(); }
    OWSaveGame* GetSaveGame(const std::string& fileName) const;
    OWSaveGame* GetSaveGame(const std::wstring& text, bool create);
    std::string GetNextSaveGameFileName();
    unsigned CreateSaveGame(const std::wstring& text);
    OWSaveGame* CreateSaveGame(const std::wstring& text, const std::string& fileName);
    void CreateCopy(const OWSaveGame& source, OWSaveGame& target, const std::wstring& text);
    void SortSaveGames();
    static bool IsYoungerThan(const OWSaveGame* a, const OWSaveGame* b) { return *a < *b; }
    void RemoveSaveGame(unsigned index);
    void RemoveSaveGame(const std::wstring& text);
    void RemoveSaveGame(const std::string& fileName);
    static void RemoveSaveGameFile(const OWSaveGame& save);

    bool Serialize(ZEFile& file);

protected:
    uint32_t mulNextSaveGameNumber = 0;
    std::vector<std::unique_ptr<OWSaveGame>> mSaveGames;
};
