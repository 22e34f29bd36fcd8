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

// Until the soldiers' other reactions are built, what befalls a soldier changes nothing, and the
// outcome of what he started in a wondering, seeking or fighting state is not awaited.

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

// Until the soldiers' brains are built, a soldier learns nothing from the blows it takes.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}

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
