// The campaign as the level script reads and changes it: the team for the next mission, the start
// slots, the gang and its peasants, the ransom and the script's own campaign values, the hideout's
// production sectors, blazons and the difficulty.
#include "game/actors/OWHumanStatus.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>

using namespace OWScriptLookup;

namespace {

// Reported by GetNumberOfBeamMes when no profile of a next mission can be found, instead of 0.
constexpr uint16_t kStartSlotsWithoutNextMission = 5;

// The result may be null, for the level script can run without a campaign, so callers test it
// before use.
OWCampaign* Campaign()
{
    return OWCampaign::mpCampaign;
}

// Null passes straight through, so a caller can chain a mission lookup into this and test only the
// profile at the end.
const OWMissionProfile* ProfileOf(const OWMission* mission)
{
    return mission != nullptr ? mission->mpProfile : nullptr;
}

// Null covers three cases alike: no campaign, no next mission, or a next mission without a
// profile. Callers treat them all as having no next mission.
const OWMissionProfile* NextMissionProfile()
{
    const OWCampaign* campaign = Campaign();
    return campaign != nullptr ? ProfileOf(campaign->GetNextMission()) : nullptr;
}

// WinBlazon and LoseBlazon ask this before they refresh the information bars.
bool IsMissionForced()
{
    return !gGlobalOptions.strForcedMission.empty();
}

// The script's values are consecutive enumerators starting at ScriptValue0, so index 2 gives the
// enumerator numbered two above it. There is no range check here: the caller must first compare
// the index with kScriptValueCount, or the cast would name some other campaign value.
OWCampaignValue ScriptValue(uint32_t index)
{
    return static_cast<OWCampaignValue>(static_cast<uint32_t>(OWCampaignValue::ScriptValue0) + index);
}

// The production sector of an index of the script, when the campaign has it.
OWSectorProduction* ProductionSector(int32_t index)
{
    // The index has to lie inside the campaign's own list and must also not be above RelicPlace,
    // which bounds the cast to the sector type below. With a list of 3 sectors, index 3 is refused
    // because 3 >= 3. A refusal is reported here, so callers only test for null and add no message
    // of their own.
    OWCampaign* campaign = Campaign();
    if (campaign == nullptr || index < 0 ||
        static_cast<size_t>(index) >= campaign->GetProductionSectors().size() ||
        static_cast<uint32_t>(index) > static_cast<uint32_t>(OWSectorProductionType::RelicPlace)) {
        ZEError(false, __FILE__, __LINE__, "Script Error: %d is no production sector.", index);
        return nullptr;
    }
    return &campaign->GetProductionSector(static_cast<OWSectorProductionType>(index));
}

// The blazon a script names is taken as it is given: any object, worth its quantity. Only an object
// holds a quantity; for any other element there is no worth to read, so it is refused like null.
OWElementObject* BlazonOf(OWscriptHandle handle)
{
    // The handle is resolved first and the kind tested afterwards, so a dead handle and an element
    // of the wrong kind both end as null and look the same to WinBlazon and LoseBlazon.
    return As<OWElementObject>(LiveElement(handle), IsObject);
}

// Does nothing when there is no game, so the blazon operations can change the campaign without
// one.
void RefreshBars()
{
    if (OWGame* game = OWGame::mpInstance)
        game->UpdateInformationBars();
}

}   // namespace

// Without a campaign the answer is 0, so a script that counts from 0 up to this size never reaches
// GetPCFromMissionTeam with an index that would be refused.
int32_t OWScriptOperations::GetSizeOfMissionTeam()
{
    const OWCampaign* campaign = Campaign();
    return campaign != nullptr ? static_cast<int32_t>(campaign->GetMissionTeam().size()) : 0;
}

OWscriptHandle OWScriptOperations::GetPCFromMissionTeam(uint32_t index)
{
    const OWCampaign* campaign = Campaign();
    const OWEngine* engine = OWEngine::mpEngine;
    // Valid indices run from 0 to the team size minus one. The engine is needed as well as the
    // campaign, because the team list holds campaign entries that only the engine can turn into a
    // PC of the level.
    if (campaign == nullptr || engine == nullptr || index >= campaign->GetMissionTeam().size()) {
        Refuse("Script Error: Trying to get a PC of the mission team with an invalid index.");
        return 0;
    }
    return HandleOf(engine->GetPC(campaign->GetMissionTeam()[index]));
}

