/*
 * Moves float and bool fields through a ZEFile one at a time. On an error Reported logs the file's
 * last error and supplies the false that the caller returns; the fields before the failed one stay
 * transferred.
 */
#include "zelibng/geometry/ZEGeoSerialize.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

namespace {

bool Reported(ZEFile& file, const char* source)
{
    ZEError(false, source, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

}   // namespace

bool ZEGeoSerialize::Floats(ZEFile& file, const char* source, std::initializer_list<float*> fields)
{
    for (float* field : fields) {
        if (file.Serialize(*field) != ZEFile::kNoError)
            return Reported(file, source);
    }
    return true;
}

bool ZEGeoSerialize::Flag(ZEFile& file, const char* source, bool& flag)
{
    if (file.Serialize(flag) != ZEFile::kNoError)
        return Reported(file, source);
    return true;
}
