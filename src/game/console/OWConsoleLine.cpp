// The console's line editor: keys, the history, running a line, completion and the help listing.
#include "game/console/OWConsole.h"

#include "game/level/OWEngine.h"
#include "game/loop/OWGameInputTranslator.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// One cell of the line buffer is kept for the terminating zero.
constexpr size_t kLongestLine = OWConsole::kLineSize - 1;
constexpr size_t kLongestHelpLine = 255;

bool IsKey(uint16_t key, OWConsole::Key which)
{
    return key == static_cast<uint16_t>(which);
}

}   // namespace

// Answers false only when Execute has closed the console. Edits and history recalls mark the
// completion snapshot stale, while caret moves leave it valid.
bool OWConsole::HandleCharacter(uint16_t key)
{
    const size_t length = std::strlen(mLine.data());
    if (key >= static_cast<uint16_t>(Key::FirstPrintable) &&
        key <= static_cast<uint16_t>(Key::LastPrintable)) {
        // A full line takes no more characters.
        if (length < kLongestLine) {
            // Opens a gap at the caret by moving the tail one cell up. The two ranges overlap, so
            // the copy has to run from the end. Typing X into "ABC" with the caret at 1 moves "BC"
            // to cell 2 and gives "AXBC".
            reverse_strcpy(mLine.data() + muwCaret + 1, mLine.data() + muwCaret);
            mLine[muwCaret] = static_cast<char>(std::toupper(key));
            ++muwCaret;
            mbSnapshotStale = true;
        }
    } else if (IsKey(key, Key::Backspace)) {
        if (muwCaret != 0) {
            --muwCaret;
            // The count takes in the terminator. In "ABC" with the caret stepping from 3 to 2, one
            // byte moves, the zero, and "AB" is left.
            std::memmove(mLine.data() + muwCaret, mLine.data() + muwCaret + 1, length - muwCaret);
        }
        mbSnapshotStale = true;
    } else if (IsKey(key, Key::Delete)) {
        if (mLine[muwCaret] != 0) {
            std::memmove(mLine.data() + muwCaret, mLine.data() + muwCaret + 1, length - muwCaret);
            mbSnapshotStale = true;
        }
    } else if (IsKey(key, Key::CaretLeft)) {
        if (muwCaret != 0)
            --muwCaret;
    } else if (IsKey(key, Key::CaretRight)) {
        if (mLine[muwCaret] != 0)
            ++muwCaret;
    } else if (IsKey(key, Key::HistoryBack) || IsKey(key, Key::HistoryForward)) {
        // The index wraps both ways: back from slot 0 leads to the last slot, and forward from the
        // last leads to slot 0.
        if (IsKey(key, Key::HistoryBack))
            muwHistoryIndex = muwHistoryIndex == 0 ? kHistorySize - 1 : muwHistoryIndex - 1;
        else
            muwHistoryIndex = muwHistoryIndex == kHistorySize - 1 ? 0 : muwHistoryIndex + 1;
        const char* entry = mHistory[muwHistoryIndex].data();
        const size_t copied = std::min(std::strlen(entry), kLongestLine);
        std::memcpy(mLine.data(), entry, copied);
        mLine[copied] = 0;
        muwCaret = static_cast<uint16_t>(copied);
        mbSnapshotStale = true;
    } else if (IsKey(key, Key::Complete)) {
        // Repeated presses keep searching from the text as it was typed, not from the word the
        // previous press filled in. That lets one prefix step through several commands.
        if (mbSnapshotStale) {
            std::memcpy(mCompletionSnapshot.data(), mLine.data(), kLineSize);
            mlCompletionIndex = 0;
            mbSnapshotStale = false;
        }
        CheckForCompletion(mLine.data(), mCompletionSnapshot.data(), muwCaret);
    } else if (IsKey(key, Key::Execute)) {
        return Execute();
    } else if (key <= static_cast<uint16_t>(Key::Delete)) {
        // Control codes and the rest of the first 256 codes are ignored.
        return true;
    }
    Redraw();
    return true;
}

