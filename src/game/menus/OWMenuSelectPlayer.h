// The menu in which the player chooses, creates, renames and deletes player profiles: one name field
// for each of at most ten profiles, with the profile's difficulty and progression beside the name.
// Leaving it always makes the selected profile the active one; every change but a creation is written
// to the profile archive at once.
#pragma once

#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuInputField.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <array>
#include <cstdint>
#include <string>

class OWMenuScreen;
class OWPlayerProfile;
class OWPlayerProfileManager;
class ZEUI;
class ZEWidget;

class OWMenuSelectPlayer : public OWMenuWindowFocus
{
public:
    // The most profiles the menu can show.
    static constexpr int kFieldCount = 10;
    static constexpr std::int32_t kNoProfile = -1;

    static void Display(ZEUI* previous);

    explicit OWMenuSelectPlayer(OWMenuScreen* screen);
    ~OWMenuSelectPlayer() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;

    // The name the player chose: a selected or edited name, else one under the pointer; kNoProfile
    // when there is none.
    std::int32_t GetSelectedProfileIndex() const;
    void UpdateButtonState();
    void InitializeProfiles();
    // The difficulty and the progression, shown beside the name.
    static std::wstring GetProfileInfo(const OWPlayerProfile* profile);

    int OnSelect(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnNew(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnRename(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDelete(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnTextChanged(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDoubleClick(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    bool RouteEvent(ZEUIEvent* event);
    // The index of the name field, or kNoProfile for any other widget.
    std::int32_t FindField(const ZEWidget* widget) const;
    void ShowProfile(OWWidgetMenuInputField& field, const OWPlayerProfile* profile);
    void ChooseAndLeave(unsigned index);

    OWWidgetMenuButton mSelectButton;
    OWWidgetMenuButton mNewButton;
    OWWidgetMenuButton mRenameButton;
    OWWidgetMenuButton mDeleteButton;
    std::array<OWWidgetMenuInputField, kFieldCount> mNameFields;
    OWPlayerProfileManager* mpProfileManager;
};
