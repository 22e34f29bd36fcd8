// Map animations: their record, their tick with the patch they show, the play commands of scripts,
// their drawing and the outline that tells who stands behind them.
#include "game/elements/OWElementFX.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

constexpr const char* kRecord = "map animation";
constexpr OWanimation kRestAnimation = static_cast<OWanimation>(0);

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

}   // namespace

OWElementFX::OWElementFX(OWelementKind kind) : OWElement(kind, false)
{
    muwRecordCode = OWrecordCode::FX;
}

OWElementFX::~OWElementFX()
{
    // Both 0 and kNoSurface stand for no saved background, so there is nothing to delete for them.
    if (muiSavedBackground != 0 && muiSavedBackground != ZEDrawManager::kNoSurface && mSprite.mpDrawManager)
        mSprite.mpDrawManager->DeleteSurface(muiSavedBackground);
}

// Reads the sprite, the flags, the drawing mode and the outline in record order. The surfaces come
// after the sprite because their size is taken from it.
void OWElementFX::InitializeFromProtoStream(ZEFile& file)
{
    if (!mSprite.LoadSpriteFromFile(file, OWframeKind::LevelAnimation))
        OWLevelReferences::ReportTruncated(kRecord);
    mbActive = Read<uint8_t>(file) != 0;
    mbForcedVisible = Read<uint8_t>(file) != 0;
    mulDrawingMode = Read<uint8_t>(file);
    const auto count = Read<uint16_t>(file);
    constexpr int kPointBytes = 4;
    // The count is checked against the file before the loop: 10 points of two 16-bit values need
    // 40 bytes.
    if (!ZEFileHolds(file, count, kPointBytes))
        OWLevelReferences::ReportTruncated(kRecord);
    // Emptying the outline first keeps a second load from adding its points to the old ones.
    mOutline.Delete();
    for (uint16_t i = 0; i < count; ++i) {
        const auto x = Read<int16_t>(file);
        const auto y = Read<int16_t>(file);
        mOutline.AddLast(ZEGeoPoint2D(x, y));
    }
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
    CreateSurfaces();
    PlayAnimation(kRestAnimation);
}

void OWElementFX::EndPlayElement()
{
    if (mpPlayElement == nullptr)
        return;
    OWSequenceElement* element = mpPlayElement;
    // The pointer is cleared before the state changes, so a call back into this object during
    // SetState finds no command and cannot end it twice.
    mpPlayElement = nullptr;
    element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
}

// Advances one tick by one of two paths: a switching patch takes over the frames until its change
// is complete, otherwise the current progression runs and may finish a play command. A frozen
// world stops both.
bool OWElementFX::Hourglass()
{
    OWElement::Hourglass();
    if (!mbActive) {
        // Nobody watches the play command of a hidden animation.
        EndPlayElement();
        return true;
    }
    if (OWSprite::IsWorldFrozen())
        return true;
    if (mpPatch != nullptr && mpPatch->mbSwitching) {
        // A patch that is already applied runs its effect backward and one that is not runs it
        // forward.
        const OWframeProgression progression = mpPatch->mbApplied ? OWframeProgression::PROGRESSION_BACKWARD
                                                                  : OWframeProgression::PROGRESSION_LOOP;
        if (mSprite.PerformVirginIncrement(progression) == OWorderResult::Finished) {
            // The final state is applied only when the effect has played to its end; until then
            // the switching flag keeps the normal progression from running.
            mpPatch->mbSwitching = false;
            mpPatch->ApplyFinal(false);
        }
        return true;
    }
    const OWorderResult result = mSprite.PerformVirginIncrement(mProgression);
    if (mpPlayElement != nullptr && result == OWorderResult::Finished) {
        // The command is copied first because EndPlayElement clears the pointer it is read from.
        const OWcommand command = mpPlayElement->mCommand;
        EndPlayElement();
        if (command == OWcommand::PlayAnimationFreeze) {
            // A freezing command stays on its last frame, while a plain one goes back to the
            // looping rest animation.
            mProgression = OWframeProgression::PROGRESSION_LAST_FRAME;
        } else {
            mProgression = OWframeProgression::PROGRESSION_LOOP;
            PlayAnimation(kRestAnimation);
        }
    }
    return true;
}

