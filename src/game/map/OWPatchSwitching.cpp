// How a patch goes from one state to the other, and its part of a saved game.
#include "game/actors/OWElementActor.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/elements/OWElementFX.h"
#include "game/level/OWEngine.h"
#include "game/map/OWGate.h"
#include "game/map/OWMask.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

// Saved games before this version have no locked byte.
constexpr uint32_t kLockedSavedSince = 19;

// The body a player character carries, which walks in and out with him.
OWElementActor* CarriedBy(OWElementActor* actor)
{
    if (actor->GetKind() != OWelementKind::PC)
        return nullptr;
    return static_cast<OWElementActorPC*>(actor)->mpCarriedHuman;
}

}   // namespace

void OWPatch::ShowEffect(bool shown, OWanimation animation, bool fromEnd)
{
    if (!mpEffect)
        return;
    mpEffect->SetActive(shown);
    if (!shown)
        return;
    mpEffect->PlayAnimation(animation);
    mpEffect->mSprite.ResetSpriteFrame(fromEnd);
}

void OWPatch::Apply()
{
    // A switch under way is finished first; the next one then starts from its end.
    if (mbEffectAllowed && mbSwitching) {
        mbSwitching = false;
        ShowEffect(false, kTransitionAnimation, false);
        ApplyFinal(false);
    }
    if (mbApplied) {
        if (mbOneWay)
            return;
        SwapBackground(false);
        if (mbTransitionAnimation) {
            ShowEffect(true, kTransitionAnimation, true);
            mbSwitching = true;
            return;
        }
        ShowEffect(false, kTransitionAnimation, false);
        ApplyFinal(false);
        return;
    }
    if (mbTransitionAnimation) {
        ShowEffect(true, kTransitionAnimation, false);
        mbSwitching = true;
        return;
    }
    ShowEffect(false, kTransitionAnimation, false);
    ApplyFinal(false);
}

void OWPatch::ApplyFinal(bool flag)
{
    if (mbOneWay)
        mbArmed = false;
    SwapDoors();
    if (mbApplied) {
        // A one-way patch stays in its second state, though its doors have been swapped.
        if (mbOneWay)
            return;
        mbApplied = false;
        ShowEffect(mbFirstStateAnimation, kFirstStateAnimation, false);
        SwapObjects(false, flag);
        return;
    }
    mbApplied = true;
    SwapBackground(true);
    SwapObjects(true, flag);
    ShowEffect(mbSecondStateAnimation, kSecondStateAnimation, false);
}

void OWPatch::ForceReset()
{
    const bool wasApplied = mbApplied;
    if (wasApplied) {
        SwapBackground(false);
        // The doors turn only at the end of a switch, so an applied patch has them turned even while it
        // switches back: leaving them there would give the first state the second state's doors.
        SwapDoors();
    }
    mbApplied = false;
    mbArmed = mbArmedAtReset;
    if (mbEffectAllowed) {
        if (mpEffect)
            mpEffect->RestoreBackground();
        ShowEffect(mbFirstStateAnimation, kFirstStateAnimation, false);
        mbSwitching = false;
    }
    SetStateObjects(false);
    // The pathfinder's change turns the area's field over rather than setting it: a patch in its first
    // state has nothing to undo, and turning it there would give the area the other state's ways.
    if (wasApplied)
        ChangePathFinder(true);
}

void OWPatch::SwapObjects(bool entering, bool flag)
{
    SetStateObjects(entering);
    ChangePathFinder(flag);
}

void OWPatch::SetStateObjects(bool entering)
{
    for (OWMask* mask : mlistFirstMasks)
        mask->mbActive = !entering;
    for (OWSightObstacle* obstacle : mlistFirstObstacles)
        obstacle->mbActive = !entering;
    for (OWSector* zone : mlistFirstZones)
        zone->mbActive = !entering;
    for (OWMask* mask : mlistSecondMasks)
        mask->mbActive = entering;
    for (OWSightObstacle* obstacle : mlistSecondObstacles)
        obstacle->mbActive = entering;
    for (OWSector* zone : mlistSecondZones)
        zone->mbActive = entering;
}

