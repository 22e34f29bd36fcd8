// The one level engine, and the element references of saved games that every subsystem writes and reads
// through it.
#include "game/level/OWEngine.h"

#include "game/core/OWScript.h"
#include "game/elements/OWElement.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

// Null until an engine is set; the functions below test it before they use it.
OWEngine* OWEngine::mpEngine = nullptr;

namespace {

// Stands for "no element" in the saved file, so no real element may carry this creation number.
constexpr uint32_t kNoElement = 0xFFFFFFFF;

// Returns false so that Field can report and fail in one expression.
bool Report(ZEFile& file)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

// The || calls Report only when the read or write has failed.
template <class T> bool Field(ZEFile& file, T& value)
{
    return file.Serialize(value) == ZEFile::kNoError || Report(file);
}

}   // namespace

// Saves a pointer as the element's creation number and finds the element again by that number on
// loading. The elements must therefore be in marrayElements before references to them are read. A
// number that matches none gives null and still counts as success.
bool OWEngine::SerializeElementPointer(ZEFile& file, OWElement*& element)
{
    // Reading, the old pointer is never looked at: loading may already have deleted what it named.
    uint32_t number = !file.IsReading() && element ? element->GetCreationNumber() : kNoElement;
    if (file.Serialize(number) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                file.TranslateLastError().c_str());
        return false;
    }
    if (file.IsReading()) {
        element = nullptr;
        if (number != kNoElement && mpEngine)
            element = mpEngine->FindElement(number);
    }
    return true;
}

// Reports the mismatch and leaves a mark on the engine, since this function returns nothing to its
// caller.
void OWEngine::RefuseReference()
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
            "a reference to another kind of element");
    if (mpEngine)
        mpEngine->mbReferenceRefused = true;
}

// The direction matters only if two elements share a number: from the front the earlier entry
// wins, otherwise the later one.
OWElement* OWEngine::FindElement(uint32_t creationNumber, bool fromFront) const
{
    if (fromFront) {
        for (OWElement* element : marrayElements)
            if (element->GetCreationNumber() == creationNumber)
                return element;
        return nullptr;
    }
    for (unsigned int i = marrayElements.Size(); i-- > 0;)
        if (marrayElements.Get(i)->GetCreationNumber() == creationNumber)
            return marrayElements.Get(i);
    return nullptr;
}

bool OWEngine::SerializeActor(ZEFile& file, OWElement*& element)
{
    // An element that has left the level is saved as none.
    OWElement* known = element && mpEngine && mpEngine->marrayElements.Find(element) >= 0 ? element : nullptr;
    // Works on a copy, so saving does not change the caller's pointer even when the element is
    // written as none.
    if (!SerializeElementPointer(file, known))
        return false;
    if (file.IsReading())
        element = known;
    return true;
}

// A presence byte comes first, and the fields follow only when it is not 0. Reading creates a new
// OWPointScript, while writing leaves the caller's as it is.
bool OWEngine::SerializeLocation(ZEFile& file, OWPointScript*& location)
{
    uint8_t present = location ? 1 : 0;
    if (!Field(file, present))
        return false;
    if (file.IsReading()) {
        location = nullptr;
        if (present == 0) {
            // A missing location also gets its entry, so the storage list holds one entry for each
            // location read, in the order of the file.
            OWScript::mlistLocationStorage.InsertLast(nullptr);
            return true;
        }
        location = new OWPointScript;
        OWScript::mlistLocationStorage.InsertLast(location);
    } else if (present == 0) {
        return true;
    }
    // One byte with no meaning here: written as 0, and read only to keep the following fields in
    // step.
    uint8_t reserved = 0;
    OWSector* sector = location->mpMotionArea;
    if (!Field(file, reserved) || !Field(file, location->x) || !Field(file, location->y) ||
        !Field(file, location->muwLayer) || !Field(file, location->mbActive))
        return false;
    // The sector can be saved or found only through the grid, so without one the whole location
    // fails.
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid || !grid->SerializeSectorPointer(file, sector))
        return false;
    location->mpMotionArea = sector;
    return true;
}
