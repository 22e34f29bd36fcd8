// Effects at a point of the map, the impacts and strikes of combat, and what the people say.
#include "game/actors/OWElementActor.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundRandom.h"

namespace {

constexpr uint32_t kFirstImpact = 60;
constexpr uint32_t kImpactFamilySize = 12;
constexpr uint32_t kArmourCount = 3;
// Ten unordered material pairs with two variants each make 20, and three such families end right
// below kFirstImpact.
constexpr uint32_t kStrikeFamilySize = 20;
constexpr uint32_t kStrikeVariants = 2;
constexpr uint32_t kVoiceMask = 0xFFFF0000;
constexpr int kWeaponMaterialCount = 4;

// The weapon pairs in the order of the strike samples: symmetric in the two materials.
constexpr uint32_t kWeaponPairIndex[kWeaponMaterialCount][kWeaponMaterialCount] = {
    {0, 1, 2, 3}, {1, 4, 5, 6}, {2, 5, 7, 8}, {3, 6, 8, 9}};

// An out-of-range material counts as index 0, which keeps the pair table from being read outside
// its four rows and columns.
uint32_t MaterialIndex(OWWeaponMaterial material)
{
    const auto index = static_cast<int>(material);
    return index >= 0 && index < kWeaponMaterialCount ? static_cast<uint32_t>(index) : 0;
}

}   // namespace

// Answers false only for a sample without length; sounds switched off or a point out of earshot
// still count as success. A long effect joins the pending list, where its volume follows the
// listener, while a short one keeps the volume worked out here and waits for the next Hourglass.
bool OWSound::PlayFx(uint32_t effect, const ZEGeoPoint2D& point, OWmaterial material)
{
    if (!mbGameSoundsEnabled)
        return true;
    OWSoundSettings settings;
    settings.mType = OWSSType::Effect;
    settings.mPoint = point;
    settings.mulSoundID = effect;
    settings.mulExtra = static_cast<uint32_t>(material);
    const uint32_t length = GetSampleLengthMs(settings);
    if (length == 0)
        return false;
    if (length >= kLongEffectMs) {
        mPendingSounds.Append(settings);
        return true;
    }
    OWsoundInfo info{settings, {}};
    if (mGeometry.GetLogicalPlayingParams(settings, GetSoundPriority(settings), info.mParameters))
        glFxToPlay.push_back(info);
    return true;
}

// Plays at once instead of waiting for Hourglass, and unlike PlayFx answers false when the point
// is out of earshot.
bool OWSound::PlayImpactFx(OWImpactKind kind, OWWeaponMaterial weapon, OWArmorMaterial armour,
                           const ZEGeoPoint2D& point)
{
    if (!mbGameSoundsEnabled)
        return true;
    OWSoundSettings settings;
    settings.mType = OWSSType::CombatEffect;
    settings.mPoint = point;
    // Each kind spans four weapon materials by three armours: kind 1, weapon 2 and armour 1 give
    // 60 + 12 + 6 + 1 = 79.
    settings.mulSoundID = kFirstImpact + kImpactFamilySize * static_cast<uint32_t>(kind) +
                          kArmourCount * MaterialIndex(weapon) + static_cast<uint32_t>(armour);
    OWPlayingParameters params;
    if (!mGeometry.GetLogicalPlayingParams(settings, false, params))
        return false;
    PlaySound(settings, params, 0);
    return true;
}

bool OWSound::PlayStrikeFx(OWStrikeKind kind, OWWeaponMaterial first, OWWeaponMaterial second,
                           const ZEGeoPoint2D& point)
{
    if (!mbGameSoundsEnabled)
        return true;
    const uint32_t variant = OWSoundChoice(kStrikeVariants);
    OWSoundSettings settings;
    settings.mType = OWSSType::CombatEffect;
    settings.mPoint = point;
    // Kind 1 with materials 1 and 2 finds pair 5, so the number is 20 + 2 * 5 = 30 plus the
    // variant.
    settings.mulSoundID = variant + kStrikeFamilySize * static_cast<uint32_t>(kind) +
                          2 * kWeaponPairIndex[MaterialIndex(first)][MaterialIndex(second)];
    OWPlayingParameters params;
    if (!mGeometry.GetLogicalPlayingParams(settings, false, params))
        return false;
    PlaySound(settings, params, 0);
    return true;
}

void OWSound::PlayExclamation(OWexclamationGroup group, uint32_t voice, uint16_t exclamation, int variant,
                              const ZEGeoPoint2D& point, OWElementActor* speaker)
{
    // Nothing is queued here, so RetirePendingSounds would never report an end; the speaker is
    // told now and does not wait for it.
    if (!mbGameSoundsEnabled) {
        if (speaker != nullptr)
            speaker->SoundIsFinished(exclamation);
        return;
    }
    OWSoundSettings settings;
    settings.mType = OWSSType::Exclamation;
    // A player character's own voice is heard where the player listens.
    settings.mPoint = group == OWexclamationGroup::PC ? mGeometry.mListenPoint : point;
    // The voice keeps its upper 16 bits and the exclamation fills the lower ones: 0x00031234 and 7
    // give 0x00030007.
    settings.mulSoundID = (voice & kVoiceMask) + exclamation;
    settings.mulExtra = static_cast<uint32_t>(variant);
    settings.mpSpeaker = speaker;
    mPendingSounds.Append(settings);
}

// While sounds are on, true means a channel was playing for this speaker; an exclamation still
// waiting to start is dropped but gives false.
bool OWSound::StopExclamation(OWElementActor* speaker)
{
    if (!mbGameSoundsEnabled)
        return true;
    bool found = false;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const OWsoundChannelInfo& info = mChannels[static_cast<size_t>(channel)];
        if (info.mType == OWSSType::Exclamation && info.mpSpeaker == speaker) {
            StopSound(channel);
            found = true;
            break;
        }
    }
    // Without this the entry could still be started by StartPendingSounds, or its end reported to
    // the speaker by RetirePendingSounds.
    mPendingSounds.RemoveFirst([speaker](const OWPendingSoundInfo& info) {
        return info.mSettings.mType == OWSSType::Exclamation && info.mSettings.mpSpeaker == speaker;
    });
    return found;
}
