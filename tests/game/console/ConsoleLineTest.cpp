// The console's line editor, its history, completion, the restricted codes and the unlock word.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/console/OWConsole.h"
#include "game/level/OWEngine.h"
#include "support/TestScreen.h"
#include "zelibng/files/ToolboxSignatures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// These printable and control codes share one uint16_t range with the editing keys, which lie
// above 255, so HandleCharacter can tell a typed character from a key by its number alone.
constexpr uint16_t kReturn = 13;
constexpr uint16_t kTab = 9;
constexpr uint16_t kBackspace = 8;
constexpr uint16_t kUp = 257;
constexpr uint16_t kDown = 258;
constexpr uint16_t kLeft = 259;
constexpr uint16_t kRight = 260;
constexpr uint16_t kDelete = 261;
constexpr const char* kWord = "OPENSESAME";

// Hashes the word exactly as given. The console upper-cases what is typed, so a word in lower case
// here would yield a digest that no typed line can match.
std::string DigestOf(const char* word)
{
    return Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(word)).hex_digest();
}

class ConsoleTest : public ::testing::Test
{
protected:
    // The digest is put into the environment before the console is first asked for, so it is in
    // place whenever the console looks it up. The cheat flag is static and outlives both console
    // and engine, so it is reset by hand.
    void SetUp() override
    {
        setenv("TARLENKESTROW_CONSOLE_DIGEST", DigestOf(kWord).c_str(), 1);
        console = OWConsole::GetInstance();
        console->mpEngine = &engine;
        OWArtificialIntelligence::mbStupidSoldiersCheat = false;
    }
    // The tests count on a restricted console with an empty line and no history, so the instance
    // is deleted here and not kept for the next test.
    void TearDown() override
    {
        delete OWConsole::GetInstance();
        unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
    }
    void Type(const std::string& text)
    {
        // Plain char may be signed. Without the cast a character above 127 would widen to a number
        // far above 255 and be taken for another code.
        for (char c : text)
            console->HandleCharacter(static_cast<unsigned char>(c));
    }
    // Gives back the answer to the Return key: true keeps the console open, false closes it. The
    // text is added to whatever the line already holds, so a test must leave the line empty before
    // the next Run.
    bool Run(const std::string& text)
    {
        Type(text);
        return console->HandleCharacter(kReturn);
    }
    void Unlock() { Run(kWord); }

    // A fixture is built anew for each test, so the engine's display flags start fresh, unlike the
    // static ones of OWArtificialIntelligence.
    OWEngine engine{&TestScreen(), nullptr};
    OWConsole* console = nullptr;
};

}   // namespace

// Every single blank ends a word, so n blanks give n + 1 words, some of them empty: "status  pc"
// has two blanks and gives STATUS, an empty word and PC. An empty text still gives one empty word.
TEST(ConsoleParse, SplitsAtEveryBlankAndUpperCases)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {""}},
        {"win", {"WIN"}},
        {"status  pc", {"STATUS", "", "PC"}},
        {" ezb 500 ", {"", "EZB", "500", ""}},
    };
    for (const Case& c : cases) {
        // The parser wants a writable buffer, and a literal must not be written to. The copy also
        // outlives the word pointers read in the loop below.
        std::string text = c.text;
        std::vector<std::string> got;
        for (char* word : OWConsole::ParseCommandLine(text.data()))
            got.emplace_back(word);
        EXPECT_EQ(got, c.words) << '"' << c.text << '"';
    }
}

// Source and destination overlap by all but one character. Copying from the end moves the
// terminator first and 'c' last, so each character is read before it is overwritten; a forward
// copy would overwrite 'd' with 'c' before reading it.
TEST(ConsoleParse, ReverseCopyOpensAGapInOneBuffer)
{
    char buffer[16] = "abcdef";
    EXPECT_EQ(reverse_strcpy(buffer + 3, buffer + 2), 'c');
    EXPECT_STREQ(buffer, "abccdef");
}

TEST_F(ConsoleTest, EditsTheLineAtTheCaret)
{
    Type("wn");
    EXPECT_STREQ(console->GetLine(), "WN");
    console->HandleCharacter(kLeft);
    Type("i");
    EXPECT_STREQ(console->GetLine(), "WIN");
    EXPECT_EQ(console->GetCaret(), 2);
    console->HandleCharacter(kDelete);
    EXPECT_STREQ(console->GetLine(), "WI");
    console->HandleCharacter(kDelete);   // nothing at the caret
    EXPECT_STREQ(console->GetLine(), "WI");
    console->HandleCharacter(kBackspace);
    console->HandleCharacter(kBackspace);
    console->HandleCharacter(kBackspace);   // at the start: nothing left to remove
    EXPECT_STREQ(console->GetLine(), "");
    EXPECT_EQ(console->GetCaret(), 0);
    console->HandleCharacter(kRight);   // on the terminator
    EXPECT_EQ(console->GetCaret(), 0);
}

