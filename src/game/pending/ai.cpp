// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/map/OWSeekPoint.h"

// Until the soldiers alert one another, nobody answers a call for help.
bool OWArtificialMalignity::AlertSoldiers(OWposition, uint16_t)
{
    return false;
}

bool OWArtificialMalignity::AlertOfficer(OWposition, uint16_t)
{
    return false;
}

// Until the soldiers' other reactions are built, the outcome of what a soldier started in a wondering,
// seeking or fighting state is not awaited.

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

// Until the soldiers call one another, a soldier who sees something keeps it to himself.
void OWArtificialMalignity::HeyFolksLookThere(const OWposition&, uint16_t) {}

bool OWArtificialMalignity::DispatchStimulusToWholePatrol(OWStimulus&)
{
    return false;
}

bool OWArtificialMalignity::CanCallThisSoldier(OWElementActorSoldier*)
{
    return false;
}

bool OWArtificialMalignity::IsAnyAngryOfficerNear(const OWposition&)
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
