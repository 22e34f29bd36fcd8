// A player character in the game view: whether the player may select and command it, how it answers
// the pointer and the clicks of another selected character, its portrait in the bar, how it is drawn
// each frame, and what it sees and hears for itself.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWDrawManager.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWviewParameters.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

using PCMessage = OWsubTypePCMessage;

constexpr uint16_t kDoubleClick = 8;
// Differences in y are stretched by this before distances are squared in SeesBlip and ListenTo. A
// y difference of 100 counts as about 174, so points up or down the map drop out of range sooner
// than points to the side.
constexpr float kMapDepth = 1.7434468f;
constexpr float kHearingRange = 562500.0f;   // 750 units, squared
constexpr float kBoostReach = 8.0f;
constexpr float kCarryMargin = 10.0f;
constexpr uint16_t kShootingLevelTop = 75;
constexpr float kEyesOnShoulders = 1.95f;
constexpr float kEyes = 1.5f;
constexpr float kEasySight = 1.3f;
constexpr float kHardSight = 0.7f;
constexpr uint16_t kListenCircle = 150;
constexpr uint16_t kWhistleCircle = 80;
// DrawAimCircle multiplies the base radius by this minus the wait counter, so counters 1 to 4 give
// factors 4 to 1.
constexpr uint16_t kAimSteps = 5;
constexpr uint16_t kOutlineIntensityFloor = 40;
constexpr uint16_t kOutlineIntensitySpan = 60;
constexpr uint16_t kGoldenEyeAlpha = 50;
constexpr uint16_t kDetectionDebugValue = 192;
constexpr uint32_t kShiftOutlineNearTheLeft = 0x1;

const OWMessenger* Messenger()
{
    return OWMessenger::GetInstance();
}

bool IsRecording()
{
    const OWMessenger* messenger = Messenger();
    return messenger && messenger->IsRecording();
}

// Every link from campaign to profile is tested, so with no campaign, mission or profile the
// answer is false and the portrait functions work normally.
bool IsHideout()
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    const OWMission* mission = campaign ? campaign->GetCurrentMission() : nullptr;
    return mission && mission->mpProfile && mission->mpProfile->location == OWmissionLocation::Brackfell;
}

bool HasCarryAction(const OWElementActorPC* pc)
{
    return pc->HasContextualAction(OWaction::BramletCarry) || pc->HasContextualAction(OWaction::FarmerCarry);
}

size_t SelectedCount()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->mlistSelectedPCs.Size() : 0;
}

OWdifficulty Difficulty()
{
    const OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player ? player->GetDifficultyLevel() : OWdifficulty::Normal;
}

}   // namespace

// Who may play it.

bool OWElementActorPC::IsSelectable() const
{
    // A character inside a building is not active but stays selectable. IsFocusable asks for
    // IsActive as well, so he still cannot be picked by his picture on the map.
    if (!IsActive() && !IsInsideBuilding())
        return false;
    if (IsVIP() && OWGame::mpInstance && OWGame::mpInstance->mbMenToBlazon)
        return false;
    if (IsOutOfOrder())
        return false;
    // The script's availability counts too, beyond the playable flag: a character that a script has
    // made unavailable is unselected and loses its portrait, and were he selectable still, a click on
    // him or selecting all would hand the player back a man the mission has taken away.
    return mbPlayable && mbAvailable;
}

bool OWElementActorPC::IsInterfaceDisplayed() const
{
    return mpPortrait && mpPortrait->mbInBar;
}

// Without force nothing changes in the hideout. The mbInBar test keeps a portrait that is already
// in the bar from being added a second time, and HideInterface mirrors it so that only a portrait
// in the bar is removed.
void OWElementActorPC::DisplayInterface(bool force)
{
    if (!force && IsHideout())
        return;
    if (mpPortrait && !mpPortrait->mbInBar && OWGame::mpInstance)
        OWGame::mpInstance->AddPortrait(mpPortrait.get());
}

void OWElementActorPC::HideInterface(bool force)
{
    if (!force && IsHideout())
        return;
    if (mpPortrait && mpPortrait->mbInBar && OWGame::mpInstance)
        OWGame::mpInstance->RemovePortrait(mpPortrait.get());
}

// The pointer of another selected character.

bool OWElementActorPC::IsPixelTouched(const ZEGeoPoint2D& point) const
{
    return mSprite.IsPixelOfSprite(point, muiSurface, false);
}

