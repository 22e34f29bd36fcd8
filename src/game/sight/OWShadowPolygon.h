// The view field of a character as the player sees it: the ground and the raised surfaces inside its
// view volume (a flattened sphere round the eye, cut to the view cone), less the shadows of the sight
// obstacles between, tinted over the view column by column through a stencil of the map's masks. Ground
// seen by the eye gets the full tint, ground where only a head would be seen half of it. The level
// engine owns the one object of a level and every frame rebuilds what it draws from scratch.
#pragma once

#include "game/sight/OWviewParameters.h"
#include "zelibng/containers/ZEItemAllocator.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <cstdint>
#include <memory>
#include <vector>

class OWElementActor;
class OWFastFindGrid;
class OWMask;
class OWSightObstacle;
class ZEDrawManager;
class ZEGeoPlane3D;
struct OWObstaclePoint;
template <typename T> class ZEList;

class OWShadowPolygon
{
public:
    // One surface the field is drawn on, drawn as one slice: the flat ground, or the top of a ground
    // obstacle marked as a projection area.
    struct OWprojectionArea
    {
        OWSightObstacle* mpObstacle = nullptr;   // none for the flat ground
        ZEGeoBoundingBox2D mBox;                 // on the map, the eye included
        ZEGeoBoundingBox2D mClipBox;             // of the clipped fan, as drawn
        ZEGeoBoundingBox2D mSliceBox;            // the same in view coordinates
        ZEGeoPolygon2DList mFan;                 // the eye's foot and the rim, lifted onto the surface
        ZEGeoPolygon2DList mClippedFan;
        float mfRadius = 0.0f;       // where the view volume cuts the surface, after the light rule
        float mfFullRadius = 0.0f;   // before it
    };

    // A corner of an obstacle's outline at its top or its bottom height.
    struct OWboundaryIndex
    {
        uint16_t muwPoint = 0;
        bool mbTop = false;
    };
    // A closed outline of corners; the last joins the first.
    using OWboundary = std::vector<OWboundaryIndex>;

    // A sight obstacle inside the cone, with what its faces can hide from the eye.
    struct OWvisibleObstacle
    {
        OWSightObstacle* mpObstacle = nullptr;
        std::unique_ptr<OWSightObstacle> mpCutObstacle;   // only from CutObstacles
        bool mbAboveTop = false;                          // the eye is above the plane of the top outline
        bool mbBelowBottom = false;                       // the eye is below the plane of the bottom outline
        bool mbHidesBelow = false;                        // it can hide part of a surface under the eye
        bool mbHidesAbove = false;                        // the eye is less than a head above its top
        std::vector<OWboundary> mBoundaries;
        // The boundaries of the present projection pass, heights over the pass's reference surface.
        std::vector<std::vector<ZEGeoPoint3D>> mBoundaryPoints;
    };

    // One straight edge walked column by column. Rows and opacities are 16.16 fixed point; rows are
    // kept in 64 bits, so that the far points of a shadow, thousands of rows away, cannot overflow.
    struct OWdrawIterator
    {
        bool mbDirection;   // plain edges: given right to left; limit and alpha edges: left to right
        bool mbLimit;
        bool mbHead;   // drives the head count instead of the ground count
        int32_t mlStartX;
        int32_t mlStartY;
        int32_t mlEndX;
        int32_t mlEndY;
        int64_t mlY;
        int64_t mlSlope;
        int32_t mlAlpha;   // 1 << 24 is full opacity
        int32_t mlAlphaSlope;
    };

    enum class OWeventKind : int32_t
    {
        Edge = 0,
        Cover = 1,
        Alpha = 2,
    };
    enum class OWeventAction : int32_t
    {
        Start = 3,
        End = 4,
        Swap = 5,
    };
    // What happens when the sweep reaches a column.
    struct OWdrawEvent
    {
        bool mbHead;
        OWeventKind mlKind;
        OWeventAction mlAction;
        OWdrawIterator* mpIterator;
        int32_t mlX;
    };

    // Where a far point of a shadow lies beyond the slice.
    enum OWside : uint8_t
    {
        kSideNone = 0,
        kSideTop = 1,
        kSideRight = 2,
        kSideBottom = 4,
        kSideLeft = 8,
    };
    // What the projection of an outline point came to.
    enum class OWprojection
    {
        Finite = 0,
        FarAside = 1,     // more than the far distance to the side of the eye
        Behind = 2,       // beyond the eye's height: its projection falls on the other side
        AtEyeLevel = 3,   // no projection at all
    };

