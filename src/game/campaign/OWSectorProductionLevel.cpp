// What the production sectors do in the running hideout level: they take their stock and workers from
// it when the gang leaves, and when it comes back they work, lay out their items and put their workers
// back where they stood.

#include "game/campaign/OWSectorProduction.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementProjectile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSectorScript.h"

namespace {

// The obstacle of a stored index; none for an index that this level does not have.
OWSightObstacle* ObstacleOf(uint16_t index)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // kNoObstacle is the largest 16-bit value, so it normally fails this bounds test and yields
    // null without a case of its own.
    if (grid == nullptr || index >= grid->marraySightObstacles.Size())
        return nullptr;
    return grid->marraySightObstacles.Get(index);
}

// The index of an obstacle in the grid's list, none when it is not there.
uint16_t IndexOf(const OWSightObstacle* obstacle)
{
    // An index is kept instead of a pointer because a worker's record outlives the level. It finds
    // the same obstacle again only while the grid's list keeps its order.
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || obstacle == nullptr)
        return OWSectorProduction::kNoObstacle;
    const int index = grid->marraySightObstacles.Find(const_cast<OWSightObstacle*>(obstacle));
    return index < 0 ? OWSectorProduction::kNoObstacle : static_cast<uint16_t>(index);
}

OWSector* SectorOf(uint16_t serial)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || serial >= grid->marraySectors.Size())
        return nullptr;
    return grid->marraySectors.Get(serial);
}

// Puts a new bonus at a production point and hands it to the level.
void PlaceBonus(OWElementBonus* bonus, const OWSectorProduction::Point& point, bool knownToScript)
{
    // Position, layer, sector and obstacle are all set before the two Compute calls and
    // AddElement, so the bonus enters the level already in its place.
    OWSprite& sprite = bonus->mSprite;
    sprite.mpointMapPosition = point.mPosition;
    // The move box is shifted by the map position, so it has to be set again whenever the position
    // changes.
    sprite.mboxMoveMap = sprite.GetMoveBox() + ZEGeoVector2D(point.mPosition.x, point.mPosition.y);
    sprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
    sprite.muwLayer = point.muwLayer;
    bonus->SetSector(SectorOf(point.muwSector));
    sprite.SetObstacle(ObstacleOf(point.muwObstacle));
    sprite.ComputePositionAll();
    sprite.ComputeDisplayOrder(nullptr, true);
    OWEngine::mpEngine->AddElement(bonus, knownToScript, true);
}

}   // namespace

void OWSectorProduction::AddProductionPoint(const OWPointScript& point)
{
    Point production;
    production.mPosition = point;
    production.muwLayer = point.muwLayer;
    // Without a motion area the point keeps its defaults: sector 0 and no obstacle.
    if (point.mpMotionArea != nullptr) {
        production.muwSector = point.mpMotionArea->GetSerial();
        const auto* area = static_cast<const OWSectorMotionArea*>(point.mpMotionArea);
        production.muwObstacle = IndexOf(area->GetProjectionArea(point));
    }
    mPoints.push_back(production);
}

void OWSectorProduction::RecordOccupants()
{
    // An unbound sector keeps the workers it has. Clearing the list before this test would lose
    // them.
    if (mpScriptSector == nullptr)
        return;
    mOccupants.clear();
    for (OWElement* element : mpScriptSector->mlistOccupants) {
        // The low four bits of the kind tell the basic sort of element, and this test is what
        // makes the cast below valid.
        if ((static_cast<uint32_t>(element->GetKind()) & 0xF) != static_cast<uint32_t>(OWelementKind::PC))
            continue;
        auto* pc = static_cast<OWElementActorPC*>(element);
        if (pc->mpDescription == nullptr || !IsOccupantValid(*pc->mpDescription))
            continue;
        mOccupants.push_back(
            {pc->mpDescription, pc->mSprite.mpointMapPosition, IndexOf(pc->mSprite.mpObstacle)});
    }
}

void OWSectorProduction::SetOccupantsToScriptSector()
{
    // Workers of a sector that the hideout script did not bind have no zone to stand in.
    if (mpScriptSector == nullptr)
        return;
    for (const Occupant& occupant : mOccupants) {
        OWElementActorPC* pc = OWEngine::mpEngine->GetPC(occupant.mpCharacter);
        // A worker who is not in this level is passed over but stays in the list.
        if (pc == nullptr)
            continue;
        OWSprite& sprite = pc->mSprite;
        sprite.SetObstacleAndMaterial(ObstacleOf(occupant.muwObstacle));
        // Only the position and the obstacle are remembered for each worker. Layer and motion area
        // are taken from the zone, which is the same for all of them.
        sprite.muwLayer = mpScriptSector->GetLayer();
        pc->SetSector(SectorOf(mpScriptSector->muwMotionArea));
        sprite.mpointMapPosition = occupant.mPosition;
        sprite.mboxMoveMap = sprite.GetMoveBox() + ZEGeoVector2D(occupant.mPosition.x, occupant.mPosition.y);
        sprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Map);
        sprite.ComputePositionAll();
        sprite.ComputeDisplayOrder(nullptr, true);
        pc->mulProductionKind = static_cast<uint32_t>(mType);
    }
}

