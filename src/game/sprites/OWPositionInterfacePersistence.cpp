// The position interface in a saved game: one record, the same in every version of the file.
#include "game/sprites/OWPositionInterface.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

// A two- or three-float geometry field; the geometry writes its own report on failure.
template <class Geometry> auto GeometryField(Geometry& geometry)
{
    return [&geometry](ZEFile& file) { return geometry.Serialize(file) != 0; };
}

}   // namespace

bool OWPositionInterface::Serialize(ZEFile& file)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const auto reference = [grid](auto serialise) {
        return [grid, serialise](ZEFile& stream) { return grid != nullptr && serialise(*grid, stream); };
    };
    // A failed field fails the record, whichever it is: going on past a failed flag, reference or
    // position would report an interface read only in part as loaded.
    ZERecord record(file, "OWPositionInterface");
    record.Field(mulPositionFlags)
        .Field(mulIncrementFlags)
        .Field(mMaterial)
        .Field(mPosture)
        .Field(mPreviousPosture)
        .Field(muwDirection)
        .Field(muwWantedDirection)
        .Field(mubTurnWait)
        .Field(muwLayer)
        .Field(muwFlightLayer)
        // A layer the level does not have would index past the grid's cells wherever it is used.
        .With(reference([this](OWFastFindGrid& g, ZEFile& f) {
            return !f.IsReading() || (g.IsLayerOrNone(muwLayer) && g.IsLayerOrNone(muwFlightLayer));
        }))
        .Field(mfGoalTolerance)
        .Field(mbScreenGoalTest)
        .Field(mbReserved)
        .Field(mbAntiCollision)
        .Field(mbHasNextGoal)
        .Field(mbDeviating)
        .Field(msbVibration)
        .Field(mubGateSide)
        .Field(mbBackwards)
        .Field(muwBlockedCount)
        .Field(mfRadius)
        .Field(mbBodyShifted)
        .With(
            reference([this](OWFastFindGrid& g, ZEFile& f) { return g.SerializeSectorPointer(f, mpSector); }))
        .With(reference(
            [this](OWFastFindGrid& g, ZEFile& f) { return g.SerializeSectorPointer(f, mpFlightSector); }))
        .With(reference([this](OWFastFindGrid& g, ZEFile& f) { return g.SerializeGatePointer(f, mpGate); }))
        // Off every floor the ground is a sight obstacle of its own; on a floor, one of its projection
        // areas.
        .With(reference([this](OWFastFindGrid& g, ZEFile& f) {
            const bool ok = muwLayer == kNoLayer ? g.SerializeSightObstaclePointer(f, mpObstacle)
                                                 : g.SerializeProjectionAreaPointer(f, mpObstacle);
            mpGroundPlane = mpObstacle != nullptr ? &mpObstacle->mTopPlane : nullptr;
            return ok;
        }))
        .With([this](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpTargetElement); })
        .With(GeometryField(mpoint3DPosition))
        .With(GeometryField(mpointMapPosition))
        .With(GeometryField(mpointSpritePosition))
        .With(GeometryField(mpoint3DPositionPrevious))
        .With(GeometryField(mpointMapPositionPrevious))
        .With(GeometryField(mpointSpritePositionPrevious))
        .With(GeometryField(mpointGoal))
        .With(GeometryField(mpointNextGoal))
        .With(GeometryField(mpoint3DFlightTarget))
        .With(GeometryField(mvector3DIncrement))
        .With(GeometryField(mvectorIncrement))
        .With(GeometryField(mvectorAverageSpeed))
        .With(GeometryField(mvector3DForecast))
        .With([this](ZEFile& f) { return mboxMoveMap.Serialize(f); })
        .With([this](ZEFile& f) { return mboxBlocked.Serialize(f); });
    return record.Succeeded();
}
