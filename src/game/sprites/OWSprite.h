// The animated picture of an element. It plays the rows of one or two profiles (a main one and an
// alternate one, such as the blip of a spy), moves along the orders of a sequence, flies, and renders
// its current frame into a target surface under the level's masks. Its positions are those of the
// position interface it derives from.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWMapVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/sprites/OWPositionInterface.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>
#include <string>

class OWElement;
class OWFastFindGrid;
class OWFrameDictionary;
class OWFrameHolder;
class OWMask;
class OWOrder;
class ZEDrawManager;
class ZEDrawViewport;
class ZEFile;
class ZEResourceManager;
struct OWSpriteScript;
struct OWspriteRenderingInfo;

class OWSprite : public OWPositionInterface
{
public:
    explicit OWSprite(uint32_t moverKind);
    virtual ~OWSprite();
    OWSprite(const OWSprite&) = delete;
    OWSprite& operator=(const OWSprite&) = delete;

    // Profiles. The rows belong to the sprite-script cache unless the sprite was given its own.
    bool LoadFrameInfo(OWframeKind kind, const std::string& file, const std::string& profile);
    bool LoadPositionInfoFromFile(const std::string& file, const std::string& profile);
    void SetNumberOfFixedRow(uint16_t rows);
    bool InitializeScriptFromLoadedFrame(uint32_t firstFrame, uint16_t frames, uint16_t waitTime);
    bool InitializeScriptRowFromLoadedFrame(uint16_t row, uint32_t firstFrame, uint16_t frames,
                                            uint16_t waitTime, uint16_t actionDone,
                                            const ZEArray<ZEGeoVector2D>& offsets);
    void CloneSpriteScriptFrom(const OWSprite& other);
    void SwitchAlternateProfile();
    const OWSpriteScript* GetCurrentScript() const;
    const uint16_t* GetCurrentConversion() const;
    bool HasAnimation(OWanimation animation) const;

    // Playing.
    void ForceAnimation(OWanimation animation, uint16_t rowOffset);
    bool ResetSpriteFrame(bool toLastFrame);
    bool MaybeInitializeFrame(OWanimation animation, OWframeProgression progression);
    bool IncrementFrame(OWframeProgression progression);
    OWorderResult PerformVirginIncrement(OWframeProgression progression);
    OWorderResult PerformIncrementModulated(float factor, OWframeProgression progression);
    void PushState();
    void PopState();
    void SynchronizeHorseFalling(const OWSprite& other);
    // Whenever an order asks for the replaced animation, the replacement plays.
    void ReplaceAnim(OWanimation replaced, OWanimation replacement);
    void RestoreAnim(OWanimation replaced);
    void LoadFrameForCurrentRow();
    void DropFrameForCurrentRow();

    // Queries of rows and frames.
    uint16_t GetNumberOfFrameForSprite(uint16_t row) const;
    uint16_t GetNumberOfFrameForAnim(OWanimation animation) const;
    uint32_t GetTimeForAnim(OWanimation animation) const;
    int32_t GetFramesFromNowTillActionDone() const;
    uint32_t GetFramesFromStartTillActionDone(OWanimation animation) const;
    uint16_t GetDistanceForAnimation(OWanimation animation) const;
    float GetCurrentAverageSpeed() const;
    uint16_t GetCurrentSoundID();
    const ZEGeoVector2D& GetCurrentOffset() const;
    const ZEGeoPoint2D& GetPoint(uint16_t row) const;
    ZEGeoPoint2D GetCurrentPointMap() const;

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

    // Drawing and picking.
    uint16_t GetCurrentSpriteWidth() const;
    uint16_t GetCurrentSpriteHeight() const;
    uint16_t GetRowMaxWidth() const;
    uint16_t GetRowMaxHeight() const;
    uint16_t GetMaxWidth() const;   // rounded up to a multiple of 4
    uint16_t GetMaxHeight() const { return muwMaxHeight; }
    const OWFrameDictionary* GetCurrentDictionary() const;
    ZEGeoBoundingBox2D GetGlobalBoundingBox() const;
    void ComputeDisplayOrder(const OWElement* element, bool behind);
    void UpdateBoundingBox();
    bool IsOnScreen(const ZEGeoBoundingBox2D& viewBox, float unused);
    bool GenerateBlitBox(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                         ZEGeoBoundingBox2D& destination) const;
    bool CreateTargetSprite(const OWspriteRenderingInfo& info);
    bool ApplyEdgeMapToCreateOutline(uint32_t surface, uint16_t colour, uint32_t thickness,
                                     const ZEGeoVector2D& in, ZEGeoVector2D& out, uint32_t flags);
    void DrawMaskOverSprite(const OWMask& mask, const ZEDrawViewport& viewport, const ZEGeoPoint2D& corner,
                            uint16_t colour);
    bool IsPixelOfSprite(const ZEGeoPoint2D& point, uint32_t surface, bool acceptShadow) const;

    bool Serialize(ZEFile& file);

    // Rows and frames.
    uint16_t muwPushedRow = 0;
    uint16_t muwPushedFrame = 0;
    uint16_t muwPushedWaitCounter = 0;
    OWanimation manimPushed = OWanimation::None;
    uint32_t mulLastOrderID = 0xFFFF;
    OWSpriteScript* mpMainScript = nullptr;
    OWSpriteScript* mpAlternateScript = nullptr;
    uint16_t* mpMainConversion = nullptr;
    uint16_t* mpAlternateConversion = nullptr;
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
    uint16_t* mpEdgeMap = nullptr;   // owned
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
};