// Adds up the quantities of the active objects whose action is the one this workshop makes. The
// arrow workshop also counts each arrow projectile as one: objects holding 5 and 3 and two such
// arrows make 10.
uint16_t OWSectorProduction::CountStockInLevel() const
{
    const OWaction action = ConvertTypeToAction(mType);
    uint32_t stock = 0;
    const ZEArray<OWElement*>& elements = OWEngine::mpEngine->marrayElements;
    for (unsigned i = 0; i < elements.Size(); ++i) {
        OWElement* element = elements.Get(i);
        if (!element->IsActive())
            continue;
        const uint32_t kind = static_cast<uint32_t>(element->GetKind()) & 0xF;
        if (kind == static_cast<uint32_t>(OWelementKind::Object)) {
            const auto* object = static_cast<const OWElementObject*>(element);
            if (object->mAction == action)
                stock += object->muwQuantity;
        } else if (kind == static_cast<uint32_t>(OWelementKind::Projectile) && mType == Type::Arrows) {
            const auto* projectile = static_cast<const OWElementObject*>(element);
            if (projectile->GetObjectType() == OWobjectType::Arrow)
                ++stock;
        }
    }
    return static_cast<uint16_t>(stock);
}

void OWSectorProduction::GetDataFromCurrentMission()
{
    // Other sectors have the action None, and counting for them would gather every object that has
    // no action.
    if (IsWorkshop())
        muwAmount = CountStockInLevel();
    RecordOccupants();
}

// The sector works first and its workers are put back afterwards. In a workshop the stock must
// grow before it is laid out, or the new items would be missing from the points.
void OWSectorProduction::SetDataToCurrentMission(const OWMission* mission)
{
    switch (mType) {
    case Type::ArcheryTraining:
    case Type::FightingTraining: UpdateExperience(mission); break;
    case Type::Infirmary: UpdateLifePoints(mission); break;
    case Type::RelicPlace: SetRelicToCurrentMission(); break;
    case Type::None: break;
    default:
        UpdateAmount(mission);
        SetAmountToCurrentMission();
        break;
    }
    SetOccupantsToScriptSector();
    // The workers were moved by setting their positions directly, so the zones' occupants are set
    // up afresh from where everyone now stands.
    if (OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid) {
        grid->EmptyAllScriptSectors();
        grid->InitializeScriptSectorOccupants();
    }
}

void OWSectorProduction::UpdateLifePoints(const OWMission* mission)
{
    // Worked out once for the whole sector. Zero, as after a mission that was not won, leaves
    // everyone untouched.
    const uint16_t heal = ComputeHealing(mission);
    if (heal == 0)
        return;
    for (const Occupant& occupant : mOccupants)
        if (OWElementActorPC* pc = OWEngine::mpEngine->GetPC(occupant.mpCharacter))
            pc->Heal(static_cast<int16_t>(heal));
}

void OWSectorProduction::SetAmountToCurrentMission()
{
    const OWaction action = ConvertTypeToAction(mType);
    // The default case above also takes types without an action, and those have nothing to lay
    // out.
    if (action == OWaction::None)
        return;
    const std::vector<uint16_t> quantities = DistributeAmount();
    for (size_t point = 0; point < quantities.size(); ++point)
        PlaceBonus(new OWElementBonus(action, false, quantities[point]), mPoints[point], false);
    // Three points hold 15 items, so the flag is set from a stock of 15 upwards and cleared below
    // that. It is worked out anew at each visit.
    mbMaxAmountReached = muwAmount >= kItemsPerPoint * mPoints.size();
}

// Lays one relic at each point, in the order of the campaign's list. With four relics and three
// points the first three are shown, and the campaign's list is not changed.
void OWSectorProduction::SetRelicToCurrentMission()
{
    const std::vector<OWobjectType>& relics = OWCampaign::mpCampaign->GetCollectedRelics();
    for (size_t i = 0; i < mPoints.size() && i < relics.size(); ++i)
        PlaceBonus(new OWElementBonus(relics[i], false, 1), mPoints[i], true);
}

void OWCampaign::SetDataToProductionSector()
{
    for (OWSectorProduction& sector : mProductionSectors) {
        // The data must be taken before the zone is let go: RecordOccupants does nothing without a
        // zone, and the workers of an earlier visit would remain.
        sector.GetDataFromCurrentMission();
        sector.DetachFromScriptSector();
    }
}

// The counterpart of SetDataToProductionSector, for the gang's return. Zones and points must be
// bound by then, since a sector without them lays out no items and moves no workers. When the
// previous mission is null or not won, workshops still show the stock they had.
void OWCampaign::GetDataFromProductionSector()
{
    for (OWSectorProduction& sector : mProductionSectors)
        sector.SetDataToCurrentMission(mpPreviousMission);
}
