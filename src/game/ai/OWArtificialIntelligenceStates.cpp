// An NPC's outward condition: its alert level, which the soldiers of the level add up into the music's
// mood, the state that scripts and the console put it into, and the emoticon shown above its head.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/sound/OWSound.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr uint16_t kMaxDetectionLevel = 1000;
constexpr uint16_t kMaxMeterSize = 15;
// The meter's size per detection point; a single-precision constant, multiplied in double.
constexpr float kMeterPerLevel = 0.016f;
// A detection rank above these lets the meter show over an emoticon: in WONDERING above 1, in SEEKING,
// MENACING and FLEEING above 0.
constexpr uint32_t kWonderingRankOverEmoticon = 1;
constexpr uint32_t kRankOverEmoticon = 0;
// The seek that a script or the console orders: around the soldier's own place.
constexpr uint16_t kScriptSeekRadius = 300;
constexpr uint16_t kScriptSeekFlags = 0;
constexpr uint16_t kScriptSeekDuration = 666;
constexpr uint8_t kScriptPanicRuns = 7;

// Gives the level-wide counter for an alert level, or null for a value outside the three, which
// AddTo then ignores.
std::atomic<uint16_t>* CounterOf(OWalert alert)
{
    switch (alert) {
    case OWalert::Green: return &OWArtificialIntelligence::muwGreenAlertSoldiers;
    case OWalert::Yellow: return &OWArtificialIntelligence::muwYellowAlertSoldiers;
    case OWalert::Red: return &OWArtificialIntelligence::muwRedAlertSoldiers;
    }
    return nullptr;
}

// The highest level held by at least one soldier: with 5 green, 2 yellow and 1 red the answer is
// Red, and numbers never outvote a higher level. Zero soldiers gives Green.
OWalert OverallAlert()
{
    if (OWArtificialIntelligence::muwRedAlertSoldiers.load(std::memory_order_relaxed) != 0)
        return OWalert::Red;
    if (OWArtificialIntelligence::muwYellowAlertSoldiers.load(std::memory_order_relaxed) != 0)
        return OWalert::Yellow;
    return OWalert::Green;
}

void AddTo(std::atomic<uint16_t>* counter, int change)
{
    if (counter)
        counter->store(static_cast<uint16_t>(counter->load(std::memory_order_relaxed) + change),
                       std::memory_order_relaxed);
}

// Without a sound system nothing happens. A forest level plays the Alert music even when all is
// green, and forceQuiet matters only for Green.
void PlayMoodOf(OWalert overall, bool forceQuiet)
{
    OWSound* sound = OWSound::mpSound;
    if (!sound)
        return;
    switch (overall) {
    case OWalert::Red: sound->SetMusicMode(OWmusicMode::Fight); return;
    case OWalert::Yellow: sound->SetMusicMode(OWmusicMode::Alert); return;
    case OWalert::Green: {
        const bool forest = OWEngine::mpEngine && OWEngine::mpEngine->mbForestLevel;
        const OWmusicMode mood = forest ? OWmusicMode::Alert : OWmusicMode::Quiet;
        if (forceQuiet)
            sound->ForceMusicMode(mood);
        else
            sound->SetMusicMode(mood);
        return;
    }
    }
}

}   // namespace

// Needs an owner. Only soldiers count towards the music, and only on a real change, so setting the
// same level twice does not count a soldier twice.
void OWArtificialIntelligence::SetAlertStatus(OWalert alert, uint16_t flags)
{
    OWElementActorNPC& npc = *mpBrainOwner;
    auto* const asSoldier = dynamic_cast<OWElementActorSoldier*>(&npc);
    const bool soldier = asSoldier != nullptr;
    if (soldier && alert != mAlert) {
        // Taken before the counters move, so that the music is touched only when the overall level
        // changes. If the only red soldier turns yellow, Red becomes Yellow and the music follows;
        // with a second one still red, nothing is played.
        const OWalert before = OverallAlert();
        AddTo(CounterOf(mAlert), -1);
        AddTo(CounterOf(alert), 1);
        const OWalert after = OverallAlert();
        // In the hideout the counters still move, but the music is left alone.
        const bool hideout = OWGame::mpInstance && OWGame::mpInstance->mbHideout;
        if (after != before && !hideout)
            PlayMoodOf(after, (flags & static_cast<uint16_t>(OWalertFlag::ForceQuiet)) != 0);
    }
    // Assigned only after the counting above, which needs the old level to know which counter to
    // lower.
    mAlert = alert;
    if ((flags & static_cast<uint16_t>(OWalertFlag::KeepDisplay)) != 0)
        return;
    // A soldier in forced attentive mode is displayed as yellow while mAlert and the counters keep
    // him green.
    OWalert shown = alert;
    if (soldier && alert == OWalert::Green && asSoldier->mpMalignity &&
        asSoldier->mpMalignity->mbForcedAttentiveMode)
        shown = OWalert::Yellow;
    npc.mViewParameters.mAlert = shown;
}

