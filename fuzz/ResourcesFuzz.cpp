// A resource file, attached as the game attaches its interface resources.
#include "FuzzInput.h"

#include "zelibng/resources/ZEResourceManager.h"

namespace {

constexpr const char* kFile = "Data/Interface/DEFAULT.RES";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{kFile}, [] {
                ZEResourceManager resources;
                resources.AttachResourceFile(kFile);
            }};
}
