// The animated picture of an element. It plays the rows of one or two profiles (a main one and an
// alternate one, such as the blip of a spy), moves along the orders of a sequence, flies, and renders
// its current frame into a target surface under the level's masks. Its positions are those of the
// position interface it derives from.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWMapVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/sprites/OWPositionInterface.h"
#include "game/sprites/OWSpriteScript.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWElement;
class OWFastFindGrid;
class OWFrameDictionary;
class OWFrameHolder;
class OWMask;
class OWOrder;
class ZEDrawManager;
class ZEDisBox2D;
class ZEDrawViewport;
class ZEFile;
class ZEResourceManager;
struct OWspriteRenderingInfo;

class OWSprite : public OWPositionInterface
{
public:
    // The mover kind goes to the position interface. The sprite copies the frame holder, the level's
    // grid and the draw manager, so all three exist before any sprite is made.
    explicit OWSprite(uint32_t moverKind);
    virtual ~OWSprite();
    OWSprite(const OWSprite&) = delete;
    OWSprite& operator=(const OWSprite&) = delete;

    // Profiles by name from the sprite scripts; the rows stay the script cache's.
    void LoadFrameInfo(OWframeKind kind, const std::string& fileName, const std::string& profile,
                       bool alternate);
    // The records of a level file: the names of a profile, and where the sprite stands. False when the
    // file is cut short.
    bool LoadFrameInfoFromFile(ZEFile& file, OWframeKind kind);
    bool LoadPositionInfoFromFile(ZEFile& file, OWframeKind kind);
    bool LoadSpriteFromFile(ZEFile& file, OWframeKind kind);
    // Rows of the sprite's own, built over frames already in the bank.
    bool SetNumberOfFixedRow(uint16_t rows);
    bool InitializeScriptRowFromLoadedFrame(uint16_t row, uint32_t firstFrame, uint16_t frames,
                                            uint16_t waitTime, uint16_t distance,
                                            const ZEArray<ZEGeoVector2D>& offsets);
    bool InitializeScriptFromLoadedFrame(uint32_t firstFrame, uint16_t frames, uint16_t waitTime,
                                         uint16_t distance, const ZEArray<ZEGeoVector2D>& offsets);
    // Shares the other sprite's profiles, sizes, foot offset and move box.
    bool CloneSpriteScriptFrom(const OWSprite& other);
    void SwitchAlternateProfile();

    // The active profile: its rows and its animation table, either of which may be missing.
    const OWSpriteRows* GetCurrentScript() const;
    const OWanimationTable* GetCurrentConversion() const;
    // Null for a row the active profile does not have.
    const OWSpriteScript* GetRow(uint16_t row) const;
    // The first row of an animation, or kNoAnimationRow when the active profile lacks it.
    uint16_t GetFirstRow(OWanimation animation) const;
    const OWSpriteScript* GetAnimationRow(OWanimation animation) const;
    bool HasAnimation(OWanimation animation) const;
    // Makes the animation's first row plus the offset the current row; false, with the row left as it
    // was, when the profile has no such row.
    bool ShowAnimationRow(OWanimation animation, uint16_t rowOffset);
    // The frame that is read: the current frame kept inside the current row.
    uint16_t GetShownFrame() const;
    // The animation an order's animation plays as, through the replacements.
    OWanimation GetReplacement(OWanimation animation) const;
    // The level script's freeze of everything, which stops the sprites.
    static bool IsWorldFrozen();

    // Playing.
    bool ForceAnimation(OWanimation animation, uint16_t rowOffset);
    bool ResetSpriteFrame(bool toLastFrame);
    bool MaybeInitializeFrame(OWanimation animation, OWframeProgression progression);
    void InitializeActionDone(OWanimation animation);
    // One tick of the current row; true when this tick completes a cycle of it.
    bool IncrementFrame(OWframeProgression progression);
    bool IncrementFrameModulated(float factor, OWframeProgression progression);
    OWorderResult PerformVirginIncrement(OWframeProgression progression);
    OWorderResult PerformIncrementModulated(float factor, OWframeProgression progression);
    void PushState();
    void PopState();
    bool SynchronizeHorseFalling(const OWSprite& other);
    // Shows the animation in this sprite's facing on the frame that the other sprite shows, so that two
    // sprites driven as one play together.
    void SynchronizeAnim(OWanimation animation, const OWSprite& other);
    // Whenever an order asks for the replaced animation, the replacement plays.
    void ReplaceAnim(OWanimation replaced, OWanimation replacement);
    void RestoreAnim(OWanimation replaced);
    void LoadFrameForCurrentRow();
    bool DropFrameForCurrentRow();

