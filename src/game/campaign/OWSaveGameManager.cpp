/*
 * Keeps the list of a profile's saved games in step with their files and with the profile archive.
 * The list owns its entries, and the lookups hand out plain pointers that last no longer than the
 * entry itself. Creating an entry writes no save file, which is left to OWSaveGame::WriteFile,
 * while removing one deletes its files too. Serialize runs both ways: reading replaces the whole
 * list, writing stores the entries in their present order, and both carry the counter behind the
 * numbered file names.
 */
#include "game/campaign/OWSaveGameManager.h"

#include "game/campaign/OWContainerToolbox.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <cstdio>

namespace {

// The fewest bytes of a save's record in the archive: its signature and three empty texts.
constexpr int kSaveRecordBytes = 16 + 2 + 2 + 2;

}   // namespace

OWSaveGameManager::~OWSaveGameManager()
{
    // The saves' files stay on disk.
    OWContainerToolbox::DeleteContainerItems(mSaveGames);
}

OWSaveGame* OWSaveGameManager::GetSaveGame(const std::string& fileName) const
{
    const std::string path = GetSaveGameDirectory() + "/" + fileName;
    for (const auto& save : mSaveGames)
        if (save->GetFileName() == path)
            return save.get();
    return nullptr;
}

OWSaveGame* OWSaveGameManager::GetSaveGame(const std::wstring& text, bool create)
{
    for (const auto& save : mSaveGames)
        if (save->GetText() == text)
            return save.get();
    if (!create)
        return nullptr;
    return GetSaveGame(CreateSaveGame(text));
}

// Uses up a number with every call: a counter of 7 gives "Savegame_007" and moves on to 8, and
// 1000 gives a four-digit name. The counter is part of the archive record, so numbering goes on
// from there once the list is read back.
std::string OWSaveGameManager::GetNextSaveGameFileName()
{
    return ZEFormat(kNumberedFileName, static_cast<unsigned>(mulNextSaveGameNumber++));
}

unsigned OWSaveGameManager::CreateSaveGame(const std::wstring& text)
{
    mSaveGames.push_back(std::make_unique<OWSaveGame>(this, GetNextSaveGameFileName(), text));
    return GetSaveGameCount() - 1;
}

OWSaveGame* OWSaveGameManager::CreateSaveGame(const std::wstring& text, const std::string& fileName)
{
    OWSaveGame* save = GetSaveGame(fileName);
    if (save == nullptr) {
        mSaveGames.push_back(std::make_unique<OWSaveGame>(this, fileName, text));
        save = mSaveGames.back().get();
    }
    // An entry that already had this file name takes the new text as well.
    save->SetText(text);
    return save;
}

void OWSaveGameManager::CreateCopy(const OWSaveGame& source, OWSaveGame& target, const std::wstring& text)
{
    target.CopyFiles(source);
    target.SetText(text);
}

// Puts the earliest file date first, so entries whose file was never read lead the list. Indices
// held from before the sort no longer fit.
void OWSaveGameManager::SortSaveGames()
{
    std::sort(mSaveGames.begin(), mSaveGames.end(),
              [](const auto& a, const auto& b) { return IsYoungerThan(a.get(), b.get()); });
}

void OWSaveGameManager::RemoveSaveGame(unsigned index)
{
    if (index >= mSaveGames.size())
        return;
    // The files go first, because their names come from the entry that the erase destroys.
    RemoveSaveGameFile(*mSaveGames[index]);
    mSaveGames.erase(mSaveGames.begin() + index);
}

void OWSaveGameManager::RemoveSaveGame(const std::wstring& text)
{
    // Only the first entry with this text goes. The erase moves the later entries down by one, so
    // the loop must not run on after it.
    for (unsigned i = 0; i < mSaveGames.size(); ++i)
        if (mSaveGames[i]->GetText() == text)
            return RemoveSaveGame(i);
}

void OWSaveGameManager::RemoveSaveGame(const std::string& fileName)
{
    for (unsigned i = 0; i < mSaveGames.size(); ++i)
        if (mSaveGames[i]->GetFileName() == fileName)
            return RemoveSaveGame(i);
}

void OWSaveGameManager::RemoveSaveGameFile(const OWSaveGame& save)
{
    std::remove(save.GetFileName().c_str());
    std::remove(save.GetThumbFileName().c_str());
}

bool OWSaveGameManager::Serialize(ZEFile& file)
{
    int32_t count = static_cast<int32_t>(mSaveGames.size());
    if (!ZERecord(file, "OWSaveGameManager").Field(mulNextSaveGameNumber).Field(count).Succeeded())
        return false;
    if (file.IsReading()) {
        OWContainerToolbox::DeleteContainerItems(mSaveGames);
        if (!OWContainerToolbox::IsCountPlausible(file, count, kSaveRecordBytes)) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                    "a count beyond the file's end");
            return false;
        }
        // Each save is read before the next is made; a damaged save file only leaves its own date and
        // mission unknown.
        for (int32_t i = 0; i < count; ++i) {
            auto save = std::make_unique<OWSaveGame>(this);
            // Once a save has broken off, the next one's signature lies past the end: reading it would end
            // the program.
            if (!save->Serialize(file))
                return false;
            // The record has been read whole by now, so passing over the entry leaves the stream
            // at the next one.
            if (!save->HasSafeFileNames()) {
                ZEError(false, __FILE__, __LINE__,
                        "A saved game with an unusable file name was passed over.");
                continue;
            }
            mSaveGames.push_back(std::move(save));
        }
        return true;
    }
    for (const auto& save : mSaveGames)
        if (!save->Serialize(file))
            return false;
    return true;
}
