// The NPC's making and unmaking, the colours of its view field, its brain's timers and the small things
// it answers: life, arrows, drink, camp, the scroll it carries and its post.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementScroll.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <utility>

// Builds the common part of every NPC and answers the small questions that the NPC kinds may
// override. The constructor takes over the brain, starts the view radii from the engine's value
// and adds the emoticon marker. The timers are only end frames and flags kept in the brain,
// measured against one frame counter shared by all brains, which SetUniversalFrameCounter must
// supply first. InitColors has to run before GetAlertColor, which picks from the stored colours by
// view status, alert and suspicion. The register number is drawn from this counter, one for each
// NPC constructed.
uint16_t guwNPCRegisterNumber = 0;

namespace {

// Where the green ramp stops on its way to yellow: entry i is i / 36 of the way.
constexpr float kGreenRampSpan = 36.0f;
constexpr float kSuspicionScale = 0.001f;
constexpr uint16_t kFullSuspicion = 1000;

// Gives 0 when there is no engine. GetAlertColor divides by this value and therefore tests it for
// 0.
uint16_t DefaultViewRadius()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->muwViewRadius : 0;
}

void AddMarker(OWtitbitKind kind, OWElement* element)
{
    if (OWTitbits::mpTitbitsManager)
        OWTitbits::mpTitbitsManager->AddTitbit(ZEGeoPoint3D(), 0, kind, element, 0, nullptr, false);
}

void RemoveMarker(OWtitbitKind kind, const OWElement* element)
{
    if (OWTitbits::mpTitbitsManager)
        OWTitbits::mpTitbitsManager->RemoveTitbit(kind, element);
}

uint8_t Channel(uint32_t colour, int shift)
{
    return static_cast<uint8_t>((colour >> shift) & 0xFF);
}

}   // namespace

// The NPC owns the brain from here on. A null brain is accepted by the constructor, but
// LaunchTimer, KillTimer and NonScriptLockAI use it untested and may be called only when there is
// one.
OWElementActorNPC::OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                                     std::unique_ptr<OWArtificialIntelligence> brain)
    : OWElementActorHuman(kind, blip, status), mpBrain(std::move(brain)),
      muwRegisterNumber(guwNPCRegisterNumber++)
{
    SetActive(true);
    mpShadowPolygon = OWEngine::mpEngine ? OWEngine::mpEngine->mpShadowPolygon.get() : nullptr;
    const uint16_t radius = DefaultViewRadius();
    mViewParameters.muwTargetRadius = radius;
    mViewParameters.muwRadius = radius;
    mViewParameters.muwEffectiveRadius = radius;
    if (mpBrain) {
        mpBrain->SetBrainOwner(this);
        mpBrain->mulTimerEnd = 0;
        mpBrain->mulMacroTimerEnd = 0;
        mpBrain->muwCharlyDetectionLevel = 0;
    }
    mbOutlineRequested = false;
    mbInvulnerable = gGlobalOptions.bNpcsInvulnerable;
    AddMarker(OWtitbitKind::Emoticon, this);
}

OWElementActorNPC::~OWElementActorNPC()
{
    // The NPC owns the detectables in its lists, so each is deleted before its list is emptied.
    for (ZEList<OWDetectable*>& list : marrayDetectables) {
        for (OWDetectable* detectable : list)
            delete detectable;
        list.Destroy();
    }
}

