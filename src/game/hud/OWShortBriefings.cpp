/*
 * Keeps two lists of goal ids with a done flag and turns them into labels, ticks and a separator
 * stacked down a box. Lookups go through a static predicate that compares with ulCurID, so a
 * search stores its id there first. CreateWidgets remembers the window, and DestroyWidgets needs
 * it to take the widgets out again before freeing them. Saving and loading share the field order
 * of one item routine, but reading a list has its own loop.
 */
#include "game/hud/OWShortBriefings.h"

#include "game/campaign/OWContainerToolbox.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWMenuWindow.h"
#include "resdescr/CResDescrManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIRendererText.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"

#include <algorithm>

// Shared by all instances and overwritten by each search, so its value means nothing between
// calls.
uint32_t OWShortBriefings::ulCurID = 0;

namespace {

constexpr const char* kOpenFont = "ActiveShortBriefing";
constexpr const char* kDoneFont = "InactiveShortBriefing";
constexpr int32_t kTickPicture = 142;
constexpr int32_t kSeparatorPicture = 283;
constexpr float kTickMargin = 15.0f;
constexpr float kLineGap = 3.0f;
constexpr float kSeparatorGap = 10.0f;
// Size of one saved briefing as given to the container routine: four bytes of id and one of flag.
// It has to change along with SerializeShortBriefing.
constexpr int kBriefingBytes = 5;
constexpr const wchar_t* kInvalidText = L"Invalid short briefing ID...";

using Label = ZEWidgetLabel<ZEUIRendererText>;
using Tick = ZEWidgetMultiPicture<ZEUIRendererBitmap>;

// The description of the level being played; none outside a level or when it has none.
CResDescrManager::SResDescLevel* CurrentLevel()
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetDynResources(0) : nullptr;
}

ZEGeoBoundingBox2D EmptyBoxAt(const ZEGeoPoint2D& corner)
{
    return ZEGeoBoundingBox2D(corner, corner);
}

}   // namespace

OWShortBriefings::OWShortBriefings(bool fill)
{
    // Without fill the lists start empty, ready for scripts or a loaded game. With it, the ids run
    // from 0 to ulCount - 1, the indexes that GetShortBriefingText uses.
    if (!fill)
        return;
    const CResDescrManager::SResDescLevel* level = CurrentLevel();
    if (level == nullptr)
        return;
    for (uint32_t id = 0; id < level->shortBriefing.ulCount; ++id)
        AddShortBriefing(id, true);
}

OWShortBriefings::~OWShortBriefings() = default;

void OWShortBriefings::AddShortBriefing(uint32_t id, bool firstList)
{
    // Both lists are checked, so an id exists once at most. Adding it again, even for the other
    // list, neither moves it nor clears its done flag.
    if (HasShortBriefing(id))
        return;
    (firstList ? mvectorFirst : mvectorSecond).push_back({id, false});
}

void OWShortBriefings::DoneShortBriefing(uint32_t id)
{
    // Has to be set before the searches, as the predicate receives nothing but the briefing. An id
    // found in neither list is ignored.
    ulCurID = id;
    for (std::vector<ShortBriefing>* list : {&mvectorFirst, &mvectorSecond}) {
        const auto found = std::find_if(list->begin(), list->end(), IsSearchedShortBriefing);
        if (found != list->end()) {
            found->mbDone = true;
            return;
        }
    }
}

// Although const, it changes the static ulCurID.
bool OWShortBriefings::HasShortBriefing(uint32_t id) const
{
    ulCurID = id;
    return std::any_of(mvectorFirst.begin(), mvectorFirst.end(), IsSearchedShortBriefing) ||
           std::any_of(mvectorSecond.begin(), mvectorSecond.end(), IsSearchedShortBriefing);
}

unsigned int OWShortBriefings::GetShortBriefingNumber(bool firstList) const
{
    return static_cast<unsigned int>((firstList ? mvectorFirst : mvectorSecond).size());
}

// A missing level, resource manager or string gives the fixed error text, so a label still has
// something to display.
std::wstring OWShortBriefings::GetShortBriefingText(const ShortBriefing& briefing) const
{
    const CResDescrManager::SResDescLevel* level = CurrentLevel();
    std::wstring text;
    if (level == nullptr || ZEResourceManager::mpResourceManager == nullptr ||
        !ZEResourceManager::mpResourceManager->GetStringForResource(
            static_cast<int32_t>(level->shortBriefing.ulTextId), briefing.mulID, text))
        return kInvalidText;
    return text;
}

bool OWShortBriefings::IsSearchedShortBriefing(const ShortBriefing& briefing)
{
    return briefing.mulID == ulCurID;
}

void OWShortBriefings::CreateWidgets(OWMenuWindow* window, const ZEGeoBoundingBox2D& box)
{
    // The caller's box stays as it is; this copy shrinks from the top as the three steps place
    // their widgets, and so their order here is the order on screen.
    ZEGeoBoundingBox2D running = box;
    CreateWidgets(window, running, true);
    CreateSeparator(window, running);
    CreateWidgets(window, running, false);
}