    // Reading position in a compressed background block.
    struct OWbackgroundPosition
    {
        uint16_t muwRow = 0;
        uint16_t muwColumn = 0;
        uint16_t muwRunRed = 0;
        uint16_t muwRunGreen = 0;
        uint16_t muwRunBlue = 0;
        const uint8_t* mpData = nullptr;
    };

    using OWspanPainter = void (OWShadowPolygon::*)(uint16_t layer, int32_t x, int32_t y0, int32_t y1,
                                                    int32_t alpha, int32_t step);

    static constexpr uint32_t kPoolBlock = 500;
    static constexpr uint16_t kDayAlpha = 192;
    static constexpr uint16_t kDarkAlpha = 120;
    static constexpr uint8_t kNoMask = 0xFF;

    OWShadowPolygon();
    OWShadowPolygon(const OWShadowPolygon&) = delete;
    OWShadowPolygon& operator=(const OWShadowPolygon&) = delete;
    ~OWShadowPolygon();

    // For a level: a patterned or a plain field, and the stencil of the screen's size.
    void Initialize(bool pattern, uint16_t width, uint16_t height);
    void Resize(uint16_t width, uint16_t height);
    void ChangeAspect(bool pattern);
    // Computes and paints one viewer's field for this frame; the viewer is none for the free field.
    void DisplayDebug(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer,
                      const ZEGeoPoint3D& eye, const OWviewParameters& parameters, uint32_t surface);
    // The view volume as ellipses, one for every 10 units of height, and its section at the ground.
    void DisplaySphere();

    // The frame's view and cone, and the clean-ups between frames and between slices.
    void InitializeDisplay(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer,
                           const ZEGeoPoint3D& eye, const OWviewParameters& parameters);
    void CleanUp();
    void CleanUpSlice();

    // The surfaces to draw on and the obstacles that can hide parts of them.
    void GetProjectionAreas();
    float ComputeRadius(const OWprojectionArea* area) const;
    float ComputeNightRadius(float radius, const OWprojectionArea* area) const;
    void GetObstacles();
    bool IsBoxInsideField(const ZEGeoBoundingBox2D& box) const;
    // The visible obstacles cut by a plane; the frame does not use them.
    void CutObstacles(const ZEGeoPlane3D* plane, bool unused);
    void DisplayCutObstacles();

    // The outlines of the faces that cast shadows, kept when they reach into the cone.
    void BuildBoundaries();
    void ClipBoundaries();
    bool IsBoundaryInsideField(const ZEList<OWObstaclePoint>* points, const OWboundary* boundary) const;
    void DisplayBoundaries();

    // The masks standing in front of the surfaces, written into the stencil.
    void ApplyMasks();
    void ClearStencilBuffer(const ZEGeoBoundingBox2D& box);
    void ApplyMaskToStencilBuffer(const OWMask* mask, const ZEGeoBoundingBox2D& box, uint16_t offX,
                                  uint16_t offY, uint8_t layer);
    void ApplyMaskToStencilBufferHalf(const OWMask* mask, const ZEGeoBoundingBox2D& box, uint16_t offX,
                                      uint16_t offY, uint8_t layer);
    void DisplayStencilBuffer(const ZEGeoBoundingBox2D& box);

    // The shadows of one slice: an eye pass and a head pass for every visible obstacle.
    bool ProjectObstacles(OWprojectionArea* area);
    void SetRelativeHeightGround(OWvisibleObstacle* record);
    void SetRelativeHeightDown(OWvisibleObstacle* record, const ZEGeoPlane3D* plane);
    void SetRelativeHeightDownHead(OWvisibleObstacle* record, const ZEGeoPlane3D* plane);
    void SetRelativeHeightUp(OWvisibleObstacle* record, const ZEGeoPlane3D* plane);
    void SetRelativeHeightGroundHeadDown(OWvisibleObstacle* record);
    void SetRelativeHeightGroundHeadUp(OWvisibleObstacle* record);
    static bool IsUsefulForHeadGroundUp(const OWSightObstacle* obstacle);
    static bool IsUsefulForHeadGroundDown(const OWSightObstacle* obstacle);
    static bool IsUsefulForGround(const OWSightObstacle* obstacle);
    static bool IsUsefulForUp(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane);
    static bool IsUsefulForHeadDown(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane);
    static bool IsUsefulForDown(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane);