void OWScriptOperations::AddPCToMissionTeam(OWscriptHandle handle)
{
    auto* pc = As<OWElementActorPC>(LiveElement(handle), IsPC);
    OWCampaign* campaign = Campaign();
    if (pc == nullptr || campaign == nullptr) {
        Refuse("Script Error: Trying to add an element that is not a PC to the team for the next mission.");
        return;
    }
    // The campaign keeps the description of the PC, not its actor in the level. The list is
    // changed before the game is told, so whatever the game reads from it is already the new team.
    campaign->AddToMissionTeam(pc->mpDescription);
    if (OWGame* game = OWGame::mpInstance)
        game->UpdateMissionTeam();
    // Highlighted as under the pointer.
    pc->mbOutlineRequested = true;
    pc->muwOutlineIndex = static_cast<uint16_t>(OWoutlineColour::Focus);
    pc->muwOutlineThickness = OWElement::kDefaultOutlineThickness;
}

void OWScriptOperations::RemovePCFromMissionTeam(OWscriptHandle handle)
{
    auto* pc = As<OWElementActorPC>(LiveElement(handle), IsPC);
    OWCampaign* campaign = Campaign();
    if (pc == nullptr || campaign == nullptr) {
        Refuse(
            "Script Error: Trying to remove an element that is not a PC from the team for the next mission.");
        return;
    }
    // Removal goes by the same description that AddPCToMissionTeam hands over, and again the game
    // is told only once the list has changed.
    campaign->RemoveFromMissionTeam(pc->mpDescription);
    if (OWGame* game = OWGame::mpInstance)
        game->UpdateMissionTeam();
}

bool OWScriptOperations::IsMissionTeamValid()
{
    const OWCampaign* campaign = Campaign();
    return campaign != nullptr && campaign->IsMissionTeamValid();
}

// Valid indices for GetObligatoryPCFromMissionTeam run from 0 to this count minus one.
int32_t OWScriptOperations::GetNumberOfObligatoryPCsInMissionTeam()
{
    const OWMissionProfile* next = NextMissionProfile();
    return next != nullptr ? static_cast<int32_t>(next->requiredCharacters.size()) : 0;
}

OWscriptHandle OWScriptOperations::GetObligatoryPCFromMissionTeam(uint32_t index)
{
    const OWMissionProfile* next = NextMissionProfile();
    const OWEngine* engine = OWEngine::mpEngine;
    // The obligatory characters come from the profile of the next mission, not from the team
    // chosen so far, so this can return a PC that nobody has added to the team yet.
    if (next == nullptr || engine == nullptr || index >= next->requiredCharacters.size()) {
        Refuse("Script Error: Trying to get an obligatory PC of the next mission with an invalid index.");
        return 0;
    }
    return HandleOf(engine->GetPC(next->requiredCharacters[index]));
}

bool OWScriptOperations::IsPCObligatoryInMissionTeam(OWscriptHandle handle)
{
    const auto* pc = As<OWElementActorPC>(LiveElement(handle), IsPC);
    const OWMissionProfile* next = NextMissionProfile();
    // A handle that is no PC, or the lack of a next mission, is answered with a plain no and not
    // reported as a script error.
    if (pc == nullptr || next == nullptr)
        return false;
    const auto& required = next->requiredCharacters;
    // The profile pointer is what is compared, so the PC matches only if it uses the very profile
    // object that the mission lists.
    return std::find(required.begin(), required.end(), pc->mpProfile) != required.end();
}

// Gives the id from the profile of the previous mission, with 0 standing for no campaign, no
// previous mission or no profile.
int32_t OWScriptOperations::GetLastPlayedMission()
{
    const OWCampaign* campaign = Campaign();
    const OWMissionProfile* last = campaign != nullptr ? ProfileOf(campaign->GetPreviousMission()) : nullptr;
    return last != nullptr ? static_cast<int32_t>(last->id) : 0;
}

int32_t OWScriptOperations::GetNextPlayedMission()
{
    const OWMissionProfile* next = NextMissionProfile();
    return next != nullptr ? static_cast<int32_t>(next->id) : 0;
}

