// The films of the Cinematics folder: the prologue before the main menu and the epilogue after the last
// mission, six seconds each. Building the object paints what the films need of the fonts; writing them
// touches no font, so it may run on a thread of its own while the rest of the tree is painted.
#pragma once

#include "sampledata/films/SDFilmScene.h"
#include "sampledata/films/SDFilmWriter.h"

#include <string>

class SDContactSheet;

class SDFilms
{
public:
    static constexpr const char* kIntro = "Cinematics/Intro.ogg";
    static constexpr const char* kOutro = "Cinematics/Outro.ogg";

    SDFilms();

    static SDFilmShape Shape();
    // Writes both below the Data folder; false when one cannot be written.
    bool Write(const std::string& dataFolder) const;
    // A few stills of each film, for the contact sheet.
    void Show(SDContactSheet& sheet) const;

private:
    SDFilmScene mPrologue;
    SDFilmScene mEpilogue;
};
