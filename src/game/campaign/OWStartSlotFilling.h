// Which member of the mission team starts on which start slot of a level. Named heroes go to their
// slots first; in the hideout every member returns to the slot he stood on last time and the other
// slots are shuffled; the rest are matched by their abilities, strictly where only one candidate fits,
// loosely when that stalls, and at last by force. The filling decides; the campaign places.
#pragma once

#include "game/campaign/OWbeamMe.h"

#include <cstddef>
#include <vector>

struct OWCharacterProfile;
struct OWPCDescription;

class OWStartSlotFilling
{
public:
    // Beyond the named heroes, this many characters at most start outside the hideout.
    static constexpr size_t kMaximalCandidates = 5;
    // How often the hideout's slots are swapped.
    static constexpr int kShuffleSwaps = 100;

    struct Placement
    {
        size_t mSlot;        // position in the slot list at the time of the placement
        size_t mTeamIndex;   // position in the mission team
    };

    OWStartSlotFilling(std::vector<OWbeamMe>& slots, const std::vector<OWPCDescription*>& team, bool hideout);

    // Each hero a slot names, on his slot.
    std::vector<Placement> PlaceNamedHeroes();
    // The hideout: each member back on the slot he last stood on, when it is free.
    std::vector<Placement> PlaceReturningMembers();
    // The hideout's slots in a random order, with their taken flags; none without slots.
    void Shuffle();
    // The members still to place, then their slots by abilities and by force, in placement order.
    std::vector<Placement> MatchByAbilities();

    size_t GetSlotsToFill() const { return mSlotsToFill; }
    static bool HasAbilities(const OWCharacterProfile& profile, ZEFlags<OWbeamMeAbility> abilities);
    static bool IsRequiredHero(const OWCharacterProfile& profile, OWbeamMeHero hero);

private:
    void Take(size_t slot, size_t teamIndex, std::vector<Placement>& placements);

    std::vector<OWbeamMe>& mSlots;
    const std::vector<OWPCDescription*>& mTeam;
    bool mbHideout;
    std::vector<bool> mTaken;
    std::vector<bool> mPlaced;
    size_t mSlotsToFill;
};
