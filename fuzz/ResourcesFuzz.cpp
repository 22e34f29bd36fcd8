// A resource file, attached as the game attaches its interface resources.
#include "FuzzInput.h"

#include "zelibng/resources/ZEResourceManager.h"

namespace {

constexpr const char* kFile = "Data/Interface/DEFAULT.RES";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    FuzzTarget target{{kFile}, [] {
                          ZEResourceManager resources;
                          resources.AttachResourceFile(kFile);
                      }};
    // The interface file is larger than the fuzzer takes whole (it cuts inputs to 1 MiB): the game's
    // other resource files, the texts and the exclamations, are seeds too, each read whole.
    target.seeds = [] {
        return std::vector<FuzzBytes>{ReadFile(kFile), ReadFile("Data/Text/Level.res"),
                                      ReadFile("Data/Sounds/Exclamations/actors.res")};
    };
    return target;
}
