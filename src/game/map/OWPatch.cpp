/*
 * Builds a patch in its first state from a level-file record. The fields are read strictly in
 * stream order, and some are conditional or counted, so a read moved, added or skipped shifts
 * everything after it. The list helpers resolve indexes through the grid and set the activity of
 * what they find: first-state objects on, second-state ones off, the pairing that switching later
 * turns over. The grid must therefore hold its masks, obstacles and doors before a patch is read.
 */
#include "game/map/OWPatch.h"

#include "game/elements/OWElementFX.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWMask.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <memory>

namespace {

constexpr const char* kRecord = "a patch record";

constexpr OWsectorTypes kStateZoneKind{OWsectorType::Patch, OWsectorType::Pickable};
constexpr OWsectorTypes kObstacleZoneKind{OWsectorType::Motion, OWsectorType::Pickable};
// Raw bits that differ only in 0x100, which the first trigger zone has and the second lacks.
constexpr uint32_t kTriggerZoneBits = 0x184;
constexpr uint32_t kSecondTriggerZoneBits = 0x84;

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

bool ReadFlag(ZEFile& file)
{
    return Read<uint8_t>(file) != 0;
}

// A zone of the record, or null when it has no point: such a zone is dropped, its serial taken.
std::unique_ptr<OWSectorPatch> ReadZone(ZEFile& file, OWsectorTypes kind)
{
    auto zone = std::make_unique<OWSectorPatch>();
    zone->mKind = kind;
    zone->InitializeFromProtoStream(file, false);
    // Tested before the size, so that a zone whose read failed is reported and not taken for an
    // empty one.
    if (file.GetLastError() != ZEFile::kNoError)
        OWLevelReferences::ReportTruncated(kRecord);
    if (zone->Size() == 0)
        return nullptr;
    return zone;
}

void ReadMasks(ZEFile& file, const OWFastFindGrid& grid, bool active, ZEList<OWMask*>& masks)
{
    const uint16_t count = Read<uint16_t>(file);
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t layer = Read<uint16_t>(file);
        const uint16_t index = Read<uint16_t>(file);
        // The layer is tested first, so GetLayer is reached only for a layer that exists. An index
        // equal to the size is already out of range.
        if (!grid.HasLayer(layer) || index >= grid.GetLayer(layer).marrayMasks.Size())
            ZEError(true, __FILE__, __LINE__,
                    "VERBOTEN : A patch names mask %u of layer %u, which does not exist !",
                    static_cast<unsigned>(index), static_cast<unsigned>(layer));
        OWMask* mask = grid.GetLayer(layer).marrayMasks.Get(index);
        // A mask named by both states ends up off, as the second state's list is read last.
        mask->mbActive = active;
        masks.InsertLast(mask);
    }
}

void ReadObstacles(ZEFile& file, const OWFastFindGrid& grid, bool active, ZEList<OWSightObstacle*>& obstacles)
{
    const uint16_t count = Read<uint16_t>(file);
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t index = Read<uint16_t>(file);
        // Obstacles are named by index alone and looked up in layer 0, whatever layer the patch is
        // on.
        if (!grid.HasLayer(0) || index >= grid.GetLayer(0).marrayObstacles.Size())
            ZEError(true, __FILE__, __LINE__,
                    "VERBOTEN : A patch names sight obstacle %u, which does not exist !",
                    static_cast<unsigned>(index));
        OWSightObstacle* obstacle = grid.GetLayer(0).marrayObstacles.Get(index);
        obstacle->mbActive = active;
        obstacles.InsertLast(obstacle);
    }
}

}   // namespace

OWPatch::OWPatch() = default;

OWPatch::~OWPatch() = default;

