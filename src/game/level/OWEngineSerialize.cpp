// The running level in a saved game. It is read over a level freshly loaded from its files: the
// elements made since then are deleted and made again from their records, everything else takes its
// saved state. Pointers between objects are kept as numbers: elements by their creation number,
// sequence elements by the sequence manager's identifiers, zones by their serials.
#include "game/level/OWEngine.h"

#include "game/console/OWConsole.h"
#include "game/elements/OWElement.h"
#include "game/level/OWLevelRecords.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMissionStat.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementAle.h"
#include "game/elements/OWElementApple.h"
#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementCape.h"
#include "game/elements/OWElementCoin.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementProjectile.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementStone.h"
#include "game/elements/OWElementWasp.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/profiles/OWGraphicConfig.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// True only once the elements of a save exist again under their saved numbers. Serialize clears it
// at the start, while saving too, and SerializeElements sets it between making the elements and
// reading their records.
bool gbElementsSerialized = false;

namespace {

// Saved-game versions that added or dropped fields.
constexpr uint32_t kFrozenOldVersion = 2;
// The Since names give the last version without the field, as the tests use greater than: mbFrozen
// is in the file from version 11 on, and also in version 2.
constexpr uint32_t kFrozenSince = 10;
constexpr uint32_t kShieldReadySince = 11;
constexpr uint32_t kCheatFlagsSince = 12;
constexpr uint32_t kLockUserSince = 41;
constexpr uint32_t kShieldSince = 5;
// Until is inclusive. A version 20 save has both old blocks skipped, 16 + 38 = 54 bytes; version
// 24 only the first 16; version 27 none.
constexpr uint32_t kOldBlockUntil = 26;
constexpr int kOldBlockSize = 16;
constexpr uint32_t kOlderBlockUntil = 22;
constexpr int kOlderBlockSize = 38;
// The padding of the view block, as stored.
constexpr int kViewBlockPadding = 2;
// Sizes of records that a count is checked against before anything is made for it.
constexpr int kPathRequestRecordSize = 4 + 1 + 1 + 4 + 1 + 2 + 2 + 2 + 2 + 4 + 8 + 8 + 4 + 4 + 4;
constexpr int kElementPointerSize = 4;
constexpr int kGlobalSize = 4;
constexpr int kSequenceReferenceSize = 4;

// Always answers false, so a failing read or write can report and return in one expression.
bool Report(ZEFile& file)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

// One function for both directions: the file reads into the value or writes it, depending on how
// it was opened. The order of the Field calls is therefore the layout of the save; moving one
// breaks the reading of existing saves.
template <class T> bool Field(ZEFile& file, T& value)
{
    return file.Serialize(value) == ZEFile::kNoError || Report(file);
}

bool Field(ZEFile& file, ZEGeoPoint2D& point)
{
    return Field(file, point.x) && Field(file, point.y);
}

bool Field(ZEFile& file, ZEGeoVector2D& vector)
{
    return Field(file, vector.x) && Field(file, vector.y);
}

bool Pad(ZEFile& file, int length)
{
    return ZERecord(file).Reserved(length).Succeeded();
}

// The kind is a set of bits: the mask keeps the ones that mark a human, so one comparison covers
// all human kinds.
bool IsHuman(const OWElement* element)
{
    return (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kHumanMask) ==
           OWelementKindBits::kHumanValue;
}

bool IsPC(const OWElement* element)
{
    return (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kNPCMask) ==
           static_cast<uint32_t>(OWelementKind::PC);
}

// The object type of a bonus's record code; None for a code that is no bonus.
OWobjectType BonusTypeOf(OWrecordCode code)
{
    switch (code) {
    case OWrecordCode::BonusAle: return OWobjectType::BonusAle;
    case OWrecordCode::BonusAmulet: return OWobjectType::BonusAmulet;
    case OWrecordCode::BonusArrows: return OWobjectType::BonusArrows;
    case OWrecordCode::BonusApples: return OWobjectType::BonusApples;
    case OWrecordCode::BonusBlazon: return OWobjectType::BonusBlazon;
    case OWrecordCode::BonusLegOfLamb: return OWobjectType::BonusLegOfLamb;
    case OWrecordCode::BonusNets: return OWobjectType::BonusNets;
    case OWrecordCode::BonusPlants: return OWobjectType::BonusPlants;
    case OWrecordCode::BonusPurses: return OWobjectType::BonusPurses;
    case OWrecordCode::BonusStones: return OWobjectType::BonusStones;
    case OWrecordCode::BonusWaspNests: return OWobjectType::BonusWaspNests;
    case OWrecordCode::BonusRansom: return OWobjectType::BonusRansom;
    case OWrecordCode::RelicAmpulla: return OWobjectType::RelicAmpulla;
    case OWrecordCode::RelicSpoon: return OWobjectType::RelicSpoon;
    case OWrecordCode::RelicCrown: return OWobjectType::RelicCrown;
    case OWrecordCode::RelicStamp: return OWobjectType::RelicStamp;
    case OWrecordCode::RelicSceptre: return OWobjectType::RelicSceptre;
    case OWrecordCode::RelicBook: return OWobjectType::RelicBook;
    case OWrecordCode::RelicSword: return OWobjectType::RelicSword;
    default: return OWobjectType::None;
    }
}

// Makes a thrown, dropped or worn item of a saved record code again, a copy of its prototype; null for a
// code that is no accessory. The thrower, the nest and the rest come with the item's own record.
OWElementObject* CreateAccessory(OWrecordCode code)
{
    OWElementObject* item = nullptr;
    switch (code) {
    case OWrecordCode::Arrow: item = new OWElementArrow; break;
    case OWrecordCode::Apple: item = new OWElementApple; break;
    case OWrecordCode::Purse: item = new OWElementPurse; break;
    case OWrecordCode::Stone: item = new OWElementStone; break;
    case OWrecordCode::WaspNest: item = new OWElementWaspNest; break;
    case OWrecordCode::Wasp: item = new OWElementWasp; break;
    case OWrecordCode::Net: item = new OWElementNet; break;
    case OWrecordCode::Coin: item = new OWElementCoin; break;
    case OWrecordCode::Ale: item = new OWElementAle; break;
    case OWrecordCode::Cape: item = new OWElementCape; break;
    default: return nullptr;
    }
    // Create is called on the freshly made item here, so the caller gets one that needs only its
    // saved record.
    item->Create(true);
    return item;
}

// Makes an element of a saved record code again; null for a code that names no element made in play.
OWElement* CreateFromRecordCode(OWrecordCode code, uint32_t descriptionIndex)
{
    // A PC can only be made from his campaign description. Without a campaign, or with an index
    // that names no description, the result is null and the caller gives up the load. An index of
    // -1 survives the trip through unsigned and back.
    if (code == OWrecordCode::PC) {
        OWPCDescription* description =
            OWCampaign::mpCampaign
                ? OWCampaign::mpCampaign->GetDescriptionAt(static_cast<int32_t>(descriptionIndex))
                : nullptr;
        if (!description)
            return nullptr;
        auto* pc = new OWElementActorPC(description);
        pc->muwRecordCode = OWrecordCode::PC;
        pc->Initialize();
        return pc;
    }
    if (code == OWrecordCode::Scroll)
        return new OWElementScroll;
    if (OWElementObject* item = CreateAccessory(code))
        return item;
    const OWobjectType type = BonusTypeOf(code);
    // The quantity of 1 is just what the constructor is given here; the element's own record is
    // read in the second pass of SerializeElements.
    if (type != OWobjectType::None)
        return new OWElementBonus(type, false, 1);
    return nullptr;
}

}   // namespace