bool OWElementActorPC::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    // With more than one character selected, only selecting and recording can still focus this
    // one; the other commands act for a single character.
    if (focus != OWfocus::SelectPC && focus != OWfocus::Record && SelectedCount() > 1)
        return false;
    // True when this one offers his shoulders and the selected one can jump. It turns SelectPC
    // down below, so that the same spot answers as a climb under Use instead of as a new
    // selection.
    const bool boost =
        pc && mSprite.mPosture == OWposture::OfferingShoulders && pc->HasContextualAction(OWaction::Jump);
    switch (focus) {
    case OWfocus::SelectPC:
        if (!IsActive() || !IsSelectable() || boost)
            return false;
        return IsPixelTouched(point);
    case OWfocus::Use:
        if (!IsActive())
            return false;
        // With opponents on the selected character's list the climb is not offered here, and the
        // test goes on to the carrying case and then to the base class.
        if (boost && pc->mlistOpponents.Size() == 0)
            return IsPixelTouched(point);
        // A body can be picked up only while no net is counted on it, nobody carries it already
        // and it is not crushed. If any of these fails, the base class decides.
        if (IsOutOfOrder() && muwNetCount == 0 && !mpCarrier && !mbCrushed && pc && HasCarryAction(pc))
            return IsPixelTouched(point);
        return OWElementActorHuman::IsFocusable(point, pc, focus);
    case OWfocus::Heal:
    case OWfocus::HealPortrait: return IsHealable(point, focus);
    case OWfocus::Shield:
    case OWfocus::ShieldPortrait:
        // The portrait needs no pixel test. Unlike healing, shielding requires an active
        // character, so one inside a building is refused even through his portrait.
        if (!IsActive() || IsDead())
            return false;
        return focus == OWfocus::ShieldPortrait || IsPixelTouched(point);
    default: return OWElementActorHuman::IsFocusable(point, pc, focus);
    }
}

// The heal command's test: on the map by the picture, on the portrait at once.
bool OWElementActorPC::IsHealable(const ZEGeoPoint2D& point, OWfocus focus) const
{
    if (!IsActive() && !IsInsideBuilding())
        return false;
    const bool byPicture = focus == OWfocus::Heal;
    // Outside recording the order would run at once, so full life, coma, a net or being carried
    // refuses it. While recording, only death does, since a recorded sequence is stored instead of
    // launched and these states may have changed by the time it runs.
    if (!IsRecording()) {
        if (IsDead() || GetLifePoints() >= kMaxLife || IsInComa() || muwNetCount != 0 ||
            mSprite.mPosture == OWposture::Carried)
            return false;
    } else if (IsDead()) {
        return false;
    }
    return !byPicture || IsPixelTouched(point);
}

// Three cases are split here: dead or unconscious without coma goes to the base class, a man on
// his feet gets the default or the climbing cursor, and one in coma gets the carry cursor or null.
// The result points to a member of this object, so the caller must not free it. The carry case
// fills mChange, which Refresh also uses for sounds, so it has to be read before the next Refresh.
OWChange* OWElementActorPC::MouseFocus(OWElementActorPC* pc)
{
    const bool down = IsDead() || mbUnconscious;
    if (down && !IsInComa())
        return OWElementActorHuman::MouseFocus(pc);
    if (!down && !IsInComa()) {
        mMouseChange.SetAsMouseChange(OWcursor::Default, 0, nullptr);
        if (pc && mSprite.mPosture == OWposture::OfferingShoulders &&
            pc->HasContextualAction(OWaction::Jump)) {
            RequestFocusOutline();
            mMouseChange.SetAsMouseChange(OWcursor::ClimbOntoShoulders, 0, nullptr);
        }
        return &mMouseChange;
    }
    if (pc && HasCarryAction(pc)) {
        mChange.SetAsMouseChange(OWcursor::Carry, 0, nullptr);
        RequestFocusOutline();
        return &mChange;
    }
    return nullptr;
}

// The request holds until ShowSelection clears it at the end of its work, so it has to be made
// again for each frame in which the outline should show. RefreshOutline turns it into full
// intensity.
void OWElementActorPC::RequestFocusOutline()
{
    mbOutlineRequested = true;
    muwOutlineIndex = static_cast<uint16_t>(OWoutlineColour::Focus);
    muwOutlineThickness = 2;
}

