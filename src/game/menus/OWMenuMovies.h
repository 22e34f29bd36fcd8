// The menu in which the player watches the game's films again: the intro always, the outro once the
// active player's campaign is complete.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <string>

class OWMenuScreen;
class ZEUI;
class ZEWidget;

class OWMenuMovies : public OWMenuWindowFocus
{
public:
    static constexpr const char* kIntroFilm = "Data/Cinematics/Intro.ogg";
    static constexpr const char* kOutroFilm = "Data/Cinematics/Outro.ogg";
    // The outro is offered from this campaign progression on.
    static constexpr int kCampaignComplete = 100;

    static void Display(ZEUI* previous);

    explicit OWMenuMovies(OWMenuScreen* screen);
    ~OWMenuMovies() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;
    void PlayVideo(const std::string& path);

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnIntro(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnOutro(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);

    OWMenuLabel mTitle;
    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mIntroButton;
    OWWidgetMenuButton mOutroButton;
};