// Saves or loads the whole level through one sequence of calls, the direction coming from the
// file. Parts that refer to elements come after SerializeElements, and references to sequence
// elements are resolved once the sequences have been read. On false the load has failed, with part
// of the level possibly already replaced, so play cannot go on from it.
bool OWEngine::Serialize(ZEFile& file)
{
    gbElementsSerialized = false;
    const bool reading = file.IsReading();
    const uint32_t version = file.GetVersion();

    if (reading) {
        // Cleared here and tested near the end, so one refused reference spoils the load even
        // though the reading goes on after it.
        mbReferenceRefused = false;
        // The script points of the saved machines are read into the location storage from the element
        // list on: what it held belongs to the level being replaced.
        for (OWPointScript* point : OWScript::mlistLocationStorage)
            delete point;
        OWScript::mlistLocationStorage.Destroy();
        mlistPendingPathElements.clear();
    }

    if (version > kCheatFlagsSince && !Field(file, mulCheatFlags))
        return false;
    // Saves without this field load with the shield ready.
    if (version > kShieldReadySince) {
        if (!Field(file, mbShieldActionReady))
            return false;
    } else if (reading) {
        mbShieldActionReady = true;
    }
    if ((version == kFrozenOldVersion || version > kFrozenSince) && !Field(file, mbFrozen))
        return false;

    // The selection must be emptied before SerializeElements deletes the PCs made in play, or it
    // would hold pointers to deleted PCs. When saving, the sequence manager is cleaned up before
    // anything that refers to its sequences is written.
    if (reading)
        mlistSelectedPCs.Destroy();
    else
        mpSequenceManager->FridayEveningCleanUp();
    // A running zoom is ended first in both directions. Its surfaces exist only in the running
    // game and could not be brought back from numbers in a save.
    StopZoomForSaving();
    if (!reading && (mbZoomInPending || mbZoomOutPending))
        SyncZoomLevelToFactor();

    // The view is taken from the file whole and sound, or not at all: the factors are divisors.
    const auto view = [this] {
        // Ties references to the members, so the same list serves to copy the view out and to put
        // it back. A field that SerializeViewBlock or the reads below fill must also stand here,
        // or a failed load would leave it changed.
        return std::tie(mViewOrigin, mfZoom, mCameraTarget, muwCameraSteps, mfCameraSpeed, muwCameraRamp,
                        mfTargetZoom, mfPreviousZoom, mbScrollRampLeft, mbScrollRampUp,
                        muwScrollHorizontalStep, muwScrollVerticalStep, muiZoomAnimationSurface,
                        muiZoomFinalSurface, mbZoomingIn, mbZoomingOut, mbZoomInPending, mbZoomOutPending,
                        muwZoomStep, muwZoomSteps, mafScrollSpeedsHorizontal, mafScrollSpeedsVertical,
                        muwZoomLevel, mafZoomLevels, mZoomCentre, mZoomVector, mScrollOffset);
    };
    // make_tuple copies the values, so kept no longer depends on the members that the reads
    // overwrite.
    const auto kept = std::apply([](const auto&... field) { return std::make_tuple(field...); }, view());
    if (!Field(file, mViewOrigin) || !Field(file, mfZoom) || !Field(file, mCameraTarget) ||
        !Field(file, muwCameraSteps) || !Field(file, mfCameraSpeed) || !Field(file, muwCameraRamp) ||
        !Field(file, mfTargetZoom) || !Field(file, mfPreviousZoom) || !SerializeViewBlock(file)) {
        // A failed read puts back the view as it was, whichever field failed.
        if (reading)
            view() = kept;
        return false;
    }
    // The zoom flags have been read to keep the layout but are not honoured: no loaded or saved
    // game is left in the middle of a zoom.
    mbZoomingIn = mbZoomingOut = mbZoomInPending = mbZoomOutPending = false;
    if (reading) {
        // The stored surface numbers belong to the program that saved the game, so they are
        // dropped before anything can draw with them or delete them.
        muiZoomAnimationSurface = muiZoomFinalSurface = 0;
        SyncZoomLevelToFactor();
    }

    // The two counters must be read before the elements: SerializeElements keeps the values found
    // here and puts them back after it has made elements.
    if (!Field(file, mulFrame) || !Field(file, gulCreationCounter) ||
        !Field(file, gulRepulsivePointCounter) || !Field(file, mbTickSuspended) || !Field(file, mbWon) ||
        !Field(file, mbWonDeferred))
        return false;
    // These outcomes are not in the file; a loaded game starts with none of them reached.
    if (reading)
        mbEndedWon = mbLost = mbEndedUnwon = false;
    if (!Field(file, mCameraStart) || !Field(file, mbFollowing))
        return false;
    if (!ZERecord(file).Field(msSavedString).Succeeded())
        return false;

    // The order is the file's own. A part whose object is absent is neither written nor read, so
    // the sound and the game object must be present at loading exactly if they were at saving, or
    // the reads after them start at the wrong place. The same holds for the minimap below.
    if (!mpShortBriefings->Serialize(file) || (mpSound && !mpSound->Serialize(file)) ||
        !mpMessenger->Serialize(file) || (OWGame::mpInstance && !OWGame::mpInstance->Serialize(file)) ||
        !SerializeElements(file) || !mpFastFindGrid->Serialize(file))
        return false;
    // The reserved PCs may include some that SerializeElements has just deleted. The list stays
    // empty until it is read further down.
    if (reading)
        mlistReservedPCs.Destroy();
    if (version > kLockUserSince && !mpMessenger->SerializeLockUser(file))
        return false;
    // The guide goes on past a waypoint whose part fails and answers true; were it ever to give up, paths
    // half read could not be played on.
    if (!mpHikingGuide->Serialize(file)) {
        if (reading)
            ZEError(true, __FILE__, __LINE__, "Serialization of pathes failed!");
        return false;
    }
    if (!mpTrialProjectile->Serialize(file))
        return false;
    // Element pointers are stored as creation numbers, so they can be turned back into pointers
    // only now that the elements exist.
    if (!SerializeElementPointer(file, mpActionPC) || !SerializeElementPointer(file, mpActionTarget))
        return false;
    if (!SerializeFailedPathRequests(file))
        return false;
    if (OWMinimap::mpMinimap && !OWMinimap::mpMinimap->Serialize(file))
        return false;
    if (!SerializePCList(file, mlistSelectedPCs) || !SerializePCList(file, mlistReservedPCs))
        return false;
    if (!SerializeElementPointer(file, mpFollowElement) || !SerializeElementPointer(file, mpViewElement))
        return false;
    if (!mpSequenceManager->Serialize(file) || !mpGroundMark->Serialize(file) || !mpTitbits->Serialize(file))
        return false;
    // Blocks that older versions wrote at this place are stepped over. Current saves do not
    // contain them.
    if (reading && version <= kOldBlockUntil) {
        if (!Pad(file, kOldBlockSize) || (version <= kOlderBlockUntil && !Pad(file, kOlderBlockSize)))
            return false;
    }

    // The level script's own variables; an unbound machine has none to keep, and says so with false.
    if (gGlobalOptions.bScriptsEnabled && !SerializeMemberVariable(file) &&
        file.GetLastError() != ZEFile::kNoError)
        return false;

    if (!SerializeScriptGlobals(file) || !SerializeTimedElements(file))
        return false;
    if (reading) {
        // The order counts: the sequence manager first fills in the pointers it was asked to
        // remember, and only then can they be copied into the path requests. An element that is no
        // movement leaves the request with null.
        mpSequenceManager->SetAllPreSerializedPointers();
        for (auto& [request, element] : mlistPendingPathElements)
            request->mpElement = dynamic_cast<OWSequenceElementMovement*>(element);
        // The entries point to requests that may be freed later, so none are kept beyond the load.
        mlistPendingPathElements.clear();
        // Done after the records and the sequence pointers are in place, since the noise is worked
        // out anew and not taken from this part of the file.
        for (OWElement* element : marrayElements)
            if (IsHuman(element))
                static_cast<OWElementActorHuman*>(element)->RefreshProducedNoise();
    }

    if (!OWArtificialIntelligence::SerializeAllAI(file) || !mpPathFinder->Serialize(file) ||
        !SerializeElementPointer(file, mpGameOverElement) || !mpMissionStat->Serialize(file))
        return false;
    // The shield fields are always written, but read only from version 6 on. An older save gets a
    // zero vector and no shield PC.
    if (!reading || version > kShieldSince) {
        if (!Field(file, mShieldVector.x) || !Field(file, mShieldVector.y) || !Field(file, mShieldVector.z) ||
            !SerializeElementPointer(file, mpShieldPC))
            return false;
    } else {
        mShieldVector = ZEGeoVector3D(0.0f, 0.0f, 0.0f);
        mpShieldPC = nullptr;
    }

    // Tested after the last part has been read, and before anything is restored from the loaded
    // state.
    if (reading && mbReferenceRefused)
        return false;

    // The drawn view no longer matches and must be built again. The list owns its thunders, so
    // they are deleted before it is emptied.
    mbViewSurfaceValid = false;
    for (OWthunder* thunder : mlistThunders)
        delete thunder;
    mlistThunders.Destroy();

    if (reading)
        RestoreAfterLoading();
    // Repeated here for both directions, as the view may have moved and the sector and patch under
    // the mouse must be found for the current one.
    UpdateMouseLocation(GetMousePositionMap());
    return true;
}

