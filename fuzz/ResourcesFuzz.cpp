// A resource file, attached as the game attaches its interface resources.
#include "FuzzInput.h"
#include "FuzzPictures.h"

#include "zelibng/resources/ZEResourceManager.h"

namespace {

constexpr const char* kFile = "Data/Interface/DEFAULT.RES";
constexpr uint32_t kVersion = 0x100;
constexpr uint32_t kPictureId = 1;
constexpr uint32_t kInMemory = 0;

void Append32(FuzzBytes& bytes, uint32_t value)
{
    for (size_t byte = 0; byte < 4; ++byte)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}

// A resource file of one picture record, its picture to be made at once.
FuzzBytes OnePictureFile(const FuzzBytes& picture)
{
    FuzzBytes file = {'S', 'R', 'E', 'S'};
    Append32(file, kVersion);
    Append32(file, 1);
    file.insert(file.end(), {'P', 'I', 'C', ' '});
    Append32(file, kPictureId);
    Append32(file, kInMemory);
    file.insert(file.end(), picture.begin(), picture.end());
    return file;
}

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    FuzzTarget target{{kFile}, [] {
                          ZEResourceManager resources;
                          resources.AttachResourceFile(kFile);
                      }};
    // The interface file is larger than the fuzzer takes whole (it cuts inputs to 1 MiB): the game's
    // other resource files, the texts and the exclamations, are seeds too, each read whole. So are
    // files of one picture whose header claims far more pixels than any of the game, and whose data
    // really makes them.
    target.seeds = [] {
        std::vector<FuzzBytes> seeds{ReadFile(kFile), ReadFile("Data/Text/Level.res"),
                                     ReadFile("Data/Sounds/Exclamations/actors.res")};
        for (const FuzzBytes& picture : MakeFuzzOversizedPictures())
            seeds.push_back(OnePictureFile(picture));
        return seeds;
    };
    return target;
}
