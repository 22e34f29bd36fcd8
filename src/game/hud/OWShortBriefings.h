// The mission's short goals as the pause menu lists them: two lists of briefings, each ticked once its
// goal is reached. Scripts add and tick them; the menu builds their widgets into its window and takes
// them out again before the window goes. A briefing never moves between the lists and is never removed.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <cstdint>
#include <string>
#include <vector>

class OWMenuWindow;
class ZEFile;
class ZEWidget;

class OWShortBriefings
{
public:
    struct ShortBriefing
    {
        uint32_t mulID = 0;   // index in the level's short-briefing strings
        bool mbDone = false;
    };

    // With fill set, every briefing of the current level goes to the first list.
    explicit OWShortBriefings(bool fill);
    // The widgets must have been destroyed first.
    ~OWShortBriefings();
    OWShortBriefings(const OWShortBriefings&) = delete;
    OWShortBriefings& operator=(const OWShortBriefings&) = delete;

    // The lists.
    void AddShortBriefing(uint32_t id, bool firstList);
    void DoneShortBriefing(uint32_t id);
    bool HasShortBriefing(uint32_t id) const;
    unsigned int GetShortBriefingNumber(bool firstList) const;
    std::wstring GetShortBriefingText(const ShortBriefing& briefing) const;
    static bool IsSearchedShortBriefing(const ShortBriefing& briefing);

    // The widgets in the menu's window: both lists with the separator between them.
    void CreateWidgets(OWMenuWindow* window, const ZEGeoBoundingBox2D& box);
    void DestroyWidgets();

    // One routine for both directions: the file decides whether it reads or writes.
    bool Serialize(ZEFile& file);
    static bool SerializeShortBriefing(ZEFile& file, ShortBriefing& briefing);

private:
    // One list of the saved record, in either direction.
    static bool SerializeList(ZEFile& file, std::vector<ShortBriefing>& list);
    // Each moves the box's top below what it placed.
    void CreateWidgets(OWMenuWindow* window, ZEGeoBoundingBox2D& box, bool firstList);
    void CreateSeparator(OWMenuWindow* window, ZEGeoBoundingBox2D& box);

    std::vector<ShortBriefing> mvectorFirst;
    std::vector<ShortBriefing> mvectorSecond;
    std::vector<ZEWidget*> mvectorWidgets;   // owned; deleted by DestroyWidgets
    ZEWidgetPicture<ZEUIRendererBitmap> mSeparator;
    OWMenuWindow* mpWindow = nullptr;

    static uint32_t ulCurID;   // the id the search predicate looks for
};
