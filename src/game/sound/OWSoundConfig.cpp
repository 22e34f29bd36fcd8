/*
 * Passes the sound settings through one named record; the order of the Field calls is the stored
 * form, not the order of declaration.
 */
#include "game/sound/OWSoundConfig.h"

#include "zelibng/files/ZERecord.h"

bool OWSoundConfig::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWSoundConfig")
        .Field(mb3DSound)
        .Field(mbSecondFlag)
        .Field(muwDialogueVolume)
        .Field(muwExclamationVolume)
        .Field(muwEffectsVolume)
        .Field(muwMusicVolume)
        .Field(muwFifthSetting)
        .Succeeded();
}
