// The windows that show the texts of a mission, seen without a running level: what they show when the
// level has no description, and how their pages end.
#include "MenuTestBed.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuDialogue.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWPlayerProfile.h"

#include <cstdlib>

class MissionTexts : public MenuTestBed
{};

TEST_F(MissionTexts, WithoutALevelDescriptionEachWindowSaysSo)
{
    EXPECT_EQ(OWMenuDebriefing::GetText(0, true), L"No dynamic resources for this level...");
    EXPECT_EQ(OWMenuPopupScroll::GetText(3), L"No popup texts for the current level !");
    EXPECT_EQ(OWMenuDialogue::GetDialogue(0), nullptr);
}

TEST_F(MissionTexts, AnInvalidDialogueSpeaksSilentlyInTheFirstVoiceUntilStopped)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuDialogue dialogue(&screen, 7);
    for (int sentence = 0; sentence < 3; ++sentence) {
        std::wstring text;
        std::string sound = "left over";
        uint32_t speaker = 9;
        EXPECT_TRUE(dialogue.GetNextSentence(text, sound, speaker)) << "it never runs out";
        EXPECT_EQ(text, L"Invalid dialogue ID...");
        EXPECT_TRUE(sound.empty());
        EXPECT_EQ(speaker, 0u);
    }
    MenuInput input(mDriver);
    input.Tap(SDLK_RETURN).Tap(SDLK_ESCAPE).Play();
    OWMenuDialogue::DisplaySingleDialogue(&screen, 7);
}

TEST_F(MissionTexts, ASoundNameStaysInsideTheDataTree)
{
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {{"Dialogues/reeve_01.ogg", true},
                 {"reeve.ogg", true},
                 {"a..b/c.ogg", true},
                 {"", false},
                 {"/etc/passwd", false},
                 {"../Music/theme.ogg", true},
                 {"Dialogues/../../x.ogg", true},
                 {"Dialogues\\..\\x.ogg", true},
                 {"./../x.ogg", true},
                 {"../../home/save", false},
                 {"Dialogues/../../../x.ogg", false},
                 {"..\\..\\x.ogg", false},
                 {"../../Data/Text/x.ogg", false},
                 {"\\x.ogg", false}};
    for (const auto& c : cases)
        EXPECT_EQ(OWMenuDialogue::IsSafeSoundName(c.name), c.safe) << c.name;
}

TEST_F(MissionTexts, AnEmptyPopupTextShowsNoWindowButCountsAsTheTicksPopup)
{
    OWMenuPopupScroll::Initialize();
    EXPECT_TRUE(OWMenuPopupScroll::NeededBkgndColorization());
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuPopupScroll::DisplaySingle(&screen, std::wstring(), "", ZETextLayout::Justified);
    EXPECT_FALSE(OWMenuPopupScroll::NeededBkgndColorization()) << "the game view is recoloured once a tick";
    OWMenuPopupScroll::Initialize();
    EXPECT_TRUE(OWMenuPopupScroll::NeededBkgndColorization());
}

TEST_F(MissionTexts, ARestartFromTheDebriefingDoesNotCutTheNextDebriefingShort)
{
    OWSaveGameManager& saves = ActiveProfile().GetSaveGames();
    OWSaveGame* restart = saves.CreateSaveGame(L"Restart", OWSaveGameManager::sSaveGameFileRestart);
    ASSERT_NE(restart, nullptr);
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    {
        // The restart button stands 50 pixels right of the page's left edge, on the button row.
        MenuInput input(mDriver);
        input.ClickAt({72 + 50 + 20, 8 + 384 + 20}).Play();
        OWMenuDebriefing::DisplaySingle(&screen, L"The mill burnt down.", false, true);
    }
    ASSERT_TRUE(OWMenuDebriefing::IsLoadingRequested());
    EXPECT_EQ(OWMenuDebriefing::GetGameOperation().mType, OWGameOperationType::Load);
    EXPECT_EQ(OWMenuDebriefing::GetGameOperation().mpSaveGame, restart);

    // The campaign map shows its pseudo mission's debriefing this way; the page waits for the player.
    MenuInput input(mDriver);
    input.Tap(SDLK_KP_ENTER).Play();
    OWMenuDebriefing::DisplaySingle(&screen, L"The hideout stands.", true, false);
    EXPECT_FALSE(OWMenuDebriefing::IsLoadingRequested());
}

// The mouth's random picture is a draw of the C library's generator, one for each third look in a row
// that would leave the picture as it is.
TEST_F(MissionTexts, TheMouthsRandomPictureIsADrawOfTheCLibrarysGenerator)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
    OWMenuDialogue dialogue(&screen, 7);
    ASSERT_TRUE(dialogue.Create());
    ASSERT_EQ(dialogue.mPortrait.GetPicture(), 0u);
    std::srand(11);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(11);
    // Silence maps to picture 0, the one shown: the third look draws.
    for (int look = 0; look < 3; ++look)
        dialogue.UpdatePortrait();
    EXPECT_EQ(dialogue.mPortrait.GetPicture(), static_cast<uint32_t>(first % 2));
    EXPECT_EQ(std::rand(), second) << "the third look took the generator's next number";
}
