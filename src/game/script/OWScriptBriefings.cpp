// The mission script's short goals, as the pause menu lists them.
#include "game/script/OWScriptOperations.h"

#include "game/hud/OWShortBriefings.h"
#include "game/level/OWEngine.h"

void OWScriptOperations::AddShortBriefing(int32_t briefingId, bool flag)
{
    if (OWEngine::mpEngine != nullptr)
        OWEngine::mpEngine->GetShortBriefings().AddShortBriefing(static_cast<uint32_t>(briefingId), flag);
}

void OWScriptOperations::DoneShortBriefing(int32_t briefingId)
{
    if (OWEngine::mpEngine != nullptr)
        OWEngine::mpEngine->GetShortBriefings().DoneShortBriefing(static_cast<uint32_t>(briefingId));
}
