// A member of the gang as the campaign keeps him between missions: his profile, his life, his coma, his
// ammunition and his name. The campaign owns every description; a player character in a level only
// points at his.
#pragma once

#include "game/actors/OWHumanStatus.h"
#include "game/core/OWElementVocabulary.h"

#include <cstdint>
#include <string>

struct OWCharacterProfile;

class OWPCStatus : public OWHumanStatus
{
public:
    static constexpr int16_t kFullLife = 100;
    static constexpr int16_t kNoStartSlot = -1;

    bool Serialize(ZEFile& file) override;

    // The counter of an action's ammunition; eat and guzzle share one. Null for other actions.
    uint16_t* GetCounter(OWaction action);

    int16_t mwLifePoints = kFullLife;
    bool mbInComa = false;
    uint16_t muwAle = 0;
    uint16_t muwArrows = 0;
    uint16_t muwApples = 0;
    uint16_t muwFood = 0;
    uint16_t muwStones = 0;
    uint16_t muwWasps = 0;
    uint16_t muwNets = 0;
    uint16_t muwHeals = 0;
    uint16_t muwPurses = 0;
    std::wstring mName;
    int16_t mwBeamMeIndex = kNoStartSlot;
};

struct OWPCDescription
{
    OWPCStatus mStatus;
    const OWCharacterProfile* mpProfile = nullptr;   // the profile manager's
    bool mbInLevel = false;
};