bool OWScriptOperations::IsMenToBlazonConversionMode()
{
    const OWGame* game = OWGame::mpInstance;
    return game != nullptr && game->mbMenToBlazon;
}

bool OWScriptOperations::SecretAgentsAreBackInBrackfell()
{
    const OWCampaign* campaign = Campaign();
    return campaign != nullptr && campaign->mbSecretAgentsAreBack;
}

// The difficulty belongs to the active player profile and not to the campaign, so it can be read
// without a campaign. With no active profile the answer is 0.
int32_t OWScriptOperations::GetDifficultyLevel()
{
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile != nullptr ? static_cast<int32_t>(profile->GetDifficultyLevel()) : 0;
}

int32_t OWScriptOperations::GetNumberOfBeamMes()
{
    const OWCampaign* campaign = Campaign();
    const OWMissionProfile* current =
        campaign != nullptr ? ProfileOf(campaign->GetCurrentMission()) : nullptr;
    // Two missions are involved: the current one decides whether the question may be asked at all,
    // while the next one supplies the answer. A missing current mission is refused like one that
    // takes place elsewhere.
    if (current == nullptr || current->location != OWmissionLocation::Brackfell) {
        Refuse("Script error: Trying to call a method of the HQ from a non HQ mission. You are fired !");
        return 0;
    }
    const OWMissionProfile* next = NextMissionProfile();
    // A next mission whose profile has 4 slots gives 4; with no next mission the answer is 5.
    return next != nullptr ? next->slotCount : kStartSlotsWithoutNextMission;
}

OWscriptHandle OWScriptOperations::GetActorForBeamMe(uint32_t key)
{
    const OWEngine* engine = OWEngine::mpEngine;
    // A key at or above the number of slots is an error and is reported. A valid slot that no PC
    // occupies also gives 0, but silently, at the end of the method.
    if (engine == nullptr || key >= engine->muiBeamMeCount) {
        Refuse("Script Error : Trying to access non existing beam-me !");
        return 0;
    }
    for (OWElementActorPC* pc : engine->marrayPCs)
        if (pc->muwBeamMeIndex == key)
            return HandleOf(pc);
    return 0;
}

void OWScriptOperations::MoveBeamMe(int32_t key, OWscriptHandle point)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    // The loop stops at the first PC that holds the slot. An empty slot ends the call quietly, and
    // since the point is resolved only after that, a wrong location goes unreported when there is
    // nobody to move.
    OWElementActorPC* slotPC = nullptr;
    for (OWElementActorPC* pc : engine->marrayPCs) {
        // The key is compared as the script gives it: no key outside 0 to 65535 names a slot.
        if (static_cast<int32_t>(pc->muwBeamMeIndex) == key) {
            slotPC = pc;
            break;
        }
    }
    if (slotPC == nullptr)
        return;
    const OWPointScript* place = Point(point);
    if (place == nullptr) {
        Refuse("Script Error: MoveBeamMe to a location that is not a point.");
        return;
    }
    // The sprite must be put in its new place first, because the position and the display order
    // are then computed again from where it stands. Without these two steps it would keep values
    // that belong to the old place.
    OWScriptPlacing::PutSprite(*slotPC, OWScriptPlacing::PositionOf(*place));
    slotPC->mSprite.ComputePositionAll();
    slotPC->mSprite.ComputeDisplayOrder(nullptr, true);
}

void OWScriptOperations::AddPCToGang(OWscriptHandle handle)
{
    auto* pc = As<OWElementActorPC>(LiveElement(handle), IsPC);
    OWCampaign* campaign = Campaign();
    // The description is required too, since it is what the gang stores and what the mission
    // statistics receive by reference further down.
    if (pc == nullptr || campaign == nullptr || pc->mpDescription == nullptr) {
        Refuse("OULALA ! Script error ! Are you trying to add a background animation to Tarlen's gang ?");
        return;
    }
    // Only a VIP is checked against the gang. Another PC whose profile is already present raises
    // no message.
    if (pc->IsVIP() && campaign->IsInGang(pc->mpProfile))
        Refuse("OULALA ! Script error ! Are you trying to add a PC a second time to Tarlen's gang ?");
    campaign->AddToGang(pc->mpDescription);
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->GetMissionStat().AddNewPC(*pc->mpDescription);
}

