// The gang, its reservists, the mission team and the character descriptions they point at.

#include "game/campaign/OWCampaign.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The hero in his forest clothes, first in the character table.
constexpr int32_t kHeroInForest = 0;
// The hero in his town clothes starts a campaign alone.
constexpr int32_t kHeroInTown = 1;
// A reservist comes back with half his experience again and no more than full life.
constexpr float kReservistExperienceFactor = 1.5f;

// Ties a letter of the gang override to a character profile. The name is the key given to
// GetCharacterProfile, so it must be spelled as in the character table.
struct GangLetter
{
    char letter;
    const char* profileName;
};
// Letters are stored in upper case because CreateGang compares them with the upper-cased input.
const GangLetter kGangLetters[] = {
    {'A', "Paysan A"}, {'B', "Paysan B"}, {'C', "Paysan C"},        {'D', "Dunmolt"}, {'L', "Bramlet"},
    {'P', "Penwick"},  {'Q', "Quellin"},  {'T', "Tarlen des bois"}, {'Y', "Ysmere"},
};

// Compares addresses, not contents: two peasants with the same profile remain two different
// members.
template <class List> bool Holds(const List& list, const OWPCDescription* description)
{
    return std::find(list.begin(), list.end(), description) != list.end();
}

// Takes out every entry for the description and keeps the others in order, so the first gang
// member stays first unless he is the one dropped. Nothing is freed, and a description that is not
// in the list changes nothing.
template <class List> void Drop(List& list, const OWPCDescription* description)
{
    list.erase(std::remove(list.begin(), list.end(), description), list.end());
}

// The actions that count for another when a mission's requirements are tested.
bool CountsFor(OWaction own, OWaction required)
{
    if (own == required)
        return true;
    // The substitution runs one way: HitHard meets a demand for Hit, but Hit does not meet a
    // demand for HitHard.
    return (own == OWaction::HitHard && required == OWaction::Hit) ||
           (own == OWaction::Guzzle && required == OWaction::Eat) ||
           (own == OWaction::FarmerCarry && required == OWaction::BramletCarry);
}

}   // namespace

OWdifficulty OWCampaign::GetDifficulty()
{
    const OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player != nullptr ? player->GetDifficultyLevel() : OWdifficulty::Normal;
}

void OWCampaign::CreateGang()
{
    // The mission team and the reservists point at the descriptions discarded here: left as they were,
    // they would name characters that are gone.
    mGang.clear();
    mMissionTeam.clear();
    mReservists.clear();
    // The old descriptions move to the retired list instead of being destroyed at once, since a
    // running level may still point at them. ForgetRetiredCharacters is called once the move is
    // complete.
    for (auto& description : mCharacters)
        mRetiredCharacters.push_back(std::move(description));
    mCharacters.clear();
    ForgetRetiredCharacters();
    // The hero in town clothes is entry 1, so the table needs at least two entries.
    if (mProfileManager.GetCharacterCount() <= static_cast<size_t>(kHeroInTown))
        ZEError(true, __FILE__, __LINE__,
                "OWCampaign: the character table '%s' lacks the hero in his town clothes",
                OWProfileManager::kCharacterTable);
    const std::string& letters = gGlobalOptions.strGangOverride;
    if (letters.empty()) {
        AddToGang(std::make_unique<OWPCDescription>(mProfileManager.GetCharacter(kHeroInTown), true,
                                                    GetDifficulty()));
        return;
    }
    // Members join in the order of the letters, and the first becomes the front of the gang, which
    // AddToMissionTeam(nullptr) takes as the team. With "tb" that is "Tarlen des bois", followed
    // by "Paysan B".
    for (char letter : letters) {
        const GangLetter* known = nullptr;
        for (const GangLetter& entry : kGangLetters)
            if (entry.letter == std::toupper(static_cast<unsigned char>(letter)))
                known = &entry;
        if (known == nullptr) {
            ZEError(true, __FILE__, __LINE__,
                    "JETZT GEHT'S LOS : Unknow character specified on the command line !");
            // There is no profile to look up for this letter; going on would dereference a null
            // entry.
            continue;
        }
        const OWCharacterProfile* profile = mProfileManager.GetCharacterProfile(known->profileName);
        AddToGang(std::make_unique<OWPCDescription>(profile, true, GetDifficulty()));
    }
}

