/*
 * Keeps the portraits on show in priority order and spreads them over the five places of the bar.
 * Add and remove requests change the two queues and a portrait's mbInBar flag at once, while
 * mShown and the interface follow in Update, which removes, adds, sorts and then places. Scrolling
 * moves mulFirstShown and sets mbDirty, so it too takes effect at the next Update. Lookups
 * therefore differ in whether they see a portrait that is still queued.
 */
#include "game/hud/OWPortraitBar.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/ui/ZEUI.h"

#include <algorithm>

namespace {

// A character without a profile ranks as priority 0, at the end of the bar. The portrait must have
// a character.
uint16_t PriorityOf(const OWWidgetPortrait* portrait)
{
    const OWCharacterProfile* profile = portrait->mpCharacter->mpProfile;
    return profile != nullptr ? profile->priority : 0;
}

bool Holds(const std::vector<OWWidgetPortrait*>& list, const OWWidgetPortrait* portrait)
{
    return std::find(list.begin(), list.end(), portrait) != list.end();
}

void Erase(std::vector<OWWidgetPortrait*>& list, const OWWidgetPortrait* portrait)
{
    list.erase(std::remove(list.begin(), list.end(), portrait), list.end());
}

}   // namespace

bool OWPortraitBar::AreOrderedByPriority(const OWWidgetPortrait* a, const OWWidgetPortrait* b)
{
    return PriorityOf(a) >= PriorityOf(b);
}

// The latest request wins: adding cancels a pending removal, and RemovePortrait does the reverse,
// so a portrait is not left in both queues.
void OWPortraitBar::AddPortrait(OWWidgetPortrait* portrait)
{
    if (!Holds(mToAdd, portrait)) {
        mToAdd.push_back(portrait);
        portrait->mbInBar = true;
    }
    Erase(mToRemove, portrait);
}

void OWPortraitBar::RemovePortrait(OWWidgetPortrait* portrait)
{
    if (!Holds(mToRemove, portrait)) {
        mToRemove.push_back(portrait);
        portrait->mbInBar = false;
    }
    Erase(mToAdd, portrait);
}

// Queues what is in mShown and leaves mToAdd alone, which is why Reset empties that queue first.
void OWPortraitBar::RemoveAllPortraits()
{
    const std::vector<OWWidgetPortrait*> shown = mShown;
    for (OWWidgetPortrait* portrait : shown)
        RemovePortrait(portrait);
}

void OWPortraitBar::Update()
{
    if (!mToAdd.empty() || !mToRemove.empty()) {
        MakeAllRemovals();
        MakeAllAdditions();
        MakePlacement();
    } else if (mbDirty) {
        MakePlacement();
    }
}

void OWPortraitBar::Reset()
{
    mToAdd.clear();
    RemoveAllPortraits();
    // Applies the removals at once instead of at the next regular update.
    Update();
    mulFirstShown = 0;
    mbDirty = false;
}

void OWPortraitBar::MakeAllRemovals()
{
    for (OWWidgetPortrait* portrait : mToRemove) {
        // A removal may name a portrait that was queued and withdrawn before it was ever shown;
        // the interface does not know it, so it is skipped.
        if (!Holds(mShown, portrait))
            continue;
        Erase(mShown, portrait);
        if (mpUI != nullptr)
            mpUI->RemoveWindow(portrait);
    }
    mToRemove.clear();
}

void OWPortraitBar::MakeAllAdditions()
{
    for (OWWidgetPortrait* portrait : mToAdd) {
        // A portrait already on show keeps its entry, so adding it twice does not list it twice.
        if (!Holds(mShown, portrait)) {
            mShown.push_back(portrait);
            if (mpUI != nullptr)
                mpUI->AddWindow(portrait);
        }
        // The minimap stays above the portraits.
        if (mpUI != nullptr && OWMinimap::mpMinimap != nullptr)
            mpUI->MoveToFront(OWMinimap::mpMinimap);
    }
    // A bubble sort that swaps only a strictly lower priority forward keeps equals in their order.
    for (size_t last = mShown.size(); last > 1; --last) {
        bool swapped = false;
        for (size_t i = 1; i < last; ++i)
            if (PriorityOf(mShown[i - 1]) < PriorityOf(mShown[i])) {
                std::swap(mShown[i - 1], mShown[i]);
                swapped = true;
            }
        if (!swapped)
            break;
    }
    mToAdd.clear();
}

