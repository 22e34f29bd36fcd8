// Finds the paths of the actors on a thread of its own, so that the world tick never waits for a search.
// The level engine owns the one pathfinder; the pathfinder owns its queue of requests and the graph of
// the level's areas and corners, read from the level file, which all end with it.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "game/navigation/OWPathGraph.h"
#include "game/navigation/OWpathRequest.h"
#include "zelibng/base/ZEEvent.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class OWElementActor;
class OWFastFindGrid;
class OWSector;
class ZEFile;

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
    static constexpr uint32_t kInitialState = 0x55555555;

    OWPathFinder();
    ~OWPathFinder();
    OWPathFinder(const OWPathFinder&) = delete;
    OWPathFinder& operator=(const OWPathFinder&) = delete;

    // The graph, read inside the level's motion chunk after the grid's part of it.
    static void InitializeGraphFromProtoStream(ZEFile& stream);
    static uint16_t ConvertSector(uint16_t serial);
    static void Initialize();
    // Area states: 16 fields of two bits per area, each 01 or 10; a node, link or obstacle zone is
    // active when every bit of its condition is set in its area's state. The worker must be asleep.
    static void InitializeAllStates(uint32_t state);
    static void SetStatesAll();
    static bool SetStateArea(uint16_t layer, uint16_t area, uint32_t state, ZEList<OWSector*>& switchedOn);
    static bool SetStateAreaField(uint16_t layer, uint16_t area, uint16_t field,
                                  ZEList<OWSector*>& switchedOn);
    static bool SetStateSector(uint16_t layer, uint16_t serial, uint16_t field,
                               ZEList<OWSector*>& switchedOn);
    static void MergeStates();
    static void SetObstacles(OWFastFindGrid* grid, std::vector<OWmotionLayer> moveLayers,
                             std::vector<OWmotionLayer> alternativeMoveLayers);
    static uint32_t GetState(uint16_t layer, uint16_t area);
    static uint16_t GetSizeClassCount() { return static_cast<uint16_t>(mListHalfDiagonals.size()); }

    // The worker thread, from the end of loading to the end of the level.
    bool TurnOn();
    void TurnOff();
    // Puts the worker to sleep once any search in hand has ended, and wakes it again; the head is then
    // handed over anew.
    static void Suspend();
    static void Resume();
    // Waits until the worker holds no request it has yet to answer; false after the time-out.
    static bool WaitUntilSettled(int milliseconds);

    // Requests. The pathfinder takes ownership of every request handed to it and deletes one it refuses;
    // a collected request whose path is to be used passes to the caller with it, and one whose path is
    // dropped is deleted here (collected is then null).
    void AddPathRequest(OWpathRequest* request);
    bool ProcessPathRequests(OWpathRequest** collected, ZEGeoPolyLine2DList& path,
                             const ZEGeoBoundingBox2D& view);
    static void GetPath(ZEGeoPolyLine2DList& path);
    void CancelPathRequest(OWElementActor* actor);
    void MakeFast(OWElementActor* actor);
    void MakeSlow(OWElementActor* actor);
    void MakeUpright(OWElementActor* actor);
    void MakeCrouched(OWElementActor* actor);
    bool CheckSequenceElementPresent(uint32_t id) const;
    void RestartPathRequests();
    size_t GetRequestCount() const { return mlistRequests.size(); }
    const OWpathRequest& GetRequest(size_t index) const { return *mlistRequests[index]; }

    // The search, on the worker; its result is left in mPath.
    static bool FindPath(uint16_t layer, uint16_t sector, uint16_t sizeClass, const ZEGeoPoint2D& start,
                         const ZEGeoPoint2D& goal);
    static void SetNumberOfAttempts(uint16_t attempts) { muwNumberOfAttempts = attempts; }
    static ZEGeoPoint2D DockingPoint(const OWpathGraphNode* node, uint8_t place, const ZEGeoVector2D& half);
    static bool IsGoodDockingPlace(const ZEGeoPoint2D& point, const OWpathGraphNode* node, uint8_t place,
                                   const ZEGeoVector2D& half, bool first);
    static uint8_t NextDockingPlace(uint8_t place, bool clockwise);
    static uint8_t NumberOfPlaces(uint8_t mask);

    // The search's steps and the walk round the corners of a route.
    static void ResetGraph();
    static void LinkSource(const ZEGeoPoint2D& start, const ZEGeoPoint2D& goal);
    static OWpathGraphNode* FindPathNodes(const ZEGeoPoint2D& goal);
    static void AddToListOpenNodes(OWpathGraphNode* node);
    static float EstimateDistance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b);
    static bool IsUsefulLink(const ZEGeoPoint2D& point, const OWpathGraphNode* node);
    static void BuildPolyline(const ZEGeoPoint2D& start, const ZEGeoPoint2D& goal);
    static uint8_t PassAroundNode(const OWpathGraphLink* link, uint8_t leaving, ZEGeoPolyLine2DList& path);
    static void PassAroundLastNode(const OWpathGraphNode* node, uint8_t startPlaces, uint8_t leaving,
                                   ZEGeoPolyLine2DList& path);
    static void CutCorners();

    // The free-way tests of the search, on the layer, area and size class that FindPath has chosen.
    static bool ObjectPositionAutorized(const ZEGeoPoint2D& point);
    static bool IsReachableFast(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to);
    static bool IsReachableGrid(ZEGeoPoint2D from, ZEGeoPoint2D to);

    // The debug display of the graph for one size class.
    static void DrawGraph(const ZEGeoBoundingBox2D& view, float zoom, uint16_t sizeClass);
    static void DrawNodes(const ZEGeoBoundingBox2D& view, float zoom, uint16_t sizeClass);

    bool Serialize(ZEFile& file);

    static OWpathfinderStatus GetStatus() { return mubStatus.load(); }

    // Filled by the grid's reader of the motion chunk when a level loads: the areas as read, and as many
    // empty records beside them that hold the obstacle zones the area states have switched off.
    inline static std::vector<OWmotionLayer> mlpListMoveLayers;
    inline static std::vector<OWmotionLayer> mlpListAlternativeMoveLayers;

    // The graph and its states; they end with the pathfinder.
    inline static std::vector<ZEGeoVector2D> mListHalfDiagonals;
    inline static std::vector<OWpathGraphLayer> mListPathGraphLayers;
    inline static std::vector<OWpathGraphLayer> mListAlternativePathGraphLayers;
    inline static std::vector<std::vector<uint32_t>> marrayStates;
    inline static std::vector<std::pair<uint16_t, uint16_t>> mListSectorConversion;
    inline static OWFastFindGrid* mlpFastFindGrid = nullptr;
    // The active and the inactive node lists made for the obstacles; freeing the graph counts them down.
    inline static int32_t slAllocatedObstacles = 0;
    inline static int32_t slAllocatedAltObstacles = 0;

    // The search state, valid during one search and left as it was afterwards.
    inline static uint16_t muwCurrentLayer = 0;
    inline static uint16_t muwCurrentHalfDiagonal = 0;
    inline static ZEGeoVector2D mCurrentHalfDiagonal;
    inline static OWpathGraphArea* mlpCurrentPathGraphArea = nullptr;
    inline static OWmotionArea* mlpCurrentMotionArea = nullptr;
    inline static std::vector<OWpathGraphNode*> mListOpenNodes;
    inline static float mfShortestDistanceFound = 0.0f;
    inline static uint16_t muwNumberOfAttempts = 1;
    inline static OWpathGraphNode* mlpEndNode = nullptr;
    inline static ZEGeoPolyLine2DList mPath;
    // The request the search answers: the worker's own copy of the head, made at the hand-over.
    inline static OWpathRequest mSearchRequest;
    // Tells a running search to give up: its path will not be used.
    inline static std::atomic<bool> mbIgnoreNextPath = false;
    inline static std::atomic<bool> mbThreadDone = true;
    inline static std::atomic<OWpathfinderStatus> mubStatus = OWpathfinderStatus::Off;