    // Queries of rows and frames of the active profile; a row or animation it lacks answers 0.
    uint32_t GetBankIDFor(uint16_t row, uint16_t frame) const;
    uint16_t GetWaitTime(uint16_t row, uint16_t frame) const;
    uint16_t GetWaitTime(OWanimation animation, uint16_t frame) const;
    uint16_t GetDistance(uint16_t row, uint16_t frame) const;
    uint16_t GetSoundID(uint16_t row, uint16_t frame) const;
    const ZEGeoVector2D& GetOffset(uint16_t row, uint16_t frame) const;
    const ZEGeoVector2D& GetCurrentOffset() const;
    const ZEGeoPoint2D& GetPoint(uint16_t row) const;
    uint16_t GetActionDone(uint16_t row) const;
    uint16_t GetNumberOfFrameForSprite(uint16_t row) const;
    uint16_t GetNumberOfFrameForAnim(OWanimation animation) const;
    uint32_t GetTimeForAnim(OWanimation animation) const;
    uint32_t GetTotalTimeForRow(uint16_t row) const;
    int32_t GetFramesFromNowTillActionDone() const;
    uint32_t GetFramesFromStartTillActionDone(OWanimation animation) const;
    uint16_t GetDistanceForAnimation(OWanimation animation) const;
    float GetCurrentAverageSpeed() const;
    // The current frame's sound on the frame's first tick, and 0 otherwise.
    uint16_t GetCurrentSoundID();

    // Orders: one tick each; the answer is the step's result.
    OWorderResult PerformAction(OWOrder* order, OWanimation animation, OWframeProgression progression,
                                bool restart);
    OWorderResult PerformMotion(OWOrder* order, OWOrder* nextOrder, OWanimation animation,
                                OWmotionMethod method, float speedFactor, OWframeProgression progression,
                                bool restart);
    bool ReadyForTakeOff(OWanimation animation, const OWposition& start, const ZEGeoVector2D* push,
                         const ZEGeoBoundingBox2D& moveBox, OWflightstyle style);
    OWorderResult PerformFlight(OWOrder* order, OWanimation animation, OWframeProgression progression,
                                OWflightstyle style, bool restart);
    bool IsActionDone(OWOrder* order, OWanimation animation) const;

    // Drawing and picking. Sizes and boxes are those of the active profile's frames, from the bank.
    uint16_t GetSpriteWidth(uint16_t row, uint16_t frame) const;
    uint16_t GetSpriteHeight(uint16_t row, uint16_t frame) const;
    uint16_t GetCurrentSpriteWidth() const;
    uint16_t GetCurrentSpriteHeight() const;
    uint16_t GetRowMaxWidth() const;
    uint16_t GetRowMaxHeight() const;
    uint16_t GetMaxWidth() const;   // rounded up to a multiple of 4
    uint16_t GetMaxHeight() const { return muwMaxHeight; }
    bool IsEmptyFrame() const;
    const OWFrameDictionary* GetCurrentDictionary() const;
    ZEGeoPoint2D GetCurrentPointMap() const;
    ZEGeoBoundingBox2D GetBoundingBox(uint16_t row, uint16_t frame) const;
    ZEGeoBoundingBox2D GetGlobalBoundingBox() const;
    // The depth key: from the 3D position, or just behind or in front of another element's sprite.
    void ComputeDisplayOrder(const OWElement* element, bool behind);
    void UpdateBoundingBox();
    bool IsOnScreen(const ZEGeoBoundingBox2D& viewBox, float unused);
    // The part of the target surface to copy and where it lands on the view; false when none of the
    // frame is in view. The margin widens the box up and left, for an outline.
    bool GenerateBlitBox(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                         ZEGeoBoundingBox2D& destination) const;
    bool GenerateBlitBox(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                         ZEGeoBoundingBox2D& destination, const ZEGeoVector2D& margin) const;
    bool CreateTargetSprite(const OWspriteRenderingInfo& info);
    // The runs of opaque pixels of each row of the rendered frame, for the outline.
    const std::vector<uint16_t>& GenerateEdgeMap(const ZEDrawViewport& viewport, const ZEGeoVector2D& size);
    // Marks two pixels either side of every run. With flag bit 0 a frame that starts too near its left
    // edge is drawn shifted, and the shift is handed back in the offset.
    void ApplyEdgeMapToCreateOutline(uint32_t surface, uint16_t colour, uint32_t thickness,
                                     ZEGeoVector2D& offset, uint32_t flags);
    // Only the rows of the bands whose flag is set.
    void ApplyEdgeMapToCreatePartialOutline(uint32_t surface, uint16_t colour, uint32_t thickness,
                                            ZEGeoVector2D& offset, uint32_t flags, uint16_t bands,
                                            const bool* bandShown);
    // Only the marks inside the first box, or inside the second too when asked.
    void ApplyEdgeMapToCreatePartialOutlineDirectional(uint32_t surface, uint16_t colour, uint32_t thickness,
                                                       ZEGeoVector2D& offset, uint32_t flags, uint16_t unused,
                                                       const ZEDisBox2D& first, const ZEDisBox2D& second,
                                                       bool withSecond);
    // Cuts the frame where a mask hides it, leaving the cut's edges in the colour. For a view that
    // halves the picture the edges are two pixels wide, so that the halving keeps one of them.
    void DrawMaskOverSprite(const OWMask& mask, const ZEDrawViewport& viewport, const ZEGeoPoint2D& corner,
                            uint16_t colour, float zoom = 1.0f);
    // Erases the frame where a mask hides it.
    void DrawMaskOverSpriteHidden(const OWMask& mask, const ZEDrawViewport& viewport,
                                  const ZEGeoPoint2D& corner);
    // Whether the map point falls on a visible pixel of the current frame, rendered into the surface.
    bool IsPixelOfSprite(const ZEGeoPoint2D& point, uint32_t surface, bool acceptShadow) const;

