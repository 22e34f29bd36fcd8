// The portrait of a player character in the bar at the bottom of the screen: its face, name and life,
// its three action buttons with their ammunition, its three quick-action slots, and the amulet, guard
// and trumpet of a character in a coma. The character owns its portrait and the messages the buttons
// send; the portrait only keeps pointers to them.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/widgets/OWWidgetButton.h"
#include "game/widgets/OWWidgetFallingButton.h"
#include "game/widgets/OWWidgetRadioButton.h"
#include "game/widgets/renderers/OWUIRendererBlinking.h"
#include "game/widgets/renderers/OWUIRendererCustom.h"
#include "game/widgets/renderers/OWUIRendererShiftingTitbit.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/text/ZENativeRenderContext.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class OWElementActorPC;
class OWMessage;
class ZEFile;
class ZEFont;
class ZEWidget;
struct ZEUIEvent;
struct ZEUIInput;

// The three action buttons, left to right, and the three quick-action slots.
using OWactionPortraitID = uint16_t;
using OWquickActionPortraitID = uint16_t;

class OWWidgetPortrait : public ZEFrameWnd
{
public:
    static constexpr uint16_t kSlotCount = 3;
    static constexpr size_t kBoxCount = 9;

    OWWidgetPortrait(uint16_t place, OWElementActorPC* character);
    ~OWWidgetPortrait() override;

    // Set-up by the character.
    bool SetScrollResource(int gaugeResource, int fillResource, int scrollResource);
    bool SetVisageResource(int resource);
    bool SetAmuletResource(int resource);
    bool SetGuardResource(int resource);
    bool SetTrumpetResource(int resource);
    bool SetLifeLevel(uint16_t value, uint16_t maximum);

    // Layout and states.
    bool Displace(uint16_t place);
    bool SetTwoButtonsMode();
    bool SetThreeButtonsMode();
    bool Open();
    bool Close();
    ZEGeoBoundingBox2D GetBoundingBox() const;
    bool Burn();
    bool UnBurn();
    void ResetComa();
    void EnableTrumpet();
    bool IsTrumpetEnabled() const;
    void BlinkGuard();
    void UpdateTrumpetWidget();
    void UpdateComaWidgets();
    std::wstring GetPCName() const;

    // Action buttons.
    bool SetParametersForAction(OWactionPortraitID id, int resource, OWMessage* onSelect,
                                OWMessage* onReselect, OWMessage* onUnselect, OWMessage* onAlreadyUnselected,
                                OWMessage* onReAlreadyUnselected, const std::wstring& tooltip = {});
    bool IsActionWidgetEnabled(OWactionPortraitID id) const;
    bool CheckActionEnable(OWactionPortraitID id) const;
    void EnableActionWidget(OWactionPortraitID id);
    void EnableAllActionWidgets();
    void DisableActionWidget(OWactionPortraitID id);
    void DisableAllActionWidgets();
    void SelectActionWidget(uint16_t index);
    void UnselectActionWidget(uint16_t index);
    void UnselectAllActionWidgets();
    void SetActionCounter(OWactionPortraitID id, uint16_t count);

    // Quick-action slots.
    bool SetQuickActionResource(OWquickActionPortraitID slot, int resource, int alternateResource,
                                OWMessage* onFocus, OWMessage* onSelect, OWMessage* onUnselect);
    bool StartRecordingQA(OWquickActionPortraitID slot);
    bool StopRecordingQA(OWquickActionPortraitID slot, bool recorded);
    void ResetQuickActionResources();
    bool RemoveQA(OWquickActionPortraitID slot);
    void EnableQAWidget(uint16_t slot, bool enable);
    void BlinkQA(OWquickActionPortraitID slot);
    void UpdateBlinkingWidgets();
    bool DoTetrisQA(OWquickActionPortraitID slot);

    // The window.
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    // One pending shield or heal tested against this portrait; true when it took the input.
    bool HandlePortraitAction(OWaction action, OWfocus focus, uint16_t mouseBits, bool blocked);
    void Refresh() override;
    bool Serialize(ZEFile& file);
    uint16_t GetActionCounter(OWactionPortraitID id) const
    {
        return id < kSlotCount ? muwActionCounters[id] : 0;
    }

