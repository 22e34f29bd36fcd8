/*
 * Resizes the five per-frame arrays together, so one index fits all.
 */
#include "game/sprites/OWSpriteScript.h"

void OWSpriteScript::SetFrameCount(uint16_t frames)
{
    mvBankIDs.resize(frames);
    mvWaitTimes.resize(frames);
    mvDistances.resize(frames);
    mvOffsets.resize(frames);
    mvSoundIDs.resize(frames);
}