// Ends a running zoom at the view as it stands, so that neither surfaces nor zoom steps are left
// pending. It does nothing when no zoom is running.
void OWEngine::StopZoomForSaving()
{
    if (!mbZoomingIn && !mbZoomingOut)
        return;
    if (mbDrawBusy && mpDrawManager) {
        if (mbZoomingIn) {
            // A surface is deleted only if its number differs from the view surface, which one of
            // the two numbers can share. Deleting that one would take the view itself away.
            if (muiZoomAnimationSurface != 0 && muiZoomAnimationSurface != muiViewSurface)
                mpDrawManager->DeleteSurface(muiZoomAnimationSurface);
            muiZoomAnimationSurface = 0;
        } else {
            if (muiZoomFinalSurface != 0 && muiZoomFinalSurface != muiViewSurface) {
                // For a zoom out, the final picture is drawn before its surface is deleted;
                // afterwards there would be nothing left to draw from.
                mpDrawManager->Blit(muiZoomFinalSurface, nullptr, 0, nullptr, ZEBlitFlags());
                mpDrawManager->DeleteSurface(muiZoomFinalSurface);
            }
            muiZoomFinalSurface = 0;
        }
        mbViewSurfaceValid = false;
    }
    // The other id of the two is the view surface's own: a zoom that ends keeps neither.
    muiZoomAnimationSurface = muiZoomFinalSurface = 0;
    mbZoomingIn = mbZoomingOut = false;
    mucOperation = 5;
    mbDrawBusy = false;
    // The previous view is made equal to the current one, so the stopped zoom leaves no difference
    // between the two.
    mPreviousViewOrigin = mViewOrigin;
    mfPreviousZoom = mfZoom;
    SyncZoomLevelToFactor();
}

