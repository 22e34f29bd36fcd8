// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/map/OWSeekPoint.h"

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile&)
{
    return true;
}

// Until the soldiers' other reactions are built, what befalls a soldier changes nothing.
int OWArtificialMalignity::ThinkUnexpectedEvent(OWStimulus&)
{
    return 0;
}

// Until the soldiers size up their fights, no fighter is near, no line of soldiers fits anywhere, no
// arrow is shot, and no decider of a fight changes anything.
OWElementActorHuman* OWArtificialMalignity::GetNearestFighter(OWcamp, uint16_t, uint16_t, OWProfileRank)
{
    return nullptr;
}

bool OWArtificialMalignity::CanPutSoldiersInThisDirection(ZEGeoPoint2D, uint16_t, uint16_t,
                                                          ZEList<OWposition>&)
{
    return false;
}

void OWArtificialMalignity::ShootArrowAt(OWElementActorHuman*) {}

int OWArtificialMalignity::ReconsiderEnemyApproach(bool)
{
    return 0;
}

void OWArtificialMalignity::ReconsiderSwordfightObservation() {}

bool OWArtificialMalignity::ArcherIsToNearToEnemy(OWposition, OWElementActorHuman*)
{
    return false;
}

void OWArtificialMalignity::ArcheryPathIncrementWaypoint() {}

OWPointArchery* OWArtificialMalignity::ArcheryPathGetWaypoint()
{
    return nullptr;
}

OWElementActorHuman* OWArtificialMalignity::GetNewPrimaryTarget(uint16_t)
{
    return nullptr;
}

bool OWArtificialMalignity::GetGoodRiderReattackGoal(OWposition&)
{
    return false;
}

void OWArtificialMalignity::RiderReattack() {}

bool OWArtificialMalignity::ReconsiderPhalanx()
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
