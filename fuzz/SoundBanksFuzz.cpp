// The sound banks, read as the sound engine starts: the game's and the menus' effects and an actor's
// exclamations.
#include "FuzzInput.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <string>

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    gGlobalOptions.bCheckSoundData = true;
    return {{"Data/Sounds/tarlen kestrow.fxg", "Data/Sounds/Menu/menu.fxg",
             "Data/Sounds/Exclamations/actorPC01.dat"},
            [] {
                ZEResourceManager resources;
                resources.AttachResourceFile("Data/Sounds/Exclamations/actors.res");
                OWProfileManager profiles("Data/Configuration");
                gGlobalOptions.bSoundEnabled = true;
                OWSound sound;
                std::string error;
                sound.InitializeSoundEngine(error);
            }};
}
