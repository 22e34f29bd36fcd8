/*
 * Plays dialogues sentence by sentence in a window over the game. UpdateDialogue drives it: Create
 * calls it for the first sentence, the skip button and the timer call it for the following ones,
 * and it closes the window when GetNextSentence has no more. Between sentences the timer moves the
 * portrait's mouth to the loudness of the speech. The sound system is told of the dialogue when
 * the window object is constructed and released when it is destroyed, so the object's lifetime
 * spans the whole dialogue.
 */
#include "game/menus/OWMenuDialogue.h"

#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUI.h"

#include <cstdlib>

namespace {

constexpr unsigned kSkipTooltip = 338;
constexpr unsigned kStopTooltip = 339;
constexpr unsigned kButtonGap = 8;
// The inset is ten larger each way than the portrait box, which measures 120 by 160.
constexpr uint32_t kInsetWidth = 130;
constexpr uint32_t kInsetHeight = 170;
const ZEGeoBoundingBox2D kWindowBox(0, 0, 496, 463);
const ZEGeoPoint2D kButtonRow(0, 384);
const ZEGeoBoundingBox2D kSentenceBox(50, 50, 450, 350);
const ZEGeoBoundingBox2D kPortraitBox(330, 50, 450, 210);
// The speech level at which the mouth opens wider, picture by picture.
constexpr float kMouthLevels[] = {0.01f, 0.02f, 0.15f, 0.3f};
// After this many looks in a row with the same picture, the mouth moves at random.
constexpr int32_t kUnchangedLimit = 3;
constexpr uint32_t kRandomPictures = 2;

ZEUI* GameUI()
{
    return OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpUI.get() : nullptr;
}

}   // namespace

const std::array<int32_t, OWMenuDialogue::kSpeakerCount> OWMenuDialogue::ulPortraits = {
    258, 253, 262, 259, 255, 256, 257, 264, 263, 266, 265, 254, 252, 260, 261, 267};

OWMenuDialogue::OWMenuDialogue(OWMenuScreen* screen, uint32_t id)
    : OWMenuWindowFocus(nullptr, screen, OWFrontMenuPicture::kScroll,
                        OWFocusManager::GroupOrientation::Horizontal, false),
      mpDialogue(GetDialogue(id)), mpSound(OWSound::mpSound)
{
    // Paired with LeaveDialogue in the destructor, so the two stay balanced even if Create fails
    // or is not called.
    if (mpSound != nullptr)
        mpSound->EnterDialogue();
}

OWMenuDialogue::~OWMenuDialogue()
{
    if (mpSound != nullptr) {
        mpSound->CloseDialog();
        mpSound->LeaveDialogue();
    }
    DeleteWidget(&mSkipButton);
    DeleteWidget(&mStopButton);
    DeleteWidget(&mSentenceLabel);
    DeleteWidget(&mPortrait);
    // The screen outlives this window when several dialogues run in a row, so the timer has to be
    // given back here. A value of -1 means that none was created.
    if (mlTimer >= 0)
        mpMenuScreen->DeleteTimer(static_cast<unsigned>(mlTimer));
}

bool OWMenuDialogue::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;
    ZEFont* font = mpMenuScreen->GetFont(OWFrontMenuFont::kPopupScroll);

    mSkipButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kYesButton);
    mStopButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kNoButton);
    mSkipButton.mwsTooltip = Toolbox::GetMenuText(kSkipTooltip);
    mSkipButton.mbTooltip = true;
    mStopButton.mwsTooltip = Toolbox::GetMenuText(kStopTooltip);
    mStopButton.mbTooltip = true;

    mSentenceLabel.Create(L"", kSentenceBox, 0, ZEUIRenderer::kNoResource);
    mSentenceLabel.GetRenderer().SetFont(font, font, font, font);
    mSentenceLabel.GetRenderer().SetAlignment(ZETextLayout::Justified);
    mSentenceLabel.GetRenderer().SetDroppedInitialDimensions(kInsetWidth, kInsetHeight);

    // The first speaker's picture is a placeholder until UpdateDialogue sets the real one at the
    // end of Create.
    mPortrait.Create(L"", kPortraitBox, 0, ulPortraits[0]);
    mPortrait.SelectPicture(0);

    AddWidget(&mSkipButton);
    AddWidget(&mStopButton);
    AddWidget(&mSentenceLabel);
    AddWidget(&mPortrait);

    mSkipButton.SetPosition(kButtonRow);
    CenterHorizontally(OWWidgetList({&mSkipButton, &mStopButton}), kButtonGap);

    mFocusManager.AddGroupable(&mSkipButton, false);
    mFocusManager.AddGroupable(&mStopButton, false);
    OWAddAnswerKeys(mFocusManager, &mSkipButton, &mStopButton);
    mFocusManager.AddWidgetToIgnore(&mPortrait);

    // With sound switched off there is no timer: the mouth stays still and the sentence waits for
    // the skip button.
    if (gGlobalOptions.bSoundEnabled)
        mlTimer = static_cast<int32_t>(mpMenuScreen->CreateTimer(kTimerPeriodMs));

    // Comes last because it fills the label and the portrait created above. It moves the sentence
    // index from -1 to 0.
    UpdateDialogue();
    return true;
}

