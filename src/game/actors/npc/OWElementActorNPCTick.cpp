// The NPC's share of the world tick and of the frame: its senses, the brain's periodic work, timers and
// queued stimuli, the lock that holds the brain while the NPC is too busy to think, the unsticking of
// an NPC that stays stuck, and the drawing of its sprite and outline.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

// The test uses a strict greater-than, so 25 stuck ticks in a row are let pass and the 26th sends
// the NPC back to duty.
constexpr uint16_t kStuckLimit = 25;
constexpr uint32_t kStaggerOffset = 100;
constexpr uint8_t kPeriodicWork = 16;
constexpr uint32_t kFarDeadline = 1000000;

bool IsFrozen()
{
    return OWEngine::mpEngine && OWEngine::mpEngine->mbFrozen;
}

// Without a counter the time reads as 0, so a deadline above 0 is due only through the far-ahead
// rule in IsDue.
uint32_t CurrentFrame()
{
    const uint32_t* counter = OWArtificialIntelligence::mpUniversalFrameCounter;
    return counter ? *counter : 0;
}

// A deadline is due at or after its tick, and also when it lies implausibly far ahead.
bool IsDue(uint32_t deadline, uint32_t now)
{
    // The subtraction is reached only when the deadline is later than now, so the unsigned values
    // cannot wrap. At frame 500 a deadline of 1000500 is still waited for, while 1000501 counts as
    // due at once.
    return deadline <= now || deadline - now > kFarDeadline;
}

}   // namespace

// False comes only from the base class's tick; a frozen, locked or brainless NPC still returns
// true. The steps run from senses to locks to timers, because the lock decided here must already
// hold when the timers and the queue are reached.
bool OWElementActorNPC::Hourglass()
{
    const bool frozen = IsFrozen();
    if (!frozen && mpBrain)
        mpBrain->RefreshPatrol();
    if (!OWElementActorHuman::Hourglass())
        return false;
    if (!mpBrain)
        return true;
    OWArtificialIntelligence& brain = *mpBrain;

    // The flag is used up by one announcement. While the engine is frozen it stays set, so the
    // body is announced on the first tick after the freeze.
    if (mbAnnounceBody && !frozen) {
        mbAnnounceBody = false;
        MyDearFriendsPleasePleaseDetectMe();
    }
    if (!frozen) {
        RefreshView();
        RefreshDetection();
        brain.RefreshAmbushPoints();
        GetDeafness();
    }

    // Only a change of busyness touches the lock: becoming busy sets the Busy bit, and becoming
    // free clears that bit alone, so locks held for other reasons survive.
    const bool busy = IsVeryVeryBusy();
    if (!brain.mbWasVeryBusy && busy)
        NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Busy));
    else if (brain.mbWasVeryBusy && !busy)
        brain.mubNonScriptLocks &= static_cast<uint8_t>(~static_cast<uint8_t>(OWaiLock::Busy));
    brain.mbWasVeryBusy = IsVeryVeryBusy();

    const OWcommand command = GetCommand();
    // The count grows only over consecutive ticks on a ladder with a waiting command. One tick
    // that fails any of these conditions starts it again from zero, and a script lock keeps the
    // NPC where the script wants him.
    if (mSprite.mPosture == OWposture::OnLadder &&
        (command == OWcommand::Wait || command == OWcommand::WaitForPath) && !brain.mbScriptLocked &&
        !IsInsideBuilding()) {
        if (++muwStuckFrames > kStuckLimit) {
            brain.ReturnToDuty(0);
            muwStuckFrames = 0;
        }
    } else {
        muwStuckFrames = 0;
    }

    const uint32_t now = CurrentFrame();
    // The register number shifts each NPC's phase, so the periodic work of a crowd is spread over
    // the frames. At frame 1000, number 4 gives 896, which is 128 in 8 bits and divisible by 16,
    // so it works now; number 5 gives 127 and does not.
    const auto phase = static_cast<uint8_t>(now - muwRegisterNumber - kStaggerOffset);
    if (IsCivilian(GetKind()))
        if (auto* civilian = dynamic_cast<OWArtificialBonhomie*>(&brain))
            civilian->RandomSpeech(phase);

    // Every held tick moves the three deadlines one frame later, so time spent locked or frozen is
    // not taken from a running timer. The return also leaves queued stimuli waiting in their
    // order.
    if (brain.mubNonScriptLocks != 0 || brain.mbScriptLocked || frozen) {
        ++brain.mulTimerEnd;
        ++brain.mulMacroTimerEnd;
        ++brain.mulEmoticonEnd;
        return true;
    }

    if (!IsDead() && phase % kPeriodicWork == 0)
        brain.The16thFrame(phase);
    // The running flag is cleared before Think, so a timer that Think starts in answer is not
    // switched off again.
    if (brain.mbTimerRunning && IsDue(brain.mulTimerEnd, now)) {
        brain.mbTimerRunning = false;
        brain.Think(OWstimulusType::EventTimer);
    }
    // The macro goes on only if the brain is still in its macro substate; otherwise the expired
    // timer is dropped without effect.
    if (brain.mbMacroTimerRunning && brain.mulMacroTimerEnd <= now) {
        brain.mbMacroTimerRunning = false;
        if (brain.mSubstate == OWsubstate::DefaultInmacro)
            brain.ExecuteNextMacroCommand(false);
    }
    if (brain.mbTransientEmoticon && brain.mulEmoticonEnd <= now)
        brain.SetEmoticon(OWemoticonType::None);
    // The locks are tested again for each stimulus because Think may lock the brain; what remains
    // then waits for a later tick. Each stimulus is copied and removed before Think, so the list
    // may change during the call.
    while (brain.mlistQueuedStimuli.Size() != 0 && brain.mubNonScriptLocks == 0 && !brain.mbScriptLocked) {
        const OWStimulus stimulus = brain.mlistQueuedStimuli.Get(0);
        brain.mlistQueuedStimuli.Delete(0);
        brain.Think(stimulus);
    }
    return true;
}