OWPCDescription* OWCampaign::AddNewPeasantToGang(uint16_t index)
{
    // With reservists waiting, about one call in two brings one of them back, and the index asked
    // for is then ignored. Without any, a new peasant is always made.
    if (!mReservists.empty() && std::rand() % 2 == 1) {
        OWPCDescription* reservist = mReservists[static_cast<size_t>(std::rand()) % mReservists.size()];
        MoveFromReservistsToGang(reservist);
        mbSecretAgentsAreBack = true;
        return reservist;
    }
    // The index counts only the profiles that are not VIPs, not the rows of the table: if rows 0
    // and 1 are VIPs and row 2 is a peasant, index 0 means row 2.
    std::vector<const OWCharacterProfile*> peasants;
    for (size_t i = 0; i < mProfileManager.GetCharacterCount(); ++i) {
        const OWCharacterProfile* profile = mProfileManager.GetCharacter(static_cast<int32_t>(i));
        if (profile != nullptr && !profile->isVIP)
            peasants.push_back(profile);
    }
    if (peasants.empty())
        ZEError(true, __FILE__, __LINE__, "OWCampaign: the character table '%s' holds no peasant to recruit",
                OWProfileManager::kCharacterTable);
    // kRandomPeasant (0xFFFF) lands here as an index beyond the list, and so does any other index
    // that is too large: both give a random peasant. The list must not be empty, or the modulo
    // would divide by zero.
    if (index >= peasants.size())
        index = static_cast<uint16_t>(static_cast<size_t>(std::rand()) % peasants.size());
    return AddToGang(std::make_unique<OWPCDescription>(peasants[index], false, GetDifficulty()));
}

OWPCDescription* OWCampaign::AddToCharacters(std::unique_ptr<OWPCDescription> description)
{
    mCharacters.push_back(std::move(description));
    // The pointer stays good when the list grows, because the vector moves its unique_ptrs and not
    // the descriptions they own.
    return mCharacters.back().get();
}

OWPCDescription* OWCampaign::AddToGang(std::unique_ptr<OWPCDescription> description)
{
    // Ownership has to be settled first: the overload for bare pointers accepts only descriptions
    // already in mCharacters.
    OWPCDescription* member = AddToCharacters(std::move(description));
    AddToGang(member);
    return member;
}

void OWCampaign::AddToGang(OWPCDescription* description)
{
    // The list of all characters owns its descriptions: one held elsewhere cannot be taken in from a
    // bare pointer without being freed twice, so it joins through the owning form above.
    if (!IsInCharacters(description)) {
        ZEError(false, __FILE__, __LINE__,
                "OWCampaign: a character that the campaign does not hold cannot join the gang");
        return;
    }
    // The list is not searched for the description first, so callers must pass one that is not yet
    // a member.
    mGang.push_back(description);
}

void OWCampaign::RemoveFromGang(OWPCDescription* description)
{
    // Only the gang entry goes. The description stays in mCharacters, which is what HasLostItsHero
    // goes by, and the mission team is not touched.
    Drop(mGang, description);
}

bool OWCampaign::HasLostItsHero() const
{
    // Both outfits count as the hero, so a change of clothes between profiles 0 and 1 is not taken
    // for a loss.
    const auto isHero = [](const OWPCDescription* description) {
        return description != nullptr && description->mpProfile != nullptr &&
               (description->mpProfile->index == kHeroInForest ||
                description->mpProfile->index == kHeroInTown);
    };
    // The fallen keep their descriptions: a hero among the characters and none in the gang has fallen.
    const bool known = std::any_of(mCharacters.begin(), mCharacters.end(),
                                   [&](const auto& description) { return isHero(description.get()); });
    // The first condition covers gangs set up without the hero: where he was never among the
    // characters, he cannot have been lost.
    return known && std::none_of(mGang.begin(), mGang.end(), isHero);
}

void OWCampaign::MoveFromGangToReservists(OWPCDescription* description)
{
    // Someone outside the gang is ignored, so a second call for the same member cannot enter him
    // twice among the reservists.
    if (!Holds(mGang, description))
        return;
    mReservists.push_back(description);
    Drop(mGang, description);
}

void OWCampaign::MoveFromReservistsToGang(OWPCDescription* description)
{
    // The test comes before any change, so a character who is not a reservist gains no experience
    // and is not added to the gang again.
    if (!Holds(mReservists, description))
        return;
    OWPCStatus& status = description->mStatus;
    status.ScaleExperience(OWSkillName::Fighting, kReservistExperienceFactor);
    status.ScaleExperience(OWSkillName::Shooting, kReservistExperienceFactor);
    // This is a cap and not a cure: life above kFullLife comes down to it, and a wounded reservist
    // returns with the life he had.
    status.mwLifePoints = std::min(status.mwLifePoints, OWPCStatus::kFullLife);
    status.ResetAmmoAmounts();
    // The start slot held from earlier service is forgotten, so the member comes back without one.
    status.mwBeamMeIndex = OWPCStatus::kNoStartSlot;
    mGang.push_back(description);
    Drop(mReservists, description);
}

