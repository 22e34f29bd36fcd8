// The sprites that levels place by name, each a sprite script of its own in "Animations/Day": the map
// animations (a fire, ripples on water, a banner), the effects of patches (a door, a gate, a bridge, a
// trap: first state, change, second state), the targets that scripts answer to, and the parts of a
// cart (a wagon and its horse, in every facing). A level names a sprite by its file and profile.
#pragma once

#include <filesystem>
#include <vector>

class SDContactSheet;
class SDSpriteBank;

struct SDLevelSprite
{
    const char* mpFile;
    const char* mpProfile;
};

namespace SDLevelSprites {
// Map animations: animation 0, looped.
inline constexpr SDLevelSprite kFire = {"MAP_Fire", "Fire"};
inline constexpr SDLevelSprite kRipples = {"MAP_Ripples", "Ripples"};   // flat, drawn on the water
inline constexpr SDLevelSprite kBanner = {"MAP_Banner", "Banner"};      // raised, on a pole
// Patch effects: animations 148 (first state), 149 (the change) and 150 (second state).
inline constexpr SDLevelSprite kDoor = {"PATCH_Door", "Door"};
inline constexpr SDLevelSprite kGate = {"PATCH_Gate", "Gate"};
inline constexpr SDLevelSprite kBridge = {"PATCH_Bridge", "Bridge"};
inline constexpr SDLevelSprite kTrap = {"PATCH_Trap", "Trap"};
// Targets: animation 0 at rest, 1 set off (its last frame held), 2 back to rest.
inline constexpr SDLevelSprite kLever = {"TARGET_Lever", "Lever"};
inline constexpr SDLevelSprite kBell = {"TARGET_Bell", "Bell"};
inline constexpr SDLevelSprite kChest = {"TARGET_Chest", "Chest"};
inline constexpr SDLevelSprite kDummy = {"TARGET_Dummy", "Dummy"};
inline constexpr SDLevelSprite kWounded = {"TARGET_Wounded", "Wounded"};
inline constexpr SDLevelSprite kAlmsBowl = {"TARGET_AlmsBowl", "Alms bowl"};
inline constexpr SDLevelSprite kBarrel = {"TARGET_Barrel", "Barrel"};
// Parts of a cart: animation 0 in sixteen facings.
inline constexpr SDLevelSprite kWagon = {"CART_Wagon", "Wagon"};
inline constexpr SDLevelSprite kCartHorse = {"CART_Horse", "Cart horse"};
}   // namespace SDLevelSprites

// Every one of them.
std::vector<SDLevelSprite> SDAllLevelSprites();

bool SDWriteLevelAnimations(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet);
