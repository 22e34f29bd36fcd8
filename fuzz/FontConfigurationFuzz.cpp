// The font manager's configuration, read as the game starts, then the fonts it names asked for.
#include "FuzzFonts.h"

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{kFuzzFontConfiguration}, ReadFuzzFonts};
}