// Colours are 0xBBGGRR. The ramp runs from green toward yellow and stops short of it.
void OWElementActorNPC::InitColors(uint32_t green, uint32_t yellow, uint32_t red)
{
    // Yellow must be stored before the loop, since the ramp mixes toward these members.
    mubYellowAlertColorR = Channel(yellow, 0);
    mubYellowAlertColorG = Channel(yellow, 8);
    mubYellowAlertColorB = Channel(yellow, 16);
    mubRedAlertColorR = Channel(red, 0);
    mubRedAlertColorG = Channel(red, 8);
    mubRedAlertColorB = Channel(red, 16);
    for (size_t i = 0; i < kAlertRampSize; ++i) {
        // Entry 0 is pure green. At i = 9, x is 0.25, so a channel that goes from 0 in green to
        // 200 in yellow holds 50.
        const float x = static_cast<float>(i) / kGreenRampSpan;
        const auto mix = [x](uint8_t from, uint8_t to) {
            return ZENarrow<uint8_t>((1.0f - x) * static_cast<float>(from) + x * static_cast<float>(to));
        };
        marrayGreenAlertColorR[i] = mix(Channel(green, 0), mubYellowAlertColorR);
        marrayGreenAlertColorG[i] = mix(Channel(green, 8), mubYellowAlertColorG);
        marrayGreenAlertColorB[i] = mix(Channel(green, 16), mubYellowAlertColorB);
    }
}

void OWElementActorNPC::GetAlertColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    // Closing eyes override the alert: the red colour fades with the square of the radius. At half
    // the standard radius the factor is 0.25, so a channel of 200 shows as 50; with a standard
    // radius of 0 the result is black.
    if (mViewParameters.mubViewStatus == OWviewStatus::EyesClosing) {
        const uint16_t standard = DefaultViewRadius();
        const float ratio =
            standard == 0 ? 0.0f
                          : static_cast<float>(mViewParameters.muwRadius) / static_cast<float>(standard);
        const float f = ratio * ratio;
        r = ZENarrow<uint8_t>(f * static_cast<float>(mubRedAlertColorR));
        g = ZENarrow<uint8_t>(f * static_cast<float>(mubRedAlertColorG));
        b = ZENarrow<uint8_t>(f * static_cast<float>(mubRedAlertColorB));
        return;
    }
    // An alert other than these three would leave r, g and b as the caller passed them.
    switch (mViewParameters.mAlert) {
    case OWalert::Yellow:
        r = mubYellowAlertColorR, g = mubYellowAlertColorG, b = mubYellowAlertColorB;
        return;
    case OWalert::Red: r = mubRedAlertColorR, g = mubRedAlertColorG, b = mubRedAlertColorB; return;
    case OWalert::Green: {
        const uint16_t e = mpBrain ? mpBrain->muwCharlyDetectionLevel : 0;
        const uint16_t m = std::min<uint16_t>(std::max(e, muwMaxSuspectLevel), kFullSuspicion);
        const auto index = [](uint16_t level) {
            return ZENarrow<int32_t>(static_cast<float>(level) * kSuspicionScale) *
                   static_cast<int32_t>(kAlertRampSize);
        };
        const int32_t i1 = std::min<int32_t>(index(m), kAlertRampSize - 1);
        const int32_t i2 = index(e);
        // The current level is not capped as m is, so this last limit is what keeps the index
        // inside the ramp.
        const auto i = static_cast<size_t>(std::min<int32_t>(std::max(i1, i2), kAlertRampSize - 1));
        r = marrayGreenAlertColorR[i], g = marrayGreenAlertColorG[i], b = marrayGreenAlertColorB[i];
        return;
    }
    }
}

// The address is kept, not the number, so each timer reads the count of the moment. The counter
// must outlive its use by the brains.
void OWElementActorNPC::SetUniversalFrameCounter(const uint32_t* counter)
{
    OWArtificialIntelligence::mpUniversalFrameCounter = counter;
}

// At frame 100 a timer of 25 frames ends at 125; with no counter set, now is 0 and the end is 25.
// Launching again replaces the earlier end. The two kinds run independently, and only the ordinary
// one notes the substate in which it was started.
void OWElementActorNPC::LaunchTimer(uint32_t frames, bool macro)
{
    const uint32_t now = OWArtificialIntelligence::mpUniversalFrameCounter
                             ? *OWArtificialIntelligence::mpUniversalFrameCounter
                             : 0;
    if (macro) {
        mpBrain->mulMacroTimerEnd = now + frames;
        mpBrain->mbMacroTimerRunning = true;
        return;
    }
    mpBrain->mTimerSubstate = mpBrain->mSubstate;
    mpBrain->mulTimerEnd = now + frames;
    mpBrain->mbTimerRunning = true;
}