    // The projected outlines of one pass, turned into edges of the slice.
    bool ProjectObstacleDown(OWvisibleObstacle* record, const ZEGeoPlane3D* plane, bool head);
    bool ProjectObstacleUp(OWvisibleObstacle* record, const ZEGeoPlane3D* plane);
    OWprojection ProjectPoint(const ZEGeoPoint3D& point, ZEGeoPoint2D& output, bool allowBehind,
                              bool down) const;
    uint8_t ProjectInfinitePoint(ZEGeoPoint2D& output, const ZEGeoPoint2D& base,
                                 const ZEGeoVector2D& direction) const;
    static uint8_t InfiniteProjectionSide(const ZEGeoPoint2D& unused, const ZEGeoVector2D& direction);
    static uint8_t InfiniteProjectionSide(const ZEGeoVector2D& direction);
    void SetScreenCoords(ZEGeoPoint2D& output, const ZEGeoPoint2D& point, const ZEGeoPlane3D* plane) const;
    bool IsBoundaryInsideBox(const std::vector<ZEGeoPoint3D>& points) const;

    // The edges and events of a slice.
    void CreateLimitIterator(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b);
    void CreateAlphaIterator(const ZEGeoPoint2D& a, int32_t alphaA, const ZEGeoPoint2D& b, int32_t alphaB);
    void CreateIterator(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b, bool head);
    void CreateIteratorAroundBox(const ZEGeoPoint2D& a, uint8_t& sideA, const ZEGeoPoint2D& b, uint8_t& sideB,
                                 bool head);
    void AddEvent(OWdrawEvent* event);
    void AddToActiveIterators(OWdrawIterator* iterator);
    void RemoveFromActiveIterators(OWdrawIterator* iterator);
    void SwapActiveIterators(OWdrawIterator* iterator);
    // Orders the active edges by row, ground edges first, then by slope.
    void SortActiveIterators();
    void PrepareSlice(OWprojectionArea* area);

    // The sweeps of a slice at zoom 1, above 1 and below 1.
    void DisplaySlice(OWprojectionArea* area);
    void DisplaySliceDouble(OWprojectionArea* area);
    void DisplaySliceHalf(OWprojectionArea* area);