int OWPatch::InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid)
{
    if (!grid)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A patch read without a grid !");
    const int start = file.GetPosition();

    mpEffect = new OWElementFX(OWelementKind::FX);
    mpEffect->mpPatch = this;
    mpEffect->InitializeFromProtoStream(file);

    mbArmed = ReadFlag(file);
    mbArmedAtReset = true;
    // Zero means no pathfinder change, and then no sector or layer follows in the record.
    // Otherwise 1 gives state 0, 3 gives 1 and 5 gives 2.
    const uint32_t pathFinderValue = Read<uint32_t>(file);
    mbPathFinderChange = pathFinderValue != 0;
    if (mbPathFinderChange) {
        muwPathFinderSector = Read<uint16_t>(file);
        muwPathFinderLayer = Read<uint16_t>(file);
        // The pathfinder's field, kept as the record gives it in odd numbers.
        mulPathFinderState = (pathFinderValue - 1) / 2;
    }

    mbFirstStateAnimation = ReadFlag(file);
    mbTransitionAnimation = ReadFlag(file);
    mbSecondStateAnimation = ReadFlag(file);
    // The effect's own record says whether it shows; the first state only chooses what it plays.
    if (mbFirstStateAnimation) {
        mpEffect->PlayAnimation(kFirstStateAnimation);
        mpEffect->mSprite.ResetSpriteFrame(false);
    } else {
        mpEffect->SetActive(false);
    }

    const auto x = Read<int16_t>(file);
    const auto y = Read<int16_t>(file);
    mPoint = ZEGeoPoint2D(x, y);
    muwDestinationSector = Read<uint16_t>(file);
    muwLayer = Read<uint16_t>(file);
    // The byte says whether the patch can switch back, so it is turned over: 0 makes the patch
    // one-way.
    mbOneWay = !ReadFlag(file);
    mbBackground = ReadFlag(file);
    if (mbBackground)
        mpEffect->InitializeBackgroundRestoration();

    for (const bool first : {true, false}) {
        ReadMasks(file, *grid, first, first ? mlistFirstMasks : mlistSecondMasks);
        ReadObstacles(file, *grid, first, first ? mlistFirstObstacles : mlistSecondObstacles);
        ZEList<OWSector*>& zones = first ? mlistFirstZones : mlistSecondZones;
        std::unique_ptr<OWSectorPatch> stateZone = ReadZone(file, kStateZoneKind);
        std::unique_ptr<OWSectorPatch> obstacleZone = ReadZone(file, kObstacleZoneKind);
        for (std::unique_ptr<OWSectorPatch>* zone : {&stateZone, &obstacleZone}) {
            if (!*zone)
                continue;
            (*zone)->mbActive = first;
            (*zone)->mpPatch = this;
            // The list only borrows the zone. For the obstacle zone it is the patch's one way to
            // reach it, since no field points to it.
            zones.InsertLast(zone->get());
        }
        (first ? mpFirstStateZone : mpSecondStateZone) = stateZone.release();
        static_cast<void>(obstacleZone.release());   // the grid's zone list owns it now
    }
    // The trigger zones go into neither state's list, so a switch leaves their activity alone.
    std::unique_ptr<OWSectorPatch> trigger = ReadZone(file, OWsectorTypes::FromBits(kTriggerZoneBits));
    std::unique_ptr<OWSectorPatch> secondTrigger =
        ReadZone(file, OWsectorTypes::FromBits(kSecondTriggerZoneBits));
    for (OWSectorPatch* zone : {trigger.get(), secondTrigger.get()})
        if (zone)
            zone->mpPatch = this;
    mpTriggerZone = trigger.release();
    mpSecondTriggerZone = secondTrigger.release();

    mbDoorMode = ReadFlag(file);
    mubUnused = Read<uint8_t>(file);
    const uint16_t doors = Read<uint16_t>(file);
    for (uint16_t i = 0; i < doors; ++i) {
        const uint16_t index = Read<uint16_t>(file);
        // An index past the end becomes null and so meets the same error as a gate of another
        // kind. The kind test is what makes the cast below valid.
        OWGate* gate = index < grid->marrayGates.Size() ? grid->marrayGates.Get(index) : nullptr;
        if (!gate || gate->mKind != OWgateKind::Door)
            ZEError(true, __FILE__, __LINE__, "VERBOTEN : A patch names gate %u, which is no door !",
                    static_cast<unsigned>(index));
        auto* door = static_cast<OWDoor*>(gate);
        // In door mode the doors point to the patch and marrayDoors stays empty, so SwapDoors has
        // nothing to swap.
        if (mbDoorMode)
            door->mpPatch = this;
        else
            marrayDoors.InsertLast(door);
    }
    // Replaces the layer read earlier. It follows the zones in the record, so they can get their
    // layer only now.
    muwLayer = Read<uint16_t>(file);
    for (OWSector* zone :
         {static_cast<OWSector*>(mpTriggerZone), static_cast<OWSector*>(mpSecondTriggerZone)})
        if (zone)
            zone->muwLayer = muwLayer;
    for (const ZEList<OWSector*>* zones : {&mlistFirstZones, &mlistSecondZones})
        for (OWSector* zone : *zones)
            zone->muwLayer = muwLayer;
    return file.GetPosition() - start;
}
