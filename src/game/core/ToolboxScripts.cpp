/*
 * Reads an object's script reference from a stream and binds the machine to the class it names.
 * The record is a presence byte and then, unless that is 0, a 16-bit length and the name.
 */
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/core/VMCoreCustom.h"
#include "game/map/OWLevelReferences.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <string>

namespace {

constexpr const char* kRecord = "script reference";

}   // namespace

bool Toolbox::InitializeScriptFromStream(ZEFile& file, VMCoreCustom& machine)
{
    if (OWLevelReferences::ReadField<uint8_t>(file, kRecord) == 0)
        return false;
    const auto length = OWLevelReferences::ReadField<uint16_t>(file, kRecord);
    if (length > file.GetSize() - file.GetPosition())
        OWLevelReferences::ReportTruncated(kRecord);
    std::string name(length, '\0');
    if (length > 0 && file.Serialize(name.data(), length) != ZEFile::kNoError)
        OWLevelReferences::ReportTruncated(kRecord);
    if (name.empty()) {
        ZEError(true, __FILE__, __LINE__, "Script error: a scripted object had no valid script class name.");
        return false;
    }
    // Tested only after the name is read, so the stream stands past the record with scripts off as
    // well.
    if (!gGlobalOptions.bScriptsEnabled)
        return false;
    return machine.Bind(name);
}