// Accepts the three play commands and refuses the rest. A plain or freezing play stays Running
// until Hourglass sees its last frame; a loop is Done as soon as it starts, since it would
// otherwise hold up its sequence for good.
bool OWElementFX::Instruct(OWSequenceElement* element)
{
    const OWcommand command = element->mCommand;
    if (command != OWcommand::PlayAnimation && command != OWcommand::PlayAnimationLoop &&
        command != OWcommand::PlayAnimationFreeze) {
        element->SetState(OWsequenceState::Refused, OWstateFlags(OWstateFlag::FromNextStep));
        return false;
    }
    // Only one command can be under way, so the earlier one is ended as done before the new one
    // takes its place.
    EndPlayElement();
    if (!mbActive) {
        // A hidden animation does not advance its frames, so the command is completed at once and
        // the sequence does not wait for it.
        element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
        return true;
    }
    const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
    PlayAnimation(generic->GetPropertyAsAnimation(OWfield::Animation));
    mSprite.ResetSpriteFrame(false);
    mProgression = OWframeProgression::PROGRESSION_LOOP;
    if (command == OWcommand::PlayAnimationLoop) {
        element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
        return true;
    }
    element->SetState(OWsequenceState::Running, OWstateFlags());
    mpPlayElement = element;
    return true;
}

void OWElementFX::SendCondolationCard(OWSequenceElement* element)
{
    // The sequence owns the element, so the pointer is dropped here before it can dangle; other
    // elements leave the current command alone.
    if (element == mpPlayElement)
        mpPlayElement = nullptr;
}

bool OWElementFX::IsShownByConfiguration() const
{
    // The player's setting applies only to plain map animations at height 0 that have no patch and
    // are not forced visible. Without an active profile they are shown.
    if (mbForcedVisible || mpPatch != nullptr || GetKind() != OWelementKind::FX ||
        mSprite.mpoint3DPosition.z != 0.0f)
        return true;
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile == nullptr || profile->GetGraphicConfig().ShowsMapAnimations();
}

OWrenderingMaskKind OWElementFX::GetMaskKind() const
{
    // No masks: any value but the known kinds asks for none.
    return static_cast<OWrenderingMaskKind>(-1);
}

OWChange* OWElementFX::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t)
{
    if (mpPatch != nullptr && mpPatch->mbHighlighted) {
        // The zone follows the patch's present state: the second once it is applied, the first
        // before that. It is drawn ahead of the configuration test, so the highlight does not
        // depend on that setting.
        const OWSector* zone = mpPatch->mbApplied ? static_cast<const OWSector*>(mpPatch->mpSecondStateZone)
                                                  : static_cast<const OWSector*>(mpPatch->mpFirstStateZone);
        if (zone != nullptr)
            zone->DisplayAlpha(kHighlightColour, kHighlightAlpha, false);
    }
    if (!IsShownByConfiguration())
        return nullptr;
    const bool blended = mulDrawingMode != static_cast<uint32_t>(DrawingMode::Plain);
    const bool keying = mbAlphaKeying;
    // Plain mode switches alpha keying off for this drawing only; the member is put back right
    // after, so the element's own setting survives.
    mbAlphaKeying = keying && blended;
    OWChange* change = DrawSprite(surface, zoom, view, GetMaskKind(), OWSpriteVariant::Day);
    mbAlphaKeying = keying;
    return change;
}

float OWElementFX::GetOutlineTop() const
{
    // The map position serves only when the outline is empty. Otherwise the first point replaces
    // it, so y values of 40, 25 and 30 give 25.
    float top = mSprite.mpointMapPosition.y;
    for (unsigned int i = 0; i < mOutline.Size(); ++i)
        top = i == 0 ? mOutline.Get(i).y : std::min(top, mOutline.Get(i).y);
    return top;
}

// Finds the outline's y at the element's x and calls the element behind when its display order is
// smaller. Left of the first point or right of the last, that end's y is used. The points must run
// from left to right for the search to find the right segment.
bool OWElementFX::IsElementBehind(const OWElement& element) const
{
    const unsigned int size = mOutline.Size();
    if (size == 0)
        return false;
    const float x = element.mSprite.mpoint3DPosition.x;
    float y = mOutline.Get(0).y;
    if (x >= mOutline.Get(size - 1).x) {
        y = mOutline.Get(size - 1).y;
    } else if (x > mOutline.Get(0).x) {
        for (unsigned int i = 1; i < size; ++i) {
            const ZEGeoPoint2D& a = mOutline.Get(i - 1);
            const ZEGeoPoint2D& b = mOutline.Get(i);
            if (x > b.x)
                continue;
            // Between (0, 10) and (10, 30), x = 5 gives 10 + 20 * 5 / 10 = 20, so an order of 15
            // is behind and 20 is not. A vertical segment takes its end's y, which avoids a
            // division by zero.
            y = b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
            break;
        }
    }
    return element.mSprite.mfDisplayOrder < y;
}

