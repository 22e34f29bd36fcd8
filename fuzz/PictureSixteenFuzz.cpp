// A picture of the game's own sixteen-bit format, shown on the screen as the start picture is.
#include "FuzzInput.h"

#include "game/core/Toolbox.h"

namespace {

constexpr const char* kFile = "Data/Interface/Start.sxt";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{kFile}, [] { Toolbox::DisplayPicture(kFile, false); }};
}