// Returns the sound to be played this frame, or null. The result points to the member mChange,
// which a later call overwrites, so it must be used before the next refresh.
OWChange* OWElementActorNPC::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t)
{
    if (!IsActive()) {
        mbPendingMap = false;
        mbPending3D = false;
        RefreshHulk();
        // An inactive NPC can still show its fading highlight. RefreshHulk has to run first, since
        // it updates the countdown read here.
        if (muwHulkCountdown != 0) {
            if (mSprite.IsOnScreen(view, zoom))
                ShowHulk(view, zoom, false);
        } else {
            mSprite.UpdateBoundingBox();
        }
        return nullptr;
    }

    OWChange* change = nullptr;
    if (const uint16_t sound = mSprite.GetCurrentSoundID(); sound != 0) {
        mChange.SetAsSound(sound, mSprite.mpointMapPosition, mSprite.mMaterial, nullptr);
        change = &mChange;
    }
    if (mSprite.IsOnScreen(view, zoom)) {
        // Inside a building only the highlight is shown. This return also drops the sound found
        // above and leaves a requested status bar pending.
        if (IsInsideBuilding()) {
            RefreshHulk();
            ShowHulk(view, zoom, mpCarrier == nullptr);
            return nullptr;
        }
        DrawPicture(surface, zoom, view);
    }
    if (mbShowDoubleStatusBar) {
        if (OWEngine::mpEngine)
            OWEngine::mpEngine->DisplayDoubleStatusBar(this);
        mbShowDoubleStatusBar = false;
    }
    return change;
}

