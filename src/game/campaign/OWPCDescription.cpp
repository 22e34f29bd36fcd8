/*
 * Builds a gang member from a character profile, answers questions about that profile and writes
 * or reads the member. The queries accept a missing profile and answer false, whereas the building
 * constructor needs one.
 */
#include "game/campaign/OWPCDescription.h"

#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "zelibng/files/ZERecord.h"

OWPCDescription::OWPCDescription(const OWCharacterProfile* profile, bool withStartingAmmo,
                                 OWdifficulty difficulty)
    : mStatus(*profile, withStartingAmmo, difficulty), mpProfile(profile)
{}

bool OWPCDescription::HasAction(OWaction action) const
{
    if (mpProfile == nullptr)
        return false;
    for (OWaction own : mpProfile->actions)
        if (own == action)
            return true;
    return false;
}

bool OWPCDescription::IsVIP() const
{
    return mpProfile != nullptr && mpProfile->isVIP;
}

bool OWPCDescription::Serialize(ZEFile& file)
{
    if (!mStatus.Serialize(file))
        return false;
    // The status has already been replaced when the profile fails; mpProfile then keeps its old
    // value, because the local takes the result first.
    const OWProfileManager& manager = *OWProfileManager::GetInstance();
    const OWCharacterProfile* profile = mpProfile;
    if (!manager.SerializeProfilePointer(file, profile))
        return false;
    mpProfile = profile;
    // The flag's own failure goes unnoticed: the description stands with its status and profile.
    static_cast<void>(file.Serialize(mbInLevel));
    return true;
}