void OWScriptOperations::AddFarmerToGang(int32_t kind, int32_t capacity0, int32_t capacity1)
{
    OWCampaign* campaign = Campaign();
    if (campaign == nullptr)
        return;
    // Scripts number the kinds from 1 while the campaign is given a number from 0, so kind 3 is
    // passed on as 2. The kind must be at least 1: with 0 the subtraction gives -1, which becomes
    // 65535 in sixteen bits.
    OWPCDescription* peasant = campaign->AddNewPeasantToGang(static_cast<uint16_t>(kind - 1));
    if (peasant == nullptr)
        return;
    // The first capacity is the fighting skill and the second the shooting skill. They are written
    // to the peasant after it has joined the gang, through the description that the campaign
    // returned.
    peasant->mStatus.SetCapacity(OWSkillName::Fighting, static_cast<uint32_t>(capacity0));
    peasant->mStatus.SetCapacity(OWSkillName::Shooting, static_cast<uint32_t>(capacity1));
}

int32_t OWScriptOperations::GetRansomMoney()
{
    const OWCampaign* campaign = Campaign();
    if (campaign == nullptr) {
        Refuse("Script Error: in GetRansomMoney, you are not in campaign mode.");
        // The value -1 marks the lack of a campaign, because 0 is an ordinary amount of ransom.
        return -1;
    }
    return campaign->GetValue(OWCampaignValue::Ransom);
}

void OWScriptOperations::SetRansomMoney(int32_t amount)
{
    OWCampaign* campaign = Campaign();
    if (campaign == nullptr) {
        Refuse("Script Error: in SetRansomMoney, you are not in campaign mode.");
        return;
    }
    // This replaces the amount, unlike ConfiscateMoney, which adds to it.
    campaign->SetValue(OWCampaignValue::Ransom, amount);
}

int32_t OWScriptOperations::GetCustomCampaignValue(int32_t index)
{
    const OWCampaign* campaign = Campaign();
    // The cast lets one comparison catch both ends of the range: -1 becomes 4294967295 and fails
    // the test just as an index that is too high does. SetCustomCampaignValue relies on the same
    // trick.
    if (static_cast<uint32_t>(index) >= kScriptValueCount || campaign == nullptr) {
        Refuse("Script error: trying to access an invalid campaign value.");
        return 0;
    }
    return campaign->GetValue(ScriptValue(static_cast<uint32_t>(index)));
}

void OWScriptOperations::SetCustomCampaignValue(int32_t index, int32_t value)
{
    OWCampaign* campaign = Campaign();
    if (static_cast<uint32_t>(index) >= kScriptValueCount || campaign == nullptr) {
        Refuse("Script error: trying to access an invalid campaign custom value.");
        return;
    }
    campaign->SetValue(ScriptValue(static_cast<uint32_t>(index)), value);
}

void OWScriptOperations::ConfiscateMoney(OWscriptHandle handle)
{
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse("Script Error: Trying to confiscate money of invalid actor.");
        return;
    }
    if (!IsHuman(element)) {
        Refuse("Script Error: Trying to confiscate money of non-human.");
        return;
    }
    auto* npc = As<OWElementActorNPC>(element, IsNPC);
    OWCampaign* campaign = Campaign();
    // A PC passes the test for a human but is no NPC, so it ends here without a message and keeps
    // what it has.
    if (npc == nullptr || campaign == nullptr)
        return;
    // The ransom is credited before the purse is emptied, for in the other order it would gain
    // nothing. An NPC with 50 and a ransom of 200 leave 250 and an empty purse, and a second call
    // then adds 0.
    campaign->AddValue(OWCampaignValue::Ransom, static_cast<int32_t>(npc->mulMoney));
    npc->mulMoney = 0;
}

void OWScriptOperations::AddProductionPoint(int32_t sector, OWscriptHandle point)
{
    const OWPointScript* place = Point(point);
    if (place == nullptr) {
        Refuse("Script Error: AddProductionPoint with a location that is not a point.");
        return;
    }
    // An index that names no sector has already been reported by ProductionSector, so the point is
    // simply dropped.
    if (OWSectorProduction* production = ProductionSector(sector))
        production->AddProductionPoint(*place);
}

