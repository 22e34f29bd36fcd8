// The small signs drawn in the view over the map: stars over the stunned, action marks at the places the
// player ordered, rising numbers, dust and smoke, emoticons, danger points, jump marks and the like.
// The level engine owns the one set; each titbit lives in its list until it expires. The set draws them
// between the level's characters by depth, and writes the outlined texts over the view.
#pragma once

#include "game/core/OWPointerVocabulary.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class OWElement;
class OWElementActor;
class OWElementActorPC;
class OWFrameHolder;
class OWSprite;
class ZEDrawManager;
class ZEFile;
class ZEFont;

struct OWtitbitInfo
{
    OWtitbitKind mKind = OWtitbitKind::Burst;
    uint16_t muwValue = 0;   // by kind: an icon, a number, a life left, a character's place
    uint16_t muwRow = 0;
    uint16_t muwFrame = 0;   // or the age of a rising titbit
    uint16_t muwFrameTimer = 0;
    OWElement* mpElement = nullptr;   // the element it follows
    OWElementActorPC* mpPC = nullptr;
    uint16_t muwLayer = 0;
    ZEGeoPoint3D mPoint;   // for a rising number over an element: a screen offset and the rise per tick
    float mfDepthKey = 0.0f;
    bool mbBlinking = false;
    uint32_t mulID = 0;   // a running copy shares the id of its mark
};

class OWTitbits
{
public:
    static OWTitbits* mpTitbitsManager;
    static constexpr uint32_t kNoID = 0xFFFFFFFF;
    static constexpr uint16_t kRowCount = 38;
    static constexpr uint32_t kBlinkPeriod = 15;
    static constexpr float kChainPhasePeriod = 10.0f;
    // Drawn after every element: the depth of the last pass of a frame.
    static constexpr float kFrontmostDepth = 1000000.0f;

    OWTitbits();
    ~OWTitbits();
    OWTitbits(const OWTitbits&) = delete;
    OWTitbits& operator=(const OWTitbits&) = delete;

    // The 38 rows of pictures, once with the level's static elements.
    int LoadFromResource();

    // Adding and removing; AddTitbit answers the titbit's id, or kNoID when it refuses the titbit.
    uint32_t AddTitbit(const ZEGeoPoint3D& point, uint16_t layer, OWtitbitKind kind, OWElement* element,
                       uint16_t value, OWElementActorPC* pc, bool running, uint32_t id = kNoID);
    void RemoveTitbit(OWtitbitKind kind, const OWElement* element);
    bool RemoveQuickActionTitbitsFor(OWElementActorPC* pc, uint16_t slot);
    bool RemoveUnconsciousStarsIf(OWElementActor* actor);
    bool RemoveLock();
    bool TitbitExists(OWtitbitKind kind, const OWElement* element) const;

    // Blinking and the quick actions' marks.
    void SetBlinking(OWElementActorPC* pc, uint16_t slot, bool on);
    void ResetBlinking();
    int32_t GetPhase(uint32_t id) const;
    bool IsRunningForQA(uint32_t id) const;
    void SetRun(uint32_t id, uint16_t value);

    // Once per world tick.
    void Update();

    // Once per drawn frame: PrepareRefresh, the chains of the selection, then the depth passes.
    void PrepareRefresh();
    bool RefreshTitbitChain(OWElementActorPC* pc);
    // Every titbit from the draw cursor on whose depth key is at most the depth.
    bool Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, float depth);
    // The titbit at that index; false when it is not to be seen.
    bool Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint16_t index);

    // Texts over the view, straight onto the screen, in the titbits' font; the outlined forms first
    // draw the text in the outline font four times around it.
    bool RenderText(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t flags);
    bool RenderText(const std::wstring& text, const ZEGeoPoint2D& point);
    bool RenderTextBackground(const std::wstring& text, const ZEGeoPoint2D& point);
    bool RenderTextBackground(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t flags);
    int32_t GetTextWidth(const std::wstring& text) const;
    uint32_t GetTextHeight() const;

    bool Serialize(ZEFile& file);

    uint16_t muwDrawCursor = 0;
    std::unique_ptr<OWSprite> mpSprite;
    uint32_t mulSurface = 0xFFFFFFFF;
    std::array<uint16_t, 4> mauwRowFrameCounts{};   // rows 7, 8, 9 and 20
    ZEList<OWtitbitInfo> mlistTitbits;
    ZEDrawManager* mpDrawManager = nullptr;
    OWFrameHolder* mpFrameHolder = nullptr;
    std::unique_ptr<ZEFont> mpTextFont;
    std::unique_ptr<ZEFont> mpOutlineFont;
    ZENativeRenderContext mRenderContext;
    uint16_t muwKeyColour = 0;
    uint32_t mulBlinkCounter = kBlinkPeriod;
    float mfChainPhase = 0.0f;
    uint32_t mulNextID = 0;

private:
    // The per-tick rule of one titbit; false when it ends.
    bool UpdateTitbit(OWtitbitInfo& titbit);
    void UpdateEmoticon(OWtitbitInfo& titbit);
    void DeleteAt(unsigned int index);
    uint16_t GetPCIndex(const OWElement* element, uint16_t given) const;

    // Drawing one titbit: where it goes, then how it is laid over the view.
    bool PlaceTitbit(OWtitbitInfo& titbit);
    bool PlaceEmoticon(OWtitbitInfo& titbit);
    bool PlaceActionMark(OWtitbitInfo& titbit);
    bool PlaceZoneIcon(OWtitbitInfo& titbit);
    bool SetRowAndFrame(uint16_t row, uint16_t frame);
    void CentreOn(const ZEGeoPoint2D& point, bool byCurrentFrame);
    void PlaceAtMapPoint(const ZEGeoPoint2D& point);
    void SetAnchor(OWtitbitKind kind);
    void Blend(OWtitbitInfo& titbit, uint32_t surface, const ZEGeoBoundingBox2D& source,
               const ZEGeoBoundingBox2D& destination);
    bool DrawRisingNumber(const OWtitbitInfo& titbit, float zoom, const ZEGeoBoundingBox2D& view);
    bool AnyPCSelected() const;
    bool IsSelected(const OWElementActorPC* pc) const;
};
