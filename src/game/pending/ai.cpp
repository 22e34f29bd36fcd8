// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/map/OWSeekPoint.h"

// Until the soldiers weigh their battles, a soldier who cannot reach his fight takes none on.
int OWArtificialMalignity::GetBattleOverview(uint16_t)
{
    return 0;
}

void OWArtificialMalignity::BattleDecisions() {}

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile&)
{
    return true;
}

void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest() {}

// Until the soldiers' other reactions are built, what befalls a soldier changes nothing.
int OWArtificialMalignity::ThinkUnexpectedEvent(OWStimulus&)
{
    return 0;
}

// Until the soldiers' brains are built, a soldier learns nothing from the blows it takes.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}

// Until the soldiers weigh their enemies, an enemy stands level with the soldier and is not attacked.
bool OWArtificialMalignity::EnemyIsBelowMe(OWElementActorHuman*)
{
    return false;
}

int OWArtificialMalignity::AttackEnemy(OWElementActorHuman*)
{
    return 0;
}

// Until the soldiers fence with tactics, a swordfight is begun, reconsidered and ended by the actors
// alone, and nobody stands in a phalanx, at a shooting point or on horseback.
void OWArtificialMalignity::BeginSwordfight() {}

void OWArtificialMalignity::EndSwordfight() {}

void OWArtificialMalignity::ReconsiderSwordfight(bool) {}

void OWArtificialMalignity::ConsiderToBeginParade(OWElementActorHuman*) {}

void OWArtificialMalignity::ClearSwordstrikeExperiences() {}

bool OWArtificialMalignity::MaybeMakeRiderAttack()
{
    return false;
}

bool OWArtificialMalignity::RefreshArrowProtection(bool)
{
    return false;
}

void OWArtificialMalignity::UpdateArcherBehindMe(OWElementActorSoldier*) {}

void OWArtificialMalignity::UpdateShieldBearerBeforeMe(OWElementActorSoldier*) {}

void OWArtificialMalignity::SetMyShootingPoint(OWPointArchery*) {}

void OWArtificialMalignity::SetMyArcherySector(OWSectorArchery*) {}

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
