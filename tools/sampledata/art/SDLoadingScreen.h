// The loading screen's file "Interface/Loading.pak": the forest at night, the same forest at daybreak,
// and the sand, a picture whose brightness orders the pixels in which the second picture runs over
// the first while a level loads (the brightest go first).
#pragma once

#include <string>

class SDContactSheet;

class SDLoadingScreen
{
public:
    static constexpr const char* kFile = "Interface/Loading.pak";

    // False when the file cannot be written; the sheet, when given, gets the three pictures.
    static bool Write(const std::string& dataFolder, SDContactSheet* sheet);
};