// The picture under the level's masks, then the outline: the one asked for this frame, or the fading
// highlight at its intensity.
void OWElementActorNPC::DrawPicture(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view)
{
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    OWEngine* engine = OWEngine::mpEngine;
    const OWMessenger* messenger = OWMessenger::GetInstance();

    OWspriteRenderingInfo info;
    info.mulTargetSurface = muiSurface;
    info.mbOutlineHiddenPart = messenger && messenger->IsOutlineDisplay();
    // The index is clamped to the last colour, so a value past the table cannot read outside it.
    info.muwSilhouetteColour = mauwOutlineColours[std::min<size_t>(muwOutlineIndex, kOutlineColourCount - 1)];
    info.mbApplyMasks = true;
    info.mlMaskKind =
        static_cast<int32_t>(mSprite.mPosture == OWposture::Airborne ? OWrenderingMaskKind::ProjectileLow
                                                                     : OWrenderingMaskKind::Character);
    // A frame that draws the outline asked for leaves the highlight's count where it is.
    bool highlighted = false;
    if (!mbOutlineRequested) {
        RefreshHulk();
        highlighted = muwHulkCountdown != 0;
    }
    // The edge map is built together with the sprite and is needed by ApplyEdgeMapToCreateOutline
    // further down, so it has to be asked for before CreateTargetSprite.
    if (mbOutlineRequested || highlighted)
        info.mFlags = ZEFlags<OWrenderingFlag>(OWrenderingFlag::BuildEdgeMap);
    OWSpriteVariant variant = engine ? engine->GetDefaultVariant() : OWSpriteVariant::Day;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // Under any variant but Day, a sprite standing in a shadow sector is drawn with the Day
    // variant.
    if (variant != OWSpriteVariant::Day && grid &&
        grid->IsInShadowSector(mSprite.mpointMapPosition, mSprite.muwLayer))
        variant = OWSpriteVariant::Day;
    info.mVariant = variant;
    if (!drawManager || muiSurface == 0 || muiSurface == ZEDrawManager::kNoSurface)
        return;
    mSprite.CreateTargetSprite(info);

    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (!mSprite.GenerateBlitBox(view, zoom, source, destination))
        return;
    const ZEBlitFlags keyed(ZEBlit::Transparent);
    if (mbAlphaKeying && engine)
        drawManager->BlitAlphaKeying(muiSurface, &source, surface, &destination, engine->muwShadowColour,
                                     GetBlendOpacity(mSprite.mbAlternateProfile), keyed);
    else
        drawManager->Blit(muiSurface, &source, surface, &destination, keyed);

    if ((!mbOutlineRequested && !highlighted) || muiOutlineSurface == 0 ||
        muiOutlineSurface == ZEDrawManager::kNoSurface)
        return;
    // Filling with the surface's own colour key wipes the last outline and makes all but the new
    // edge pixels transparent in the keyed blit.
    drawManager->Fill(muiOutlineSurface, nullptr, drawManager->GetColorKeyingForSurface(muiOutlineSurface),
                      ZEBlitFlags());
    ZEGeoVector2D offset;
    const uint16_t colour = mauwOutlineColours[std::min<size_t>(muwOutlineIndex, kOutlineColourCount - 1)];
    mSprite.ApplyEdgeMapToCreateOutline(muiOutlineSurface, colour, muwOutlineThickness, offset, 0);
    // The outline needs its own blit box, because the offset filled in by the edge map call shifts
    // it against the sprite.
    if (!mSprite.GenerateBlitBox(view, zoom, source, destination, offset))
        return;
    // The request is cleared only once the outline is drawn, so a frame that returned earlier
    // leaves it standing for the next one.
    if (mbOutlineRequested) {
        drawManager->Blit(muiOutlineSurface, &source, ZEDrawManager::kScreen, &destination, keyed);
        mbOutlineRequested = false;
    } else {
        drawManager->BlitAlphaConstant(muiOutlineSurface, &source, ZEDrawManager::kScreen, &destination,
                                       muwHulkIntensity, keyed);
    }
}