void OWScriptOperations::RegisterAsProductionSector(int32_t sector, OWscriptHandle zone, int32_t value)
{
    OWSectorScript* scriptZone = Zone(zone);
    if (scriptZone == nullptr) {
        Refuse("Script Error: RegisterAsProductionSector with a location that is not a zone.");
        return;
    }
    // The value is cut to sixteen bits on its way to the sector: 65535 is the highest that arrives
    // unchanged, and 65537 would arrive as 1.
    if (OWSectorProduction* production = ProductionSector(sector))
        production->AttachToScriptSector(scriptZone, static_cast<uint16_t>(value));
}

bool OWScriptOperations::IsBlazonWon(OWscriptHandle handle)
{
    // The question reads only the active flag, which every element has.
    const OWElement* blazon = LiveElement(handle);
    if (blazon == nullptr) {
        Refuse("Script Error: the supplied parameters is not a blazon in IsBlazonWon !");
        return false;
    }
    // Winning switches the element off and losing switches it back on, so the active flag is the
    // whole record of the state. An element that was deactivated for some other reason therefore
    // counts as won too.
    return !blazon->IsActive();
}

void OWScriptOperations::WinBlazon(OWscriptHandle handle)
{
    OWElementObject* blazon = BlazonOf(handle);
    if (blazon == nullptr) {
        Refuse("Script Error: the supplied parameters is not a blazon in WinBlazon !");
        return;
    }
    // This guard makes a blazon count only once, since a second call finds it inactive and adds
    // nothing.
    if (!blazon->IsActive()) {
        Refuse("Script Error: in WinBlazon, the blazon was already won !");
        return;
    }
    // The flag changes before the campaign is looked up, so the blazon is won for IsBlazonWon even
    // when there is no campaign to credit.
    blazon->SetActive(false);
    OWCampaign* campaign = Campaign();
    if (campaign == nullptr)
        return;
    // A blazon is worth its quantity and not always one: with 4 in the campaign and a quantity of
    // 3, the total becomes 7.
    campaign->AddValue(OWCampaignValue::Blazons, blazon->muwQuantity);
    // This has to follow the addition, because the total that is compared must include the blazon
    // just won. If an attack mission requires 7, going from 4 to 7 wins it at once; missions of
    // other types are not ended from here.
    const OWMissionProfile* current = ProfileOf(campaign->GetCurrentMission());
    if (current != nullptr && current->type == OWmissionType::Attack &&
        campaign->GetValue(OWCampaignValue::Blazons) >= current->blazonsRequired)
        if (OWEngine* engine = OWEngine::mpEngine)
            engine->Win(true);
    if (!IsMissionForced()) {
        RefreshBars();
        if (OWGame* game = OWGame::mpInstance)
            game->UpdateBlazons(nullptr, nullptr, nullptr, false);
    }
}

void OWScriptOperations::LoseBlazon(OWscriptHandle handle)
{
    OWElementObject* blazon = BlazonOf(handle);
    if (blazon == nullptr) {
        Refuse("Script Error : in LoseBlazon the blazon pointer was null!");
        return;
    }
    // An active blazon is not held, so there is nothing to take back and the call ends without a
    // message.
    if (blazon->IsActive())
        return;
    blazon->SetActive(true);
    OWCampaign* campaign = Campaign();
    if (campaign == nullptr || IsMissionForced())
        return;
    // Takes off the same quantity that WinBlazon adds, and only then refreshes the bars, so that
    // they can show the reduced total.
    campaign->SubstractValue(OWCampaignValue::Blazons, blazon->muwQuantity);
    RefreshBars();
}

// The count compared here is the one that WinBlazon raises and LoseBlazon lowers. Going above the
// maximum also counts as having them all.
bool OWScriptOperations::AreAllBlazonsWon()
{
    const OWCampaign* campaign = Campaign();
    // Without a current or blazon mission there is no profile to read the required count from (the
    // campaign then answers 0 rather than read a missing mission), so every script would be told that
    // all blazons are won before a single one was: with no mission, none is won.
    return campaign != nullptr &&
           (campaign->GetCurrentMission() != nullptr || campaign->GetBlazonMission() != nullptr) &&
           campaign->GetValue(OWCampaignValue::Blazons) >= campaign->GetMaxNumberOfBlazons();
}
