/*
 * Holds a line of text as a list of characters and edits it at a caret, which is the number of
 * characters before it and so runs from 0 to the length. Each edit keeps the caret in that range,
 * because the reading methods index the list by it without a check. A width is measured when its
 * character is stored, so the font has to be set before the text; only GetTextFromCaret measures
 * anew.
 */
#include "zelibng/ui/ZEUIInputFieldText.h"

#include "zelibng/text/ZEFont.h"

#include <algorithm>

int32_t ZEUIInputFieldText::MeasureCharacter(wchar_t character) const
{
    if (mpFont == nullptr)
        return 0;
    return static_cast<int32_t>(mpFont->GetCharacterWidth(character) + mpFont->GetExtraSpacing());
}

// Adds up the stored widths before the caret: widths 8, 5 and 8 with the caret at 2 give 13.
int32_t ZEUIInputFieldText::GetCaretPosition() const
{
    int32_t offset = 0;
    for (uint32_t i = 0; i < mulCaret; ++i)
        offset += mCharacters[i].mlWidth;
    return offset;
}

void ZEUIInputFieldText::ShowCaret(bool shown)
{
    mbCaretShown = shown;
    MoveCaret(Movement::End);
}

void ZEUIInputFieldText::MoveCaret(Movement movement)
{
    switch (movement) {
    case Movement::Right:
        if (mulCaret < mCharacters.size())
            ++mulCaret;
        break;
    case Movement::Left:
        if (mulCaret > 0)
            --mulCaret;
        break;
    case Movement::Start: mulCaret = 0; break;
    case Movement::End: mulCaret = GetNumberOfChar(); break;
    }
}

bool ZEUIInputFieldText::InsertCharacter(wchar_t character)
{
    if (character == 0)
        return false;
    // The start of the text counts as one record against the limit.
    if (mulMaximumLength != kNoLimit && mCharacters.size() + 1 >= mulMaximumLength)
        return false;
    mCharacters.insert(mCharacters.begin() + mulCaret, Character{character, MeasureCharacter(character)});
    ++mulCaret;
    return true;
}

void ZEUIInputFieldText::RemoveCharacter(uint32_t index)
{
    // The marker is the largest index value, so it has to be handled before the range check, which
    // would otherwise reject it.
    if (index == kBeforeCaret) {
        if (mulCaret == 0)
            return;
        mCharacters.erase(mCharacters.begin() + (mulCaret - 1));
        --mulCaret;
        return;
    }
    if (index >= mCharacters.size())
        return;
    mCharacters.erase(mCharacters.begin() + index);
    if (index < mulCaret)
        --mulCaret;   // the caret stays after the same character
}

std::wstring ZEUIInputFieldText::GetText() const
{
    std::wstring text;
    text.reserve(mCharacters.size());
    for (const Character& character : mCharacters)
        text.push_back(character.mCharacter);
    return text;
}

void ZEUIInputFieldText::SetText(const std::wstring& text)
{
    mCharacters.clear();
    mCharacters.reserve(text.size());
    for (wchar_t character : text)
        mCharacters.push_back(Character{character, MeasureCharacter(character)});
    // The old caret could lie beyond the end of a shorter new text.
    mulCaret = 0;
}

// Walks away from the caret and stops at the first character that does not fit, so the result is
// one unbroken run beside the caret. With widths 8, 8 and 5 before the caret and room for 15, it
// takes 5, then 13, and stops at 21, returning the last two characters.
std::wstring ZEUIInputFieldText::GetTextFromCaret(Side side, uint32_t maximumWidth) const
{
    std::wstring text;
    uint32_t width = 0;
    if (side == Side::BeforeCaret) {
        for (uint32_t i = mulCaret; i > 0; --i) {
            const wchar_t character = mCharacters[i - 1].mCharacter;
            // A negative width counts as 0, since the unsigned sum would turn it into a huge one.
            const uint32_t next = width + static_cast<uint32_t>(std::max(MeasureCharacter(character), 0));
            if (next > maximumWidth)
                break;
            width = next;
            text.insert(text.begin(), character);
        }
    } else {
        for (uint32_t i = mulCaret; i < mCharacters.size(); ++i) {
            const wchar_t character = mCharacters[i].mCharacter;
            const uint32_t next = width + static_cast<uint32_t>(std::max(MeasureCharacter(character), 0));
            if (next > maximumWidth)
                break;
            width = next;
            text.push_back(character);
        }
    }
    return text;
}