// Reads or writes the scroll and zoom state. It may already have overwritten members when it
// returns false; Serialize then puts them back from its copy.
bool OWEngine::SerializeViewBlock(ZEFile& file)
{
    // The block keeps the layout in which the game has always stored it, padding included.
    if (!Field(file, mbScrollRampLeft) || !Field(file, mbScrollRampUp) ||
        !Field(file, muwScrollHorizontalStep) || !Field(file, muwScrollVerticalStep) ||
        !Pad(file, kViewBlockPadding) || !Field(file, muiZoomAnimationSurface) ||
        !Field(file, muiZoomFinalSurface) || !Field(file, mbZoomingIn) || !Field(file, mbZoomingOut) ||
        !Field(file, mbZoomInPending) || !Field(file, mbZoomOutPending) || !Field(file, muwZoomStep) ||
        !Field(file, muwZoomSteps))
        return false;
    for (float& speed : mafScrollSpeedsHorizontal)
        if (!Field(file, speed))
            return false;
    for (float& speed : mafScrollSpeedsVertical)
        if (!Field(file, speed))
            return false;
    if (!Field(file, muwZoomLevel) || !Pad(file, kViewBlockPadding))
        return false;
    for (float& factor : mafZoomLevels)
        if (!Field(file, factor))
            return false;
    if (!Field(file, mZoomCentre) || !Field(file, mZoomVector) || !Field(file, mScrollOffset))
        return false;
    // The checks below guard against bad files, so they are made only on reading.
    if (!file.IsReading())
        return true;

    // The indexes and the factors are used as table places and as divisors.
    const bool factorsSound = std::all_of(mafZoomLevels.begin(), mafZoomLevels.end(), [](float factor) {
        // isfinite refuses NaN and infinity, the comparison refuses zero and negative values. One
        // bad factor in the table fails the block.
        return std::isfinite(factor) && factor > 0.0f;
    });
    // The target factor is only compared, and stands at kNoTargetZoom once a camera zoom has ended.
    const bool targetSound =
        mfTargetZoom == kNoTargetZoom || (std::isfinite(mfTargetZoom) && mfTargetZoom > 0.0f);
    const bool viewSound = std::isfinite(mfZoom) && mfZoom > 0.0f && targetSound &&
                           std::isfinite(mfPreviousZoom) && mfPreviousZoom > 0.0f;
    // The indexes must stay below the table sizes: a zoom level equal to kZoomLevelCount is
    // already one place past the end. They are unsigned, so no lower limit is needed.
    if (muwZoomLevel >= kZoomLevelCount || muwScrollHorizontalStep >= kScrollSpeedCount ||
        muwScrollVerticalStep >= kScrollSpeedCount || muwCameraRamp >= kScrollSpeedCount || !factorsSound ||
        !viewSound) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", "a view value out of its range");
        return false;
    }
    return true;
}