// The codes do not follow the order of the cases: Menacing is 4, Fleeing 5 and Attacking 6. A
// value outside the enumeration gives 0, the same as Sleeping.
uint16_t OWArtificialIntelligence::AIStateCode(OWaIState state)
{
    switch (state) {
    case OWaIState::Sleeping: return 0;
    case OWaIState::Default: return 1;
    case OWaIState::Wondering: return 2;
    case OWaIState::Seeking: return 3;
    case OWaIState::Attacking: return 6;
    case OWaIState::Menacing: return 4;
    case OWaIState::Fleeing: return 5;
    }
    return 0;
}

// Acts on Seeking, Fleeing and Default; any other state is ignored without a message. The flag
// matters only for Default.
void OWArtificialIntelligence::SetAIState(OWaIState state, bool flag)
{
    OWStimulus opening;
    switch (state) {
    case OWaIState::Seeking:
        StartThink(opening);
        // Only soldiers seek; the script interface turns the others away before they get here.
        if (auto* soldier = dynamic_cast<OWElementActorSoldier*>(mpBrainOwner);
            soldier && soldier->mpMalignity)
            soldier->mpMalignity->SeekArea(Position(mpBrainOwner, true), kScriptSeekRadius, kScriptSeekFlags,
                                           kScriptSeekDuration);
        // Reached for a non-soldier too, so each StartThink here gets its EndThink even when no
        // seek was ordered.
        EndThink();
        return;
    case OWaIState::Fleeing:
        StartThink(opening);
        Panic(kScriptPanicRuns, false, OWalert::Red);
        EndThink();
        return;
    case OWaIState::Default:
        // With the flag the state is set directly; without it the brain gets a return-to-duty
        // event and Think decides what follows.
        if (flag)
            SetState(OWaIState::Default, OWsubstate::DefaultInmacro);
        else
            Think(OWstimulusType::EventReturnToDuty);
        return;
    default: return;
    }
}

// Clearing the transient mark makes this emoticon a lasting one, even if it replaces a timed one
// whose end frame is still stored.
void OWArtificialIntelligence::SetEmoticon(OWemoticonType emoticon)
{
    mEmoticon = emoticon;
    mbTransientEmoticon = false;
}

void OWArtificialIntelligence::SetTransientEmoticon(OWemoticonType emoticon, uint16_t frames)
{
    SetEmoticon(emoticon);
    // Counted in universal frames: 50 frames asked for at frame 1000 end at 1050. Without a
    // counter the count starts from 0.
    mulEmoticonEnd = (mpUniversalFrameCounter ? *mpUniversalFrameCounter : 0) + frames;
    // Must come after SetEmoticon, which clears this mark.
    mbTransientEmoticon = true;
}

// Picks one sign by precedence: nothing for the dead, unconscious or tied, then drunkenness if no
// emoticon is set, then emoticon or detection meter. The size stays 0 unless the meter is chosen.
void OWArtificialIntelligence::GetCurrentEmoticonTypeAndSize(OWemoticonType& type, uint16_t& size) const
{
    const OWElementActorNPC& npc = *mpBrainOwner;
    type = OWemoticonType::None;
    size = 0;
    if (npc.IsDead() || npc.mbUnconscious || npc.mSprite.mPosture == OWposture::Tied)
        return;
    if (mubBloodAlcohol != 0 && mEmoticon == OWemoticonType::None) {
        type = OWemoticonType::Drunk;
        return;
    }
    // The stronger of the two detection values drives the meter.
    uint16_t level = std::max(muwCharlyDetectionLevel, npc.muwMaxSuspectLevel);
    if (level > kMaxDetectionLevel - 1)
        level = kMaxDetectionLevel;
    type = mEmoticon;
    if (level == 0)
        return;
    // The fraction is cut off: level 500 gives 8, level 62 gives 0 and level 63 gives 1. From 938
    // up the size is 15, since the full 1000 would otherwise give 16.
    const auto meter = static_cast<uint16_t>(
        std::min<double>(kMaxMeterSize, static_cast<double>(level) * static_cast<double>(kMeterPerLevel)));
    // With no emoticon to compete, any level above 0 shows the meter, even at size 0.
    if (mEmoticon == OWemoticonType::None) {
        type = OWemoticonType::DetectionMeter;
        size = meter;
        return;
    }
    const auto rank = static_cast<uint32_t>(npc.mulMaxSuspectType);
    bool meterWins = false;
    // An emoticon and a detection level compete here, and the state decides. In Wondering, rank 1
    // keeps the emoticon and rank 2 brings up the meter; in Seeking rank 1 is enough. While
    // Attacking the emoticon stays.
    switch (mState) {
    case OWaIState::Sleeping:
    case OWaIState::Default: meterWins = true; break;
    case OWaIState::Wondering: meterWins = rank > kWonderingRankOverEmoticon; break;
    case OWaIState::Seeking:
    case OWaIState::Menacing:
    case OWaIState::Fleeing: meterWins = rank > kRankOverEmoticon; break;
    case OWaIState::Attacking: meterWins = false; break;
    }
    if (meterWins) {
        type = OWemoticonType::DetectionMeter;
        size = meter;
    }
}