bool OWElementActorPC::MouseClicked(const ZEGeoPoint2D& point, uint32_t buttons, OWElementActorPC* pc)
{
    const bool doubleClick = (buttons & kDoubleClick) != 0;
    const bool recording = IsRecording();
    // Outside recording a double click only calls MakeFast on the selected character and starts no
    // new sequence. While recording it goes on, and the recorded approach uses Run.
    if (doubleClick && !recording) {
        if (pc)
            pc->MakeFast();
        return true;
    }
    if (!pc)
        return OWElementActorHuman::MouseClicked(point, buttons, pc);
    const OWanimation walk = doubleClick                                   ? OWanimation::Run
                             : pc->mSprite.mPosture == OWposture::Crouched ? OWanimation::Creep
                                                                           : OWanimation::Walk;
    // The steps to perform on arrival. They are built first and handed to the seek below; on the
    // early return to the base class the unique_ptr frees them.
    auto sequel = std::make_unique<OWSequence>();
    float reach = 0.0f;
    OWmovementFlags flags;
    if (mSprite.mPosture == OWposture::OfferingShoulders && pc->HasContextualAction(OWaction::Jump)) {
        // A boost: up onto the shoulders of this one.
        reach = kBoostReach;
        flags = OWmovementFlag::SeekPoint;
        // The turn comes before the climb in the numbering, so that the climber faces this
        // character when he goes up.
        sequel->Append(new OWSequenceElementInteraction(1, OWcommand::TurnToElement, pc, this));
        sequel->Append(new OWSequenceElementInteraction(2, OWcommand::ClimbOntoShoulders, pc, this));
    } else if (IsInComa() && HasCarryAction(pc)) {
        // The approach stops where the lifter's hands meet the body, plus a margin. With hands 22
        // units ahead he stops within 32. The reach is measured in the facing he has at the moment
        // of the click.
        reach = pc->GetCarryReach() + kCarryMargin;
        sequel->Append(new OWSequenceElementInteraction(1, OWcommand::TakeBody, pc, this));
    } else {
        return OWElementActorHuman::MouseClicked(point, buttons, pc);
    }
    auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, pc, walk, this, reach, flags);
    seek->mpPostSeekSequence = std::move(sequel);
    auto* sequence = new OWSequence;
    sequence->Append(seek);
    // The finished sequence leaves by one of three ways: stored as the quick action, launched by
    // the manager, or deleted here when there is no manager. It must not be touched after being
    // handed over.
    if (recording) {
        const uint32_t mark =
            OWTitbits::mpTitbitsManager
                ? OWTitbits::mpTitbitsManager->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::ActionMark, this, 0,
                                                         pc, walk == OWanimation::Run, OWTitbits::kNoID)
                : OWTitbits::kNoID;
        pc->SetQuickActionSequence(sequence, nullptr, Messenger()->GetRecordedSlot(), mark);
        // One such click completes the macro, so recording is stopped once the sequence is stored
        // in its slot. IsRecording has already shown that the messenger exists.
        OWMessenger::GetInstance()->ForwardMessage(
            OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0));
    } else if (OWSequenceManager::mpInstance) {
        OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    } else {
        delete sequence;
    }
    return true;
}

// How far the hands reach when lifting a body: the hot point of the lift's row in the facing.
float OWElementActorPC::GetCarryReach() const
{
    const OWanimationTable* table = mSprite.mpMainConversion;
    if (!table)
        return 0.0f;
    // The table gives the first row of the lift and the facing is added to it: a first row of 40
    // and direction 3 give row 43. With no table the reach is 0, and MouseClicked is left with its
    // margin alone.
    const uint16_t row =
        static_cast<uint16_t>((*table)[static_cast<size_t>(OWanimation::LiftBody)] + mSprite.muwDirection);
    const ZEGeoPoint2D hands = mSprite.mpointSpritePosition + ZEGeoVector2D(mSprite.GetPoint(row));
    return (hands - GetPositionGround()).Norm(1.0f);
}