void OWPatch::ChangePathFinder(bool flag)
{
    if (mbPathFinderChange && OWEngine::mpEngine)
        OWEngine::mpEngine->PerformPathFinderStateChange(muwPathFinderLayer, muwPathFinderSector,
                                                         mulPathFinderState, !flag);
}

void OWPatch::SwapBackground(bool towardApplied)
{
    if (!mbBackground || !mpEffect)
        return;
    if (!towardApplied) {
        mpEffect->RestoreBackground();
        if (OWEngine::mpEngine)
            OWEngine::mpEngine->mbBackgroundUnchanged = false;
        return;
    }
    OWSprite& sprite = mpEffect->mSprite;
    const uint16_t row = sprite.muwCurrentRow;
    const uint16_t frame = sprite.muwCurrentFrame;
    mpEffect->PlayAnimation(kTransitionAnimation);
    sprite.ResetSpriteFrame(true);
    mpEffect->BlitToMap();
    sprite.DropFrameForCurrentRow();
    sprite.muwCurrentRow = row;
    sprite.muwCurrentFrame = frame;
}

void OWPatch::SwapDoors()
{
    for (OWDoor* door : marrayDoors)
        door->SwapRightsPatch();
}

void OWPatch::Enter(OWElementActor* actor)
{
    if (!actor)
        return;
    if (mlistOccupants.Find(actor) >= 0)
        ZEError(false, __FILE__, __LINE__, "VERBOTEN : Actor entering a patch sector twice !");
    else
        mlistOccupants.InsertFirst(actor);
    if (OWElementActor* carried = CarriedBy(actor))
        Enter(carried);
}

void OWPatch::Leave(OWElementActor* actor)
{
    if (!actor)
        return;
    const int at = mlistOccupants.Find(actor);
    if (at < 0)
        ZEError(false, __FILE__, __LINE__, "VERBOTEN : Actor leaving a script sector he hadn't entered !");
    else
        mlistOccupants.Delete(static_cast<unsigned int>(at));
    if (OWElementActor* carried = CarriedBy(actor))
        Leave(carried);
}

bool OWPatch::SerializeOccupants(ZEFile& file)
{
    uint16_t count = static_cast<uint16_t>(mlistOccupants.Size());
    if (file.Serialize(count) != ZEFile::kNoError)
        return false;
    if (!file.IsReading()) {
        for (OWElementActor* occupant : mlistOccupants) {
            OWElement* element = occupant;
            if (!OWEngine::SerializeElementPointer(file, element))
                return false;
        }
        return true;
    }
    mlistOccupants.Destroy();
    for (uint16_t i = 0; i < count; ++i) {
        OWElement* element = nullptr;
        if (!OWEngine::SerializeElementPointer(file, element))
            return false;
        if (!element || !IsActor(element->GetKind()))
            return false;
        mlistOccupants.InsertLast(static_cast<OWElementActor*>(element));
    }
    return true;
}

bool OWPatch::Serialize(ZEFile& file)
{
    bool armed = mbArmed;
    bool applied = mbApplied;
    bool switching = mbSwitching;
    ZERecord record(file, "OWPatch");
    record.Field(armed)
        .Reserved(4)
        .With([this](ZEFile& f) {
            return f.GetVersion() < kLockedSavedSince || f.Serialize(mbLocked) == ZEFile::kNoError;
        })
        .With([this](ZEFile& f) { return SerializeOccupants(f); })
        .Field(armed)
        .Field(applied)
        .Field(switching);
    if (record.Succeeded() && record.IsReading()) {
        // The state is played again from the first one, so that objects, doors and the background follow.
        mbArmed = true;
        mbSwitching = false;
        mbApplied = false;
        if (applied)
            ApplyFinal(true);
        if (switching)
            Apply();
        // The saved armed value is put back: a patch that its level leaves unarmed, for the script alone to
        // switch, would otherwise answer to the gang's steps after a load.
        mbArmed = armed;
    }
    return record.With([this](ZEFile& f) { return !mpEffect || mpEffect->Serialize(f); })
        .Field(mubLast)
        .Succeeded();
}
