// A member of the gang as the campaign keeps him between missions: his profile, his status and whether
// he stands in the current level. The campaign owns every description; a player character in a level
// only points at his, and writes its state back into it.
#pragma once

#include "game/campaign/OWPCStatus.h"
#include "game/core/OWElementVocabulary.h"

#include <cstdint>

struct OWCharacterProfile;
class ZEFile;

struct OWPCDescription
{
    OWPCDescription() = default;
    OWPCDescription(const OWCharacterProfile* profile, bool withStartingAmmo, OWdifficulty difficulty);
    OWPCDescription(const OWPCDescription& other) = default;
    OWPCDescription& operator=(const OWPCDescription& other) = default;

    // Whether the action is one of the profile's three main actions.
    bool HasAction(OWaction action) const;
    bool IsVIP() const;

    // The status, the profile as its place in the character table, the in-level flag.
    bool Serialize(ZEFile& file);

    OWPCStatus mStatus;
    const OWCharacterProfile* mpProfile = nullptr;   // the profile manager's
    bool mbInLevel = false;
};