    // The saved state; false after the first field that fails.
    bool Serialize(ZEFile& file);

    // Rows and frames.
    uint16_t muwPushedRow = 0;
    uint16_t muwPushedFrame = 0;
    uint16_t muwPushedWaitCounter = 0;
    OWanimation manimPushed = OWanimation::None;
    uint32_t mulLastOrderID = 0xFFFF;
    OWSpriteRows* mpMainScript = nullptr;
    OWSpriteRows* mpAlternateScript = nullptr;
    const OWanimationTable* mpMainConversion = nullptr;
    const OWanimationTable* mpAlternateConversion = nullptr;
    std::unique_ptr<OWSpriteRows> mpOwnedScript;   // rows built in place, when the sprite has its own
    std::string mstrMainProfile;
    std::string mstrAlternateProfile;
    uint16_t muwCurrentRow = 0;
    uint16_t muwCurrentFrame = 0;
    uint16_t muwWaitCounter = 0xFFFF;   // the frame has not been shown yet
    uint16_t muwLastSoundID = 0;
    uint16_t muwActionDoneFrame = 0xFFFF;
    uint16_t muwActionDoneWait = 0xFFFF;
    int16_t mswFlightTicks = 0;
    bool mbRendered = false;
    bool mbMasked = false;
    bool mbAlternateProfile = false;
    bool mbOwnsScripts = true;
    uint16_t muwMaxWidth = 0;
    uint16_t muwMaxHeight = 0;
    ZEGeoBoundingBox2D mboxScreen;
    std::vector<uint16_t> mpEdgeMap;   // rows, length, then per row a count and its run bounds
    uint32_t mulEdgeMapBankID = 0xFFFFFFFF;
    uint16_t muwEdgeMapMinX = 0;
    uint16_t muwEdgeMapMaxX = 0;
    bool mbEdgeMapValid = false;
    float mfDisplayOrder = 0.0f;
    OWElement* mpLinkedElement = nullptr;
    uint8_t mubLinkFlag = 0;
    OWFrameHolder* mpFrameHolder = nullptr;
    OWFastFindGrid* mpFastFindGrid = nullptr;
    ZEDrawManager* mpDrawManager = nullptr;
    OWanimation manimCurrent = OWanimation::None;
    ZEList<OWanimation> mlReplacedAnimations;
    ZEList<OWanimation> mlReplacementAnimations;   // the replacement of each, at the same index
    uint8_t mubMaterialStepCounter = 0;

private:
    // Playing orders.
    OWanimation LookUpAnimation(OWanimation animation, bool motion) const;
    bool IsOnActionMark() const;
    void TakeOverMotion(const OWOrder& order, const OWOrder* nextOrder);
    float StepDistance() const;
    bool MoveAlong(const OWOrder& order, OWmotionMethod method, float distance);
    void SnapToGoal();
    void CareForFollowingOrders(const OWOrder& order);
    OWorderResult Land();
    // Drawing.
    ZEGeoPoint2D GetFrameCorner() const;
    uint32_t GetRenderedBankID(bool nextFrame) const;
    bool BlitBoxes(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                   ZEGeoBoundingBox2D& destination, const ZEGeoPoint2D& corner,
                   const ZEGeoVector2D& size) const;
    template <class Marker>
    void ApplyEdgeMap(uint32_t surface, uint32_t thickness, ZEGeoVector2D& offset, uint32_t flags,
                      Marker&& mark);
    template <class Cover>
    void WalkMask(const OWMask& mask, const ZEDrawViewport& viewport, const ZEGeoPoint2D& corner,
                  Cover&& cover) const;
    // One tick on the current frame; past its wait time the frame index grows by the step.
    bool AdvanceBasic(uint16_t frameStep);
    // The wait time of a frame of the current row, which has frames, read inside the row.
    uint16_t WaitOf(uint16_t frame) const;
    bool SerializeReplacements(ZEFile& file);
    bool IsShownRowInProfile() const;
};