void OWMenuDialogue::HandleEvent(ZEUIEvent* event)
{
    if (event != nullptr) {
        if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mSkipButton) {
            OnSkip(event->mKind, event->mpWidget, nullptr);
            return;
        }
        if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mStopButton) {
            OnStop(event->mKind, event->mpWidget, nullptr);
            return;
        }
        // The sign is tested first, because -1 cast to unsigned is 0xFFFFFFFF and could be
        // compared with a real timer number.
        if (event->mKind == ZEUIMsg::Timer && mlTimer >= 0 &&
            event->mulTimer == static_cast<uint32_t>(mlTimer)) {
            OnTimer(event->mKind, nullptr, nullptr);
            return;
        }
    }
    OWMenuWindowFocus::HandleEvent(event);
}

int OWMenuDialogue::OnSkip(ZEUIMsg, ZEWidget*, void*)
{
    UpdateDialogue();
    return 1;
}

int OWMenuDialogue::OnStop(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 1;
}

int OWMenuDialogue::OnTimer(ZEUIMsg, ZEWidget*, void*)
{
    // A held sentence ignores the ticks and waits for the player. Otherwise the first tick that
    // finds the speech finished moves on, and the ticks before it just update the mouth.
    if (!mbSentenceHeld && (mpSound == nullptr || mpSound->IsDialogFinished()))
        UpdateDialogue();
    else
        UpdatePortrait();
    return 1;
}

const CResDescrManager::SDialogue* OWMenuDialogue::GetDialogue(uint32_t id)
{
    const CResDescrManager::SResDescLevel* level =
        OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetDynResources(0) : nullptr;
    if (level == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Warning : Unable to get a dialogue.");
        return nullptr;
    }
    // The comparison is unsigned, so a negative id from a sequence element is refused as well: -1
    // arrives as 4294967295.
    if (id < level->dialogues.aDialogues.size())
        return &level->dialogues.aDialogues[id];
    ZEError(false, __FILE__, __LINE__,
            "Warning : Trying to play an invalid dialogue. The current level has no dialogue withe ID %i.",
            static_cast<int>(id));
    return nullptr;
}

bool OWMenuDialogue::GetNextSentence(std::wstring& text, std::string& soundName, uint32_t& speaker)
{
    // The index starts at -1 and is raised before anything is read, so the first call serves
    // sentence 0. For an invalid dialogue the function returns true on each call, so skipping
    // shows the same message again.
    ++mlSentence;
    if (mpDialogue == nullptr) {
        // Nothing to say and nobody to say it: the first speaker, silent.
        text = L"Invalid dialogue ID...";
        soundName.clear();
        speaker = 0;
        return true;
    }
    const auto index = static_cast<uint32_t>(mlSentence);
    // The number of portraits sets the number of sentences. With three portraits the indices 0 to
    // 2 are served and the fourth call returns false; text and sound are looked up under the same
    // index.
    if (index >= mpDialogue->aulPortraits.size())
        return false;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr ||
        !resources->GetStringForResource(static_cast<int32_t>(mpDialogue->ulTextId), index, text))
        text = L"Unable to retrieve the sentence text : invalide resource !";
    if (resources == nullptr ||
        !resources->GetSampleForResource(static_cast<int32_t>(mpDialogue->ulSoundId), index, soundName)) {
        // The message is appended so that the sentence itself stays readable. The emptied name is
        // then refused by IsSafeSoundName, which makes UpdateDialogue hold the sentence for the
        // player.
        soundName.clear();
        text += L"Unable to retreive the sentence sound : invalide resource !";
    }
    speaker = mpDialogue->aulPortraits[index];
    return true;
}