private:
    // The worker's body; the argument is not used.
    static int MainLoop(void* argument);
    static void Search();
    static void WaitForWakeUp(bool (*isReady)());
    // No request in the worker's hands that it has yet to answer.
    static bool IsSettled();
    void HandOverHead();
    void Regrade(const ZEGeoBoundingBox2D& view);
    OWpathRequest* FindFirstRequest(const OWElementActor* actor) const;
    static void FreeGraph();

    // The record blocks behind the graph's lists.
    inline static std::vector<std::unique_ptr<OWpathGraphNode[]>> listAllNodes;
    inline static std::unique_ptr<OWpathGraphLink[]> pAllLinks;
    inline static std::unique_ptr<OWpathGraphLinkConfiguration[]> pAllLinkConfigurations;

    // Wakes the worker, and whoever waits for its search to end; it exists while the pathfinder is on.
    inline static std::unique_ptr<ZEEvent> meventWakeUp;
    // The worker holds a request in a search; changed with the status, under the pathfinder's lock.
    inline static std::atomic<bool> mbSearching = false;

    std::thread mThread;
    std::vector<std::unique_ptr<OWpathRequest>> mlistRequests;   // by ascending priority, then arrival
    OWpathRequest* mlpPathRequest = nullptr;                     // the head as last handed over
};
