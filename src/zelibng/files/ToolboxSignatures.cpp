#include "zelibng/files/ToolboxSignatures.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>

namespace Toolbox {

MD5 MD5_string(const unsigned char* text)
{
    MD5 digest;
    digest.update(text, static_cast<unsigned>(std::strlen(reinterpret_cast<const char*>(text))));
    digest.finalize();
    return digest;
}

int ValidateStream(ZEFile& file, const char* name)
{
    const MD5 expected = MD5_string(reinterpret_cast<const unsigned char*>(name));
    MD5::Digest digest = expected.GetDigest();
    if (!file.IsReading())
        return file.Serialize(digest.data(), MD5::kDigestSize);

    MD5::Digest stored = {};
    const int result = file.Serialize(stored.data(), MD5::kDigestSize);
    if (result != ZEFile::kNoError || stored != digest)
        ZEError(true, __FILE__, __LINE__, "Digital signature of readed stream is not valid (%s)", name);
    return ZEFile::kNoError;
}

}   // namespace Toolbox