TEST_F(ConsoleTest, IgnoredCodesChangeNothing)
{
    Type("ab");
    // A true answer matters as much as the unchanged line, since false would close the console.
    for (uint16_t code : {0, 27, 31, 129, 200, 255, 256, 264, 300})
        EXPECT_TRUE(console->HandleCharacter(code)) << code;
    EXPECT_STREQ(console->GetLine(), "AB");
    EXPECT_EQ(console->GetCaret(), 2);
}

// The line holds 127 characters. With the caret moved back to 126, the Y must neither push out the
// last X nor replace the one at the caret.
TEST_F(ConsoleTest, AFullLineTakesNoMoreCharacters)
{
    Type(std::string(127, 'x'));
    console->HandleCharacter(kLeft);
    Type("y");
    EXPECT_EQ(std::string(console->GetLine()), std::string(127, 'X'));
    EXPECT_EQ(console->GetCaret(), 126);
}

TEST_F(ConsoleTest, HistoryRecallsNewestFirstAndStartsEmpty)
{
    console->HandleCharacter(kUp);
    EXPECT_STREQ(console->GetLine(), "");
    EXPECT_FALSE(console->HandleCharacter(kReturn));   // an empty line closes

    EXPECT_TRUE(Run("one"));
    // The two blanks come back on recall, so the history keeps the line itself and not its parsed
    // words.
    EXPECT_TRUE(Run("two  words"));
    EXPECT_TRUE(Run("three"));
    EXPECT_STREQ(console->GetLine(), "");
    const char* expected[] = {"THREE", "TWO  WORDS", "ONE"};
    for (const char* line : expected) {
        console->HandleCharacter(kUp);
        EXPECT_STREQ(console->GetLine(), line);
        EXPECT_EQ(console->GetCaret(), std::string(line).size());
    }
    // Three steps up rest on ONE, so the steps down pass TWO  WORDS and THREE before they reach
    // the empty line.
    console->HandleCharacter(kDown);
    console->HandleCharacter(kDown);
    console->HandleCharacter(kDown);
    EXPECT_STREQ(console->GetLine(), "");   // the slot after the newest
}

TEST_F(ConsoleTest, RestrictedCodesRunTheirHandlersAndNothingElse)
{
    ASSERT_TRUE(console->IsRestricted());
    Run("zok");
    EXPECT_TRUE(OWArtificialIntelligence::mbStupidSoldiersCheat);
    Run("silkmoon");   // a developer command, unknown while restricted
    // SILKMOON inverts this flag once the console is unlocked. Had it run here, the true left by
    // ZOK would have become false.
    EXPECT_TRUE(OWArtificialIntelligence::mbStupidSoldiersCheat);
    Run("quillock");   // the one word both tables know
    EXPECT_TRUE(engine.mbDisplayObstacles);
    Type("a");
    console->HandleCharacter(kTab);   // no completion while restricted
    EXPECT_STREQ(console->GetLine(), "A");
}

// The first word is hashed after upper-casing, so "opensesame" in lower case matches the digest of
// OPENSESAME, while one letter more gives another digest.
TEST_F(ConsoleTest, TheUnlockWordIsTheOneWhoseDigestIsSet)
{
    Run("OPENSESAMEX");
    EXPECT_TRUE(console->IsRestricted());
    Run("opensesame and more");   // only the first word counts
    EXPECT_FALSE(console->IsRestricted());
    Run("zok");   // the restricted codes are gone
    EXPECT_FALSE(OWArtificialIntelligence::mbStupidSoldiersCheat);
    Run("silkmoon");
    EXPECT_TRUE(OWArtificialIntelligence::mbStupidSoldiersCheat);
}

// The variable is looked up at each call, so a change between two calls shows at once. It is
// cleared first in case the surroundings of the test run have set it.
TEST(ConsoleDigest, DefaultsToTheBuiltInDigest)
{
    unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
    EXPECT_EQ(OWConsole::GetUnlockDigest(), "3c0b7e9a14d2f85e6b0a9c3d7e1f4b28");
    setenv("TARLENKESTROW_CONSOLE_DIGEST", "00112233445566778899aabbccddeeff", 1);
    EXPECT_EQ(OWConsole::GetUnlockDigest(), "00112233445566778899aabbccddeeff");
    unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
}

