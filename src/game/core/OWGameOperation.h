// What a menu or a mission asks of the outer loop: nothing, a restart, the main menu, or a saved game to
// load or write. The saved game is the menu's; the operation only points at it.
#pragma once

#include "game/core/OWGameVocabulary.h"

class OWSaveGame;

struct OWGameOperation
{
    using Type = OWGameOperationType;

    Type mType = Type::None;
    OWSaveGame* mpSaveGame = nullptr;
};
