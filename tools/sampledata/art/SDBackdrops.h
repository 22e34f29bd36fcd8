// The full-screen pictures: the four menu backdrops, the backdrop of the missing-file question, the
// credits and their backdrop, the start picture and the intro slide. Menus are laid out on the central
// 640 x 480 of a 1024 x 768 backdrop, so that part is a whole composition by itself and the rest is
// scenery for the larger screens.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDShapes.h"

#include <string>
#include <vector>

enum class SDMenuBackdrop
{
    Main,       // the main menu
    Settings,   // graphics and sound options
    Options,    // options, players, movies
    Files,      // load, save, keys
};

class SDBackdrops
{
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;
    static constexpr int kMenuWidth = 640;
    static constexpr int kMenuHeight = 480;
    static constexpr int kCreditsWidth = 480;
    static constexpr int kCreditsHeight = 1000;
    static constexpr int kSlideWidth = 640;
    static constexpr int kSlideHeight = 480;

    // Where the menus lie on a backdrop.
    static SDRect MenuArea();

    static SDCanvas Menu(SDMenuBackdrop kind);
    static SDCanvas FileNotFound();
    static SDCanvas CreditsBackdrop();
    // Light lines over a band that darkens what lies beneath: the band is the shadow colour.
    static ZEPictureSixteen Credits();
    static SDCanvas Start();
    static SDCanvas IntroSlide();
    // The forest at dusk seen from the edge of Brackfell, panned by the offset: the common ground of
    // the start picture, the slide, the backdrops and the films.
    static void Forest(SDCanvas& canvas, float offsetX, float dusk);

    static const std::vector<std::string>& CreditLines();
};
