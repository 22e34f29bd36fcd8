// "Interface/DEFAULT.RES": every picture and the pointer that the start-up and the menus ask for by id,
// painted here and handed to the resource writer.
#pragma once

#include <string>

class SDContactSheet;
class SDResourceWriter;

class SDInterfaceResources
{
public:
    static constexpr const char* kFile = "Interface/DEFAULT.RES";

    // Adds every record to the writer; the sheet, when given, gets a copy of every picture.
    static void Add(SDResourceWriter& resources, SDContactSheet* sheet);
    // Paints and writes the file below the Data folder; false, with a message on standard error, when
    // it cannot be written.
    static bool Write(const std::string& dataFolder, SDContactSheet* sheet);
};