// Only the running flag is cleared. The end frame and the noted substate keep their old values, so
// they mean something only while the flag is set.
void OWElementActorNPC::KillTimer(bool macro)
{
    if (macro)
        mpBrain->mbMacroTimerRunning = false;
    else
        mpBrain->mbTimerRunning = false;
}

// The plain NPC has no such list, so a caller must be ready for null.
ZEList<OWElementActorHuman*>* OWElementActorNPC::GetUsList()
{
    return nullptr;
}

void OWElementActorNPC::NonScriptLockAI(uint8_t locks)
{
    // Locks are added to those already held: 1 followed by 4 gives 5. Nothing is released here.
    mpBrain->mubNonScriptLocks |= locks;
}

uint8_t OWElementActorNPC::GetBloodAlcohol() const
{
    return mpBrain ? mpBrain->mubBloodAlcohol : 0;
}

void OWElementActorNPC::SetTiredness(uint8_t) {}

// The level comes from the NPC's attributes and the mission file, and drinking raises it; nothing is
// set through here.
void OWElementActorNPC::SetBloodAlcohol(uint8_t) {}

uint32_t OWElementActorNPC::GetCamp() const
{
    return 0;
}

uint32_t OWElementActorNPC::GetSpeechID() const
{
    return 0;
}

// The NPC kinds read their own records; the NPC itself has nothing in the level files.
void OWElementActorNPC::InitializeFromProtoStream(ZEFile&) {}

void OWElementActorNPC::InitializeFromMissionStream(ZEFile&) {}

void OWElementActorNPC::StoreLifePoints(int16_t points)
{
    muwLifePoints = static_cast<uint16_t>(points);
}

// For anything but the bow the answer is kNoAmmo, and the setters below ignore such actions, so
// the single count is always that of the bow.
uint16_t OWElementActorNPC::GetAmmoAmount(OWaction action) const
{
    return action == OWaction::Bow ? muwAmmoAmount : kNoAmmo;
}

void OWElementActorNPC::SetAmmoAmount(OWaction action, uint16_t amount)
{
    if (action == OWaction::Bow)
        muwAmmoAmount = amount;
}

void OWElementActorNPC::IncreaseAmmoAmount(OWaction action, uint16_t amount)
{
    if (action == OWaction::Bow)
        muwAmmoAmount = static_cast<uint16_t>(muwAmmoAmount + amount);
}

void OWElementActorNPC::DecreaseAmmoAmount(OWaction action, uint16_t amount, bool)
{
    // The count stops at 0: taking 5 from 3 leaves 0, where a plain 16-bit subtraction would wrap
    // round to 65534.
    if (action == OWaction::Bow)
        muwAmmoAmount = amount >= muwAmmoAmount ? 0 : static_cast<uint16_t>(muwAmmoAmount - amount);
}

// Passing null takes the scroll away. The early return leaves the marker alone when nothing
// changes, and removing the old marker before adding one keeps a change of scroll from showing
// two. The NPC does not own the scroll and never deletes it here.
void OWElementActorNPC::AttachScroll(OWElementScroll* scroll)
{
    if (scroll == mpScroll)
        return;
    RemoveMarker(OWtitbitKind::CarriedScroll, this);
    mpScroll = scroll;
    if (scroll)
        AddMarker(OWtitbitKind::CarriedScroll, this);
}

// The post is a copy of where the sprite stands now, so the NPC must already be placed; later
// movement does not alter it until this is called again.
void OWElementActorNPC::StoreInitialPositionParameters()
{
    mPostDirection.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection));
    mPostPosition = mSprite.mpointMapPosition;
    muwPostLayer = mSprite.muwLayer;
    mpPostSector = mSprite.mpSector;
}

bool OWElementActorNPC::IsFellhandForest() const
{
    // GetCamp is virtual, so each kind's own camp decides. Without an engine the answer is false.
    return GetCamp() == 0 && OWEngine::mpEngine && OWEngine::mpEngine->mbForestLevel && !IsRider();
}
