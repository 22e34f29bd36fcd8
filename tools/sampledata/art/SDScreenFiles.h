// The two picture files of the interface folder that are not resources: the start picture, shown while
// the game loads, and the slide show before the intro film.
#pragma once

#include <string>

class SDContactSheet;

class SDScreenFiles
{
public:
    static constexpr const char* kStartPicture = "Interface/Start.sxt";
    static constexpr const char* kSlideShow = "Interface/Slideshow_in.pak";

    // Writes both below the Data folder; false when one cannot be written. The sheet, when given,
    // gets a copy of every picture.
    static bool Write(const std::string& dataFolder, SDContactSheet* sheet);
};
