#include "MenuTestBed.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuLoadSave.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/widgets/OWWidgetListBox.h"
#include "game/widgets/OWWidgetPicture.h"
#include "zelibng/ui/ZEUIRendererListbox.h"

#include <filesystem>
#include <fstream>

class MenuLoadSave : public MenuTestBed
{
protected:
    OWSaveGameManager& Saves() { return ActiveProfile().GetSaveGames(); }
};

TEST_F(MenuLoadSave, CancelChoosesNothing)
{
    Saves().CreateSaveGame(L"Before the bridge");
    for (bool load : {true, false}) {
        MenuInput input(mDriver);
        // In save mode the first Escape only ends the typing in the name field.
        input.Tap(SDLK_ESCAPE);
        if (!load)
            input.Tap(SDLK_ESCAPE);
        input.Play();
        const OWGameOperation result = OWMenuLoadSave::Display(nullptr, load);
        EXPECT_EQ(result.mType, OWGameOperationType::None) << load;
        EXPECT_EQ(result.mpSaveGame, nullptr) << load;
    }
}

TEST_F(MenuLoadSave, TheLoadListOffersQuickSavesButNotTheMissionsOwn)
{
    Saves().CreateSaveGame(L"Continue", OWSaveGameManager::sSaveGameFileContinue);
    Saves().CreateSaveGame(L"Restart", OWSaveGameManager::sSaveGameFileRestart);
    OWSaveGame* quick = Saves().CreateSaveGame(L"Quick", OWSaveGameManager::sSaveGameFileQuick);
    MenuInput input(mDriver);
    // Left gives the list the keyboard, which selects its first item; its own Return loads it.
    input.Tap(SDLK_LEFT).Tap(SDLK_RETURN).Play();
    const OWGameOperation result = OWMenuLoadSave::Display(nullptr, true);
    EXPECT_EQ(result.mType, OWGameOperationType::Load);
    EXPECT_EQ(result.mpSaveGame, quick);
}

TEST_F(MenuLoadSave, ANewSaveIsNamedTrimmed)
{
    MenuInput input(mDriver);
    // The name field takes the keys at once; Return ends the typing, the second one saves.
    input.Type(L"  at the ford  ").Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    const OWGameOperation result = OWMenuLoadSave::Display(nullptr, false);
    EXPECT_EQ(result.mType, OWGameOperationType::Save);
    ASSERT_NE(result.mpSaveGame, nullptr);
    EXPECT_EQ(result.mpSaveGame->GetText(), L"at the ford");
    EXPECT_EQ(Saves().GetSaveGameCount(), 1u);
}

TEST_F(MenuLoadSave, ANameOfBlanksCannotBeSaved)
{
    MenuInput input(mDriver);
    input.Type(L"   ").Tap(SDLK_RETURN).Tap(SDLK_RETURN).Tap(SDLK_ESCAPE).Play();
    const OWGameOperation result = OWMenuLoadSave::Display(nullptr, false);
    EXPECT_EQ(result.mType, OWGameOperationType::None);
    EXPECT_EQ(Saves().GetSaveGameCount(), 0u);
}

TEST_F(MenuLoadSave, DeletingASaveAsksFirst)
{
    Saves().CreateSaveGame(L"Old");
    MenuInput refused(mDriver);
    // Left selects the first save; Delete is the second button of the column.
    refused.Tap(SDLK_LEFT).ClickAt({560, 418}).Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE).Play();
    EXPECT_EQ(OWMenuLoadSave::Display(nullptr, true).mType, OWGameOperationType::None);
    EXPECT_EQ(Saves().GetSaveGameCount(), 1u);

    MenuInput confirmed(mDriver);
    confirmed.Tap(SDLK_LEFT).ClickAt({560, 418}).Tap(SDLK_RETURN).Tap(SDLK_ESCAPE).Play();
    EXPECT_EQ(OWMenuLoadSave::Display(nullptr, true).mType, OWGameOperationType::None);
    EXPECT_EQ(Saves().GetSaveGameCount(), 0u);
}

// The thumbnail widget is disabled only for want of a selection: a selected save whose thumbnail cannot
// be read keeps the widget as it was, without the previous save's picture, so that after a readable one
// the default picture shows.
TEST_F(MenuLoadSave, AnUnreadableThumbnailAfterAReadableOneLeavesTheDefaultPicture)
{
    Saves().CreateSaveGame(L"By the mill");
    Saves().CreateSaveGame(L"At the ford");
    OWMenuScreen screen(0, OWFrontMenuPicture::kFilesBackdrop, 0, nullptr);
    OWMenuLoadSave menu(&screen, true);
    ASSERT_TRUE(menu.Create());
    using SaveList = OWWidgetListBox<ZEUIRendererListbox, std::uint32_t>;
    SaveList* list = nullptr;
    OWWidgetPicture* thumbnail = nullptr;
    for (ZEWidget* widget : menu.GetWidgets()) {
        if (auto* asList = dynamic_cast<SaveList*>(widget))
            list = asList;
        if (auto* asPicture = dynamic_cast<OWWidgetPicture*>(widget))
            thumbnail = asPicture;
    }
    ASSERT_NE(list, nullptr);
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_EQ(list->GetItemCount(), 2u);
    EXPECT_FALSE(thumbnail->mbEnabled) << "nothing selected";

    // The first row's save has a raw picture of 2 x 1; the second's thumbnail is cut inside its header.
    const struct
    {
        uint32_t row;
        std::string bytes;
    } files[] = {{0, std::string("\x02\x00\x01\x00\x00\x00\x00\x00\x04\x00\x00\x00\x1f\x00\x1f\x00", 16)},
                 {1, std::string("\x02\x00", 2)}};
    for (const auto& f : files) {
        const std::filesystem::path path = Saves().GetSaveGame(list->GetItem(f.row))->GetThumbFileName();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << f.bytes;
    }

    list->MoveSelectionDown();
    menu.OnSelChange(ZEUIMsg::SelectionChanged, list, nullptr);
    ASSERT_EQ(list->GetIndexOfSelectedItem(), 0);
    ASSERT_TRUE(thumbnail->mbEnabled) << "the readable thumbnail shows";

    list->MoveSelectionDown();
    menu.OnSelChange(ZEUIMsg::SelectionChanged, list, nullptr);
    ASSERT_EQ(list->GetIndexOfSelectedItem(), 1);
    EXPECT_TRUE(thumbnail->mbEnabled) << "the unreadable one leaves the widget shown, with its own picture";
}