// The level rises with distance from 0 to 75 and stays at 75 from the arcing range onwards. At 300
// units with a range of 600 the ratio is 0.5, and 37.5 is cut to 37. A null target means the aim
// is at the point, and a missing bow counts as range 0, which is caught before the division.
uint16_t OWElementActorPC::CalculateShootingLevel(const OWElement* target, const ZEGeoPoint2D& point,
                                                  uint16_t, bool) const
{
    const ZEGeoPoint2D aim = target ? target->GetPositionGround() : point;
    const float distance = (aim - GetPositionGround()).Norm(1.0f);
    const uint16_t range = mpBow ? mpBow->GetRange(OWBowShootType::Arcing) : 0;
    // A bow of no range is at its limit at once.
    if (range == 0)
        return kShootingLevelTop;
    const float ratio = distance / static_cast<float>(range);
    if (ratio >= 1.0f)
        return kShootingLevelTop;
    return static_cast<uint16_t>(ratio * kShootingLevelTop);
}

// What the character sees and hears for itself.

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D& point) const
{
    const ZEGeoPoint3D eyes = ComputeEyesPoint(OWposture::Unspecified);
    const bool onShoulders = mSprite.mPosture == OWposture::OnShoulders;
    float factor = onShoulders ? kEyesOnShoulders : kEyes;
    // Difficulty scales the sight on top of the posture: standing on easy gives 1.5 * 1.3 = 1.95,
    // on shoulders on hard 1.95 * 0.7 = 1.365. With no active profile Normal applies and the
    // factor stays as it is.
    const OWdifficulty difficulty = Difficulty();
    if (difficulty == OWdifficulty::Easy)
        factor *= kEasySight;
    else if (difficulty == OWdifficulty::Hard)
        factor *= kHardSight;
    const float dx = point.x - eyes.x;
    const float dy = (point.y - eyes.y) * kMapDepth;
    const float dz = point.z - eyes.z;
    const float radius = OWEngine::mpEngine ? OWEngine::mpEngine->muwViewRadius : 0.0f;
    bool inView = false;
    // A point level with the eyes or above must lie inside a sphere. For a point below, height is
    // left out of the distance and the drop lengthens the reach instead. With radius 400 and
    // factor 1.5 the reach is 600 upwards, but 1.5 * 500 = 750 for a point 100 below.
    if (dz >= 0.0f) {
        const float reach = factor * radius;
        inView = dx * dx + dy * dy + dz * dz < reach * reach;
    } else {
        const float reach = factor * (radius - dz);
        inView = dx * dx + dy * dy < reach * reach;
    }
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // The obstacle query runs only for points already in range. Without a grid, range alone
    // decides.
    const bool seen = inView && (!grid || grid->IsReachable(eyes, point, OWsightObstacleType::Sight));
    // A sighting from someone's shoulders is also spoken aloud. Speaking changes the character,
    // hence the cast in a const method: callers should expect this query to have a side effect.
    if (seen && onShoulders)
        const_cast<OWElementActorPC*>(this)->HeroSpeaking(OWheroSpeech::BlipSeen, 0, kAnyVariant);
    return seen;
}

// The element must not be null. Hearing goes by distance alone, with no obstacle test, and the
// limit itself is out of range: 750 units to the side is not heard, and straight along y the limit
// comes at about 430.
bool OWElementActorPC::ListenTo(const OWElement* element) const
{
    const ZEGeoPoint3D& other = element->mSprite.mpoint3DPosition;
    const ZEGeoPoint3D& here = mSprite.mpoint3DPosition;
    const float dx = other.x - here.x;
    const float dy = (other.y - here.y) * kMapDepth;
    const float dz = other.z - here.z;
    return dx * dx + dy * dy + dz * dz < kHearingRange;
}

// Each call turns one of sixteen steps towards the point, so a full turn takes several calls. The
// result is true even while steps remain and does not tell that the facing is reached.
bool OWElementActorPC::LookAt(const ZEGeoPoint2D& point)
{
    const uint16_t wanted = ZEGeoVector2D(point - GetPositionGround()).GetSector0to15(1.0f);
    const uint16_t current = mSprite.muwDirection;
    if (wanted != current) {
        // Adding 16 keeps the difference from going negative. From 14 to 2 it is 4, so the step
        // goes up to 15; from 2 to 10 it is 8, not below 8, so an exact about-turn goes down to 1.
        const uint16_t clockwise = static_cast<uint16_t>((wanted + 16 - current) % 16);
        mSprite.muwDirection =
            static_cast<uint16_t>(clockwise < 8 ? (current + 1) % 16 : (current + 15) % 16);
        mSprite.muwWantedDirection = mSprite.muwDirection;
    }
    return true;
}

// Drawing.