bool OWConsole::Execute()
{
    mbSnapshotStale = true;
    ZEDrawManager* screen = Screen();
    if (mLine[0] == 0) {
        if (screen != nullptr)
            screen->DisplayConsole(false);
        return false;
    }
    // The line is saved before ExecuteCommand, which empties it. The index then moves one slot on,
    // so a single step back recalls the line just run.
    std::memcpy(mHistory[muwHistoryIndex].data(), mLine.data(), kLineSize);
    muwHistoryIndex = static_cast<uint16_t>((muwHistoryIndex + 1) % kHistorySize);
    ExecuteCommand();
    const bool leaving =
        mpEngine != nullptr && (mpEngine->mbEndedWon || mpEngine->mbEndedUnwon || mpEngine->mbLost);
    // The close request is cleared here so that it closes the console once and not again after the
    // next command.
    if (leaving || mbCloseRequest) {
        mbCloseRequest = false;
        if (screen != nullptr)
            screen->DisplayConsole(false);
        return false;
    }
    Redraw();
    return true;
}

bool OWConsole::ExecuteCommand()
{
    // The table is fetched before the digest test, so a line that lifts the restriction is still
    // matched against the table chosen at this point.
    ZEArray<OWCheat*>* table = GetUsedArray();
    std::vector<char*> words = ParseCommandLine(mLine.data());
    const uint32_t count = static_cast<uint32_t>(words.size());

    if (mbRestricted) {
        const std::string digest =
            Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(words[0])).hex_digest();
        if (digest == GetUnlockDigest()) {
            mbRestricted = false;
            if (OWGameInputTranslator::mpInstance != nullptr)
                OWGameInputTranslator::mpInstance->DeityCall();
            if (ZEDrawManager* screen = Screen())
                screen->PrintConsoleEx("Praised be His Name.");
        }
    }

    for (OWCheat* cheat : *table) {
        // Only the words both sides have are compared, so a line may leave out trailing words of a
        // command or add arguments. Handlers therefore check the count themselves. The first match
        // in table order wins.
        const size_t compared = std::min<size_t>(count, cheat->mvectorWords.size());
        bool matches = true;
        for (size_t j = 0; j < compared && matches; ++j)
            matches = cheat->mvectorWords[j] == words[j];
        if (matches) {
            (this->*cheat->mHandler)(count, words.data());
            break;
        }
    }

    mLine[0] = 0;
    muwCaret = 0;
    return true;
}

void OWConsole::CheckForCompletion(char* line, char* snapshot, uint16_t& caret)
{
    if (mbRestricted)
        return;
    // After a completion the caret can stand beyond the snapshot's end. With "HE" completed to
    // "HELP" the caret is 4, and the limit brings it back to 2, so the prefix stays "HE".
    const size_t end = std::min<size_t>(caret, std::strlen(snapshot));
    size_t start = end;
    while (start > 0 && snapshot[start - 1] != ' ')
        --start;
    const size_t prefixLength = end - start;

    ZEArray<OWCheat*>* table = GetUsedArray();
    const int32_t count = static_cast<int32_t>(table->Size());
    for (int32_t step = 1; step <= count; ++step) {
        // The search starts after the last match and wraps. In a table of 5 with index 0, the
        // order is 1, 2, 3, 4, 0, so the first entry is tried last on a fresh snapshot.
        const int32_t index = (mlCompletionIndex + step) % count;
        const std::string& word = table->Get(static_cast<unsigned>(index))->mvectorWords.front();
        if (word.compare(0, prefixLength, snapshot + start, prefixLength) != 0 || word.size() < prefixLength)
            continue;
        // A completion that would not fit the line changes nothing.
        if (start + word.size() > kLongestLine)
            return;
        // The terminator is copied along with the word, so whatever followed the caret is dropped.
        std::memcpy(line + start, word.c_str(), word.size() + 1);
        caret = static_cast<uint16_t>(start + word.size());
        mlCompletionIndex = index;
        return;
    }
}

void OWConsole::DisplayHelp()
{
    ZEDrawManager* screen = Screen();
    if (screen == nullptr)
        return;
    screen->PrintConsoleEx("Tarlen Kestrow Console Help File.");
    screen->PrintConsoleEx("Available command in this release:");
    for (const OWCheat* cheat : *GetUsedArray()) {
        std::string text;
        for (const std::string& word : cheat->mvectorWords)
            text += word + " ";
        text += cheat->mHelp;
        if (text.size() > kLongestHelpLine)
            text.resize(kLongestHelpLine);
        // The text is passed as an argument because a percent sign in a help text would otherwise
        // be read as a format.
        screen->PrintConsoleEx("%s", text.c_str());
    }
    screen->PrintConsoleEx("%s", "");
}