void OWMenuDialogue::UpdateDialogue()
{
    std::wstring text;
    std::string soundName;
    uint32_t speaker = 0;
    if (!GetNextSentence(text, soundName, speaker)) {
        Close();
        return;
    }
    mSentenceLabel.SetText(text);
    // Speaker numbers beyond the table fall back to its last portrait: 20 becomes 15.
    mPortrait.SetResource(ulPortraits[std::min(speaker, kSpeakerCount - 1)]);
    mPortrait.SelectPicture(0);
    // After a skip the previous sentence may still be speaking; it is cut off before the next one
    // starts.
    if (mpSound != nullptr && !mpSound->IsDialogFinished())
        mpSound->CloseDialog();
    mpMenuScreen->GetUI().Restore(nullptr);

    // Set afresh for each sentence, so a hold caused by a missing sound does not carry over to the
    // next one.
    mbSentenceHeld = mpDialogue == nullptr;
    if (mpDialogue == nullptr || mpSound == nullptr)
        return;
    if (!IsSafeSoundName(soundName)) {
        // Like a file that cannot be loaded: reported, and the sentence waits for the player.
        ZEError(false, __FILE__, __LINE__, "Unable to load dialog stream: %s", soundName.c_str());
        mbSentenceHeld = true;
        return;
    }
    mpSound->PlayDialog(gGlobalOptions.strTextFolder + "/" + soundName);
}

void OWMenuDialogue::UpdatePortrait()
{
    const float level = mpSound != nullptr ? mpSound->GetDialogVolume() : 0.0f;
    uint32_t picture = 0;
    // Counts the thresholds reached: a level of 0.2 passes 0.01, 0.02 and 0.15 but not 0.3 and
    // gives picture 3. Silence gives 0 and a level of 0.3 or more gives 4.
    while (picture < std::size(kMouthLevels) && level >= kMouthLevels[picture])
        ++picture;
    if (picture == mPortrait.GetPicture()) {
        // The third look in a row that would keep the same picture replaces it with picture 0 or 1
        // at random, and counting starts again.
        if (++mlUnchanged == kUnchangedLimit) {
            picture = static_cast<uint32_t>(std::rand() % kRandomPictures);
            mlUnchanged = 0;
        }
    } else {
        mlUnchanged = 0;
    }
    mPortrait.SelectPicture(picture);
}

bool OWMenuDialogue::IsSafeSoundName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    // The sounds live in the text folder, one level below the data root; a name may climb that far
    // and no further.
    int32_t depth = 1;
    size_t start = 0;
    for (;;) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") {
            // The depth is tested at each step, so going down later cannot make up for climbing
            // too far. "../a/b" runs 1, 0, 1, 2 and is accepted; "../../a" runs 1, 0, -1 and is
            // refused.
            if (--depth < 0)
                return false;
        } else if (!part.empty() && part != ".") {
            // Empty parts, as between doubled separators, and "." leave the depth unchanged.
            ++depth;
        }
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

void OWMenuDialogue::DisplaySingleDialogue(OWMenuScreen* screen, uint32_t id)
{
    // The window is local, so its sound and timer are released before the next dialogue of a list
    // begins.
    OWMenuDialogue dialogue(screen, id);
    dialogue.Create();
    dialogue.Show(true, true);
}

void OWMenuDialogue::Display(uint32_t id)
{
    Display(std::vector<uint32_t>{id});
}

void OWMenuDialogue::Display(const std::vector<uint32_t>& ids)
{
    OWMenuScreen screen(0, 0, true, true, GameUI());
    // Stopping a dialogue closes its own window; the loop then goes on with the next id.
    for (uint32_t id : ids)
        DisplaySingleDialogue(&screen, id);
}

void OWMenuDialogue::Display(OWSequenceElement* element)
{
    const auto* generic = dynamic_cast<const OWSequenceElementGeneric*>(element);
    if (generic != nullptr)
        Display(static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::Dialogue)));
    // The element is marked done after the dialogue has ended. An element of another type plays
    // nothing here but is marked done all the same.
    if (element != nullptr)
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
}

void OWMenuDialogue::DisplayAll()
{
    const CResDescrManager::SResDescLevel* level =
        OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetDynResources(0) : nullptr;
    // Without a description the level has no dialogues.
    if (level == nullptr)
        return;
    // The ids are positions in the level's dialogue table, the same numbering that GetDialogue
    // checks against.
    std::vector<uint32_t> ids;
    for (uint32_t id = 0; id < level->dialogues.aDialogues.size(); ++id)
        ids.push_back(id);
    Display(ids);
}
