// Inert until the player profiles are built: the manager the sound engine asks for the active profile.
#include "game/profiles/OWPlayerProfileManager.h"

OWPlayerProfileManager OWPlayerProfileManager::mInstance;