// The highlight that marks a character: the focus asked for this frame at full strength, else the
// fading flash that a mark starts.
bool OWElementActorPC::RefreshOutline(uint32_t mark)
{
    if (mbOutlineRequested) {
        muwHulkIntensity = 100;
        return true;
    }
    // The top bit of mark is the signal, read as the sign. A flash already begun runs to its end
    // even if the mark goes away.
    const bool marked = static_cast<int32_t>(mark) < 0;
    if (marked || muwHulkCountdown != 0) {
        // The first frame only loads the countdown, later frames take one off. Once it reaches
        // zero with the mark still set, the running flag stays up and the flash does not start
        // over; the mark must be absent for a frame first.
        if (!mbOutlineFlashRunning) {
            muwHulkCountdown = muwHulkLength;
            mbOutlineFlashRunning = true;
        } else if (muwHulkCountdown > 0) {
            --muwHulkCountdown;
        }
        if (muwHulkCountdown > 0 && muwHulkLength > 0) {
            // Intensity runs between 40 and 100. With length 10 and countdown 9, a rising flash
            // has part 1 and gives 46, a fading one has part 9 and gives 94. The length test above
            // also guards this division.
            const uint32_t part = mbHulkFading ? muwHulkCountdown : muwHulkLength - muwHulkCountdown;
            muwHulkIntensity =
                static_cast<uint16_t>(kOutlineIntensityFloor + kOutlineIntensitySpan * part / muwHulkLength);
            return true;
        }
        mbHulkFading = true;
        mfHulkFactor = 1.0f;
        return false;
    }
    mbOutlineFlashRunning = false;
    return false;
}

OWChange* OWElementActorPC::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                    uint32_t mark)
{
    // The outline is settled first because its result decides whether the pictures made below get
    // an edge map, which ShowSelection needs later. This part runs for inactive characters too.
    RefreshHeroMouth();
    const bool outlined = RefreshOutline(mark);
    DrawAimCircle(view, zoom);

    if (!IsActive()) {
        mbPendingMap = false;
        mbPending3D = false;
        // An inactive character is not blitted, but while his flash runs his picture is still made
        // so that ShowSelection has an edge map to work from.
        if (muwHulkCountdown != 0 && mSprite.IsOnScreen(view, zoom))
            mSprite.CreateTargetSprite(RenderingInfo(outlined));
        else
            mSprite.UpdateBoundingBox();
        return nullptr;
    }

    OWChange* change = nullptr;
    if (const uint16_t sound = mSprite.GetCurrentSoundID(); sound != 0) {
        mChange.SetAsSound(sound, mSprite.mpointMapPosition, mSprite.mMaterial, nullptr);
        change = &mChange;
    }
    // The old image goes down before the current picture, so that the current one covers it where
    // they overlap. This call also takes one off the glide count, which DrawPicture then reads.
    if (muwPlacementGlideLeft > 0)
        DrawPlacementGlide(surface, zoom, view, outlined);

    if (mSprite.IsOnScreen(view, zoom)) {
        // Inside a building nothing is drawn except the hulk of a man who is being carried.
        if (IsInsideBuilding()) {
            if (mpCarrier)
                ShowHulk(view, zoom, false);
        } else {
            DrawPicture(surface, zoom, view, outlined);
        }
        mbDrawnLastFrame = true;
    } else {
        mbDrawnLastFrame = false;
    }

    // The bars appear only for a selected character in a fight. The kind is checked before the
    // cast because an opponent need not be an NPC.
    if (mlistOpponents.Size() != 0 && OWEngine::mpEngine && OWEngine::mpEngine->IsSelected(this)) {
        OWEngine::mpEngine->DisplayDoubleStatusBar(this);
        for (OWSwordfightOpponent& each : mlistOpponents)
            if (each.mpOpponent && IsNPC(each.mpOpponent->GetKind()))
                static_cast<OWElementActorNPC*>(each.mpOpponent)->mbShowDoubleStatusBar = true;
    }
    return change;
}

