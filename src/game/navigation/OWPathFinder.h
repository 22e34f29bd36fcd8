// Finds the paths of the actors on a thread of its own, so that the world tick never waits for a search.
// The level engine owns the one pathfinder; the pathfinder owns its queue of requests and the graph
// of the level's areas and gates, which end with it.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "game/navigation/OWpathRequest.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>
#include <memory>
#include <vector>

class OWElementActor;
class OWSector;
class ZEFile;
struct SDL_Thread;

// What the route search knows of one motion area of the level's motion chunk: its obstacle zones, the
// area itself and the segments of its graph. The zones are the grid's.
struct OWmotionArea
{
    ZEList<OWSector*> mlistObstacleSectors;
    OWSector* mpSector = nullptr;
    ZEArray<ZEGeoSegment2D> marraySegments;
};

// The motion areas of one floor, in the order of the motion chunk.
using OWmotionLayer = std::vector<std::unique_ptr<OWmotionArea>>;

class OWPathFinder
{
public:
    OWPathFinder();
    ~OWPathFinder();
    OWPathFinder(const OWPathFinder&) = delete;
    OWPathFinder& operator=(const OWPathFinder&) = delete;

    // The worker thread, from the end of loading to the end of the level.
    bool TurnOn();
    void TurnOff();
    static void Suspend();
    static void Resume();
    static int MainLoop(void* unused);

    // Requests. The queue takes ownership of a request it accepts; a collected request passes to the
    // caller with its path.
    void AddPathRequest(OWpathRequest* request);
    bool ProcessPathRequests(OWpathRequest** collected, ZEGeoPolyLine2DList& path,
                             const ZEGeoBoundingBox2D& view);
    void GetPath(ZEGeoPolyLine2DList& path);
    void CancelPathRequest(OWElementActor* actor);
    void MakeFast(OWElementActor* actor);
    void MakeSlow(OWElementActor* actor);
    void MakeUpright(OWElementActor* actor);
    void MakeCrouched(OWElementActor* actor);
    bool CheckSequenceElementPresent(uint32_t id) const;
    void RestartPathRequests();

    // The search itself, on the worker.
    bool FindPath(uint16_t layer, uint16_t sector, uint16_t sizeClass, const ZEGeoPoint2D& start,
                  const ZEGeoPoint2D& goal);

    bool Serialize(ZEFile& file);

    static OWpathfinderStatus GetStatus() { return mubStatus; }

    // Shared with the worker: see the concurrency rules of the status.
    inline static OWpathfinderStatus mubStatus = OWpathfinderStatus::Off;
    inline static OWpathRequest* mlpPathRequest = nullptr;
    inline static ZEGeoPolyLine2DList mPath;
    inline static bool mbIgnoreNextPath = false;
    inline static bool mbThreadDone = true;
    // One entry per floor, filled by the grid's reader of the motion chunk when a level loads: the areas
    // as read, and as many empty records beside them for the search's other view of the floor.
    inline static std::vector<OWmotionLayer> mlpListMoveLayers;
    inline static std::vector<OWmotionLayer> mlpListAlternativeMoveLayers;

    SDL_Thread* mpThread = nullptr;
    ZEList<OWpathRequest*> mlistRequests;   // owned, by ascending priority then arrival
};
