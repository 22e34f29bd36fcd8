// The soldier's brain as an object: what it starts with, what it gives back, and what the scripts and
// the soldier's own actor ask of it directly.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWSoldierFormulas.h"
#include "game/campaign/OWCampaign.h"
#include "game/level/OWEngine.h"
#include "game/map/OWSeekPoint.h"
#include "game/profiles/OWProfileManager.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZERecord.h"

#include <cstdlib>

namespace {
// The same level that code 3 stands for in DispositionOf.
constexpr uint32_t kInitialDisposition = 4;
constexpr uint32_t kEnemyCamp = 1;
constexpr float kIQEasyFactor = 0.5f;
constexpr float kIQHardFactor = 2.0f;
constexpr uint16_t kIQMaximum = 100;
constexpr uint8_t kDispositionMask = 0x7F;

// The mission's disposition codes; any other code leaves the disposition as it was.
bool DispositionOf(uint8_t code, uint32_t& level)
{
    // The top bit of the code is ignored: 0x83 is read as 3 and gives level 4. The levels are
    // single bits, so code 3 becomes 4, not 3.
    switch (code & kDispositionMask) {
    case 1: level = 1; return true;
    case 2: level = 2; return true;
    case 3: level = 4; return true;
    default: return false;
    }
}
}   // namespace

OWArtificialMalignity::OWArtificialMalignity(OWElementActorSoldier* soldier) : mpSoldier(soldier)
{
    mState = OWaIState::Default;
    mulDispositionLevel = kInitialDisposition;
    muwGreenAlertSoldiers += 1;
}

OWArtificialMalignity::~OWArtificialMalignity()
{
    // Both points are owned here and may still be null, which delete accepts.
    delete mpPrivateSeekPoint1;
    delete mpPrivateSeekPoint2;
}

// Difficulty touches only soldiers of the enemy camp; others get their capacity back unchanged.
// The maximum counts only on Easy and Hard, so at any other difficulty a capacity above it is
// returned uncut.
uint16_t OWArtificialMalignity::GetModifiedCapacity(uint16_t capacity, float easyFactor, float hardFactor,
                                                    uint16_t maximum) const
{
    if (mpSoldier->GetCamp() != kEnemyCamp)
        return capacity;
    switch (OWCampaign::GetDifficulty()) {
    case OWdifficulty::Easy: return ScaledCapacity(capacity, easyFactor, maximum);
    case OWdifficulty::Hard: return ScaledCapacity(capacity, hardFactor, maximum);
    default: return capacity;
    }
}

uint16_t OWArtificialMalignity::GetIQ() const
{
    // Without a profile the intelligence counts as 0 instead of reading through a null pointer.
    const uint16_t intelligence = mpProfile ? mpProfile->intelligence : 0;
    return GetModifiedCapacity(intelligence, kIQEasyFactor, kIQHardFactor, kIQMaximum);
}

void OWArtificialMalignity::ForceAttentiveMode(bool on)
{
    mbForcedAttentiveMode = on;
    // Switching off clears only the flag; the attentive mode and alert status set earlier stay as
    // they are.
    if (!on)
        return;
    mpSoldier->SetAttentiveMode(true, false);
    const bool started = OWEngine::mpEngine && OWEngine::mpEngine->mulFrame > 1;
    // Only a Green soldier is raised to Yellow, so any other status is kept, and not before the
    // engine's frame counter has passed 1.
    if (mpSoldier->mViewParameters.mAlert == OWalert::Green && started)
        SetAlertStatus(OWalert::Yellow, 0);
}

// Passing true lets a script have the path taken again. The path is changed before the return to
// duty, which happens only in the Default state; a soldier in another state is not called away
// from what he is doing.
void OWArtificialMalignity::SwitchToAlertPathByScript()
{
    TakeAlertPath(true);
    if (mState == OWaIState::Default)
        ReturnToDuty(0);
}

// The old link is undone before the new one is made, so naming the same character twice still
// leaves him guarded. Null just releases the present one.
void OWArtificialMalignity::SetGuardedPC(OWElementActorPC* pc)
{
    if (mpGuardedPC)
        mpGuardedPC->SetGuard(nullptr);
    mpGuardedPC = pc;
    if (mpGuardedPC)
        mpGuardedPC->SetGuard(mpSoldier);
}

void OWArtificialMalignity::Consider(int8_t, uint8_t) {}

void OWArtificialMalignity::PassHouseDoor(bool) {}

// A soldier's debug display draws nothing of its own beyond the shared brain's.
void OWArtificialMalignity::DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::DisplayBattleInfo(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::LoadAttributesFromFile(ZEFile& file)
{
    uint16_t unused = 0;
    uint8_t disposition = 0;
    // The fields must be read in the order of the record; the unused 16 bits are read only to
    // reach the disposition behind them.
    ZERecord(file).Field(mulProfileIndex).Field(unused).Field(disposition).Field(mubBloodAlcohol);
    const OWProfileManager* profiles = OWProfileManager::GetInstance();
    const auto index = static_cast<int32_t>(mulProfileIndex);
    // An index past the last profile falls back to profile 0, while mulProfileIndex keeps the
    // number read.
    mpProfile =
        mulProfileIndex < profiles->GetSoldierCount() ? profiles->GetSoldier(index) : profiles->GetSoldier(0);
    DispositionOf(disposition, mulDispositionLevel);
}

void OWArtificialMalignity::LookSidewards(OWlookDirection direction)
{
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    auto* sequence = new OWSequence;
    auto look = [&](uint16_t step, OWcommand command) {
        // The step number sets the order within the sequence: in a double look the first glance is
        // step 1 and the second step 2.
        sequence->Append(new OWSequenceElement(step, command, mpSoldier));
    };
    switch (direction) {
    case OWlookDirection::Left: look(1, OWcommand::LookLeft); break;
    case OWlookDirection::Right: look(1, OWcommand::LookRight); break;
    case OWlookDirection::LeftThenRight:
        look(1, OWcommand::LookLeft);
        look(2, OWcommand::LookRight);
        break;
    case OWlookDirection::RightThenLeft:
        look(1, OWcommand::LookRight);
        look(2, OWcommand::LookLeft);
        break;
    case OWlookDirection::Bend: look(1, OWcommand::LeanOut); break;
    default: break;   // an empty look
    }
    OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
}

// Returns true only if a look was started. The new substate makes a further call return false
// until the soldier is back at DefaultOnpost.
bool OWArtificialMalignity::DefaultBoredStandardProcedure()
{
    if (mSubstate != OWsubstate::DefaultOnpost)
        return false;
    const OWOrder* order = mpSoldier->GetCurrentOrder();
    if (order && order->mAnimation == OWanimation::BoredFidget)
        return false;
    if (mbPostPosture8 || mbPostPosture24)
        return false;
    SetState(OWaIState::Default, OWsubstate::DefaultOnpostLookingSidewards);
    // Stopping comes before the launch, so that it cannot hit the new look.
    StopAll();
    // The mask keeps the random direction within 0 to 3.
    LookSidewards(static_cast<OWlookDirection>(std::rand() & 3));
    return true;
}
