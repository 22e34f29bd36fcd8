// The menu in which the player picks one of the active player's saved games to load, or picks or
// names the saved game to write. It never reads or writes a saved game itself: in save mode it makes or
// renames the entry in the player's list and the caller writes the file. Saved games are deleted here.
#pragma once

#include "game/core/OWGameOperation.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetListBox.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuInputField.h"
#include "game/widgets/OWWidgetPicture.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIRendererListbox.h"

#include <cstdint>
#include <string>

class OWMenuScreen;
class OWSaveGame;
class OWSaveGameManager;
class ZEUI;
class ZEWidget;

class OWMenuLoadSave : public OWMenuWindowFocus
{
public:
    enum class Action : std::int32_t
    {
        Load = 0,
        Save = 1,
        Nothing = 2,
    };

    // The name field takes at most this many characters, its start position included.
    static constexpr std::uint32_t kNameLimit = 45;

    // A load (type Load) or a save (type Save) with the saved game chosen, or type None when the player
    // left without choosing.
    static OWGameOperation Display(ZEUI* previous, bool load);

    OWMenuLoadSave(OWMenuScreen* screen, bool load);
    ~OWMenuLoadSave() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    Action GetAction() const { return mAction; }
    OWSaveGame* GetSaveGame() const { return mpSaveGame; }
    void HandleEvent(ZEUIEvent* event) override;

    void PopulateSaveGameList();
    void UpdateButtonStatus();
    void UpdateThumbnail();
    void LoadSave();

    int OnCancel(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDelete(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLoadSave(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnFocus(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnInputFocus(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnListDbl(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnSelChange(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnTextChange(ZEUIMsg kind, ZEWidget* widget, void* parameter);

private:
    using SaveGameList = OWWidgetListBox<ZEUIRendererListbox, std::uint32_t>;

    bool RouteEvent(ZEUIEvent* event);
    bool HasSelection() const;
    void FreeThumbnail();

    OWWidgetMenuButton mLoadSaveButton;
    OWWidgetMenuButton mDeleteButton;
    OWWidgetMenuButton mCancelButton;
    OWWidgetMenuInputField mNameField;
    SaveGameList mSaveGameList;
    OWWidgetPicture mThumbnail;
    OWSaveGameManager* mpSaveGames;   // the active player's
    bool mbLoad;
    Action mAction = Action::Nothing;
    OWSaveGame* mpSaveGame = nullptr;    // the manager's
    std::uint32_t mulThumbnailSurface;   // owned
};
