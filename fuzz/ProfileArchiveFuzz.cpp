// The player profile archive, read as the game starts, with every player's list of saved games.
#include "FuzzInput.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    // The archive as a first start writes it is the seed.
    OWPlayerProfileManager& players = OWPlayerProfileManager::mInstance;
    players.Load();
    players.Save();
    return {{OWPlayerProfileManager::GetProfilesDirectory() + OWPlayerProfileManager::kArchiveName}, [] {
                OWPlayerProfileManager& manager = OWPlayerProfileManager::mInstance;
                manager.Load();
                for (unsigned i = 0; i < manager.GetProfileCount(); ++i)
                    if (OWPlayerProfile* player = manager.GetProfile(i))
                        player->GetSaveGames().GetSaveGameCount();
            }};
}
