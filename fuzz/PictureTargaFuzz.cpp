// A TGA picture, imported as a level picture is. The sample Data has none: the seed is the start
// picture written as the game writes its screenshots.
#include "FuzzInput.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/graphics/ZEPictureTarga.h"

namespace {

constexpr const char* kFile = "picture.tga";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    // Read as a level picture is imported, without the resource that would keep it.
    FuzzTarget target{{kFile}, [] {
                          ZEPictureTarga targa;
                          if (!targa.LoadFromFile(kFile))
                              return;
                          ZEPictureSixteen picture;
                          picture.Clone(targa);
                      }};
    target.seeds = [] {
        ZEFile file;
        ZEPictureSixteen start;
        ZEPictureTarga targa;
        if (file.Open("Data/Interface/Start.sxt", ZEfileMode::Read) == ZEFile::kNoError &&
            start.LoadFromStream(file)) {
            targa.Clone(start);
            targa.SaveToFile(kFile);
        }
        return std::vector<FuzzBytes>{ReadFile(kFile)};
    };
    return target;
}
