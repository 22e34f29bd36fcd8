// The sprites of the 30 item prototypes that every mission loads: the things the gang throws, drops
// or wears, the bonuses lying about the levels and the seven relics. Each is a sprite script of its
// own in the Characters folder, named as the prototypes name it.
#pragma once

#include <filesystem>
#include <vector>

class SDContactSheet;
class SDSpriteBank;

struct SDItemSprite
{
    const char* mpFile;
    const char* mpProfile;
};

// The prototypes' files and profiles, in the order the engine makes them.
const std::vector<SDItemSprite>& SDItemSprites();

bool SDWriteItemSprites(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet);
