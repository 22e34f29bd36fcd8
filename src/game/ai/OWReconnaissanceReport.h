// What a soldier has to report to his officer: the worst thing he has met in this episode, where it was
// and who was concerned. The level of a report only rises until the soldier returns to duty, which
// empties it. The brain owns its report; the humans and the NPC are only pointed to.
#pragma once

#include "game/core/OWAIVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEList.h"

class OWElementActorHuman;
class OWElementActorNPC;
class ZEFile;

class OWReconnaissanceReport
{
public:
    // One routine for both directions: the file decides whether it reads or writes.
    bool Serialize(ZEFile& file);

    OWposition mposReported;
    OWreportType mReportType = OWreportType::None;
    ZEList<OWElementActorHuman*> mlistHumansSeen;
    OWElementActorNPC* mpConcernedNPC = nullptr;   // a missing soldier
    bool mbConcernedNPCFlag = false;               // cleared whenever the NPC is set
};
