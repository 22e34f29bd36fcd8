// Inert until the brains are built: what the mission's search points ask of the seek-point table, and
// the remarks of a brain.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/navigation/OWPath.h"

void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}

bool OWArtificialIntelligence::Say(OWremark, uint16_t)
{
    return false;
}

// Until the brains keep a log, there is none to show.
void OWArtificialIntelligence::DisplayLog() const {}

// Until the brains are built, the NPCs have nothing to prepare or to save.
void OWArtificialIntelligence::InitAI() {}

bool OWArtificialIntelligence::SerializeAllAI(ZEFile&)
{
    return true;
}

// Until the soldiers' remarks are built, none is shown over the view.
void OWArtificialIntelligence::DisplayScreenRemarks() {}

// Until the brains are built, a brain holds its fields and thinks nothing.
OWArtificialIntelligence::OWArtificialIntelligence() = default;

OWArtificialIntelligence::~OWArtificialIntelligence() = default;

// Until the soldiers' brains are built, a soldier thinks nothing and his abilities are his profile's.
OWArtificialMalignity::OWArtificialMalignity(OWElementActorSoldier* soldier) : mpSoldier(soldier) {}

OWArtificialMalignity::~OWArtificialMalignity() = default;

bool OWArtificialMalignity::Think(const OWStimulus&)
{
    return true;
}

bool OWArtificialMalignity::InitOneAI()
{
    return true;
}

bool OWArtificialMalignity::LoadAttributesFromFile()
{
    return true;
}

bool OWArtificialMalignity::Serialize(ZEFile&)
{
    return true;
}

uint16_t OWArtificialMalignity::GetModifiedCapacity(uint16_t capacity, float, float, uint16_t) const
{
    return capacity;
}

void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest() {}

// Until the civilians' brains are built, a civilian thinks nothing.
OWArtificialBonhomie::OWArtificialBonhomie(OWElementActorCivilian* civilian) : mpCivilian(civilian) {}

OWArtificialBonhomie::~OWArtificialBonhomie() = default;

bool OWArtificialBonhomie::Think(const OWStimulus&)
{
    return true;
}

bool OWArtificialBonhomie::InitOneAI()
{
    return true;
}

bool OWArtificialBonhomie::LoadAttributesFromFile()
{
    return true;
}

bool OWArtificialBonhomie::Serialize(ZEFile&)
{
    return true;
}