// Copies the part of the background that the sprite can cover, so that RestoreBackground can put
// it back. It must run before the sprite is stamped there, or the copy would contain the sprite.
bool OWElementFX::SaveBackground()
{
    OWEngine* engine = OWEngine::mpEngine;
    ZEDrawManager* drawManager = mSprite.mpDrawManager;
    if (engine == nullptr || drawManager == nullptr || engine->muiBackgroundSurface == 0)
        return false;
    const ZEGeoPoint2D corner = mSprite.mpointSpritePosition;
    ZEGeoBoundingBox2D box = mSprite.GetGlobalBoundingBox() + ZEGeoVector2D(corner.x, corner.y);
    const ZEGeoBoundingBox2D map(0.0f, 0.0f, engine->mMapSize.x, engine->mMapSize.y);
    if (!box.IsIntersecting(map))
        return false;
    // The box is cut to the map so the copy stays inside the background: one from x = -8 to 24
    // becomes 0 to 24, a width of 24.
    box = ZEGeoBoundingBox2D(std::max(box.GetMin().x, 0.0f), std::max(box.GetMin().y, 0.0f),
                             std::min(box.GetMax().x, map.GetMax().x),
                             std::min(box.GetMax().y, map.GetMax().y));
    const auto width = static_cast<uint16_t>(box.GetMax().x - box.GetMin().x);
    const auto height = static_cast<uint16_t>(box.GetMax().y - box.GetMin().y);
    if (width == 0 || height == 0)
        return false;
    if (muiSavedBackground != 0 && muiSavedBackground != ZEDrawManager::kNoSurface)
        drawManager->DeleteSurface(muiSavedBackground);
    muiSavedBackground = drawManager->CreateSurface(width, height, 0, false);
    if (muiSavedBackground == ZEDrawManager::kNoSurface)
        return false;
    // The cut box is kept because RestoreBackground needs the same place and size.
    mboxSavedBackground = box;
    drawManager->Blit(engine->muiBackgroundSurface, &box, muiSavedBackground, nullptr, ZEBlitFlags());
    return true;
}

void OWElementFX::InitializeBackgroundRestoration()
{
    SaveBackground();
}

void OWElementFX::RestoreBackground()
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr || muiSavedBackground == 0 || muiSavedBackground == ZEDrawManager::kNoSurface)
        return;
    mSprite.mpDrawManager->Blit(muiSavedBackground, nullptr, engine->muiBackgroundSurface,
                                &mboxSavedBackground, ZEBlitFlags());
}

void OWElementFX::BlitToMap()
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    const ZEGeoBoundingBox2D whole(0.0f, 0.0f, engine->mMapSize.x, engine->mMapSize.y);
    const bool shown = mbActive;
    // DrawSprite draws nothing for an inactive element, so the flag is raised for the stamp and
    // then put back.
    mbActive = true;
    // Zoom 1 and a view of the whole map make the stamp land at map coordinates.
    DrawSprite(engine->muiBackgroundSurface, 1.0f, whole, GetMaskKind(), OWSpriteVariant::Day);
    mbActive = shown;
    engine->mbBackgroundUnchanged = false;
}

void OWElementFX::BlitToBackground(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t)
{
    // The background is saved on the first call, before anything is drawn by it.
    if (muiSavedBackground == 0 && !SaveBackground())
        return;
    // Restoring first removes the previous frame, and it also wipes an animation that has since
    // been hidden.
    RestoreBackground();
    if (mbActive && IsShownByConfiguration())
        DrawSprite(surface, zoom, view, GetMaskKind(), OWSpriteVariant::Day);
}

bool OWElementFX::Serialize(ZEFile& file)
{
    if (!OWElement::Serialize(file))
        return false;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWSequenceManager* sequences = OWSequenceManager::mpInstance;
    // The patch and the play command go through the grid and the sequence manager rather than as
    // raw addresses; if either of these is absent, the step fails.
    return ZERecord(file, "OWElementFX")
        .Field(mulDrawingMode)
        .Field(mProgression)
        .With([&](ZEFile& stream) { return grid != nullptr && grid->SerializePatchPointer(stream, mpPatch); })
        .With([&](ZEFile& stream) {
            return sequences != nullptr && sequences->PreSerializePointer(stream, mpPlayElement, false);
        })
        .Succeeded();
}
