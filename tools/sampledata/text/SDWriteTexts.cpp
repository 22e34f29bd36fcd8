/*
 * Collects the interface, loading-step and mission texts in one writer and saves them together as
 * a single resource file.
 */
#include "sampledata/text/SDWriteTexts.h"

#include "sampledata/resources/SDResourceWriter.h"
#include "sampledata/text/SDInterfaceTexts.h"
#include "sampledata/text/SDMissionTexts.h"

#include <iostream>

bool SDWriteTexts(const std::filesystem::path& data)
{
    SDResourceWriter texts;
    texts.AddTexts(kSDInterfaceTextTable, SDInterfaceTextTable());
    texts.AddTexts(kSDLoadingStepTable, SDLoadingStepTable());
    SDAddMissionTexts(texts);
    // The description files name ids held in Level.res, so a failed save skips them.
    if (texts.Write(data / "Text" / "Level.res"))
        return SDWriteMissionDescriptions(data);
    std::cerr << "Text/Level.res: " << texts.GetFault() << '\n';
    return false;
}
