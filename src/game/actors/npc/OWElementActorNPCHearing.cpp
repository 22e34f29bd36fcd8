// What an NPC hears: noises made once, offered to every NPC that may hear them, and the steps of the
// player characters it keeps track of. Loudness falls off with distance and the NPC's deafness, which
// decays with time and is kept up by the level's ambient sounds. Also the cry of pain and the end of a
// spoken remark.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/level/OWEngine.h"
#include "game/sight/OWDetectable.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundSourceManager.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kGroundStretch = 1.7434468f;
constexpr uint16_t kSlowDecayLimit = 300;
constexpr uint16_t kSlowDecay = 10;
constexpr uint16_t kFastDecay = 50;

// The base volume of each noise type; the steps keep the volume the walker gave them.
constexpr uint16_t kKeptVolume = 0xFFFF;
// Indexed by the numeric value of OWnoiseType, so the entries must stay in step with the
// enumerators. SetNoiseVolume passes over the kKeptVolume entries.
constexpr std::array<uint16_t, 15> kNoiseVolumes{300, 70,  50,  kKeptVolume, 500, 200,         200, 70,
                                                 200, 200, 400, 400,         500, kKeptVolume, 0};

// The substates in which money, a brawl or looting keeps an NPC from crying out.
constexpr auto kFirstQuietSubstate = static_cast<uint32_t>(OWsubstate::WonderingMoneyReactiontime);
// Both ends belong to the range that SayOuch tests by number, so every substate declared between
// these two is quiet as well.
constexpr auto kLastQuietSubstate = static_cast<uint32_t>(OWsubstate::WonderingLooting);

constexpr OWremark Remark(uint32_t number)
{
    return static_cast<OWremark>(number);
}

uint32_t CurrentFrame()
{
    const uint32_t* counter = OWArtificialIntelligence::mpUniversalFrameCounter;
    return counter ? *counter : 0;
}

using OWPCOrders::IsSoldierElement;

// For these types the listeners are told the creation number of the noise's source; the other
// types go out with 0.
bool CarriesSourceNumber(OWnoiseType type)
{
    return type == OWnoiseType::Steps || type == OWnoiseType::Pain || type == OWnoiseType::Shout ||
           type == OWnoiseType::StepsCarrying;
}

}   // namespace

// A type beyond the table, or one marked as kept, leaves muwVolume as it was.
void OWnoise::SetNoiseVolume()
{
    const auto index = static_cast<size_t>(meType);
    if (index < kNoiseVolumes.size() && kNoiseVolumes[index] != kKeptVolume)
        muwVolume = kNoiseVolumes[index];
}

void OWElementActorNPC::SetNoiseVolume(OWnoise& noise, OWElement*)
{
    noise.SetNoiseVolume();
}

// Returns what is left of a noise's volume at this NPC after distance and deafness, or 0 when it
// hears nothing. With a loudness of 300, dx 30 and a stretched dy of 40, the distance is 50 and
// 250 arrives; a deafness of 100 leaves 150.
uint16_t OWElementActorNPC::GetHearVolume(const OWnoise* noise)
{
    const auto h = static_cast<float>(noise->muwHeight);
    // The height is added to y as well as used for z, which turns the map position into a point
    // that can be compared with mpoint3DPosition.
    const ZEGeoPoint3D source(noise->mPosition.x, noise->mPosition.y + h, h);
    const ZEGeoPoint3D& here = mSprite.mpoint3DPosition;
    if (noise->meType == OWnoiseType::None ||
        (here.x == source.x && here.y == source.y && here.z == source.z))
        return 0;
    const float dx = here.x - source.x;
    const float dy = (here.y - source.y) * kGroundStretch;
    const float dz = here.z - source.z;
    const float loudness = mfHearingFactor * static_cast<float>(noise->muwVolume);
    // The distance is at least as long as its longest axis, so this rejects far noises without
    // taking a square root.
    if (std::max({std::fabs(dx), std::fabs(dy), std::fabs(dz)}) > loudness)
        return 0;
    const auto heard =
        static_cast<int16_t>(ZENarrow<int32_t>(loudness - std::sqrt(dx * dx + dy * dy + dz * dz)));
    if (heard <= 0)
        return 0;
    const int32_t left = heard - GetDeafness();
    return left > 0 ? static_cast<uint16_t>(left) : 0;
}

