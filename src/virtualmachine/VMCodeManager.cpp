/*
 * Opens, reads and closes one compiled script file, then answers name lookups by scanning its
 * classes and functions in order.
 */
#include "virtualmachine/VMCodeManager.h"

bool VMCodeManager::Load(const std::string& path)
{
    if (!OpenSCB(path, true))
        return false;
    // The result is held back so that the file is closed after a failed read too.
    const bool read = ReadSCB() != 0;
    CloseSCB();
    return read;
}

const ClassInformations* VMCodeManager::SearchClass(std::string_view name) const
{
    for (const auto& information : GetClasses())
        if (information->mstrClassName == name)
            return information.get();
    return nullptr;
}

const FunctionInformations* VMCodeManager::SearchFunction(const ClassInformations& information,
                                                          std::string_view name)
{
    for (const FunctionInformations& function : information.marrayFunctions)
        if (function.mstrName == name)
            return &function;
    return nullptr;
}