    // The span painters: one vertical run of rows of a column, the background under it mixed with the
    // tint by an opacity that changes by the step from row to row.
    void DrawVerticalLine16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha, int32_t step);
    void DrawVerticalLine15(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha, int32_t step);
    void DrawVerticalLinePattern16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                   int32_t step);
    void DrawVerticalLinePattern15(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                   int32_t step);
    void DrawVerticalLineDouble16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                  int32_t step);
    void DrawVerticalLineDouble15(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                  int32_t step);
    void DrawVerticalLineDoublePattern16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                         int32_t step);
    void DrawVerticalLineDoublePattern15(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                         int32_t step);
    void DrawVerticalLineHalf16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                int32_t step);
    void DrawVerticalLineHalf15(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                int32_t step);
    void DrawVerticalLineWireframe16(uint16_t layer, int32_t x, int32_t y0, int32_t y1, int32_t alpha,
                                     int32_t step);
    void DrawVerticalLineOpaque(uint16_t layer, int32_t x, int32_t y0, int32_t y1);
    void ResetBackgroundBlock(uint16_t unusedA, uint16_t unusedB);
    void AdvanceInBackgroundBlock(OWbackgroundPosition* position, uint16_t row, uint16_t column);

    // Debug displays of the inner structures.
    void Display(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer, const ZEGeoPoint3D& eye,
                 const OWviewParameters& parameters, uint32_t surface);
    void DisplayBoxesScreen();
    void DisplayIterators(uint16_t unused);

    OWFastFindGrid* mpFastFindGrid;
    ZEDrawManager* mpDrawManager;
    ZEDrawViewport mViewport;
    uint16_t* mpTarget = nullptr;
    int32_t mlTargetPitch = 0;
    uint32_t mulSurface = 0;
    ZEDrawViewport mBackgroundViewport;
    uint16_t* mpBackground = nullptr;
    int32_t mlBackgroundPitch = 0;
    uint32_t mulBackgroundSurface = 0;
    std::unique_ptr<uint8_t[]> mpStencilBuffer;
    uint32_t mulStencilPitch = 0;
    uint32_t mulStencilHeight = 0;
    bool mbDarkAmbiance = false;
    bool mbConeView = false;
    ZEGeoBoundingBox2D mMapBox;
    ZEGeoBoundingBox2D mViewBox;
    float mfZoom = 1.0f;
    int32_t mlViewX = 0;
    int32_t mlViewY = 0;
    ZEGeoVector2D mDirection{1.0f, 0.0f};
    float mfRadius = 0.0f;
    ZEGeoVector3D mEye;
    ZEGeoPoint2D mEye2D;
    float mfEyeHeight = 0.0f;
    OWElementActor* mpViewer = nullptr;
    uint16_t muwMaxAlpha = kDayAlpha;
    uint16_t muwRed = 255;
    uint16_t muwGreen = 255;
    uint16_t muwBlue = 255;
    ZEGeoVector2D mLeftSide;
    ZEGeoVector2D mRightSide;
    ZEGeoPolygon2DList mFan;   // the eye, then the unit vectors of the cone from left to right
    ZEGeoBoundingBox2D mFanBox;
    ZEGeoBoundingBox2D mDrawBox;
    OWprojectionArea* mpCurrentArea = nullptr;
    std::vector<std::unique_ptr<OWprojectionArea>> mProjectionAreas;
    std::vector<std::unique_ptr<OWvisibleObstacle>> mVisibleObstacles;
    int32_t mlSliceLeft = 0;
    int32_t mlSliceRight = 0;
    int32_t mlSliceTop = 0;
    int32_t mlSliceBottom = 0;
    int16_t mwFirstCount = 0;
    int16_t mwSecondCount = 0;
    std::unique_ptr<ZEItemAllocator<OWdrawIterator>> mpIteratorAllocator;
    std::unique_ptr<ZEItemAllocator<OWdrawEvent>> mpEventAllocator;
    std::vector<OWdrawIterator*> mIterators;
    std::vector<OWdrawIterator*> mActiveIterators;   // by row
    std::vector<OWdrawEvent*> mEvents;               // by column
    OWdrawIterator* mpUpperAlphaEdge = nullptr;
    OWdrawIterator* mpLowerAlphaEdge = nullptr;
    OWspanPainter mpDrawVerticalLine = nullptr;
    OWspanPainter mpDrawVerticalLineDouble = nullptr;
    OWspanPainter mpDrawVerticalLineHalf = nullptr;

private:
    // The cut of every boundary of the record against a reference surface, for the passes that cut.
    enum class OWcut
    {
        Down,
        DownHead,
        GroundHeadDown,
        Up,
        GroundHeadUp,
    };
    void SetRelativeHeight(OWvisibleObstacle* record, const ZEGeoPlane3D* plane, OWcut cut);
    bool ProjectHeadPass(OWvisibleObstacle* record, const ZEGeoPlane3D* plane);
    void AddSideBands(OWvisibleObstacle* record, const std::vector<float>& determinants, bool fromBoth);
    void AddUnderOrOverBoundary(OWvisibleObstacle* record, const std::vector<float>& determinants,
                                bool fromBelow);
    bool ProjectOutline(const std::vector<ZEGeoPoint3D>& points, const ZEGeoPlane3D* plane, bool head,
                        bool down);
    void Sweep(OWspanPainter painter, bool half);
    // False when a surface could not be locked: the rest of the slice is not drawn.
    bool WalkColumn(int32_t column, uint16_t layer, OWspanPainter painter, bool half, bool& locked);
    bool LockSurfaces();
    void ReleaseSurfaces();
    void AdvanceActiveIterators(int64_t columns);
    static bool GoesBefore(const OWdrawIterator* a, const OWdrawIterator* before);
    void ApplyEvent(const OWdrawEvent* event);
    OWdrawIterator* NewIterator();
    OWdrawEvent* NewEvent(OWeventKind kind, OWeventAction action, OWdrawIterator* iterator, int32_t x,
                          bool head);
};
