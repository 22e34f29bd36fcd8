/*
 * Works out which team member goes on which start slot and returns the pairs; it creates no
 * character itself. The steps share mTaken, mPlaced and mSlotsToFill, and Take updates all three,
 * so a later step sees what earlier ones used up. Named heroes have to come first, then for the
 * hideout the returning members and the shuffle, and last the matching by abilities. Shuffle
 * reorders the caller's own list, so positions returned before it no longer hold afterwards.
 */
#include "game/campaign/OWStartSlotFilling.h"

#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>
#include <utility>

namespace {

struct HeroName
{
    OWbeamMeHero hero;
    const char* profileName;
};
const HeroName kHeroNames[] = {
    {OWbeamMeHero::Dunmolt, "Dunmolt"},          {OWbeamMeHero::Ysmere, "Ysmere"},
    {OWbeamMeHero::Bramlet, "Bramlet"},          {OWbeamMeHero::Tarlen, "Tarlen des bois"},
    {OWbeamMeHero::Tarlen, "Tarlen des villes"}, {OWbeamMeHero::Quellin, "Quellin"},
    {OWbeamMeHero::Penwick, "Penwick"},
};

bool HasMain(const OWCharacterProfile& profile, OWaction action)
{
    return std::find(std::begin(profile.actions), std::end(profile.actions), action) !=
           std::end(profile.actions);
}

bool HasContextual(const OWCharacterProfile& profile, OWaction action)
{
    return profile.HasContextualAction(action);
}

// Where two checks are joined, either is enough, so a slot asking for Hit accepts a profile with
// HitHard alone. A value without a case counts as missing.
bool HasAbility(const OWCharacterProfile& p, OWbeamMeAbility ability)
{
    switch (ability) {
    case OWbeamMeAbility::Climb: return HasContextual(p, OWaction::Climb);
    case OWbeamMeAbility::Jump: return HasContextual(p, OWaction::Jump);
    case OWbeamMeAbility::Lockpick:
        return HasMain(p, OWaction::Lockpick) || HasContextual(p, OWaction::Lockpick);
    case OWbeamMeAbility::Bow: return HasMain(p, OWaction::Bow);
    case OWbeamMeAbility::Carry:
        return HasContextual(p, OWaction::BramletCarry) || HasContextual(p, OWaction::FarmerCarry);
    case OWbeamMeAbility::Tie: return HasContextual(p, OWaction::Tie);
    case OWbeamMeAbility::Hit: return HasMain(p, OWaction::Hit) || HasMain(p, OWaction::HitHard);
    case OWbeamMeAbility::Lever: return HasMain(p, OWaction::Lever) || HasContextual(p, OWaction::Lever);
    case OWbeamMeAbility::Eat: return HasMain(p, OWaction::Eat) || HasMain(p, OWaction::Guzzle);
    case OWbeamMeAbility::Search: return HasContextual(p, OWaction::Search);
    }
    return false;
}

// HasAbilities tests just the bits listed here. An ability added to the enum but not to this list
// would go unchecked.
constexpr OWbeamMeAbility kAbilities[] = {
    OWbeamMeAbility::Climb, OWbeamMeAbility::Jump,   OWbeamMeAbility::Lockpick, OWbeamMeAbility::Bow,
    OWbeamMeAbility::Carry, OWbeamMeAbility::Tie,    OWbeamMeAbility::Hit,      OWbeamMeAbility::Lever,
    OWbeamMeAbility::Eat,   OWbeamMeAbility::Search,
};

}   // namespace

// Both vectors are held by reference and must outlive this object. The flags are sized once here,
// so neither vector may change its length afterwards.
OWStartSlotFilling::OWStartSlotFilling(std::vector<OWbeamMe>& slots,
                                       const std::vector<OWPCDescription*>& team, bool hideout)
    : mSlots(slots), mTeam(team), mbHideout(hideout), mTaken(slots.size(), false),
      mPlaced(team.size(), false), mSlotsToFill(slots.size())
{}

bool OWStartSlotFilling::HasAbilities(const OWCharacterProfile& profile, ZEFlags<OWbeamMeAbility> abilities)
{
    for (OWbeamMeAbility ability : kAbilities)
        if (abilities.Has(ability) && !HasAbility(profile, ability))
            return false;
    return true;
}

bool OWStartSlotFilling::IsRequiredHero(const OWCharacterProfile& profile, OWbeamMeHero hero)
{
    for (const HeroName& name : kHeroNames)
        if (name.hero == hero && strcasecmp(name.profileName, profile.name.c_str()) == 0)
            return true;
    return false;
}

// Expects a free slot and an unplaced member and checks neither. Taking a slot twice would lower
// mSlotsToFill twice, and being unsigned it wraps round below 0.
void OWStartSlotFilling::Take(size_t slot, size_t teamIndex, std::vector<Placement>& placements)
{
    mTaken[slot] = true;
    mPlaced[teamIndex] = true;
    --mSlotsToFill;
    placements.push_back({slot, teamIndex});
}

