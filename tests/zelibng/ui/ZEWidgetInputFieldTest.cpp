/*
 * Exercises an editable text field from key state to text, events and pixels. A test sets the held
 * keys, feeds passes with the pointer on the field, and compares the chain of events, the text and
 * the caret. Entering edit mode captures the input; Return, Escape or a press outside leaves it,
 * and the way out decides whether the text is kept or given back. Further tests cover linked
 * fields, the placing of the text box and how a long line is cut. The last one checks the text
 * model by itself, with a font built by hand.
 */
#include "WidgetTestBed.h"

#include "zelibng/ui/ZEUIInputFieldText.h"
#include "zelibng/ui/ZEWidgetInputField.h"

#include <SDL/SDL.h>

#include <optional>
#include <vector>

namespace {

using Field = ZEWidgetInputField<>;
using B = ZEUIMouseButton;
using Movement = ZEUIInputFieldText::Movement;
using Side = ZEUIInputFieldText::Side;

// The test field lies at (100, 100), 100 x 20; its columns 90 to 99 are transparent.
constexpr float kOnX = 120, kOnY = 110;
// Column 95 of the field: within its box but on a transparent pixel, which counts as outside.
constexpr float kHoleX = 195;
// The two waits have to outlast the field's own repeat delays: a long one before the first repeat,
// a shorter one before the next.
constexpr uint32_t kFirstRepeatWaitMs = 420;
constexpr uint32_t kNextRepeatWaitMs = 60;

class InputFields : public WidgetTestBed
{
protected:
    void Make(Field& field)
    {
        field.Create(L"", ZEGeoBoundingBox2D(100, 100, 100, 100), 1, kField);
        field.GetInputFieldText().SetFont(Font());
        field.GetInputFieldText().SetDisabledFont(Font());
        // The renderer gets a pointer to the field's own text model, so what is typed there is
        // what gets drawn.
        field.GetRenderer().AttachToInputFieldText(&field.GetInputFieldText());
        field.AttachToDisplay(ZEDrawManager::kScreen);
        // The text box is given relative to the field: (4, 2) to (84, 18) becomes (104, 102) to
        // (184, 118) on the screen, 80 pixels wide.
        EXPECT_TRUE(field.SetTextFieldBox(ZEGeoBoundingBox2D(4, 2, 84, 18)));
    }

    // Clicks an unlinked field into edit mode.
    void Edit(Field& field)
    {
        // Hover, press and release are fed as three passes in this order, as a real click would
        // arrive.
        field.ProcessInput(Pass(kOnX, kOnY));
        field.ProcessInput(Pass(kOnX, kOnY, {B::LeftDown}));
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with a field that is not being edited.
        ASSERT_NE(field.ProcessInput(Pass(kOnX, kOnY, {B::LeftClick})), nullptr);
        ASSERT_EQ(field.mState, Field::kEditing);
    }

    // The kinds of the event chain of one pass with the keys held.
    std::vector<ZEUIMsg> Type(Field& field, std::initializer_list<uint16_t> down)
    {
        // The list is the full set of held keys, so a key left out of it is released; an empty
        // list releases them all.
        Keys(down);
        std::vector<ZEUIMsg> kinds;
        // One pass can post several events, linked through mpNext. Accepting a text, for example,
        // gives EditEnded followed by Selected.
        for (const ZEUIEvent* event = field.ProcessInput(Pass(kOnX, kOnY)); event != nullptr;
             event = event->mpNext)
            kinds.push_back(event->mKind);
        return kinds;
    }

    // Presses and releases each key in turn.
    void Tap(Field& field, std::initializer_list<uint16_t> keys)
    {
        for (uint16_t key : keys) {
            // The pass without keys makes the next press a new one; the same key twice in a row
            // would otherwise count as held and wait for its repeat.
            Type(field, {key});
            Type(field, {});
        }
    }

