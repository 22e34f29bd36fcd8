// What each sample of the game sounds like: the menu's soft plucks and ticks, footsteps and landings on
// every ground, swishes, thuds and the burst of a titbit, the blows and parries of the fights, and the
// babble of the four voices. Every design is kept gentle: short, rounded, well below full scale.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "sampledata/sound/SDWaveform.h"

#include <cstdint>

// The sound sets of the menu bank: one per kind of widget.
enum class SDMenuSet : uint32_t
{
    Button = 2,
    Slider = 11,
    List = 20,
    InputField = 42,
};

SDWaveform SDMenuSelection(SDMenuSet set);
SDWaveform SDMenuFocus(SDMenuSet set);

SDWaveform SDStep(OWmaterial ground);
SDWaveform SDLanding(OWmaterial ground);
SDWaveform SDSwish(uint32_t variant);
SDWaveform SDThud();
SDWaveform SDBurst();

// How two blades meet: the swing of a stroke, a light parry, a heavy one.
enum class SDStrikeSound
{
    Swing,
    LightParry,
    HeavyParry,
};

SDWaveform SDStrike(SDStrikeSound sound, OWWeaponMaterial first, OWWeaponMaterial second, uint32_t variant);
SDWaveform SDImpact(bool heavy, OWWeaponMaterial weapon, OWArmorMaterial armour);

// One of the babbles of a voice: 0.5 to 1 s of speech-like sound, at the voice's own pitch.
inline constexpr uint32_t kSDBabbleCount = 8;
SDWaveform SDBabble(uint32_t voice, uint32_t babble);
