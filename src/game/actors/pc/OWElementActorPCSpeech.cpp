// What the player characters say: a speech is heard only when the gang is quiet, when the character
// has not said the same kind of thing lately, and when the player's speech level lets its kind through.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundConfig.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr uint16_t kChorusPause = 25;
constexpr uint16_t kExpressionTicks = 75;
constexpr uint16_t kLongExpressionTicks = 150;   // the acknowledgement of a selection
constexpr uint8_t kSpeechGroups = 8;

// The kinds of speech that each speech level silences, with those of every higher level up to 8.
const std::initializer_list<uint16_t> kSilencedFrom[kSpeechGroups] = {
    {0, 8, 10, 14}, {3, 16, 24, 25}, {2, 5, 7, 9, 15}, {22, 23}, {1, 4, 6, 17, 18, 19, 20, 21}, {13}, {12},
    {11},
};

uint16_t SpeechLevel()
{
    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player ? player->GetSoundConfig().muwFifthSetting : OWSoundConfig::kDefaultFifthSetting;
}

}   // namespace

bool OWElementActorPC::IsSpeechHeardAtLevel(uint16_t type, uint16_t level)
{
    if (level == 0)
        return false;
    if (level > kSpeechGroups)
        return true;
    for (uint16_t group = level; group <= kSpeechGroups; ++group) {
        const std::initializer_list<uint16_t>& silenced = kSilencedFrom[group - 1];
        if (std::find(silenced.begin(), silenced.end(), type) != silenced.end())
            return false;
    }
    return true;
}

bool OWElementActorPC::CanHeroSay(OWheroSpeech speech) const
{
    if (guwChorusTimer > 0)
        return false;
    for (const OWheroesExpression& each : mHeroExpressions)
        if (each.muwSpeech == static_cast<uint16_t>(speech))
            return false;
    return true;
}

void OWElementActorPC::HeroSpeaking(OWheroSpeech speech, uint16_t flags, uint16_t variant)
{
    if (!CanHeroSay(speech) && (flags & kSpeakAnyway) == 0)
        return;
    const uint16_t type = static_cast<uint16_t>(speech);
    if (!IsSpeechHeardAtLevel(type, SpeechLevel()))
        return;
    // One speech at a time: the one still being said is cut short only when the caller asks for it.
    if (muwHeroSpeechSound != kNoSound) {
        if ((flags & kStopSpeechFirst) == 0)
            return;
        if (OWSound::mpSound)
            OWSound::mpSound->StopExclamation(this);
        muwHeroSpeechSound = kNoSound;
    }
    if (OWSound::mpSound && mpProfile) {
        // The speech is not noted as the sound being said: the shared pause and the queued expressions
        // already keep speeches apart, and an end the engine never reports (the level's sounds dropped
        // when the sound device opens again) would keep the character quiet for good.
        OWSound::mpSound->PlayExclamation(OWexclamationGroup::PC, mpProfile->exclamationId, type,
                                          variant == kAnyVariant ? -1 : variant, GetPositionGround(), this);
    }
    const uint16_t ticks = speech == OWheroSpeech::Selected ? kLongExpressionTicks : kExpressionTicks;
    mHeroExpressions.InsertLast(OWheroesExpression{type, ticks});
    guwChorusTimer = kChorusPause;
}

void OWElementActorPC::RefreshHeroMouth()
{
    for (uint32_t i = mHeroExpressions.Size(); i-- > 0;) {
        OWheroesExpression& expression = mHeroExpressions.Get(i);
        if (expression.muwTicksLeft > 0)
            --expression.muwTicksLeft;
        if (expression.muwTicksLeft == 0)
            mHeroExpressions.Delete(i);
    }
}

void OWElementActorPC::SoundIsFinished(uint16_t sound)
{
    if (sound == muwHeroSpeechSound)
        muwHeroSpeechSound = kNoSound;
}
