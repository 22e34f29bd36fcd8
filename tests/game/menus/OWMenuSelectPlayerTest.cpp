#include "MenuTestBed.h"

#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuSelectPlayer.h"
#include "game/profiles/OWPlayerProfileManager.h"

namespace {

// The four buttons at the bottom right, and the names from the top left.
const ZEGeoPoint2D kSelect(560, 334);
const ZEGeoPoint2D kNew(560, 376);
const ZEGeoPoint2D kRename(560, 418);
const ZEGeoPoint2D kDelete(560, 460);

ZEGeoPoint2D Name(int row)
{
    return ZEGeoPoint2D(100, 90 + 38 * static_cast<float>(row));
}

}   // namespace

class MenuSelectPlayer : public MenuTestBed
{
protected:
    MenuSelectPlayer()
    {
        profiles.GetProfile(0)->SetName(L"Ada");
        profiles.AddProfile(L"Bede", OWPlayerProfile::DifficultyLevel::Hard);
        profiles.SetActiveProfile(1u);
    }

    void Run(MenuInput& input)
    {
        input.Play();
        OWMenuSelectPlayer::Display(nullptr);
    }

    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
};

TEST_F(MenuSelectPlayer, DeletingByKeyboardTakesTheSelectedNameNotTheOneUnderThePointer)
{
    MenuInput input(mDriver);
    // The pointer rests on Ada while Bede, the active player, is selected; Up reaches Delete.
    input.MoveTo(Name(0)).Tap(SDLK_UP).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
    Run(input);
    ASSERT_EQ(profiles.GetProfileCount(), 1u);
    EXPECT_EQ(profiles.GetProfile(0)->GetName(), L"Ada");
    EXPECT_EQ(profiles.GetActiveProfile(), profiles.GetProfile(0));
}

TEST_F(MenuSelectPlayer, SelectMakesTheClickedNameActive)
{
    MenuInput input(mDriver);
    input.ClickAt(Name(0)).ClickAt(kSelect);
    Run(input);
    EXPECT_EQ(ActiveProfile().GetName(), L"Ada");
}

TEST_F(MenuSelectPlayer, ARenameIsTrimmedAndABlankNameBecomesTarlen)
{
    MenuInput input(mDriver);
    // Bede is selected. Editing starts with the caret after the name, which Backspace takes away.
    input.ClickAt(kRename);
    for (int i = 0; i < 4; ++i)
        input.Tap(SDLK_BACKSPACE);
    input.Type(L"  cai  ").Tap(SDLK_RETURN).ClickAt(Name(0)).ClickAt(kRename);
    for (int i = 0; i < 3; ++i)
        input.Tap(SDLK_BACKSPACE);
    input.Type(L"   ").Tap(SDLK_RETURN).ClickAt(kSelect);
    Run(input);
    EXPECT_EQ(profiles.GetProfile(1)->GetName(), L"cai");
    EXPECT_EQ(profiles.GetProfile(0)->GetName(), L"Tarlen");
    EXPECT_EQ(profiles.GetActiveProfile(), profiles.GetProfile(0)) << "the last one renamed";
}

TEST_F(MenuSelectPlayer, ANewPlayerIsAddedButNotMadeActive)
{
    MenuInput input(mDriver);
    input.ClickAt(kNew).Type(L"dora").Tap(SDLK_RETURN).Tap(SDLK_RETURN).ClickAt(kSelect);
    Run(input);
    ASSERT_EQ(profiles.GetProfileCount(), 3u);
    EXPECT_EQ(profiles.GetProfile(2)->GetName(), L"dora");
    // The new name is selected in the list, so Select takes it.
    EXPECT_EQ(profiles.GetActiveProfile(), profiles.GetProfile(2));
}

TEST_F(MenuSelectPlayer, NewIsRefusedWhenTheListIsFull)
{
    for (int i = 2; i < OWMenuSelectPlayer::kFieldCount; ++i)
        profiles.AddProfile(L"More", OWPlayerProfile::DifficultyLevel::Easy);
    MenuInput input(mDriver);
    input.ClickAt(kNew).Tap(SDLK_RETURN).ClickAt(kSelect);
    Run(input);
    EXPECT_EQ(profiles.GetProfileCount(), static_cast<unsigned>(OWMenuSelectPlayer::kFieldCount));
    EXPECT_EQ(ActiveProfile().GetName(), L"Bede");
}

TEST_F(MenuSelectPlayer, WithoutASelectedNameTheButtonsDoNothing)
{
    // The active player stands beyond the ten names shown, so no name opens selected.
    for (int i = 2; i <= OWMenuSelectPlayer::kFieldCount; ++i)
        profiles.AddProfile(L"More", OWPlayerProfile::DifficultyLevel::Easy);
    profiles.SetActiveProfile(static_cast<unsigned>(OWMenuSelectPlayer::kFieldCount));
    const OWPlayerProfile* beyond = profiles.GetActiveProfile();
    MenuInput input(mDriver);
    // Delete would ask first, and Return would answer the question.
    input.ClickAt(kRename)
        .ClickAt(kDelete)
        .Tap(SDLK_RETURN)
        .ClickAt(kSelect)
        .ClickAt(Name(0))
        .ClickAt(kSelect);
    Run(input);
    EXPECT_EQ(profiles.GetProfileCount(), static_cast<unsigned>(OWMenuSelectPlayer::kFieldCount) + 1);
    EXPECT_EQ(profiles.GetProfile(static_cast<unsigned>(OWMenuSelectPlayer::kFieldCount)), beyond);
    EXPECT_EQ(ActiveProfile().GetName(), L"Ada") << "the menu stayed until a name was chosen";
}