    std::wstring Text(const Field& field) { return field.GetInputFieldText().GetText(); }
};

const std::vector<ZEUIMsg> kChanged = {ZEUIMsg::EditChanged};
const std::vector<ZEUIMsg> kNothing = {};

TEST_F(InputFields, TypingInsertsAtTheCaret)
{
    Field field;
    Make(field);
    Edit(field);
    EXPECT_EQ(UI().mpCaptureWidget, &field);
    EXPECT_EQ(Type(field, {'a'}), kChanged);
    Type(field, {});
    Tap(field, {'b', 'c', SDLK_HOME, 'x'});
    EXPECT_EQ(Text(field), L"xabc");
    // The position is the index of the character before the caret. After Home it was -1, and
    // inserting the x moved it to 0.
    EXPECT_EQ(field.GetInputFieldText().GetCaretCharacterPosition(), 0);
    // End puts the caret behind the c, Left moves it behind the b, and Backspace removes that b.
    // The caret then stands behind the a, so the Delete below takes the c.
    Tap(field, {SDLK_END, SDLK_LEFT, SDLK_BACKSPACE});
    EXPECT_EQ(Text(field), L"xac");
    Tap(field, {SDLK_DELETE});
    EXPECT_EQ(Text(field), L"xa");

    // Shift goes down one pass earlier, so that q is the one new key in the pass being checked.
    Type(field, {SDLK_LSHIFT});
    EXPECT_EQ(Type(field, {SDLK_LSHIFT, 'q'}), kChanged);
    EXPECT_EQ(Text(field), L"xaQ");
    EXPECT_EQ(Type(field, {SDLK_UP}), kNothing) << "keys that do nothing post nothing";
}

TEST_F(InputFields, KeysAtTheEdgesStillReportAChange)
{
    Field field;
    Make(field);
    field.SetText(L"ab");
    Edit(field);
    // EditChanged answers the key, not a difference in the text: nothing is removed here, yet the
    // event is posted.
    EXPECT_EQ(Type(field, {SDLK_DELETE}), kChanged) << "caret at the end";
    Tap(field, {SDLK_HOME});
    EXPECT_EQ(Type(field, {SDLK_BACKSPACE}), kChanged) << "caret at the start";
    EXPECT_EQ(Text(field), L"ab");
}

TEST_F(InputFields, ReturnKeepsTheTextOnceTheKeyIsUpAndEscapeGivesItBack)
{
    Field field;
    Make(field);
    Edit(field);
    Type(field, {SDLK_RETURN});
    Type(field, {});
    // Return takes effect one pass after the pass that sees its release, so this third pass is the
    // one that could end the editing.
    EXPECT_EQ(Type(field, {}), kNothing) << "an empty text is not taken";
    EXPECT_EQ(field.mState, Field::kEditing);

    Tap(field, {'o', 'k'});
    Type(field, {SDLK_RETURN});
    EXPECT_EQ(Type(field, {}), kNothing) << "the release pass itself";
    // Keeping the text posts two events in this order. Escape, further down, posts EditEnded
    // without Selected.
    EXPECT_EQ(Type(field, {}), (std::vector<ZEUIMsg>{ZEUIMsg::EditEnded, ZEUIMsg::Selected}));
    EXPECT_EQ(field.mState, Field::kDefault);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
    EXPECT_EQ(Text(field), L"ok");

    field.SetEditMode(&UI());
    EXPECT_EQ(field.GetInputFieldText().GetCaretCharacterPosition(), 1) << "editing starts at the end";
    // Backspace turns "ok" into "o", and the two letters make "ono". Escape then drops all of it
    // and brings back the text from before the editing.
    Tap(field, {SDLK_BACKSPACE, 'n', 'o'});
    EXPECT_EQ(Text(field), L"ono");
    Type(field, {SDLK_ESCAPE});
    Type(field, {});
    EXPECT_EQ(Type(field, {}), (std::vector<ZEUIMsg>{ZEUIMsg::EditEnded}));
    EXPECT_EQ(Text(field), L"ok");

    field.SetText(L"new");
    // A text set by the program puts the caret back at the start, before the first character.
    EXPECT_EQ(field.GetInputFieldText().GetCaretCharacterPosition(), -1);
}

TEST_F(InputFields, APressOutsideEndsEditingAndKeepsTheText)
{
    Field field;
    Make(field);
    Edit(field);
    Tap(field, {'z'});
    // The press alone ends the editing, with no release and no Return, and unlike Escape it keeps
    // what was typed.
    const ZEUIEvent* event = field.ProcessInput(Pass(kHoleX, kOnY, {B::LeftDown}));
    ASSERT_NE(event, nullptr) << "a transparent pixel is outside";
    EXPECT_EQ(event->mKind, ZEUIMsg::EditEnded);
    EXPECT_EQ(Text(field), L"z");
    EXPECT_FALSE(field.GetInputFieldText().IsCaretShown());
}

TEST_F(InputFields, AHeldKeyRepeatsAfterADelay)
{
    Field field;
    Make(field);
    Edit(field);
    Type(field, {'r'});
    // The key is still down but the delay has not passed, so this pass adds nothing.
    Type(field, {'r'});
    EXPECT_EQ(Text(field), L"r");
    SDL_Delay(kFirstRepeatWaitMs);
    Type(field, {'r'});
    EXPECT_EQ(Text(field), L"rr");
    // Straight after a repeat nothing may be added. A letter inserted here would show up as "rrrr"
    // in the final check.
    Type(field, {'r'});
    SDL_Delay(kNextRepeatWaitMs);
    Type(field, {'r'});
    EXPECT_EQ(Text(field), L"rrr");
}

TEST_F(InputFields, ClickingALinkedFieldSelectsItAlone)
{
    Field fields[3];
    for (int i = 0; i < 3; ++i) {
        Make(fields[i]);
        // The links form a ring 0, 1, 2, 0, so the clicked field can reach both others and reset
        // them, whether selected or being edited.
        fields[i].SetLinkedInputField(&fields[(i + 1) % 3]);
    }
    fields[2].SetSelected();
    fields[0].SetEditMode(&UI());
    Field& clicked = fields[1];
    clicked.ProcessInput(Pass(kOnX, kOnY));
    clicked.ProcessInput(Pass(kOnX, kOnY, {B::LeftDown}));
    // A linked field is selected by a single click without reporting it and without entering edit
    // mode; a double click is reported.
    EXPECT_EQ(clicked.ProcessInput(Pass(kOnX, kOnY, {B::LeftClick})), nullptr);
    EXPECT_EQ(clicked.mState, Field::kSelected);
    EXPECT_EQ(fields[0].mState, Field::kDefault);
    EXPECT_EQ(fields[2].mState, Field::kDefault);
    const ZEUIEvent* event = clicked.ProcessInput(Pass(kOnX, kOnY, {B::LeftDoubleClick}));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::DoubleSelected);
}

