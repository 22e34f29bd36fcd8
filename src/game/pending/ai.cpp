// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

// Until the soldiers quarrel over money, there is no quarrel to leave.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC*) {}

// Until the civilians chatter, they keep quiet.
void OWArtificialBonhomie::RandomSpeech(uint8_t) {}

// Until the soldiers' distractions are built, a soldier has no coins in view to forget.
void OWArtificialMalignity::ForgetAllNearbyCoins() {}

// Until the soldiers seek, a seek ordered by a script or the console finds nothing to do.
void OWArtificialMalignity::SeekArea(OWposition, uint16_t, uint16_t, uint16_t) {}

// Until the soldiers' brains are built, a soldier learns nothing from the blows it takes.
void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}