// Stores the number of PCs and then one reference for each, in list order. That order is kept on
// loading, which matters for the selection, where the first PC leads.
bool OWEngine::SerializePCList(ZEFile& file, ZEList<OWElementActorPC*>& list)
{
    uint32_t count = list.Size();
    if (!Field(file, count))
        return false;
    if (!file.IsReading()) {
        for (OWElementActorPC* pc : list) {
            OWElementActorPC* entry = pc;
            if (!SerializeElementPointer(file, entry))
                return false;
        }
        return true;
    }
    // The count comes from the file, so it is compared with what is left there before the list is
    // touched: 1000 entries need at least 4000 bytes.
    if (!ZEFileHolds(file, count, kElementPointerSize))
        return Report(file);
    list.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        OWElementActorPC* pc = nullptr;
        if (!SerializeElementPointer(file, pc))
            return false;
        // A reference that gives no PC is left out, so the list may end shorter than the stored
        // count.
        if (pc)
            list.InsertLast(pc);
    }
    return true;
}

// Stores the path requests that failed. The list owns them: the old ones are deleted before new
// ones are made, but only after the count has passed its check, so a bad count leaves the old list
// whole.
bool OWEngine::SerializeFailedPathRequests(ZEFile& file)
{
    uint16_t count = static_cast<uint16_t>(mlistFailedPathRequests.Size());
    if (!Field(file, count))
        return false;
    if (file.IsReading()) {
        // The record size adds up to 51 bytes, so a count of 100 needs 5100 bytes in the rest of
        // the file. It must be kept in step with the fields read below.
        if (!ZEFileHolds(file, count, kPathRequestRecordSize))
            return Report(file);
        for (OWpathRequest* request : mlistFailedPathRequests)
            delete request;
        mlistFailedPathRequests.Destroy();
    }
    for (uint16_t i = 0; i < count; ++i) {
        // A new request joins the list before its fields are read. If a read fails halfway, the
        // list still owns it and it is not lost.
        OWpathRequest* request = file.IsReading() ? new OWpathRequest : mlistFailedPathRequests.Get(i);
        if (file.IsReading())
            mlistFailedPathRequests.InsertLast(request);
        // A reference read back is resolved only with the sequences, into a place that outlives this.
        OWSequenceElement* written = request->mpElement;
        // The address of the entry goes to PreSerializePointer and is filled in later, so the
        // entries must not move as more are added. When writing, a local copy is enough.
        OWSequenceElement*& element =
            file.IsReading() ? mlistPendingPathElements.emplace_back(request, nullptr).second : written;
        // Two bytes kept in the layout: written as 0, and dropped on reading.
        uint16_t reserved = 0;
        if (!Field(file, request->mAnimation) || !Field(file, request->mubOrderFlag) ||
            !Field(file, request->mbExtracted) || !Field(file, request->mfDistance) ||
            !Field(file, request->mubPriority) || !Field(file, request->muwSector) ||
            !Field(file, request->muwSizeClass) || !Field(file, request->muwLayer) ||
            !Field(file, reserved) || !Field(file, request->mulFailureTick) || !Field(file, request->mGoal) ||
            !Field(file, request->mStart) || !SerializeElementPointer(file, request->mpActor) ||
            !SerializeElementPointer(file, request->mpTarget) ||
            !mpSequenceManager->PreSerializePointer(file, element, false))
            return false;
    }
    return true;
}