// Doesn't look at mTaken, so it has to run before other steps fill slots. A hero who is absent
// leaves his slot open for MatchByAbilities to fill with someone else.
std::vector<OWStartSlotFilling::Placement> OWStartSlotFilling::PlaceNamedHeroes()
{
    std::vector<Placement> placements;
    for (size_t slot = 0; slot < mSlots.size(); ++slot) {
        const OWbeamMeHero hero = mSlots[slot].mRequiredHero;
        if (hero == OWbeamMeHero::None)
            continue;
        // A member placed already is passed over: a second slot naming the same hero would otherwise make
        // a second character of one gang member, two of him in the level writing into one description.
        size_t member = 0;
        while (member < mTeam.size() && (mPlaced[member] || !IsRequiredHero(*mTeam[member]->mpProfile, hero)))
            ++member;
        if (member < mTeam.size())
            Take(slot, member, placements);
        else
            ZEError(
                false, __FILE__, __LINE__,
                "WARNUNG ! Beam-me with required PC could not be filled (required PC is not in mission team) "
                "Check required PCs in mission profile.");
    }
    return placements;
}

// The stored index is used as a position in the list as it stands, so this must run before
// Shuffle. If two members hold index 3, the earlier in the team gets it and the other waits for
// MatchByAbilities.
std::vector<OWStartSlotFilling::Placement> OWStartSlotFilling::PlaceReturningMembers()
{
    std::vector<Placement> placements;
    for (size_t member = 0; member < mTeam.size(); ++member) {
        const int16_t index = mTeam[member]->mStatus.mwBeamMeIndex;
        // A slot that this level does not have, or that is taken, is as no slot at all.
        if (mPlaced[member] || index < 0 || static_cast<size_t>(index) >= mSlots.size() ||
            mTaken[static_cast<size_t>(index)])
            continue;
        Take(static_cast<size_t>(index), member, placements);
    }
    return placements;
}

void OWStartSlotFilling::Shuffle()
{
    const size_t count = mSlots.size();
    if (count == 0)
        return;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const size_t first = static_cast<size_t>(std::rand()) % count;
        const size_t second = static_cast<size_t>(std::rand()) % count;
        if (first == second)
            continue;
        std::swap(mSlots[first], mSlots[second]);
        // The flag has to travel with its slot, or a filled slot would look free. Elements of
        // std::vector<bool> are proxies, hence the plain bool copy.
        const bool taken = mTaken[first];
        mTaken[first] = mTaken[second];
        mTaken[second] = taken;
    }
}

// A strict pass fills only slots that exactly one candidate fits. Say slot 0 fits members 0 and 1,
// and slot 1 fits member 0 alone: the first pass skips slot 0 and fills slot 1, and the second
// finds member 1 the only fit for slot 0. Each round places someone, turns relaxed or ends the
// loop, so it cannot run forever.
std::vector<OWStartSlotFilling::Placement> OWStartSlotFilling::MatchByAbilities()
{
    std::vector<size_t> candidates;
    for (size_t member = 0; member < mTeam.size(); ++member)
        if (!mPlaced[member])
            candidates.push_back(member);
    // Members are cut off in team order: of 7 candidates the first 5 stay, while 5 remain 5.
    if (!mbHideout && candidates.size() > kMaximalCandidates - 1)
        candidates.resize(std::min(candidates.size(), kMaximalCandidates));

    std::vector<Placement> placements;
    // The member comes in by value because the last loop passes candidates.front(), which the
    // erase would change under a reference.
    const auto place = [&](size_t slot, size_t member) {
        Take(slot, member, placements);
        candidates.erase(std::remove(candidates.begin(), candidates.end(), member), candidates.end());
    };
    bool relaxed = false;
    while (mSlotsToFill > 0 && !candidates.empty()) {
        bool placedSomeone = false;
        for (size_t slot = 0; slot < mSlots.size() && !candidates.empty(); ++slot) {
            if (mTaken[slot])
                continue;
            std::vector<size_t> valid;
            for (size_t member : candidates)
                if (HasAbilities(*mTeam[member]->mpProfile, mSlots[slot].mAbilities))
                    valid.push_back(member);
            // Relaxed lets one slot take the first of several fits, then turns strict again, since
            // that placement may leave a single fit elsewhere.
            if (valid.size() == 1 || (valid.size() > 1 && relaxed)) {
                place(slot, valid.front());
                relaxed = false;
                placedSomeone = true;
            }
        }
        if (placedSomeone)
            continue;
        if (!relaxed) {
            relaxed = true;
            continue;
        }
        // Reached when even a relaxed pass placed nobody, so no remaining candidate fits an open
        // slot. Abilities are ignored from here on.
        for (size_t slot = 0; slot < mSlots.size() && !candidates.empty(); ++slot)
            if (!mTaken[slot])
                place(slot, candidates.front());
        break;
    }
    return placements;
}
