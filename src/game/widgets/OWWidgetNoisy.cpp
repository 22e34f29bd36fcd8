/*
 * Limits a widget to one sound per stay in a state, using the last state and a played flag kept
 * between passes.
 */
#include "game/widgets/OWWidgetNoisy.h"

#include "game/sound/OWSound.h"
#include "zelibng/ui/ZEUIEvent.h"

void OWWidgetNoisy::ProcessEvents2MakeNoise(const ZEUIEvent* events, ZEUIState state, bool force) const
{
    if (state != mLastState || force) {
        mLastState = state;
        mbPlayed = false;
    } else if (mbPlayed) {
        return;
    }
    for (const ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        const auto noise = mmapNoises.find(event->mKind);
        if (noise == mmapNoises.end())
            continue;
        // Set before the engine is checked, so a missing sound engine still uses up this state's
        // one sound.
        mbPlayed = true;
        // A sample the bank lacks, or a full mixer, is the sound engine's business.
        if (OWSound::mpSound != nullptr)
            OWSound::mpSound->PlayMenuSound(GetSoundCode(mSoundSet, noise->second));
        return;
    }
}
