// The sprites that levels place by name, each a sprite script of its own in "Animations/Day": the map
// animations (a fire, ripples on water, a banner), the effects of patches (a door, a gate, a bridge, a
// trap: first state, change, second state), the targets that scripts answer to, and the parts of a
// cart (a wagon and its horse, in every facing). A level names a sprite by its file and profile.
#pragma once

#include <filesystem>
#include <vector>

class SDContactSheet;
class SDSpriteBank;

// A sprite's foot, where it stands on the map, lies at its foot offset from the sprite's top left.
struct SDLevelSprite
{
    const char* mpFile;
    const char* mpProfile;
    int mslFootX;
    int mslFootY;
};

namespace SDLevelSprites {
// Map animations: animation 0, looped.
inline constexpr SDLevelSprite kFire = {"MAP_Fire", "Fire", 24, 44};
inline constexpr SDLevelSprite kRipples = {"MAP_Ripples", "Ripples", 32, 16};   // flat, drawn on the water
inline constexpr SDLevelSprite kBanner = {"MAP_Banner", "Banner", 16, 72};      // raised, on a pole
// Patch effects: animations 148 (first state), 149 (the change) and 150 (second state).
inline constexpr SDLevelSprite kDoor = {"PATCH_Door", "Door", 20, 44};
inline constexpr SDLevelSprite kGate = {"PATCH_Gate", "Gate", 56, 104};
inline constexpr SDLevelSprite kBridge = {"PATCH_Bridge", "Bridge", 32, 44};
inline constexpr SDLevelSprite kTrap = {"PATCH_Trap", "Trap", 24, 18};
// Targets: animation 0 at rest, 1 set off (its last frame held), 2 back to rest.
inline constexpr SDLevelSprite kLever = {"TARGET_Lever", "Lever", 24, 40};
inline constexpr SDLevelSprite kBell = {"TARGET_Bell", "Bell", 24, 48};
inline constexpr SDLevelSprite kChest = {"TARGET_Chest", "Chest", 24, 36};
inline constexpr SDLevelSprite kDummy = {"TARGET_Dummy", "Dummy", 24, 48};
inline constexpr SDLevelSprite kWounded = {"TARGET_Wounded", "Wounded", 28, 30};
inline constexpr SDLevelSprite kAlmsBowl = {"TARGET_AlmsBowl", "Alms bowl", 16, 16};
inline constexpr SDLevelSprite kBarrel = {"TARGET_Barrel", "Barrel", 24, 40};
// Parts of a cart: animation 0 in sixteen facings.
inline constexpr SDLevelSprite kWagon = {"CART_Wagon", "Wagon", 48, 60};
inline constexpr SDLevelSprite kCartHorse = {"CART_Horse", "Cart horse", 48, 80};
}   // namespace SDLevelSprites

// Every one of them.
std::vector<SDLevelSprite> SDAllLevelSprites();

bool SDWriteLevelAnimations(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet);