void OWPortraitBar::MakePlacement()
{
    const auto count = static_cast<uint32_t>(mShown.size());
    if (count <= kPlaceCount) {
        for (uint32_t i = 0; i < count; ++i) {
            mShown[i]->Displace(static_cast<uint16_t>(i));
            mShown[i]->SetEnable(true);
        }
        mulFirstShown = 0;
    } else {
        // Removals may have left the scroll position beyond the end, so it is brought back into
        // range before use.
        mulFirstShown %= count;
        for (uint32_t i = 0; i < count; ++i) {
            // Adding count first keeps the unsigned subtraction from wrapping. With 7 portraits
            // and mulFirstShown 5, indexes 5 and 6 get places 0 and 1, indexes 0 to 2 get places 2
            // to 4, and indexes 3 and 4 are disabled.
            const uint32_t place = (count + i - mulFirstShown) % count;
            if (place < kPlaceCount) {
                mShown[i]->Displace(static_cast<uint16_t>(place));
                mShown[i]->SetEnable(true);
            } else {
                mShown[i]->SetEnable(false);
            }
        }
    }
    mbDirty = false;
}

void OWPortraitBar::ShiftPortraitsToLeft()
{
    const auto count = static_cast<uint32_t>(mShown.size());
    if (count <= kPlaceCount)
        return;
    // Steps back with wrap-around: with 7 portraits, 0 becomes 6.
    mulFirstShown = (count + mulFirstShown - 1) % count;
    mbDirty = true;
}

void OWPortraitBar::ShiftPortraitsToRight()
{
    const auto count = static_cast<uint32_t>(mShown.size());
    if (count <= kPlaceCount)
        return;
    mulFirstShown = (mulFirstShown + 1) % count;
    mbDirty = true;
}

void OWPortraitBar::Resize()
{
    const auto count = static_cast<uint32_t>(mShown.size());
    // The inverse of the formula in MakePlacement: it goes from place to portrait and touches the
    // visible ones alone. An empty bar skips the loop, and with it the modulo by zero.
    for (uint32_t i = 0; i < std::min(count, kPlaceCount); ++i)
        mShown[(i + mulFirstShown) % count]->Displace(static_cast<uint16_t>(i));
}

void OWPortraitBar::UpdateBlinkings()
{
    for (OWWidgetPortrait* portrait : mShown)
        portrait->UpdateBlinkingWidgets();
}

void OWPortraitBar::SetPortraitOpened(const OWElementActorPC* character, bool open)
{
    OWWidgetPortrait* portrait = FindPortrait(character);
    if (portrait == nullptr)
        return;
    if (open)
        portrait->Open();
    else
        portrait->Close();
}

void OWPortraitBar::SetAllPortraitOpened(bool open)
{
    for (OWWidgetPortrait* portrait : mShown) {
        // Closing applies to every portrait shown; opening leaves out burnt portraits and
        // characters that cannot be selected.
        if (!open)
            portrait->Close();
        else if (!portrait->mbBurnt && portrait->mpCharacter->IsSelectable())
            portrait->Open();
    }
}

void OWPortraitBar::DoTetrisQA(uint32_t slot)
{
    for (OWWidgetPortrait* portrait : mShown)
        if (portrait->IsEnabled())
            portrait->DoTetrisQA(static_cast<uint16_t>(slot));
}

OWWidgetPortrait* OWPortraitBar::FindPortrait(const OWElementActorPC* character) const
{
    // The queue is searched too, so a portrait can be found between AddPortrait and the next
    // Update. The search by description below covers mShown alone.
    for (OWWidgetPortrait* portrait : mToAdd)
        if (portrait->mpCharacter == character)
            return portrait;
    for (OWWidgetPortrait* portrait : mShown)
        if (portrait->mpCharacter == character)
            return portrait;
    return nullptr;
}

OWWidgetPortrait* OWPortraitBar::FindPortrait(const OWPCDescription* description) const
{
    for (OWWidgetPortrait* portrait : mShown)
        if (portrait->mpCharacter->mpDescription == description)
            return portrait;
    return nullptr;
}

// Gives the position in priority order, not the place on screen, which also depends on the
// scrolling. A portrait that is still queued yields -1.
int OWPortraitBar::GetPortraitIndex(const OWWidgetPortrait* portrait) const
{
    const auto found = std::find(mShown.begin(), mShown.end(), portrait);
    return found == mShown.end() ? -1 : static_cast<int>(found - mShown.begin());
}
