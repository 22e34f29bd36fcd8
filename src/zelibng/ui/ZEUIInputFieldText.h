// The text model behind an input field: the characters typed so far with their widths in pixels, the
// caret, and a copy of the text taken when editing began so that Escape can give it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZEFont;

class ZEUIInputFieldText
{
public:
    enum class Movement : uint32_t
    {
        Right = 0,
        Left = 1,
        Start = 2,
        End = 3,
    };

    enum class Side : uint32_t
    {
        BeforeCaret = 0,
        AfterCaret = 1,
    };

    static constexpr uint32_t kNoLimit = 0xFFFFFFFF;
    // Passed to RemoveCharacter: the character just before the caret.
    static constexpr uint32_t kBeforeCaret = 0xFFFFFFFF;

    ZEUIInputFieldText() = default;
    virtual ~ZEUIInputFieldText() = default;

    void SetFont(ZEFont* font) { mpFont = font; }
    ZEFont* GetFont() const { return mpFont; }
    void SetDisabledFont(ZEFont* font) { mpDisabledFont = font; }
    ZEFont* GetDisabledFont() const { return mpDisabledFont; }

    // The limit counts the start of the text as one record, so a limit of N admits N - 1 characters.
    void SetMaximumLength(uint32_t length) { mulMaximumLength = length; }
    uint32_t GetMaximumLength() const { return mulMaximumLength; }

    uint32_t GetNumberOfChar() const { return static_cast<uint32_t>(mCharacters.size()); }
    int32_t GetCaretPosition() const;
    int32_t GetCaretCharacterPosition() const { return static_cast<int32_t>(mulCaret) - 1; }

    bool IsCaretShown() const { return mbCaretShown; }
    // Shown or hidden, the caret goes to the end of the text.
    void ShowCaret(bool shown);
    void MoveCaret(Movement movement);

    bool InsertCharacter(wchar_t character);
    void RemoveCharacter(uint32_t index = kBeforeCaret);

    std::wstring GetText() const;
    // Replaces the whole text and puts the caret at its start; the maximum length does not apply.
    void SetText(const std::wstring& text);
    void SaveChanges() { mSavedText = GetText(); }
    void UndoChanges() { SetText(mSavedText); }

    // The characters next to the caret on one side that fit in the width, in the text's own order.
    std::wstring GetTextFromCaret(Side side, uint32_t maximumWidth) const;

private:
    struct Character
    {
        wchar_t mCharacter;
        int32_t mlWidth;
    };

    int32_t MeasureCharacter(wchar_t character) const;

    std::vector<Character> mCharacters;
    uint32_t mulCaret = 0;   // characters before the caret
    ZEFont* mpFont = nullptr;
    ZEFont* mpDisabledFont = nullptr;
    bool mbCaretShown = false;
    uint32_t mulMaximumLength = kNoLimit;
    std::wstring mSavedText;
};