bool OWEngine::SerializeScriptGlobals(ZEFile& file)
{
    uint32_t count = marrayScriptGlobals.Size();
    if (!Field(file, count))
        return false;
    if (file.IsReading()) {
        // The count is taken as it stands: the table grows past the highest index a script may ask for.
        // Only a count the rest of the file cannot hold is refused, before it takes the memory it names.
        if (!ZEFileHolds(file, count, kGlobalSize))
            return Report(file);
        marrayScriptGlobals.Destroy();
        // The table gets its full size with zeros first, so the loop below can serve reading and
        // writing alike.
        for (uint32_t i = 0; i < count; ++i)
            marrayScriptGlobals.InsertLast(0);
    }
    for (int& value : marrayScriptGlobals) {
        // The value passes through a 32-bit integer, so its size in the file does not depend on
        // the size of int.
        int32_t stored = value;
        if (!Field(file, stored))
            return false;
        value = stored;
    }
    return true;
}

// Stores the sequence elements that are waiting on time, then the one that moves the camera.
// References go through the sequence manager, so its own part must have been read before this.
bool OWEngine::SerializeTimedElements(ZEFile& file)
{
    if (!file.IsReading()) {
        // An element whose sequence has been freed is gone: its reference would be taken from freed
        // memory, so it leaves the list before the count is written.
        for (unsigned int i = 0; i < mlistTimedSequenceElements.Size();) {
            // The index moves on only if the element stays. With A, B, C and B freed, deleting
            // place 1 brings C there, and it is checked next.
            if (mpSequenceManager->Exists(mlistTimedSequenceElements.Get(i)))
                ++i;
            else
                mlistTimedSequenceElements.Delete(i);
        }
    }
    uint32_t count = mlistTimedSequenceElements.Size();
    if (!Field(file, count))
        return false;
    if (file.IsReading()) {
        if (!ZEFileHolds(file, count, kSequenceReferenceSize))
            return Report(file);
        mlistTimedSequenceElements.Destroy();
        for (uint32_t i = 0; i < count; ++i) {
            OWSequenceElement* element = nullptr;
            if (!mpSequenceManager->SerializeSequenceElementPointer(file, element))
                return false;
            // References that resolve to null or to another kind of sequence element are left out,
            // so the list can be shorter than the stored count.
            if (auto* generic = dynamic_cast<OWSequenceElementGeneric*>(element))
                mlistTimedSequenceElements.InsertLast(generic);
        }
    } else {
        for (OWSequenceElementGeneric* generic : mlistTimedSequenceElements) {
            OWSequenceElement* element = generic;
            if (!mpSequenceManager->SerializeSequenceElementPointer(file, element))
                return false;
        }
    }

    // The camera's element gets the same check as the list: if its sequence has been freed, it is
    // forgotten before the presence byte is taken from it.
    if (!file.IsReading() && mpCameraSequenceElement && !mpSequenceManager->Exists(mpCameraSequenceElement))
        mpCameraSequenceElement = nullptr;
    // One byte tells whether a reference follows. Without it the reader could not know whether to
    // read one.
    uint8_t present = mpCameraSequenceElement ? 1 : 0;
    if (!Field(file, present))
        return false;
    if (file.IsReading()) {
        mpCameraSequenceElement = nullptr;
        if (present == 1) {
            OWSequenceElement* element = nullptr;
            if (mpSequenceManager->SerializeSequenceElementPointer(file, element))
                mpCameraSequenceElement = element;
        }
        return true;
    }
    return present == 0 || mpSequenceManager->SerializeSequenceElementPointer(file, mpCameraSequenceElement);
}