// Repeated Tabs step through the matches of the prefix as it was typed, not of the word now on the
// line; otherwise ALARM could never give way to AMOR. After ANIM and AI the round starts again at
// ALARM. A prefix without a match stays as it is.
TEST_F(ConsoleTest, TabOffersTheCommandsOfThePrefixInTableOrder)
{
    Unlock();
    struct Case
    {
        const char* typed;
        std::vector<std::string> offers;
    };
    const Case cases[] = {
        {"a", {"ALARM", "AMOR", "AMULETS", "ASSERTFALSE", "ANIM", "AI", "ALARM"}},
        {"stat", {"STATUS", "STATUS", "STATUS", "STATUS", "STATUS"}},
        {"call mis", {"CALL MISTER", "CALL MISTER"}},
        {"zz", {"ZZ"}},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        for (const std::string& offer : c.offers) {
            console->HandleCharacter(kTab);
            EXPECT_EQ(console->GetLine(), offer) << c.typed;
            EXPECT_EQ(console->GetCaret(), offer.size()) << c.typed;
        }
        // Backspace empties the line without running the offered command, and the next case starts
        // from a prefix of its own.
        while (console->GetCaret() > 0)
            console->HandleCharacter(kBackspace);
    }
}

// The line has 124 characters. ASSERTFALSE in place of ASS would make it 121 + 11 = 132, over the
// limit of 127, so the completion is dropped whole and not cut short.
TEST_F(ConsoleTest, ACompletionThatWouldOverrunTheLineChangesNothing)
{
    Unlock();
    std::string line = std::string(120, 'X') + " ass";
    Type(line);
    console->HandleCharacter(kTab);
    EXPECT_EQ(console->GetLine(), std::string(120, 'X') + " ASS");
}

TEST_F(ConsoleTest, DispatchMatchesTheTypedWordsAgainstTheName)
{
    Unlock();
    Run("big");   // reaches the handler, which wants BROTHER
    EXPECT_FALSE(engine.mbDisplayActorInfo);
    Run("big brother");
    EXPECT_TRUE(engine.mbDisplayActorInfo);
    Run("motion");
    EXPECT_TRUE(engine.mbDisplayLines);
    EXPECT_TRUE(engine.mbDisplayDoors);
    Run("motion");
    EXPECT_FALSE(engine.mbDisplayLines);
    EXPECT_FALSE(engine.mbDisplayDoors);
    Run("level  text");   // the empty second word matches no LEVEL entry
    // The third word picks the kind of text, so the dialogue flag must stay off.
    Run("level text db");
    EXPECT_TRUE(engine.mbShowDebriefingTexts);
    EXPECT_FALSE(engine.mbShowDialogueTexts);
}

TEST_F(ConsoleTest, DisplaySwitchesInvertTheirFlags)
{
    Unlock();
    struct Case
    {
        const char* command;
        bool* flag;
    };
    const Case cases[] = {
        {"ai", &OWArtificialIntelligence::mbAttributeDisplay},
        {"companies", &engine.mbDisplayCompanyNumbers},
        {"quillock", &engine.mbDisplayObstacles},
        {"elevation", &engine.mbDisplayElevation},
        {"bridgecount", &engine.mbDisplayPathFindGraph},
        {"projection", &engine.mbDisplayProjectionAreas},
        {"railroad", &engine.mbDisplayRails},
        {"shadow", &engine.mbDebugShadowMode},     // the free view field itself
        {"sphere", &engine.mbDisplayFreeShadow},   // the sphere drawn over a view field
        {"anim", &engine.mbDisplayAnimationLines},
        {"light", &engine.mbDisplayLightZones},
        {"pcsight", &engine.mbDisplayPCSight},
        {"noise", &engine.mbDisplayNoises},
        {"cestlazone", &engine.mbDisplayScriptZones},
        {"seekanddestroy", &engine.mbSeekAndDestroy},
        {"babylon", &OWArtificialIntelligence::mbSpeechDisplay},
        {"goldeneye", &OWArtificialIntelligence::mbGoldenEyeMode},
        {"freeze", &OWArtificialIntelligence::mbFreeze},
        {"silkmoon", &OWArtificialIntelligence::mbStupidSoldiersCheat},
    };
    // Each command runs twice. That proves an inversion, not a plain switching on, and puts the
    // static flags back, most of which SetUp does not reset.
    for (const Case& c : cases) {
        const bool before = *c.flag;
        EXPECT_TRUE(Run(c.command)) << c.command;
        EXPECT_EQ(*c.flag, !before) << c.command;
        Run(c.command);
        EXPECT_EQ(*c.flag, before) << c.command;
    }
}
