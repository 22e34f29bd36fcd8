// The one level engine, and the element references of saved games that every subsystem writes and reads
// through it.
#include "game/level/OWEngine.h"

#include "game/elements/OWElement.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

OWEngine* OWEngine::mpEngine = nullptr;

namespace {

constexpr uint32_t kNoElement = 0xFFFFFFFF;

}   // namespace

bool OWEngine::SerializeElementPointer(ZEFile& file, OWElement*& element)
{
    uint32_t number = element ? element->GetCreationNumber() : kNoElement;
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
