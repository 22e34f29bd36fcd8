// What changes of a gang member from mission to mission: beside the skills of every human, his life,
// his coma, the ammunition he carries, his name and the hideout start slot he stood on last.
#pragma once

#include "game/actors/OWHumanStatus.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWGameVocabulary.h"

#include <cstdint>
#include <string>

struct OWCharacterProfile;

class OWPCStatus : public OWHumanStatus
{
public:
    static constexpr int16_t kFullLife = 100;
    static constexpr int16_t kNoStartSlot = -1;

    OWPCStatus() = default;
    // A new member of that profile, named (a peasant's name is registered with the campaign) and, with
    // the flag, carrying the profile's starting ammunition adjusted to the difficulty.
    OWPCStatus(const OWCharacterProfile& profile, bool withStartingAmmo, OWdifficulty difficulty);
    // A copy stands on no start slot.
    OWPCStatus(const OWPCStatus& other);
    OWPCStatus& operator=(const OWPCStatus& other) = default;
    ~OWPCStatus() override = default;

    bool Serialize(ZEFile& file) override;

    // The counter of an action's ammunition; eat and guzzle share one. Null for other actions.
    uint16_t* GetAmmoCounter(OWaction action);
    const uint16_t* GetAmmoCounter(OWaction action) const;
    // An action without a counter is left alone; a number beyond the actions is reported.
    void SetAmmoAmount(OWaction action, uint16_t amount);
    void ResetAmmoAmounts();

    static std::wstring GenerateName(const OWCharacterProfile& profile);
    static std::wstring ChooseRandomMenuText(unsigned first, unsigned count);
    // A profile's starting amount at a difficulty: the easy level gives more of the usual amounts, the
    // hard level less.
    static uint16_t AdjustStartingAmmo(uint16_t amount, OWdifficulty difficulty);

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
