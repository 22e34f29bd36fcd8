// The accessors by id. Each reads one table and brings a resource that is out of memory back from its
// file first, so that callers never see whether it had been dismissed.

#include "zelibng/resources/ZEResourceManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {

constexpr const char* kUnableToRecover = "Unable to recover a resource";

// Handed out by reference when a cursor is missing, so the point has to outlive the call; the one
// static object serves each such caller.
const ZEGeoPoint2D& NoHotSpot()
{
    static const ZEGeoPoint2D point(0, 0);
    return point;
}

}   // namespace

// Looks the id up, and on a miss recovers the resource and looks again. The result points into the
// table itself, so it must not be kept once the entry may be erased. A null failure text turns the
// message off.
template <class Table>
typename Table::mapped_type* ZEResourceManager::Find(Table& table, int32_t id, const char* failure)
{
    auto found = table.find(id);
    if (found != table.end())
        return &found->second;
    if (!RecoverResource(id)) {
        if (failure != nullptr)
            ZEError(false, __FILE__, __LINE__, "%s", failure);
        return nullptr;
    }
    // A resource of another kind was found in its own table: no entry here, and nothing to report.
    found = table.find(id);
    // Null here means that the recovery worked but filled another table, for example when a string
    // table's id is asked for among the surfaces.
    return found != table.end() ? &found->second : nullptr;
}

// An id that cannot be found leaves surface as it was, while an index past the end sets it to
// kNoSurface. With three pictures, index 2 is the last that succeeds.
bool ZEResourceManager::GetSurfaceForResource(int32_t id, uint32_t index, uint32_t& surface)
{
    const std::vector<uint32_t>* surfaces = Find(mSurfaces, id, kUnableToRecover);
    if (surfaces == nullptr)
        return false;
    if (index >= surfaces->size()) {
        surface = kNoSurface;
        return false;
    }
    // The slot itself may hold kNoSurface, for a picture that is absent or did not decode. The
    // result is still true, so callers have to test the surface too.
    surface = (*surfaces)[index];
    return true;
}

bool ZEResourceManager::GetSurfaceForResource(int32_t id, ZEResourceWidgetID state, uint32_t& surface)
{
    const std::vector<uint32_t>* surfaces = Find(mSurfaces, id, kUnableToRecover);
    if (surfaces == nullptr)
        return false;
    const auto slot = static_cast<int32_t>(state);
    // The sign is tested before the cast to size_t, which would turn a negative state into a huge
    // index. Caret (5) fails on a button, which has four slots.
    if (slot < 0 || static_cast<size_t>(slot) >= surfaces->size()) {
        surface = kNoSurface;
        return false;
    }
    surface = (*surfaces)[static_cast<size_t>(slot)];
    return true;
}

// Width and height are maximised separately: pictures of 10x40 and 30x20 give 30x40, a size that
// neither of them has.
bool ZEResourceManager::GetDimension(int32_t id, ZEGeoVector2D& size)
{
    const std::vector<uint32_t>* surfaces = Find(mSurfaces, id, kUnableToRecover);
    if (surfaces == nullptr)
        return false;
    size = ZEGeoVector2D(0, 0);
    bool any = false;
    for (const uint32_t surface : *surfaces) {
        if (surface == kNoSurface)
            continue;
        any = true;
        size.x = std::max(size.x, static_cast<float>(mpDrawManager->GetWidth(surface)));
        size.y = std::max(size.y, static_cast<float>(mpDrawManager->GetHeight(surface)));
    }
    // False with a size of 0x0 when the entry exists but each of its slots is empty.
    return any;
}

uint32_t ZEResourceManager::GetNumberOfPictureOfCollection(int32_t id)
{
    const std::vector<uint32_t>* surfaces = Find(mSurfaces, id, kUnableToRecover);
    // Empty slots are counted as well, so this is the bound for the index and not the number of
    // drawable pictures.
    return surfaces != nullptr ? static_cast<uint32_t>(surfaces->size()) : 0;
}

// Does the lookup itself instead of through Find, because its message names the id. On false, text
// keeps its former value.
bool ZEResourceManager::GetStringForResource(int32_t id, uint32_t index, std::wstring& text)
{
    auto found = mStrings.find(id);
    if (found == mStrings.end()) {
        if (!RecoverResource(id)) {
            ZEError(false, __FILE__, __LINE__, "Unable to recover resource %ld", static_cast<long>(id));
            return false;
        }
        found = mStrings.find(id);
        if (found == mStrings.end())
            return false;
    }
    if (index >= found->second.size())
        return false;
    text = found->second[index];
    return true;
}

uint32_t ZEResourceManager::GetNumberOfStringOfCollection(int32_t id)
{
    const std::vector<std::wstring>* texts = Find(mStrings, id, kUnableToRecover);
    return texts != nullptr ? static_cast<uint32_t>(texts->size()) : 0;
}

bool ZEResourceManager::GetSampleForResource(int32_t id, uint32_t index, std::string& name)
{
    // A missing table and an index past its end give the same false, and name is left untouched in
    // both cases.
    const std::vector<std::string>* names = Find(mSamples, id, kUnableToRecover);
    if (names == nullptr || index >= names->size())
        return false;
    name = (*names)[index];
    return true;
}

uint32_t ZEResourceManager::GetNumberOfSampleOfCollection(int32_t id)
{
    const std::vector<std::string>* names = Find(mSamples, id, kUnableToRecover);
    return names != nullptr ? static_cast<uint32_t>(names->size()) : 0;
}

const ZEGeoPoint2D& ZEResourceManager::GetHotSpotForMouse(int32_t id)
{
    const ZEResourceMouseEntry* mouse = Find(mCursors, id, kUnableToRecover);
    return mouse != nullptr ? mouse->mHotSpot : NoHotSpot();
}

uint16_t ZEResourceManager::GetFrameLengthForMouse(int32_t id)
{
    const ZEResourceMouseEntry* mouse = Find(mCursors, id, kUnableToRecover);
    // 0 stands for a missing cursor as well as for a stored length of 0.
    return mouse != nullptr ? mouse->muwFrameLength : 0;
}

uint16_t ZEResourceManager::GetFlagsForMouse(int32_t id)
{
    const ZEResourceMouseEntry* mouse = Find(mCursors, id, kUnableToRecover);
    return mouse != nullptr ? mouse->muwFlags : 0;
}