// Brings deafness up to the current frame and stores it with that frame, so further calls within
// the same frame return the stored value without decaying it again.
uint16_t OWElementActorNPC::GetDeafness()
{
    const uint32_t now = CurrentFrame();
    if (mulDeafnessFrame == now)
        return muwDeafness;
    // Applies one decay step for each frame since the last call, so an NPC that is asked rarely
    // decays as far as one asked often. The division is a whole one: 650 loses 50 * 2 and becomes
    // 550, then loses 50 a frame down to 300, and 10 a frame from there.
    while (mulDeafnessFrame < now && muwDeafness != 0) {
        const int32_t drop =
            muwDeafness <= kSlowDecayLimit ? kSlowDecay : kFastDecay * (muwDeafness / kSlowDecayLimit);
        muwDeafness = static_cast<uint16_t>(std::max<int32_t>(muwDeafness - drop, 0));
        ++mulDeafnessFrame;
    }
    // Ambient sources set a floor and are not added up: the loudest one wins if it exceeds the
    // decayed value. As the result is stored, the deafness lasts and fades gradually after the NPC
    // leaves the source.
    uint16_t deafness = muwDeafness;
    if (OWSound::mpSound) {
        const OWSoundSourceManager& sources = OWSound::mpSound->GetSoundSourceManager();
        for (uint16_t i = 0; i < sources.GetCount(); ++i)
            if (const OWSoundSource* source = sources.GetSoundSource(i))
                deafness = std::max(deafness, source->GetNoiseCoveringVolumeFor(mSprite.mpoint3DPosition));
    }
    muwDeafness = deafness;
    // The loop stops early once deafness reaches 0, so the frame has to be set here; otherwise
    // later deafness would be decayed for frames long past.
    mulDeafnessFrame = now;
    return muwDeafness;
}

void OWElementActorNPC::Noise(OWnoiseType type, OWposition& where, float height, OWElementActor* source)
{
    OWnoise noise;
    noise.mPosition = where;
    noise.meType = type;
    noise.muwHeight = static_cast<uint16_t>(ZENarrow<int32_t>(height));
    noise.mpSource = source;
    SetNoiseVolume(noise, source);

    OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    const uint16_t sourceNumber =
        source && CarriesSourceNumber(type) ? static_cast<uint16_t>(source->GetCreationNumber() & 0xFFFF) : 0;
    // A listener's thought may change the level's NPCs: they are walked by index.
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        // Listeners need a brain, and those that are not civilians must also belong to camp 1.
        if (!npc->mpBrain || (!IsCivilian(npc->GetKind()) && npc->GetCamp() != 1))
            continue;
        const uint16_t heard = npc->GetHearVolume(&noise);
        if (heard == 0)
            continue;
        OWStimulus stimulus;
        stimulus.mType = OWstimulusType::EventHear;
        stimulus.mInfoKind = OWStimulus::InfoKind::Noise;
        stimulus.minfo.mPosition = noise.mPosition;
        stimulus.minfo.mNoiseType = type;
        // The brain receives the volume that reached this NPC, not the volume at the source, so
        // each listener can judge the same noise differently.
        stimulus.minfo.muwValue = heard;
        stimulus.minfo.muwSecondValue = noise.muwHeight;
        stimulus.minfo.mulSourceCreationNumber = sourceNumber;
        npc->mpBrain->Think(stimulus);
    }
    engine->AddNoiseToDisplay(&noise);
}

// For noises without a source or a known height. The conversion from map to 3D is a method of the
// brain, so the first NPC that has one lends it; with none, the height stays 0.
void OWElementActorNPC::Noise(OWnoiseType type, OWposition& where)
{
    float height = 0.0f;
    if (OWEngine* engine = OWEngine::mpEngine) {
        for (OWElementActorNPC* npc : engine->marrayNPCs) {
            if (npc->mpBrain) {
                height = npc->mpBrain->PositionToPoint3D(where, true).z;
                break;
            }
        }
    }
    Noise(type, where, height, nullptr);
}