// Writes the elements in two passes: first code and number of each, then the same again with the
// full record. The reader can thus make all elements before it reads any record, and a record may
// refer to an element that comes after it.
bool OWEngine::SerializeElements(ZEFile& file)
{
    // Both directions start from the order of creation, which is also the order of the records.
    std::sort(marrayElements.begin(), marrayElements.end(), WasCreatedBefore);
    if (!file.IsReading()) {
        uint32_t count = marrayElements.Size();
        if (!Field(file, count))
            return false;
        for (int pass = 0; pass < 2; ++pass) {
            for (OWElement* element : marrayElements) {
                uint16_t code = static_cast<uint16_t>(element->GetRecordCode());
                uint32_t number = element->GetCreationNumber();
                if (!Field(file, code) || !Field(file, number))
                    return false;
                if (element->GetRecordCode() == OWrecordCode::PC) {
                    auto* pc = static_cast<OWElementActorPC*>(element);
                    // A PC is stored by the place of his description in the campaign. Without a
                    // campaign the index is -1.
                    int32_t index = OWCampaign::mpCampaign
                                        ? OWCampaign::mpCampaign->GetDescriptionIndex(pc->mpDescription)
                                        : -1;
                    if (!Field(file, index))
                        return false;
                }
                // The first pass writes only the heads. The second repeats them, so that the
                // reader can match each record to its element.
                if (pass == 1 && !element->Serialize(file))
                    return false;
            }
        }
        return true;
    }

    // The portraits and the console let go of their elements before any of them is deleted below.
    if (OWGame::mpInstance)
        OWGame::mpInstance->ResetPortraits();
    OWConsole::ForgetElements();

    // The script's element table also holds elements made in play, the reinforcements that a mission
    // script brings in among them. They go below and are made anew from the save; their entries are
    // pointed at the new ones afterwards, or they would name deleted elements and the mission script
    // would lose its reinforcements at every load.
    std::map<unsigned int, uint32_t> scriptEntries;
    for (unsigned int i = 0; i < OWScript::marrayElementsScript.Size(); ++i) {
        const OWElement* entry = OWScript::marrayElementsScript.Get(i);
        // mulFirstPCCreationNumber is the dividing line: if it is 500, element 499 came with the
        // level and stays, while element 500 is deleted and made again. The number is kept instead
        // of the pointer, since the pointer will soon be invalid.
        if (entry && entry->GetCreationNumber() >= mulFirstPCCreationNumber)
            scriptEntries[i] = entry->GetCreationNumber();
    }
    // Runs from the end, so that taking an element out does not shift those still to be visited.
    for (unsigned int i = marrayElements.Size(); i-- > 0;) {
        OWElement* element = marrayElements.Get(i);
        if (element->GetCreationNumber() < mulFirstPCCreationNumber)
            continue;
        RemoveElement(element, false, false);
        delete element;
    }
    // The entries are emptied, which keeps anything from reaching the deleted elements meanwhile
    // and marks them as free for the refill at the end.
    for (const auto& [index, number] : scriptEntries)
        OWScript::marrayElementsScript.Set(nullptr, index);

    // Making elements can use up creation numbers. The counters already read from the save are set
    // aside here and put back once the elements exist, so that new ones continue where the saved
    // game stopped.
    const uint32_t savedCounter = gulCreationCounter;
    const uint32_t savedRepulsiveCounter = gulRepulsivePointCounter;
    uint32_t count = 0;
    if (!Field(file, count))
        return false;
    // Each element takes at least 6 bytes, 2 for its code and 4 for its number. A larger count
    // than the file can hold is refused before anything is made.
    if (!ZEFileHolds(file, count, sizeof(uint16_t) + sizeof(uint32_t)))
        return Report(file);
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t code = 0;
        uint32_t number = 0;
        int32_t index = -1;
        if (!Field(file, code) || !Field(file, number))
            return false;
        const auto recordCode = static_cast<OWrecordCode>(code);
        // The index follows only the head of a PC. Reading it for another code would shift
        // everything after it.
        if (recordCode == OWrecordCode::PC && !Field(file, index))
            return false;
        // An element of the level that is still present keeps its object and only takes its state
        // in the second pass. One with a low number that is missing is made again like the others.
        if (number < mulFirstPCCreationNumber && FindElement(number))
            continue;
        OWElement* element = CreateFromRecordCode(recordCode, static_cast<uint32_t>(index));
        if (!element) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                    "an element that cannot be made");
            return false;
        }
        // The saved number must replace the one given at construction before the element is added,
        // because references in the save name elements by it.
        element->mulCreationNumber = number;
        AddElement(element, false, true);
    }
    gulCreationCounter = savedCounter;
    gulRepulsivePointCounter = savedRepulsiveCounter;
    gbElementsSerialized = true;

    for (uint32_t i = 0; i < count; ++i) {
        uint16_t code = 0;
        uint32_t number = 0;
        int32_t index = -1;
        if (!Field(file, code) || !Field(file, number))
            return false;
        if (static_cast<OWrecordCode>(code) == OWrecordCode::PC && !Field(file, index))
            return false;
        // The number alone decides which element a record belongs to. Since the first pass has
        // made what was missing, finding none means the two passes do not agree, and the load is
        // given up.
        OWElement* element = FindElement(number, false);
        if (!element) {
            ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", "a record of no element");
            return false;
        }
        if (!element->Serialize(file))
            return false;
        // PCs that came with the level were not made anew, so being playable is applied to them
        // again by hand, and the messenger is told to enable them.
        if (IsPC(element) && number < mulFirstPCCreationNumber) {
            auto* pc = static_cast<OWElementActorPC*>(element);
            if (pc->mbPlayable) {
                pc->SetPlayable(true);
                mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_ENABLE_CHARACTER, pc));
            }
        }
    }

    // The script's slots for PCs are filled from the loaded ones: with a first index of 10, the PC
    // whose muwBeamMeIndex is 2 goes to entry 12. A slot without a PC is set to null, which clears
    // a stale pointer.
    for (uint32_t k = 0; k < muiBeamMeCount; ++k) {
        OWElementActorPC* inSlot = nullptr;
        for (OWElementActorPC* pc : marrayPCs) {
            if (pc->muwBeamMeIndex == k) {
                inSlot = pc;
                break;
            }
        }
        OWScript::UpdateElement(inSlot, muiFirstSlotScriptIndex + k);
    }
    // Only entries still empty are filled, so a PC just placed in a slot is not replaced. An
    // element that the save does not contain leaves null.
    for (const auto& [entry, number] : scriptEntries)
        if (entry < OWScript::marrayElementsScript.Size() && !OWScript::marrayElementsScript.Get(entry))
            OWScript::marrayElementsScript.Set(FindElement(number), entry);

    if (OWGame::mpInstance)
        OWGame::mpInstance->UpdatePortraitsDelayed();
    return true;
}

