// Where a player character comes from and how it lives on in a saved game: read from the mission file as
// a character to be rescued, placed on a start slot, and written and read back with everything it was
// doing.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWbeamMe.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/core/OWScript.h"
#include "game/core/Toolbox.h"
#include "game/elements/OWElementBonus.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <cstdint>
#include <memory>

namespace {

constexpr const char* kSourceName = "src/OWelementactorpc";
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr uint32_t kDirectionMask = 0xF;
constexpr uint32_t kProductionKindSince = 35;

// A mission file that ends inside a player character's record is damaged: a field half read would
// place him and give him his profile from whatever bytes were there.
template <class T> T Read(ZEFile& file)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ZEError(true, kSourceName, __LINE__, "Unable to read a player character of the mission file: %s",
                file.TranslateLastError().c_str());
    return value;
}

int16_t Truncated(float coordinate)
{
    return static_cast<int16_t>(static_cast<int32_t>(coordinate));
}

void Forward(OWsubTypePCMessage subType, OWElementActorPC* pc)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(subType, pc));
}

// A quick-action sequence: whether it is there, then its record, which is read into a new sequence.
bool SerializeKeptSequence(ZEFile& file, std::unique_ptr<OWSequence>& sequence)
{
    const bool reading = file.IsReading();
    if (reading)
        sequence.reset();
    uint8_t present = sequence ? 1 : 0;
    if (file.Serialize(present) != ZEFile::kNoError)
        return false;
    if (present == 0)
        return true;
    if (reading)
        sequence = std::make_unique<OWSequence>();
    return sequence->Serialize(file, false);
}

void ReportNotOnArea(const ZEGeoPoint2D& point, bool fromSlot)
{
    if (fromSlot)
        ZEError(true, kSourceName, 1594,
                "DA FÄLLT MIR NICHTS MEHR EIN ! Beam-me (%d,%d) not lying on projection area !",
                Truncated(point.x), Truncated(point.y));
    else
        ZEError(true, kSourceName, 10148, "Warning ! PC (%d,%d) not lying on projection area !",
                Truncated(point.x), Truncated(point.y));
}

void ReportOutsideAreaBox(const ZEGeoPoint2D& point, bool fromSlot)
{
    if (fromSlot)
        ZEError(true, kSourceName, 1598,
                "DA FÄLLT MIR NICHTS MEHR EIN ! Beam-me (%d,%d) map position not lying in projection area "
                "screen box !",
                Truncated(point.x), Truncated(point.y));
    else
        ZEError(true, kSourceName, 10152,
                "Warning ! PC (%d,%d) map position not lying in projection area screen box !",
                Truncated(point.x), Truncated(point.y));
}

}   // namespace

// Placement, common to the mission file and the start slots. A sector index that names nothing in the
// level's table is a damaged file; no projection area, or one past its table, is allowed.
void OWElementActorPC::Place(const ZEGeoPoint2D& point, uint16_t layer, uint16_t sectorIndex,
                             uint16_t obstacleIndex, OWmaterial material, uint32_t direction, bool fromSlot)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (mpProfile)
        mSprite.mvectorSpriteOffset = ZEGeoVector2D(mpProfile->point);
    mSprite.SetPositionMap(point);
    mSprite.mboxMoveMap = mSprite.GetMoveBox() + ZEGeoVector2D(point);
    mSprite.mulPositionFlags = OWpositionFlag::Map;
    mSprite.muwLayer = layer;
    OWSector* sector = nullptr;
    if (grid) {
        if (sectorIndex == kNoIndex)
            sector = grid->mpDefaultMotionArea;
        else if (sectorIndex < grid->marraySectors.Size())
            sector = grid->marraySectors.Get(sectorIndex);
        else
            ZEError(true, kSourceName, __LINE__, "PC (%d,%d) lying on a sector that does not exist (%d) !",
                    Truncated(point.x), Truncated(point.y), static_cast<int>(sectorIndex));
    }
    mSprite.mpSector = sector;

    // The index is one among all the level's sight obstacles (the grid's obstacle table), as the engine
    // gives a reinforcement's slot; only there can an entry lack the ground bit that a character's
    // projection area must carry. An index past the table names none, and he stands on the plain ground.
    OWSightObstacle* obstacle = nullptr;
    if (grid && obstacleIndex != kNoIndex && obstacleIndex < grid->marraySightObstacles.Size()) {
        obstacle = grid->marraySightObstacles.Get(obstacleIndex);
        if (obstacle && !obstacle->HasKind(OWsightObstacleType::Ground))
            ReportNotOnArea(point, fromSlot);
        if (obstacle && !obstacle->mScreenBox.IsInside(point))
            ReportOutsideAreaBox(point, fromSlot);
    }
    mSprite.SetObstacle(obstacle);
    mSprite.mMaterial = material;
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, true);
    mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    const auto facing = static_cast<uint16_t>(direction & kDirectionMask);
    mSprite.muwDirection = facing;
    mSprite.muwWantedDirection = facing;
}

