// A picture of the game's own sixteen-bit format, shown on the screen as the start picture is.
#include "FuzzInput.h"
#include "FuzzPictures.h"

#include "game/core/Toolbox.h"

namespace {

constexpr const char* kFile = "Data/Interface/Start.sxt";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    FuzzTarget target{{kFile}, [] { Toolbox::DisplayPicture(kFile, false); }};
    target.seeds = [] {
        std::vector<FuzzBytes> seeds = MakeFuzzOversizedPictures();
        seeds.insert(seeds.begin(), ReadFile(kFile));
        return seeds;
    };
    return target;
}
