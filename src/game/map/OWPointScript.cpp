/*
 * Reads a script point in record order: coordinates, motion area number, layer. The number is then
 * resolved to the area itself.
 */
#include "game/map/OWPointScript.h"

#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/files/ZEFile.h"

void OWPointScript::InitializeFromMissionStream(ZEFile& file)
{
    InitializeFromOldLevelFile(file);
    uint16_t area = 0;
    file.Serialize(area);
    file.Serialize(muwLayer);
    mpMotionArea = OWLevelReferences::ResolveMotionArea(area, "A script point");
    mbScripted = false;
}
