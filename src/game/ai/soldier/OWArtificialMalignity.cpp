// The soldier's brain as an object: what it starts with, what it gives back, and what the scripts and
// the soldier's own actor ask of it directly.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWSoldierFormulas.h"
#include "game/campaign/OWCampaign.h"
#include "game/level/OWEngine.h"
#include "game/map/OWSeekPoint.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/profiles/OWSoldierProfile.h"
#include "zelibng/base/ZEError.h"

namespace {
constexpr uint32_t kInitialDisposition = 4;
constexpr uint32_t kEnemyCamp = 1;
constexpr float kIQEasyFactor = 0.5f;
constexpr float kIQHardFactor = 2.0f;
constexpr uint16_t kIQMaximum = 100;
}   // namespace

OWArtificialMalignity::OWArtificialMalignity(OWElementActorSoldier* soldier) : mpSoldier(soldier)
{
    mState = OWaIState::Default;
    mulDispositionLevel = kInitialDisposition;
    muwGreenAlertSoldiers += 1;
}

OWArtificialMalignity::~OWArtificialMalignity()
{
    delete mpPrivateSeekPoint1;
    delete mpPrivateSeekPoint2;
}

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
    const uint16_t intelligence = mpProfile ? mpProfile->intelligence : 0;
    return GetModifiedCapacity(intelligence, kIQEasyFactor, kIQHardFactor, kIQMaximum);
}

void OWArtificialMalignity::ForceAttentiveMode(bool on)
{
    mbForcedAttentiveMode = on;
    if (!on)
        return;
    mpSoldier->SetAttentiveMode(true, false);
    const bool started = OWEngine::mpEngine && OWEngine::mpEngine->mulFrame > 1;
    if (mpSoldier->mViewParameters.mAlert == OWalert::Green && started)
        SetAlertStatus(OWalert::Yellow, 0);
}

void OWArtificialMalignity::SwitchToAlertPathByScript()
{
    // A script may name a path the level lacks: that is the same fatal mistake as a patrol path's.
    if (muwAlertPathIndex != OWPath::kNoPath) {
        const OWHikingGuide* guide = OWHikingGuide::mpInstance;
        if (!guide || muwAlertPathIndex >= guide->mPaths.size()) {
            ZEError(true, __FILE__, __LINE__, "Assigned illegal path on point (%f,%f) !",
                    static_cast<double>(mpSoldier->mSprite.mpointMapPosition.x),
                    static_cast<double>(mpSoldier->mSprite.mpointMapPosition.y));
            return;
        }
        mbOnAlertPath = true;
        mpathPatrol.Init(muwAlertPathIndex);
        // A path without waypoints is no path.
        mbOnPath = !guide->mPaths[muwAlertPathIndex]->mWaypoints.empty();
    }
    if (mState == OWaIState::Default)
        ReturnToDuty(0);
}

void OWArtificialMalignity::SetGuardedPC(OWElementActorPC* pc)
{
    if (mpGuardedPC)
        mpGuardedPC->SetGuard(nullptr);
    mpGuardedPC = pc;
    if (mpGuardedPC)
        mpGuardedPC->SetGuard(mpSoldier);
}

// A soldier's debug display draws nothing of its own beyond the shared brain's.
void OWArtificialMalignity::DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::DisplayBattleInfo(ZEDrawManager&, uint16_t&) {}
