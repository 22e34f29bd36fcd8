/*
 * Builds a new font manager on each call and looks up five fonts by name.
 */
#include "FuzzFonts.h"

#include "game/core/OWFontManager.h"
#include "zelibng/text/ZEFont.h"

void ReadFuzzFonts()
{
    OWFontManager fonts(kFuzzFontConfiguration);
    for (const char* name : {"Default", "MissionTitle", "ListDefault", "PopupScroll", "PCPortrait"})
        fonts.GetFont(name);
}
