// A TGA picture, imported as a level picture is. The sample Data has none: the seed is a corner of the
// start picture written as the game writes its screenshots (the whole picture is larger than the
// fuzzer takes whole: it cuts inputs to 1 MiB).
#include "FuzzInput.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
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
            start.LoadFromStream(file) && start.OperatorCrop(ZEGeoPoint2D(0, 0), ZEGeoVector2D(160, 120))) {
            targa.Clone(start);
            targa.SaveToFile(kFile);
        }
        return std::vector<FuzzBytes>{ReadFile(kFile)};
    };
    return target;
}
