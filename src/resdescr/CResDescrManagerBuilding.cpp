// Building level descriptions with the resource database, and checking them.

#include "resdescr/CResDescrManager.h"

#include "resdescr/CResDataPicture.h"
#include "resdescr/CResDataSoundCollection.h"
#include "resdescr/CResDataText.h"

namespace {

// Gives null both when GetResource returns null and when the object is of another kind, since
// dynamic_cast yields null either way. An SSerializeError is not caught here, as it is in Passes,
// and reaches the caller.
template <class Kind> Kind* Resource(uint32_t id)
{
    return dynamic_cast<Kind*>(CResDataBase::GetResource(id));
}

// A resource passes when the database has it and its own check passes; one that cannot be read fails.
bool Passes(uint32_t id)
{
    if (id == CResDescrManager::kNone)
        return false;
    try {
        const CResDataBase* resource = CResDataBase::GetResource(id);
        return resource != nullptr && resource->CheckIntegrity();
    } catch (const CResDataBase::SSerializeError&) {
        return false;
    }
}

void PutText(uint32_t textId, uint32_t index, const std::wstring& text)
{
    if (auto* texts = Resource<CResDataText>(textId))
        texts->AddString(index, text);
}

// Unpacks the id byte by byte, lowest first, into characters: 0x3130 gives '0' and then '1', so
// the title reads "Level 01". An id of 0 adds nothing after the space.
std::wstring LevelTitle(uint32_t levelId)
{
    std::wstring title = L"Level ";
    for (uint32_t rest = levelId; rest != 0; rest >>= 8)
        title.push_back(static_cast<wchar_t>(rest & 0xFF));
    return title;
}

}   // namespace

// Every call creates the text object anew, whereas the Add methods create theirs only with the
// first entry.
void CResDescrManager::SetMissionDescription(uint32_t levelId, const std::wstring& first,
                                             const std::wstring& second, const std::wstring& third,
                                             const std::wstring& picturePath)
{
    SResDescLevel& level = ResizeLevels(levelId);
    CResDataText& texts = CResDataText::Create(level.mission.ulTextId);
    texts.AddString(0, first);
    texts.AddString(1, second);
    texts.AddString(2, third);
    GeneratePicture(picturePath, level.mission.ulPictureId);
}

void CResDescrManager::AddDialogue(uint32_t levelId, uint32_t row, uint32_t sentence,
                                   const std::wstring& text, const std::string& sample, uint32_t portraitId)
{
    SResDescLevel& level = ResizeLevels(levelId);
    auto& dialogues = level.dialogues.aDialogues;
    // Rows may arrive in any order: row 2 on an empty list makes three dialogues, and rows 0 and 1
    // keep kNone ids, which CheckDataIntegrity rejects until they are filled. The reference below
    // must be taken after this resize, which can move the elements.
    if (dialogues.size() < size_t(row) + 1)
        dialogues.resize(size_t(row) + 1);
    SDialogue& dialogue = dialogues[row];
    // An empty portrait list marks a dialogue without sentences, so its text and sound objects are
    // created just once. The test has to come before ResizeTableIDs, which makes the list
    // non-empty.
    if (dialogue.aulPortraits.empty()) {
        CResDataText::Create(dialogue.ulTextId);
        CResDataSoundCollection::Create(dialogue.ulSoundId);
    }
    PutText(dialogue.ulTextId, sentence, text);
    if (auto* sounds = Resource<CResDataSoundCollection>(dialogue.ulSoundId))
        sounds->AddString(sentence, sample);
    ResizeTableIDs(dialogue.aulPortraits, sentence);
    dialogue.aulPortraits[sentence] = portraitId;
}

void CResDescrManager::AddPopupText(uint32_t levelId, uint32_t index, const std::wstring& text,
                                    const std::wstring& picturePath)
{
    SResDescLevel& level = ResizeLevels(levelId);
    // The picture list plays the same part here as the portraits do in AddDialogue: while it is
    // empty, no popup text object has been created for the level.
    if (level.popups.aulPictures.empty())
        CResDataText::Create(level.popups.ulTextId);
    PutText(level.popups.ulTextId, index, text);
    uint32_t pictureId = kNone;
    GeneratePicture(picturePath, pictureId);
    ResizeTableIDs(level.popups.aulPictures, index);
    level.popups.aulPictures[index] = pictureId;
}

