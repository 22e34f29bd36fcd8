// The dialog in which the player names a new player profile and chooses its difficulty. It creates
// nothing itself: the caller shows it over its own menu and reads the name and the difficulty after OK.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuInputField.h"
#include "game/widgets/OWWidgetMenuRadioButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <array>
#include <string>

class OWMenuScreen;
class ZEWidget;

class OWMenuNewPlayer : public OWMenuWindowFocus
{
public:
    static constexpr int kDifficultyCount = 3;

    explicit OWMenuNewPlayer(OWMenuScreen* screen);
    ~OWMenuNewPlayer() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;

    bool IsOK() const { return mbOK; }
    // The name typed, or the default name when the field was left empty; blanks are kept.
    std::wstring GetName();
    OWPlayerProfile::DifficultyLevel GetDifficultyLevel() const;

private:
    bool RouteEvent(ZEUIEvent* event);
    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    OWMenuLabel mTitle;
    OWMenuLabel mNamePrompt;
    OWMenuLabel mDifficultyPrompt;
    OWWidgetMenuInputField mNameField;
    std::array<OWWidgetMenuRadioButton, kDifficultyCount> mDifficultyChoices;
    std::array<OWMenuLabel, kDifficultyCount> mDifficultyNames;
    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mCancelButton;
    bool mbOK = false;
};