OWspriteRenderingInfo OWElementActorPC::RenderingInfo(bool outlined) const
{
    OWspriteRenderingInfo info;
    info.mulTargetSurface = muiSurface;
    const OWMessenger* messenger = Messenger();
    info.mbOutlineHiddenPart = messenger && messenger->IsOutlineDisplay();
    // The index is clamped to the last colour, so an index out of range cannot read past the
    // array.
    info.muwSilhouetteColour = mauwOutlineColours[std::min<size_t>(muwOutlineIndex, kOutlineColourCount - 1)];
    info.mbApplyMasks = true;
    info.mlMaskKind =
        static_cast<int32_t>(mSprite.mPosture == OWposture::Airborne ? OWrenderingMaskKind::ProjectileLow
                                                                     : OWrenderingMaskKind::Character);
    if (outlined)
        info.mFlags = ZEFlags<OWrenderingFlag>(OWrenderingFlag::BuildEdgeMap);
    const OWEngine* engine = OWEngine::mpEngine;
    OWSpriteVariant variant = engine ? engine->GetDefaultVariant() : OWSpriteVariant::Day;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // When the engine's default is not the day variant, a character standing in a shadow sector is
    // switched to the day one. Without a grid the default stands.
    if (variant != OWSpriteVariant::Day && grid &&
        grid->IsInShadowSector(mSprite.mpointMapPosition, mSprite.muwLayer))
        variant = OWSpriteVariant::Day;
    info.mVariant = variant;
    return info;
}

void OWElementActorPC::DrawPicture(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                   bool outlined)
{
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (!drawManager || muiSurface == 0 || muiSurface == ZEDrawManager::kNoSurface)
        return;
    mSprite.CreateTargetSprite(RenderingInfo(outlined));
    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (!mSprite.GenerateBlitBox(view, zoom, source, destination))
        return;
    const ZEBlitFlags keyed(ZEBlit::Transparent);
    const OWEngine* engine = OWEngine::mpEngine;
    // The order sets which effect wins: golden eye, then the glide, then alpha keying, then a
    // plain blit. Only one is applied, so a gliding character shows no alpha keying until the
    // glide has ended.
    if (OWArtificialIntelligence::mbGoldenEyeMode)
        drawManager->BlitAlphaConstant(muiSurface, &source, surface, &destination, kGoldenEyeAlpha, keyed);
    else if (muwPlacementGlideLeft > 0)
        drawManager->BlitAlphaConstant(muiSurface, &source, surface, &destination,
                                       static_cast<uint16_t>(100 - GlideAlpha()), keyed);
    else if (mbAlphaKeying && engine)
        drawManager->BlitAlphaKeying(muiSurface, &source, surface, &destination, engine->muwShadowColour,
                                     GetBlendOpacity(), keyed);
    else
        drawManager->Blit(muiSurface, &source, surface, &destination, keyed);
}

// The share of the glide still left, in percent: 3 of 10 gives 30 for the old image. The count
// then drops to 2 before DrawPicture runs, so the new picture is blitted at 100 - 20 = 80 in that
// frame. A length of zero gives 0 instead of a division by zero.
uint16_t OWElementActorPC::GlideAlpha() const
{
    return muwPlacementGlideLength == 0
               ? 0
               : static_cast<uint16_t>(muwPlacementGlideLeft * 100u / muwPlacementGlideLength);
}

// The fading image left where the character stood before it was placed elsewhere.
void OWElementActorPC::DrawPlacementGlide(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                          bool outlined)
{
    // The sprite itself is moved to the old place for the drawing and then back, so position and
    // move box are saved here. No path may return before they are restored, or the character would
    // stay at the old place.
    const ZEGeoPoint2D here = mSprite.mpointMapPosition;
    const ZEGeoBoundingBox2D moveBox = mSprite.mboxMoveMap;
    mSprite.SetPositionMap(mPlacementGlideFrom);
    mSprite.ComputePositionAll();
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (drawManager && muiSurface != 0 && muiSurface != ZEDrawManager::kNoSurface &&
        mSprite.IsOnScreen(view, zoom)) {
        mSprite.CreateTargetSprite(RenderingInfo(outlined));
        ZEGeoBoundingBox2D source;
        ZEGeoBoundingBox2D destination;
        if (mSprite.GenerateBlitBox(view, zoom, source, destination))
            drawManager->BlitAlphaConstant(muiSurface, &source, surface, &destination, GlideAlpha(),
                                           ZEBlitFlags(ZEBlit::Transparent));
    }
    mSprite.SetPositionMap(here);
    mSprite.mboxMoveMap = moveBox;
    mSprite.ComputePositionAll();
    // The count drops even when the old place is off screen, so the glide always ends. It must be
    // above zero on entry, which Refresh checks.
    --muwPlacementGlideLeft;
}