TEST_F(InputFields, ADisabledFieldIgnoresInput)
{
    Field field;
    Make(field);
    field.mbEnabled = false;
    EXPECT_EQ(field.ProcessInput(Pass(kOnX, kOnY)), nullptr);
    EXPECT_EQ(field.TransformStateIntoID(), ZEResourceWidgetID::Disabled);
    // Refresh still chooses the disabled picture, but returns false because the line and the caret
    // are left out.
    EXPECT_FALSE(field.Refresh()) << "the picture without text or caret";
}

TEST_F(InputFields, TheTextBoxMustLieInTheField)
{
    Field field;
    Make(field);
    // The right edge of 140 lies beyond the 100 pixels of the field. The box is refused and the
    // one set by Make stays in force.
    EXPECT_FALSE(field.SetTextFieldBox(ZEGeoBoundingBox2D(4, 2, 140, 18)));
    EXPECT_EQ(field.GetRenderer().GetTextFieldBox().GetMin(), ZEGeoPoint2D(104, 102));
    // Moving the field carries the text box along at the same offset: 200 + 4 and 300 + 2.
    field.SetPosition(ZEGeoPoint2D(200, 300));
    EXPECT_EQ(field.GetRenderer().GetTextFieldBox().GetMin(), ZEGeoPoint2D(204, 302));
    EXPECT_EQ(field.GetRenderer().GetPosition().GetMax(), ZEGeoPoint2D(300, 320));
}