bool OWCampaign::IsInGang(const OWCharacterProfile* profile) const
{
    return FindCharacter(profile, mGang);
}

// A member counts as being in the hideout as long as he is not in the running level. Since the
// search goes by profile, one peasant at home is enough even when another with the same profile is
// out.
bool OWCampaign::IsInBrackfell(const OWCharacterProfile* profile) const
{
    return std::any_of(mGang.begin(), mGang.end(), [profile](const OWPCDescription* member) {
        return member->mpProfile == profile && !member->mbInLevel;
    });
}

bool OWCampaign::IsInCharacters(const OWPCDescription* description) const
{
    return GetDescriptionIndex(description) != kNoCharacter;
}

OWPCDescription* OWCampaign::GetCharacter(const OWCharacterProfile* profile) const
{
    // Searches all characters the campaign owns, including those who have left the gang. When
    // several share a profile, the one added first is returned.
    for (const auto& description : mCharacters)
        if (description->mpProfile == profile)
            return description.get();
    return nullptr;
}

bool OWCampaign::FindCharacter(const OWCharacterProfile* profile, const CharacterList& list)
{
    return std::any_of(list.begin(), list.end(),
                       [profile](const OWPCDescription* member) { return member->mpProfile == profile; });
}

// One member with a fitting action is enough, and his ordinary and contextual actions count alike.
// Substitutes are accepted through CountsFor, so a member who can Guzzle satisfies a demand for
// Eat.
bool OWCampaign::FindAction(OWaction action, const CharacterList& list)
{
    for (const OWPCDescription* member : list) {
        for (OWaction own : member->mpProfile->actions)
            if (CountsFor(own, action))
                return true;
        for (OWaction own : member->mpProfile->contextualActions)
            if (CountsFor(own, action))
                return true;
    }
    return false;
}

// Picks among the peasants who are not in the level, preferring the profile asked for. With two of
// profile A and one of B at hand, asking for A gives one of the two, and asking for an absent
// profile gives any of the three.
OWPCDescription* OWCampaign::GetRandomPeasantFromGang(const OWCharacterProfile* profile) const
{
    CharacterList candidates;
    for (OWPCDescription* member : mGang)
        if (!member->IsVIP() && !member->mbInLevel)
            candidates.push_back(member);
    CharacterList sameProfile;
    for (OWPCDescription* member : candidates)
        if (member->mpProfile == profile)
            sameProfile.push_back(member);
    const CharacterList& chosen = sameProfile.empty() ? candidates : sameProfile;
    // With nobody available the result is null; leaving here also keeps the modulo below from
    // dividing by zero.
    if (chosen.empty())
        return nullptr;
    return chosen[static_cast<size_t>(std::rand()) % chosen.size()];
}

void OWCampaign::AddToMissionTeam(OWPCDescription* description)
{
    if (description == nullptr) {
        mMissionTeam.clear();
        // An empty gang leaves the team empty, since front() needs at least one member.
        if (!mGang.empty())
            mMissionTeam.push_back(mGang.front());
        return;
    }
    // A member already in the team is not added again, so repeated calls do no harm.
    if (!Holds(mMissionTeam, description))
        mMissionTeam.push_back(description);
}

void OWCampaign::RemoveFromMissionTeam(OWPCDescription* description)
{
    Drop(mMissionTeam, description);
}

bool OWCampaign::IsInMissionTeam(const OWPCDescription* description) const
{
    return Holds(mMissionTeam, description);
}

void OWCampaign::AddAllToMissionTeam()
{
    // The team is a copy of the list, so later changes to the gang do not reach it.
    mMissionTeam = mGang;
}

void OWCampaign::AddAllVIPsToMissionTeam()
{
    mMissionTeam.clear();
    for (OWPCDescription* member : mGang)
        if (member->IsVIP())
            mMissionTeam.push_back(member);
}

bool OWCampaign::IsMissionTeamValid() const
{
    // A next mission must have been chosen before this is called, because its profile is read
    // without a test.
    const OWMissionProfile& profile = *mpNextMission->mpProfile;
    // Each demand is checked on its own against the whole team, so one member can satisfy several
    // of them. A mission that demands nothing accepts any team, even an empty one.
    for (const OWCharacterProfile* required : profile.requiredCharacters)
        if (!FindCharacter(required, mMissionTeam))
            return false;
    for (OWaction required : profile.requiredActions)
        if (!FindAction(required, mMissionTeam))
            return false;
    return true;
}

bool OWCampaign::IsPeasantNameRegistered(const std::wstring& name) const
{
    // The comparison is exact, so names that differ only in case count as different.
    return std::find(mPeasantNames.begin(), mPeasantNames.end(), name) != mPeasantNames.end();
}