// Reports an enemy's steps to the brain only when they become audible. Volumes of 0, 40, 60, 0 and
// 30 on successive calls make it think at 40 and at 30.
void OWElementActorNPC::UpdateHearing(uint8_t index, uint16_t volume)
{
    if (IsDead() || !mpBrain)
        return;
    ZEList<OWDetectable*>& enemies = marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)];
    if (index >= enemies.Size())
        return;
    OWDetectable& detectable = *enemies.Get(index);
    const bool before = detectable.mbHeard;
    // Stored before the early return, so an enemy that is heard while already detected counts as
    // heard, and losing sight of it later raises no event while its steps go on.
    detectable.mbHeard = volume != 0;
    if (before || volume == 0 || detectable.mbDetected)
        return;
    OWElement* element = detectable.mpElement;
    OWStimulus stimulus;
    stimulus.mType = OWstimulusType::EventHear;
    stimulus.mInfoKind = OWStimulus::InfoKind::Noise;
    stimulus.minfo.mPosition = mpBrain->Position(element, true);
    stimulus.minfo.mNoiseType = element->IsTransporting() ? OWnoiseType::StepsCarrying : OWnoiseType::Steps;
    stimulus.minfo.muwValue = volume;
    mpBrain->Think(stimulus);
}

void OWElementActorNPC::SayRemark(OWremark remark, uint16_t argument)
{
    if (mpBrain)
        mpBrain->Say(remark, argument);
}

void OWElementActorNPC::SayOuch()
{
    if (!mpBrain)
        return;
    const auto substate = static_cast<uint32_t>(mpBrain->mSubstate);
    if (substate >= kFirstQuietSubstate && substate <= kLastQuietSubstate)
        return;
    // An unconscious NPC does not cry: the remark it was speaking is cut off and forgotten, and no
    // noise is made.
    if (mbUnconscious) {
        if (mpBrain->mCurrentRemark != OWremark::None && OWSound::mpSound)
            OWSound::mpSound->StopExclamation(this);
        mpBrain->mCurrentRemark = OWremark::None;
        return;
    }
    const bool dead = IsDead();
    // In each group the cry of the dead directly follows that of the living: 29 and 30 by default,
    // 84 and 85 for civilians, 109 and 110 for VIPs of either sort.
    OWremark remark = Remark(dead ? 30 : 29);
    if (const auto* civilian = dynamic_cast<const OWElementActorCivilian*>(this)) {
        const bool vip = civilian->IsCivilianVIP();
        remark = vip ? Remark(dead ? 110 : 109) : Remark(dead ? 85 : 84);
    } else if (IsVIP()) {
        remark = Remark(dead ? 110 : 109);
    }
    mpBrain->Say(remark, 2);
    OWposition where;
    mSprite.GetPosition(where);
    // The cry is also a noise in the level, so other NPCs can hear it and learn who made it.
    Noise(OWnoiseType::Pain, where, mSprite.mpoint3DPosition.z, this);
}

// The id counts from the start of the speaker's remark group, so the current remark is reduced by
// the same base before the two are compared.
void OWElementActorNPC::SoundIsFinished(uint16_t id)
{
    if (!mpBrain)
        return;
    auto remark = static_cast<uint32_t>(mpBrain->mCurrentRemark);
    const auto* asCivilian = dynamic_cast<const OWElementActorCivilian*>(this);
    const bool civilian = IsCivilian(GetKind());
    const bool vip =
        asCivilian ? asCivilian->IsCivilianVIP() : !civilian && IsSoldierElement(this) && IsVIP();
    if (vip)
        remark -= static_cast<uint32_t>(OWremark::FirstVip);
    else if (civilian)
        remark -= static_cast<uint32_t>(OWremark::FirstCivilian);
    // Another id means that the sound which ended is not the current remark, which then stays in
    // place.
    if (id != remark)
        return;
    // The flags are copied before they are cleared, and the remark is cleared before the brain is
    // told, so a new remark begun in response is not wiped out.
    const uint16_t argument = mpBrain->muwCurrentRemarkFlags;
    mpBrain->mCurrentRemark = OWremark::None;
    mpBrain->muwCurrentRemarkFlags = 0;
    mpBrain->RegisterLogLine(OWlogLineType::SpeakFinished, 0);
    mpBrain->InformAIOnFinishedRemark(argument);
}