// Resets what belongs to the moment of playing and not to the save: focus, clicks, boxes and the
// place under the mouse. It then fits the camera to the present screen, which may differ in size
// from the one the game was saved on.
void OWEngine::RestoreAfterLoading()
{
    mpFocusElement = mpLastFocusElement = nullptr;
    mbIgnoreLeftClick = mbIgnoreLeftDrag = mbDoubleClickAsClick = mbTrajectoryShown = false;
    mbHasFocus = mbMultiSelecting = mbMultiUnselecting = mbMultiBoxDrawn = mbMousePointerOnMap = false;
    muwMouseLayer = 0;
    mpMouseSector = nullptr;
    mpMousePatch = nullptr;

    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    const ZEGeoVector2D screen =
        player ? player->GetGraphicConfig().GetScreenSize()
               : ZEGeoVector2D(OWGraphicConfig::kDefaultWidth, OWGraphicConfig::kDefaultHeight);
    // The camera check takes the centre of the view. With an origin of (100, 100), a screen of 800
    // by 600 and a zoom of 2, that is (100 + 400 / 2, 100 + 300 / 2) = (300, 250). The zoom
    // divides here, which is why a zero factor is refused on reading.
    mViewOrigin =
        OWScriptOperations::CheckLocationIsValidForCamera(mViewOrigin + screen * 0.5f * (1.0f / mfZoom));
    // A target with x at -1 is left alone. Any other is worked out again from mCameraStart, which
    // came from the save, with the limits of the present screen.
    if (mCameraTarget.x != -1.0f)
        mCameraTarget = OWScriptOperations::CheckLocationIsValidForCamera(mCameraStart);

    // The follow camera holds its actor where it stands on the view now, and corrects from the next frame:
    // its saved aim and speed belong to the view before the save, and kept they would swing the camera
    // away from the actor on the first frame after the load.
    if (mbFollowing && mpFollowElement) {
        // The actor's place on the screen: at (500, 400) on the map, with the origin at (300, 250)
        // and a zoom of 2, he is held at (400, 300). It has to come after the origin is corrected
        // above.
        mFollowPoint = (mpFollowElement->mSprite.mpointMapPosition - mViewOrigin) * mfZoom;
        mFollowSpeed = ZEGeoVector2D(0.0f, 0.0f);
        muwFollowCountdown = 0;
    }

    UpdateMouseLocation(GetMousePositionMap());
    // Cached sight results refer to the state before the load, so the shared ground and each
    // obstacle forget what was last viewed. Empty places in the obstacle table are passed over.
    OWSightObstacle::ResetLastViewedGround();
    for (OWSightObstacle* obstacle : mpFastFindGrid->marraySightObstacles)
        if (obstacle)
            obstacle->ResetLastViewed();
    OWArtificialIntelligence::FinishRemarksInterruptedBySave();
}
