// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/map/OWSeekPoint.h"

// Until the soldiers quarrel over money, there is no quarrel to leave.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC*) {}

// Until the soldiers' distractions are built, a soldier has no coins in view to forget.
void OWArtificialMalignity::ForgetAllNearbyCoins() {}

// Until the soldiers alert one another, nobody answers a call for help.
bool OWArtificialMalignity::AlertSoldiers(OWposition, uint16_t)
{
    return false;
}

bool OWArtificialMalignity::AlertOfficer(OWposition, uint16_t)
{
    return false;
}

bool OWArtificialMalignity::CommandSoldiersToAttack(OWposition)
{
    return false;
}

bool OWArtificialMalignity::RunAndAlertSoldiers(OWposition, uint16_t)
{
    return false;
}

// Until the soldiers' distractions are built, the them list is left as it stands.
void OWArtificialMalignity::ReinitializeThemList() {}

// Until the soldiers know themselves, a soldier answers no.
bool OWArtificialMalignity::AnswerQuestion(OWquestion, bool) const
{
    return false;
}

void OWArtificialMalignity::InitOneAI() {}

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile&)
{
    return true;
}

// Until the soldiers' brains are built, a soldier thinks nothing.
void OWArtificialMalignity::SetState(OWaIState state, OWsubstate substate)
{
    mState = state;
    mSubstate = substate;
}

void OWArtificialMalignity::ReturnToDuty(uint16_t) {}

void OWArtificialMalignity::The16thFrame(uint8_t) {}

// Until the soldiers' other reactions are built, what befalls a soldier or alarms him changes nothing,
// and the outcome of what he started in a wondering, seeking or fighting state is not awaited.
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