void CResDescrManager::AddDebriefing(uint32_t levelId, uint32_t index, bool success, const std::wstring& text)
{
    SResDescrDebriefing& debriefing = ResizeLevels(levelId).debriefing;
    // Success and failure keep separate counts and text objects; the references let the code below
    // serve either. The count also marks the first call, so it is raised only after the test for
    // 0, and it grows with each call, even for a repeated index.
    uint32_t& count = success ? debriefing.ulSuccessCount : debriefing.ulFailureCount;
    uint32_t& textId = success ? debriefing.ulSuccessTextId : debriefing.ulFailureTextId;
    if (count == 0)
        CResDataText::Create(textId);
    PutText(textId, index, text);
    ++count;
}

void CResDescrManager::AddShortBriefing(uint32_t levelId, uint32_t index, const std::wstring& text)
{
    SResDescrShortBriefing& briefing = ResizeLevels(levelId).shortBriefing;
    if (briefing.ulCount == 0)
        CResDataText::Create(briefing.ulTextId);
    PutText(briefing.ulTextId, index, text);
    ++briefing.ulCount;
}

// A path that already has an identifier reuses that picture, so levels can share one; otherwise a
// new picture is created and loaded from the file.
void CResDescrManager::GeneratePicture(const std::wstring& path, uint32_t& id)
{
    if (CResDataPicture::GetIdentifier(path, id))
        return;
    CResDataPicture::Create(id).LoadFromTGA(path);
}

void CResDescrManager::ResizeTableIDs(std::vector<uint32_t>& ids, uint32_t index)
{
    if (index < ids.size())
        return;
    // Grows the list only, filling the gap with kNone: index 3 on a list of one gives four
    // entries, with 1 to 3 unset. Widening before the addition keeps the highest index from
    // wrapping to 0 where size_t is 64 bits.
    ids.resize(size_t(index) + 1, kNone);
}

// The return value decides the outcome: after a pass the report still holds the last level's
// title, and it is empty only when there are no levels.
bool CResDescrManager::CheckDataIntegrity(std::wstring& report)
{
    report.clear();
    for (const auto& entry : mLevels) {
        const SResDescLevel& level = *entry;
        report = LevelTitle(level.ulLevelId);
        auto fail = [&report](const wchar_t* message) {
            report += message;
            return false;
        };
        if (!Passes(level.mission.ulTextId))
            return fail(L": missing mission description text.");
        if (!Passes(level.mission.ulPictureId))
            return fail(L": missing or incorrect mission description picture.");
        if (level.debriefing.ulSuccessCount == 0 || level.debriefing.ulFailureCount == 0)
            return fail(L": not enough debriefings found.");
        if (!Passes(level.debriefing.ulFailureTextId) || !Passes(level.debriefing.ulSuccessTextId))
            return fail(L": debriefing text missing.");
        // Popups are optional, so their text is tested only when a picture entry exists. The
        // pictures are compared with kNone alone and do not go through Passes.
        if (!level.popups.aulPictures.empty()) {
            if (!Passes(level.popups.ulTextId))
                return fail(L": popup text missing.");
            for (const uint32_t picture : level.popups.aulPictures)
                if (picture == kNone)
                    return fail(L": popup picture error.");
        }
        if (level.shortBriefing.ulCount == 0 || !Passes(level.shortBriefing.ulTextId))
            return fail(L": short briefing text missing.");
        // A level without dialogues passes, but a row left unfilled by AddDialogue fails on its
        // text, and a skipped sentence fails on its portrait.
        for (const SDialogue& dialogue : level.dialogues.aDialogues) {
            if (!Passes(dialogue.ulTextId))
                return fail(L": dialog text missing.");
            if (!Passes(dialogue.ulSoundId))
                return fail(L": dialog sound file missing.");
            for (const uint32_t portrait : dialogue.aulPortraits)
                if (portrait == kNone)
                    return fail(L": dialog portrait not found");
        }
    }
    return true;
}
