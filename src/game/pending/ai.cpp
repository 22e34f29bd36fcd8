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

// Until the soldiers know themselves, a soldier answers no.
bool OWArtificialMalignity::AnswerQuestion(OWquestion, bool) const
{
    return false;
}

// Until the soldiers weigh their battles, a soldier who cannot reach his fight takes none on.
int OWArtificialMalignity::GetBattleOverview(uint16_t)
{
    return 0;
}

void OWArtificialMalignity::BattleDecisions() {}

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

void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest() {}

void OWArtificialMalignity::ReturnToDuty(uint16_t) {}

void OWArtificialMalignity::The16thFrame(uint8_t) {}

// Until the soldiers' other reactions are built, what befalls a soldier or alarms him changes nothing.
int OWArtificialMalignity::ThinkAlertingEvent(OWStimulus&)
{
    return 0;
}

int OWArtificialMalignity::ThinkUnexpectedEvent(OWStimulus&)
{
    return 0;
}

// Until the soldiers' brains are built, a soldier learns nothing from the blows it takes.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}

// Until the soldiers' distractions are built, there is no money in view, nobody else runs for it, no
// ale is left, no brawl goes on and no rival lies about to be looted or woken.
OWElementObject* OWArtificialMalignity::GetNearestSeenMoneyAndRemoveItFromList()
{
    return nullptr;
}

void OWArtificialMalignity::CleanUpListOfSeenMoney() {}

bool OWArtificialMalignity::ThereIsAnotherGuyInSightApproachingToMoney()
{
    return false;
}

bool OWArtificialMalignity::IsBeerStillAvailable(OWposition&)
{
    return false;
}

void OWArtificialMalignity::CreateNewListOfMoneyFightEnemies() {}

bool OWArtificialMalignity::WantsToContinueMoneyFight()
{
    return false;
}

OWElementActorNPC* OWArtificialMalignity::GetNearestMoneyFightEnemy()
{
    return nullptr;
}

void OWArtificialMalignity::StopBrawlingAndCollectMoney() {}

void OWArtificialMalignity::CreateListOfNearMoneyFightVictims() {}

void OWArtificialMalignity::AwakeNextMoneyFightVictimIfAny() {}

void OWArtificialMalignity::FinishBrawl() {}

void OWArtificialMalignity::GetAngryAboutApple(OWposition&) {}

// Until the soldiers size up their fights, no fighter is near, no line of soldiers fits anywhere, and
// a soldier neither draws his sword nor shoots.
OWElementActorHuman* OWArtificialMalignity::GetNearestFighter(OWcamp, uint16_t, uint16_t, OWProfileRank)
{
    return nullptr;
}

bool OWArtificialMalignity::CanPutSoldiersInThisDirection(ZEGeoPoint2D, uint16_t, uint16_t,
                                                          ZEList<OWposition>&)
{
    return false;
}

void OWArtificialMalignity::BeginSwordfight() {}

void OWArtificialMalignity::ShootArrowAt(OWElementActorHuman*) {}

// Until the soldiers fight for themselves, every decider of a fight leaves the soldier as he is: no
// approach, blow, observation, shield line, arrow or charge is reconsidered, and there is no archery
// path to follow.
void OWArtificialMalignity::React(uint16_t) {}

int OWArtificialMalignity::ReconsiderEnemyApproach(bool)
{
    return 0;
}

void OWArtificialMalignity::ReconsiderSwordfight(bool) {}

void OWArtificialMalignity::ReconsiderSwordfightObservation() {}

void OWArtificialMalignity::EndSwordfight() {}

void OWArtificialMalignity::ReinitializeThemList() {}

bool OWArtificialMalignity::ArcherIsToNearToEnemy(OWposition, OWElementActorHuman*)
{
    return false;
}

void OWArtificialMalignity::SetMyShootingPoint(OWPointArchery*) {}

void OWArtificialMalignity::ArcheryPathIncrementWaypoint() {}

OWPointArchery* OWArtificialMalignity::ArcheryPathGetWaypoint()
{
    return nullptr;
}

OWElementActorHuman* OWArtificialMalignity::GetNewPrimaryTarget(uint16_t)
{
    return nullptr;
}

bool OWArtificialMalignity::MaybeMakeRiderAttack()
{
    return false;
}

bool OWArtificialMalignity::GetGoodRiderReattackGoal(OWposition&)
{
    return false;
}

void OWArtificialMalignity::RiderReattack() {}

bool OWArtificialMalignity::RefreshArrowProtection(bool)
{
    return false;
}

bool OWArtificialMalignity::ReconsiderPhalanx()
{
    return false;
}
