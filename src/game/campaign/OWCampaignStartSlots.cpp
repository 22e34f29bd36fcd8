// The mission team placed on a level's start slots while the level loads.

#include "game/campaign/OWCampaign.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWStartSlotFilling.h"
#include "game/hud/OWLoadingScreen.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"

namespace {

// The part of the loading screen's progress that placing the whole mission team makes.
constexpr float kPlacingProgress = 10.0f;

}   // namespace

void OWCampaign::AddPlayableCharactersForThisLevel(ZEArray<OWElement*>& elements,
                                                   std::vector<OWbeamMe>& slots)
{
    // The level of any record read before this one has ended with its characters.
    mRetiredCharacters.clear();
    for (OWPCDescription* member : mGang)
        member->mbInLevel = false;
    CreatePlayableCharacterSet(elements, slots);
}

void OWCampaign::CreatePlayableCharacterSet(ZEArray<OWElement*>& elements, std::vector<OWbeamMe>& slots)
{
    const bool hideout =
        mpCurrentMission != nullptr && mpCurrentMission->mpProfile->location == OWmissionLocation::Brackfell;
    OWStartSlotFilling filling(slots, mMissionTeam, hideout);
    for (const auto& placement : filling.PlaceNamedHeroes())
        CreateCharacterAtThisPosition(elements, slots[placement.mSlot], placement.mTeamIndex);
    if (hideout) {
        for (const auto& placement : filling.PlaceReturningMembers()) {
            OWElement* pc =
                CreateCharacterAtThisPosition(elements, slots[placement.mSlot], placement.mTeamIndex);
            if (OWEngine::mpEngine != nullptr)
                OWEngine::mpEngine->RandomizePosition(pc);
        }
        filling.Shuffle();
    }
    // Each character matched to a slot moves the loading screen on by its share of the team. A lost
    // campaign's level loads with nobody to place.
    const float share =
        mMissionTeam.empty() ? 0.0f : kPlacingProgress / static_cast<float>(mMissionTeam.size());
    for (const auto& placement : filling.MatchByAbilities()) {
        CreateCharacterAtThisPosition(elements, slots[placement.mSlot], placement.mTeamIndex);
        gLoadingScreen.mfProgress += share;
        gLoadingScreen.Refresh();
    }
    if (mpCurrentMission == GetHub())
        mMissionTeam.clear();
}

bool OWCampaign::IsCharacterValidForThisSlot(const OWbeamMe& slot, size_t teamIndex) const
{
    return OWStartSlotFilling::HasAbilities(*mMissionTeam[teamIndex]->mpProfile, slot.mAbilities);
}

OWElement* OWCampaign::CreateCharacterAtThisPosition(ZEArray<OWElement*>& elements, const OWbeamMe& slot,
                                                     size_t teamIndex)
{
    OWPCDescription* description = mMissionTeam[teamIndex];
    description->mbInLevel = true;
    const bool hideout =
        mpCurrentMission != nullptr && mpCurrentMission->mpProfile->location == OWmissionLocation::Brackfell;
    description->mStatus.mwBeamMeIndex =
        hideout ? static_cast<int16_t>(slot.muwSlotNumber) : OWPCStatus::kNoStartSlot;
    // The level engine owns the elements of its array.
    auto* pc = new OWElementActorPC(description);
    pc->InitializeFromTemplate(slot);
    elements.InsertLast(pc);
    return pc;
}
