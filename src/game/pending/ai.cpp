// Inert until the brains are built: what the mission's search points ask of the seek-point table, and
// the remarks of a brain.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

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

// Until the brains are built, a halt only stops what the NPC is doing, and a soldier learns nothing from
// the blows it takes.
void OWArtificialIntelligence::Halt()
{
    if (mpBrainOwner)
        mpBrainOwner->Stop(OWpriority::Preferred);
}

void OWArtificialMalignity::MakeBadSwordstrikeExperience(OWcommand, bool) {}

// Until the brains show their moods, an emoticon set is not kept.
void OWArtificialIntelligence::SetEmoticon(OWemoticonType) {}
