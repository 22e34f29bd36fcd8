// The small signs drawn in the view over the map: stars over the stunned, action marks at the places the
// player ordered, rising numbers, dust and smoke, emoticons, danger points, jump marks and the like.
// The level engine owns the one set; each titbit lives in its list until it expires.
#pragma once

#include "game/core/OWPointerVocabulary.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <array>
#include <cstdint>
#include <memory>

class OWElement;
class OWElementActor;
class OWElementActorPC;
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
    ZEGeoPoint3D mPoint;
    float mfDepthKey = 0.0f;
    bool mbBlinking = false;
    uint32_t mulID = 0;   // a running copy shares the id of its mark
};

class OWTitbits
{
public:
    static OWTitbits* mpTitbitsManager;
    static constexpr uint32_t kNoID = 0xFFFFFFFF;

    OWTitbits();
    ~OWTitbits();
    OWTitbits(const OWTitbits&) = delete;
    OWTitbits& operator=(const OWTitbits&) = delete;

    int LoadFromResource();

    // Adding and removing; AddTitbit answers the titbit's id.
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

    // Once per world tick, and once per drawn frame.
    void Update();
    void PrepareRefresh();
    void RefreshTitbitChain(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view);
    void Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, float depthLimit);

    // Texts over the view.
    void RenderText(int16_t x, int16_t y, const wchar_t* text, uint16_t colour);
    void RenderTextBackground(const ZEGeoBoundingBox2D& box, const wchar_t* text, uint16_t colour);
    uint16_t GetTextWidth(const wchar_t* text) const;
    uint16_t GetTextHeight() const;

    bool Serialize(ZEFile& file);

    static constexpr uint32_t kBlinkPeriod = 15;

    uint16_t muwDrawCursor = 0;
    std::unique_ptr<OWSprite> mpSprite;
    uint32_t mulSurface = 0xFFFFFFFF;
    std::array<uint16_t, 4> mauwRowFrameCounts{};
    ZEList<OWtitbitInfo> mlistTitbits;
    ZEDrawManager* mpDrawManager = nullptr;
    std::unique_ptr<ZEFont> mpTextFont;
    std::unique_ptr<ZEFont> mpOutlineFont;
    uint16_t muwKeyColour = 0;
    uint32_t mulBlinkCounter = kBlinkPeriod;
    float mfChainPhase = 0.0f;
    uint32_t mulNextID = 0;
};