    // The screen boxes of a place in the bar: gauge, scroll strip, face, the three action buttons and
    // the three quick-action slots, open and closed. Every portrait is this wide.
    static constexpr float kWidth = 112;
    static constexpr uint16_t kNoCounter = 0xFFFF;
    enum BoxIndex : size_t
    {
        kGaugeBox = 0,
        kScrollBox = 1,
        kFaceBox = 2,
        kFirstActionBox = 3,
        kFirstSlotBox = 6,
    };
    static int32_t GetPlaceLeft(uint16_t place, uint16_t screenWidth);

    // The widgets. The sword is drawn by Refresh itself and is not in the window's list.
    OWWidgetButton<OWUIRendererCustom> mLifeGauge;
    OWWidgetButton<ZEUIRendererBitmap> mScrollStrip;
    OWWidgetButton<ZEUIRendererBitmap> mFace;
    std::array<OWWidgetRadioButton<ZEUIRendererBitmap>, kSlotCount> mActionButtons;   // ring 0, 1, 2
    ZEWidgetButton<ZEUIRendererBitmap> mAmulet;
    ZEWidgetButton<OWUIRendererBlinking> mGuard;
    ZEWidgetButton<ZEUIRendererBitmap> mTrumpet;
    ZEWidgetPicture<OWUIRendererBlinking> mSword;
    std::array<OWWidgetFallingButton<OWUIRendererShiftingTitbit>, kSlotCount> mQuickActionSlots;

    uint16_t muwPlace = 0;
    bool mbOpened = false;
    bool mbBurnt = false;
    bool mbTwoButtons = false;
    bool mbInBar = false;   // set by the portrait bar
    uint16_t muwFastCountdown = 0;
    OWElementActorPC* mpFastTarget = nullptr;
    bool mbFastIsQuickAction = false;
    uint16_t muwFastQuickActionSlot = 0;
    std::array<int32_t, kSlotCount> mlAlternateSlotPictures{};
    std::array<bool, kSlotCount> mbSlotSwapped{};
    std::array<int16_t, kSlotCount> mswSlotBlinkCounts{};
    std::array<int16_t, kSlotCount> mswSlotBlinkTimers{};
    std::array<ZEGeoBoundingBox2D, kBoxCount> mOpenBoxes;
    std::array<ZEGeoBoundingBox2D, kBoxCount> mClosedBoxes;
    OWElementActorPC* mpCharacter;   // the owner
    ZEGeoPoint2D mNamePoint;
    std::array<uint16_t, kSlotCount> muwActionCounters{};
    std::unique_ptr<ZEFont> mpNameFont;
    std::unique_ptr<ZEFont> mpShadowFont;   // may be missing: no shadows then
    ZENativeRenderContext mRenderContext;

private:
    bool IsActionButton(OWactionPortraitID id) const { return id < kSlotCount && (id < 2 || !mbTwoButtons); }
    bool IsSlot(OWquickActionPortraitID slot) const { return slot < kSlotCount; }
    void ComputeBoxes();
    void MoveTo(ZEWidget& widget, const ZEGeoBoundingBox2D& box);
    void PlaceSlots(const std::array<ZEGeoBoundingBox2D, kBoxCount>& boxes);
    void SetNamePoint(const ZEGeoBoundingBox2D& faceBox);
    void MoveGaugeAboveScroll();
    void SwapSlotPictures(uint16_t slot);
    // The widget's box without the window's rounding: the union of gauge, scroll strip and face.
    ZEGeoBoundingBox2D UnionOf(const std::array<ZEGeoBoundingBox2D, kBoxCount>& boxes) const;
    void DrawText(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint16_t reduction);
    void DrawCounters();
    void DrawSword();
    void UpdateGuardWidgets();
    bool IsHit(const ZEGeoPoint2D& point) const;
    ZEUIEvent* ProcessBurntInput(const ZEUIInput& input);
    ZEUIEvent* ProcessDoubleClick(const ZEUIInput& input);
    // In the hideout, once the next mission is chosen, the character joins its team or leaves it.
    void ChangeMissionTeam(bool join) const;
    ZEUIEvent* OwnRecord(ZEUIMsg kind, uint32_t parameter);
};