OWElementActorPC* OWElementActorPC::CreatePCFromMissionStream(ZEFile& file)
{
    OWProfileManager* profiles = OWProfileManager::GetInstance();
    const auto x = Read<int16_t>(file);
    const auto y = Read<int16_t>(file);
    const auto direction = Read<uint32_t>(file);
    const auto animation = Read<uint32_t>(file);
    const auto obstacle = Read<uint16_t>(file);
    const auto sector = Read<uint16_t>(file);
    const auto layer = Read<uint16_t>(file);
    const auto material = Read<uint32_t>(file);
    const auto profileIndex = Read<int32_t>(file);
    Read<uint32_t>(file);   // kept by the format, used by nothing

    // Every later step reads the profile: a record naming none past the table is a damaged file.
    const OWCharacterProfile* profile = profiles->GetCharacter(profileIndex);
    if (!profile) {
        ZEError(true, kSourceName, __LINE__, "PC (%d,%d) of the mission file has no character profile (%d) !",
                static_cast<int>(x), static_cast<int>(y), static_cast<int>(profileIndex));
        return nullptr;
    }

    // A VIP is known to the campaign once; anybody else comes anew every time.
    OWCampaign* campaign = OWCampaign::mpCampaign;
    OWPCDescription* description = profile->isVIP && campaign ? campaign->GetCharacter(profile) : nullptr;
    if (description) {
        description->mStatus.mwLifePoints = OWPCStatus::kFullLife;
    } else {
        auto made = std::make_unique<OWPCDescription>(profile, true, OWCampaign::GetDifficulty());
        description = campaign ? campaign->AddToCharacters(std::move(made)) : made.release();
    }

    auto* pc = new OWElementActorPC(description);
    description->mbInLevel = true;
    pc->Initialize();
    pc->Place(ZEGeoPoint2D(x, y), layer, sector, obstacle, static_cast<OWmaterial>(material), direction,
              false);
    if (Toolbox::InitializeScriptFromStream(file, *pc) && gGlobalOptions.bScriptsEnabled) {
        OWElement* previous = OWScript::pScriptThis;
        OWScript::pScriptThis = pc;
        pc->IActorScript::Initialize();
        OWScript::pScriptThis = previous;
    }
    pc->InitializeAction(static_cast<OWanimation>(animation));
    pc->Wait(OWpriority::Wait);
    return pc;
}

void OWElementActorPC::InitializeFromTemplate(const OWbeamMe& slot)
{
    muwBeamMeIndex = slot.muwSlotNumber;
    Initialize();
    DisplayInterface(false);
    Place(slot.mPosition, slot.muwLayer, slot.muwSector, slot.muwProjectionArea,
          static_cast<OWmaterial>(slot.mucMaterial), slot.muwDirection, true);
    if (gGlobalOptions.bScriptsEnabled && !slot.msScriptClass.empty())
        InitializeScript(slot.msScriptClass);
    InitializeAction(slot.mulAnimation);
    Wait(OWpriority::Wait);
}

