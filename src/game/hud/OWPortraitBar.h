// The bar of portraits at the bottom of the screen: five places, the portraits ordered by their
// characters' priority, scrolled when there are more. Additions and removals are queued and applied at
// the next update, since they may be asked for while the interface is being walked. The characters own
// their portraits; the bar only shows them.
#pragma once

#include <cstdint>
#include <vector>

class OWElementActorPC;
class OWWidgetPortrait;
class ZEUI;
struct OWPCDescription;

class OWPortraitBar
{
public:
    static constexpr uint32_t kPlaceCount = 5;

    explicit OWPortraitBar(ZEUI* ui) : mpUI(ui) {}

    void AddPortrait(OWWidgetPortrait* portrait);
    void RemovePortrait(OWWidgetPortrait* portrait);
    void RemoveAllPortraits();
    void Update();
    void Reset();
    void ShiftPortraitsToLeft();
    void ShiftPortraitsToRight();
    void Resize();
    void UpdateBlinkings();
    void SetPortraitOpened(const OWElementActorPC* character, bool open);
    void SetAllPortraitOpened(bool open);
    void DoTetrisQA(uint32_t slot);
    OWWidgetPortrait* FindPortrait(const OWElementActorPC* character) const;
    OWWidgetPortrait* FindPortrait(const OWPCDescription* description) const;
    int GetPortraitIndex(const OWWidgetPortrait* portrait) const;
    uint32_t GetPortraitNumber() const { return static_cast<uint32_t>(mShown.size()); }
    // The order of the bar: a's character comes first when its priority is at least b's.
    static bool AreOrderedByPriority(const OWWidgetPortrait* a, const OWWidgetPortrait* b);

private:
    void MakeAllRemovals();
    void MakeAllAdditions();
    void MakePlacement();

public:
    std::vector<OWWidgetPortrait*> mShown;   // in display order
    std::vector<OWWidgetPortrait*> mToAdd;
    std::vector<OWWidgetPortrait*> mToRemove;
    ZEUI* mpUI;
    uint32_t mulFirstShown = 0;
    bool mbDirty = false;
};