void OWShortBriefings::CreateWidgets(OWMenuWindow* window, ZEGeoBoundingBox2D& box, bool firstList)
{
    if (window == nullptr)
        return;
    ZEFont* open = window->GetFont(kOpenFont);
    ZEFont* done = window->GetFont(kDoneFont);
    mpWindow = window;
    for (const ShortBriefing& briefing : firstList ? mvectorFirst : mvectorSecond) {
        auto* label = new Label;
        ZEGeoBoundingBox2D textBox(box.GetMin() + ZEGeoVector2D(kTickMargin, 0.0f), box.GetMax());
        // The label first gets all the remaining height, because the height it needs is known only
        // once text, font, alignment and width are set. It is then cut down to that height.
        label->Create(GetShortBriefingText(briefing), textBox, 0, -1);
        ZEFont* font = briefing.mbDone ? done : open;
        ZEUIRendererText& renderer = label->GetRenderer();
        renderer.SetFont(font, font, font, font);
        renderer.SetAlignment(ZETextLayoutFlags(ZETextLayout::Justified));
        const float height = static_cast<float>(renderer.GetNeededHeight());
        textBox = ZEGeoBoundingBox2D(textBox.GetMin(),
                                     ZEGeoPoint2D(textBox.GetMax().x, textBox.GetMin().y + height));
        label->SetPosition(textBox);
        mvectorWidgets.push_back(label);
        window->AddWidget(label);
        // The tick stands at the left edge of the box, in the margin of 15 that the text leaves
        // free. Its box is empty at creation.
        if (briefing.mbDone) {
            auto* tick = new Tick;
            tick->Create(L"", EmptyBoxAt(box.GetMin()), 0, kTickPicture);
            tick->SelectPicture(0);
            mvectorWidgets.push_back(tick);
            window->AddWidget(tick);
        }
        // A text 20 high moves the top down by 23, so the next briefing starts below it with a gap
        // of 3.
        box = ZEGeoBoundingBox2D(box.GetMin() + ZEGeoVector2D(0.0f, height + kLineGap), box.GetMax());
    }
}

void OWShortBriefings::CreateSeparator(OWMenuWindow* window, ZEGeoBoundingBox2D& box)
{
    // With one list empty there is nothing to separate, and the box keeps its top.
    if (window == nullptr || mvectorFirst.empty() || mvectorSecond.empty())
        return;
    mSeparator.Create(L"", EmptyBoxAt(box.GetMin()), 0, kSeparatorPicture);
    window->AddWidget(&mSeparator);
    // The size is read back from the widget because it was created with an empty box; only then
    // can it be centred.
    const ZEGeoBoundingBox2D& placed = mSeparator.mboxWidget;
    const float width = placed.GetMax().x - placed.GetMin().x;
    const float height = placed.GetMax().y - placed.GetMin().y;
    const float boxWidth = box.GetMax().x - box.GetMin().x;
    mSeparator.SetPosition(
        ZEGeoPoint2D(box.GetMin().x + (boxWidth - width) * 0.5f, box.GetMin().y + kSeparatorGap));
    // The gap is counted above and below: a separator 4 high moves the top down by 24.
    box = ZEGeoBoundingBox2D(box.GetMin() + ZEGeoVector2D(0.0f, height + 2 * kSeparatorGap), box.GetMax());
}

// Each widget leaves the window before it is deleted, so the window keeps no pointer to freed
// memory. This relies on DeleteWidget merely taking the widget out: it is also called for
// mSeparator, which is a member and must not be freed.
void OWShortBriefings::DestroyWidgets()
{
    for (ZEWidget* widget : mvectorWidgets) {
        if (mpWindow != nullptr)
            mpWindow->DeleteWidget(widget);
        delete widget;
    }
    mvectorWidgets.clear();
    if (mpWindow != nullptr)
        mpWindow->DeleteWidget(&mSeparator);
    // Makes a second call harmless: the list is empty and there is no window left to ask.
    mpWindow = nullptr;
}

bool OWShortBriefings::SerializeShortBriefing(ZEFile& file, ShortBriefing& briefing)
{
    return ZERecord(file).Field(briefing.mulID).Field(briefing.mbDone).Succeeded();
}

bool OWShortBriefings::SerializeList(ZEFile& file, std::vector<ShortBriefing>& list)
{
    if (!file.IsReading())
        return OWContainerToolbox::SerializeContainer(file, list, SerializeShortBriefing, kBriefingBytes);
    // The shared reader refuses a count that the rest of the file cannot hold and so reads none of the
    // list. A briefing is small and nothing is reserved for the count, so the briefings take each item as
    // it comes: a list cut short keeps those read before the end.
    list.clear();
    // Stays 0 unless the file supplies a value. A count that cannot be read leaves the list empty,
    // as it was cleared above.
    uint32_t count = 0;
    if (!ZERecord(file).Field(count).Succeeded())
        return false;
    for (uint32_t read = 0; read < count; ++read) {
        ShortBriefing briefing;
        if (!SerializeShortBriefing(file, briefing))
            return false;
        // A briefing is added only after both its fields were read, so a half-read one is not
        // kept.
        list.push_back(briefing);
    }
    return true;
}

bool OWShortBriefings::Serialize(ZEFile& file)
{
    // Only a wrong section marker stops the level state (it is fatal); a list that fails keeps what was
    // read of it, and the other list is still read.
    ZERecord(file, "OWShortBriefings");
    SerializeList(file, mvectorFirst);
    SerializeList(file, mvectorSecond);
    return true;
}