// The saved game. Every transfer is tested and a failed one ends the record with false: after a part
// that broke off (the human, the portrait, the status, a kept sequence) the fields that follow would be
// read from the wrong place, and a missing status would be reached through nothing.
bool OWElementActorPC::Serialize(ZEFile& file)
{
    const bool reading = file.IsReading();
    OWCampaign* campaign = OWCampaign::mpCampaign;
    uint8_t inBar = mpPortrait && mpPortrait->mbInBar ? 1 : 0;
    uint8_t playable = mbPlayable ? 1 : 0;

    ZERecord record(file, "OWElementActorPC");
    record.Since(kProductionKindSince).Field(mulProductionKind).Since(0);
    record
        .With([&](ZEFile& stream) {
            return campaign && campaign->SerializePCDescriptionPointer(stream, mpDescription);
        })
        .With([&](ZEFile&) {
            mpProfile = mpDescription ? mpDescription->mpProfile : nullptr;
            mpStatus = mpDescription ? &mpDescription->mStatus : nullptr;
            return mpDescription != nullptr;
        })
        .Field(mbPlayable)
        .Field(muwBeamMeIndex)
        .Field(mbOutlineFlashRunning)
        .Field(mbSelectionFlags[1])
        .Field(mbSelectionFlags[2])
        .Field(mbSelectionFlags[0])
        .Field(mbImmortal)
        .Field(mbFrozenByScript)
        .Field(mubSaveReserved)
        .Field(muwPlacementGlideLeft)
        .Field(mulCurrentAction)
        .Field(mulActionBeforeTempDisable);
    for (bool& disabled : mbActionDisabled)
        record.Field(disabled);
    for (bool& disabled : mbActionTempDisabled)
        record.Field(disabled);
    record.Field(inBar);
    if (!record.Succeeded())
        return false;
    if (reading && inBar != 0 && mpPortrait) {
        mpPortrait->mbInBar = false;
        if (OWGame::mpInstance)
            OWGame::mpInstance->AddPortrait(mpPortrait.get());
    }

    record.Field(mPlacementGlideFrom.x).Field(mPlacementGlideFrom.y);
    for (uint16_t slot = 0; slot < kQuickActionSlotCount; ++slot)
        record.Field(muwQuickActionReserved[slot])
            .Field(mulQuickActionKind[slot])
            .Field(mulQuickActionValue[slot])
            .Field(muwQuickActionData[slot])
            .With([&](ZEFile& stream) {
                return OWEngine::SerializeElementPointer(stream, mpQuickActionTarget[slot]);
            });
    for (uint16_t slot = 0; slot < kQuickActionSlotCount; ++slot)
        record
            .With([&](ZEFile& stream) { return SerializeKeptSequence(stream, mpQuickActionSequence[slot]); })
            .With([&](ZEFile& stream) {
                return SerializeKeptSequence(stream, mpQuickActionPostSeekSequence[slot]);
            });
    record.Field(playable);
    if (!record.Succeeded())
        return false;
    if (reading) {
        Forward(playable != 0 ? OWsubTypePCMessage::MSG_ENABLE_CHARACTER
                              : OWsubTypePCMessage::MSG_DISABLE_CHARACTER,
                this);
        if (mpPortrait) {
            mpPortrait->UnselectAllActionWidgets();
            const int16_t slot = GetActionIndex(mulCurrentAction);
            if (mulCurrentAction != OWaction::None && slot != kNoSlot)
                mpPortrait->SelectActionWidget(static_cast<uint16_t>(slot));
        }
    }

    record.With([&](ZEFile& stream) { return OWElementActorHuman::Serialize(stream); })
        .With([&](ZEFile& stream) { return !mpPortrait || mpPortrait->Serialize(stream); });
    if (!record.Succeeded())
        return false;
    if (reading) {
        for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
            if (mbActionDisabled[slot]) {
                DisableAction(slot);
            } else if (mbActionTempDisabled[slot]) {
                DisableActionTemp(slot);
            } else {
                EnableAction(slot);
                EnableActionTemp(slot);
            }
        }
        mbDrawnLastFrame = false;
    }

    record.With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpCarriedHuman); })
        .Field(mulCarriedPosture)
        .Field(mDangerPoint.x)
        .Field(mDangerPoint.y)
        .Field(mDangerPoint.z)
        .With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpShieldProtector); })
        .With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpShieldProtege); })
        .With([&](ZEFile& stream) { return mpStatus && mpStatus->Serialize(stream); });
    if (!record.Succeeded())
        return false;
    if (reading)
        SetLifePoints(mpStatus->mwLifePoints, nullptr, false);

    record.With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpGuard); })
        .Field(mlReinforcementCountdown)
        .Field(mLastDropPosition.x)
        .Field(mLastDropPosition.y)
        .With([&](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpLastDroppedBonus); })
        .Field(mbDropOnLastBonus)
        .Field(mubLastDropDirection);
    return record.Succeeded();
}
