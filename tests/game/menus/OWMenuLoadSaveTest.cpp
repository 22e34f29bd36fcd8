#include "MenuTestBed.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/menus/OWMenuLoadSave.h"
#include "game/profiles/OWPlayerProfile.h"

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