// The caret is the one thing of the line that shows with the tests' blank glyphs: a white bar.
TEST_F(InputFields, TheCaretStaysAtTheRightEdgeOfALongText)
{
    Field field;
    Make(field);
    Edit(field);
    // Draws the field and reads one pixel of row 110, halfway down the field. The viewport is
    // released before returning, so the next call can draw again.
    const auto caretAt = [&](float x) {
        field.Refresh();
        ZEDrawViewport viewport;
        EXPECT_TRUE(mpDrawManager->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0));
        const uint16_t pixel = viewport.GetPixel(static_cast<uint16_t>(x), 110);
        mpDrawManager->ReleaseSurfaceViewport(viewport);
        return pixel == kWhite565;
    };
    EXPECT_TRUE(caretAt(104)) << "an empty field: the caret at the text box's left";
    // Twelve glyphs of 8 pixels do not fit into 80, so the line shifts left and the caret stays at
    // x 184, the right edge of the text box. Home shifts it back to x 104.
    Tap(field, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'});   // 96 pixels in a box of 80
    EXPECT_TRUE(caretAt(184));
    EXPECT_FALSE(caretAt(104));
    Tap(field, {SDLK_HOME});
    EXPECT_TRUE(caretAt(104));
    EXPECT_FALSE(caretAt(184));
}

// The player list shows a difficulty and progress against the right end of each name: a long name stops
// short of it instead of running on beneath it, and has the whole box again while it is edited.
TEST_F(InputFields, ALongTextStopsShortOfTheInformationText)
{
    Field field;
    Make(field);
    field.SetText(L"abcdefghijkl");   // 96 pixels in a box of 80
    field.GetRenderer().mwsInformationText = L"50 %";
    const auto shown = [&] { return field.GetRenderer().GetShownLine(); };
    EXPECT_EQ(shown(), L"abcdefghij") << "no information shown: the whole box";
    field.GetRenderer().mbShowInformationText = true;
    // That leaves 40 pixels, room for five glyphs of 8.
    EXPECT_EQ(shown(), L"abcde") << "80 pixels less 32 of information and the blank of 8";
    field.SetText(L"abc");
    EXPECT_EQ(shown(), L"abc");
    field.SetText(L"abcdefghijkl");
    Edit(field);
    // The whole box is available again, so ten glyphs fit. Editing starts at the end of the text,
    // so these need not be the first ten.
    EXPECT_EQ(shown().size(), 10u) << "while editing the information is hidden";
}

TEST(InputFieldText, TheModelMeasuresKeepsTheCaretAndUndoes)
{
    FONT_HEADER header;
    header.ulHeight = kFontHeight;
    ZENativeFont::CharacterTable characters;
    for (wchar_t c = L'a'; c <= L'z'; ++c)
        characters[c] = CharacterInfo{0, kGlyphWidth, 0, 0};
    // Empty pictures are enough, because the model measures with this font and draws nothing.
    ZENativeFont font(header, NATIVE_FONT_HEADER{}, SPACING_FONT_HEADER{2}, characters, ZEPictureSixteen(),
                      ZEPictureSixteen());
    ZEUIInputFieldText text;
    text.SetFont(&font);
    text.SetText(L"hello");
    EXPECT_EQ(text.GetCaretPosition(), 0);
    text.MoveCaret(Movement::End);
    EXPECT_EQ(text.GetCaretPosition(), 50) << "eight pixels and two of spacing each";
    // Looking back from the end, 25 pixels hold two characters of 10 pixels and half of a third,
    // which is left out.
    EXPECT_EQ(text.GetTextFromCaret(Side::BeforeCaret, 25), L"lo");
    text.MoveCaret(Movement::Start);
    text.MoveCaret(Movement::Right);
    // The caret stands behind the h, and 30 pixels hold exactly three characters.
    EXPECT_EQ(text.GetTextFromCaret(Side::AfterCaret, 30), L"ell");
    // Indices count from zero, so 3 is the second l.
    text.RemoveCharacter(3);
    EXPECT_EQ(text.GetText(), L"helo");
    text.RemoveCharacter(0);
    EXPECT_EQ(text.GetCaretCharacterPosition(), -1) << "its character gone, the caret stands at the start";
    // An index past the end is ignored.
    text.RemoveCharacter(99);
    EXPECT_EQ(text.GetText(), L"elo");
    // This stores "elo" as the text that UndoChanges brings back at the end, even after the text
    // was replaced by an empty one.
    text.SaveChanges();
    EXPECT_FALSE(text.InsertCharacter(0));
    text.SetMaximumLength(4);
    EXPECT_FALSE(text.InsertCharacter(L'x')) << "a limit of four admits three characters";
    text.SetText(L"");
    text.UndoChanges();
    EXPECT_EQ(text.GetText(), L"elo");
}

}   // namespace