void OWElementActorPC::DrawAimCircle(const ZEGeoBoundingBox2D&, float)
{
    const OWanimation animation = GetAnimation();
    const uint16_t base = animation == OWanimation::Listen    ? kListenCircle
                          : animation == OWanimation::Whistle ? kWhistleCircle
                                                              : 0;
    const OWDrawManager* drawing = OWDrawManager::mpDrawManager;
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    // Only counters 1 to 4 draw. For listening they give radii of 600, 450, 300 and 150, so the
    // circle widens as the counter falls.
    if (base == 0 || mulWaitCounter < 1 || mulWaitCounter > 4 || !drawing || !drawManager)
        return;
    ZEDrawViewport viewport;
    if (!drawManager->GetSurfaceViewport(drawing->GetSurface(), viewport, 0))
        return;
    drawing->DrawEllipse(viewport, mSprite.mpointSpritePosition,
                         static_cast<uint16_t>(base * (kAimSteps - mulWaitCounter)), 0xFFFF);
    // A viewport that was obtained must be released on every path after this point; the failed
    // request above returns without one.
    drawManager->ReleaseSurfaceViewport(viewport);
}

void OWElementActorPC::ShowSelection(const ZEGeoBoundingBox2D& view, float zoom)
{
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    // Any edge map will do: drawing an outline marks it stale, and it is built again only when the
    // picture changes, so a character standing still keeps the one it has.
    if ((mbOutlineRequested || muwHulkCountdown != 0) && drawManager && mSprite.IsOnScreen(view, zoom) &&
        !mSprite.mpEdgeMap.empty() && muiOutlineSurface != 0 &&
        muiOutlineSurface != ZEDrawManager::kNoSurface) {
        // The surface is wiped with its own key colour first, so the last outline is gone and
        // everything but the new one stays transparent in the blit.
        drawManager->Fill(muiOutlineSurface, nullptr,
                          drawManager->GetColorKeyingForSurface(muiOutlineSurface), ZEBlitFlags());
        // Filled in by the outline step and passed on to GenerateBlitBox, so that the shift made
        // in the surface is undone on the screen. The blit then uses the intensity RefreshOutline
        // set, so Refresh has to come first.
        ZEGeoVector2D offset;
        const uint16_t colour =
            mauwOutlineColours[std::min<size_t>(muwOutlineIndex, kOutlineColourCount - 1)];
        // Moved right, and blitted as far left again, when the picture touches its left edge.
        mSprite.ApplyEdgeMapToCreateOutline(muiOutlineSurface, colour, muwOutlineThickness, offset,
                                            kShiftOutlineNearTheLeft);
        ZEGeoBoundingBox2D source;
        ZEGeoBoundingBox2D destination;
        if (mSprite.GenerateBlitBox(view, zoom, source, destination, offset))
            drawManager->BlitAlphaConstant(muiOutlineSurface, &source, ZEDrawManager::kScreen, &destination,
                                           muwHulkIntensity, ZEBlitFlags(ZEBlit::Transparent));
    }
    // Cleared even when nothing was drawn, so a request made off screen does not linger into a
    // later frame.
    mbOutlineRequested = false;
    mbSelectionFlags.fill(false);
}

void OWElementActorPC::ShowDetectionPolygon(ZEGeoBoundingBox2D& view, float zoom, uint32_t surface, bool)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (IsDead() || !IsActive() || IsInsideBuilding() || !engine || !engine->mpShadowPolygon)
        return;
    const ZEGeoPoint3D eyes = ComputeEyesPoint(OWposture::Unspecified);
    if (eyes.z < 0.0f)
        return;
    OWviewParameters parameters;
    // All three radii take the engine's plain view radius. The posture and difficulty factors of
    // SeesBlip are not included, so the displayed shape does not match that test exactly.
    parameters.muwRadius = engine->muwViewRadius;
    parameters.muwTargetRadius = engine->muwViewRadius;
    parameters.muwEffectiveRadius = engine->muwViewRadius;
    parameters.muwSpare = kDetectionDebugValue;
    parameters.mDirection.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), 1.0f);
    parameters.mfHalfAngle = 0.5f;
    parameters.mfTargetHalfAngle = 0.5f;
    engine->mpShadowPolygon->DisplayDebug(view, zoom, this, eyes, parameters, surface);
    if (engine->mbDisplayFreeShadow)
        engine->mpShadowPolygon->DisplaySphere();
}
