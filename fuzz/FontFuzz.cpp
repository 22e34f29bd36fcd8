// A font, read through the font manager as the game's texts ask for it.
#include "FuzzFonts.h"

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{"Data/Interface/Fonts/Menu.fnt"}, ReadFuzzFonts};
}
