// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

// Until the soldiers quarrel over money, there is no quarrel to leave.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC*) {}

// Until the soldiers' distractions are built, a soldier has no coins in view to forget.
void OWArtificialMalignity::ForgetAllNearbyCoins() {}

// Until the soldiers seek, a seek ordered by a script or the console finds nothing to do.
void OWArtificialMalignity::SeekArea(OWposition, uint16_t, uint16_t, uint16_t) {}

// Until the soldiers' brains are built, a soldier thinks nothing and his abilities are his profile's.
OWArtificialMalignity::OWArtificialMalignity(OWElementActorSoldier* soldier) : mpSoldier(soldier) {}

OWArtificialMalignity::~OWArtificialMalignity() = default;

void OWArtificialMalignity::InitOneAI() {}

void OWArtificialMalignity::LoadAttributesFromFile(ZEFile&) {}

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile&)
{
    return true;
}

void OWArtificialMalignity::SetState(OWaIState state, OWsubstate substate)
{
    mState = state;
    mSubstate = substate;
}

void OWArtificialMalignity::DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::LookSidewards(OWlookDirection) {}

uint16_t OWArtificialMalignity::GetModifiedCapacity(uint16_t capacity, float, float, uint16_t) const
{
    return capacity;
}

void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest() {}

uint16_t OWArtificialMalignity::GetIQ() const
{
    return 0;
}

bool OWArtificialMalignity::DefaultBoredStandardProcedure()
{
    return false;
}

void OWArtificialMalignity::ReturnToDuty(uint16_t) {}

void OWArtificialMalignity::The16thFrame(uint8_t) {}

void OWArtificialMalignity::RefreshAmbushPoints() {}

void OWArtificialMalignity::DisplayBattleInfo(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::InitializeFriendCheck(uint16_t, uint16_t, uint16_t) {}

// Until the soldiers' other reactions are built, what befalls a soldier or alarms him changes nothing,
// and the outcome of what he started in a wondering, seeking, fighting or fleeing state is not awaited.
int OWArtificialMalignity::ThinkAlertingEvent(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkUnexpectedEvent(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkExpectedWondering(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkExpectedSeeking(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkExpectedAttacking(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkExpectedMenacing(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkExpectedFleeing(OWStimulus&)
{
    return 0;
}

// Until the search for a missing comrade is built, the worry over him runs over without a search.
void OWArtificialMalignity::SearchCharly() {}

// Until the soldiers' brains are built, a soldier learns nothing from the blows it takes.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}
