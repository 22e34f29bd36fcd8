/*
 * Shows what a mission demands of its team as a row of pictures: first the required characters,
 * then the required actions, then the optional places. Create builds one row object per entry, and
 * SetPosition centres them in the window. RefreshRequirements compares the entries with the
 * mission team and tells whether it meets them, while RefreshSelectedTeam lights the markers of
 * what the currently selected characters provide. The rows own their widgets and the window holds
 * pointers to them, so the destructor takes them out of the window before freeing the rows.
 */
#include "game/hud/OWWidgetRequirements.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/ui/ZEUIEvent.h"

#include <algorithm>

namespace {

constexpr int32_t kRequiredCharacterPicture = 242;
constexpr int32_t kRequiredActionPicture = 243;
constexpr int32_t kOptionalPicture = 244;
constexpr int32_t kYesOrNoPicture = 142;
constexpr int32_t kSelectedPicture = 276;
constexpr unsigned kRequiredCharacterText = 301;
constexpr unsigned kRequiredActionText = 302;
constexpr unsigned kOptionalText = 303;
// Picture indexes within the yes-or-no resource, not truth values: 0 stands for met.
constexpr uint32_t kMet = 0;
constexpr uint32_t kNotMet = 1;
// The step from one entry to the next includes the gap, which leaves 40 for the entry itself.
constexpr float kRowStep = 50.0f;
constexpr float kRowGap = 10.0f;
// Used by Create only; SetPosition later replaces these coordinates.
constexpr float kProvisionalStep = 40.0f;
constexpr float kProvisionalLeft = 5.0f;
constexpr float kTop = 5.0f;
const ZEGeoVector2D kYesOrNoOffset(25.0f, 30.0f);
const ZEGeoVector2D kMarkerOffset(-1.0f, 2.0f);

struct NamedPicture
{
    const char* name;
    uint16_t picture;
};

// Names are compared exactly, case included, so they must match the character profiles. Both
// Tarlen entries share a picture.
constexpr NamedPicture kRequiredPCs[] = {{"Tarlen des bois", 1}, {"Tarlen des villes", 1}, {"Quellin", 2},
                                         {"Penwick", 3},         {"Bramlet", 4},           {"Dunmolt", 5},
                                         {"Ysmere", 6}};
// This resource has its own numbering: Bramlet is 1 here but 4 among the required characters.
constexpr NamedPicture kOptionalPCs[] = {
    {"Tarlen des bois", 6}, {"Tarlen des villes", 6}, {"Bramlet", 1}, {"Ysmere", 2},  {"Paysan A", 3},
    {"Paysan B", 4},        {"Paysan C", 5},          {"Penwick", 7}, {"Quellin", 8}, {"Dunmolt", 9}};

// Returns 0 for a name that is not in the table, the same index that an empty optional place
// shows.
template <size_t N> uint16_t PictureByName(const NamedPicture (&table)[N], const std::string& name)
{
    for (const NamedPicture& each : table)
        if (name == each.name)
            return each.picture;
    return 0;
}

ZEGeoBoundingBox2D EmptyBoxAt(float x, float y)
{
    return ZEGeoBoundingBox2D(ZEGeoPoint2D(x, y), ZEGeoPoint2D(x, y));
}

template <class Widget>
void CreateWidget(Widget& widget, const wchar_t* name, float x, float y, int32_t picture)
{
    widget.Create(name, EmptyBoxAt(x, y), 0, picture);
}

// Treats the two carrying actions as equal, and likewise Eat and Guzzle: a character who has only
// Guzzle still lights a required Eat. The carrying pair is looked up among contextual actions, the
// eating pair among ordinary ones.
bool ProvidesAction(const OWElementActorPC& pc, OWaction action)
{
    if (pc.HasAction(action) || pc.HasContextualAction(action))
        return true;
    switch (action) {
    case OWaction::BramletCarry: return pc.HasContextualAction(OWaction::FarmerCarry);
    case OWaction::FarmerCarry: return pc.HasContextualAction(OWaction::BramletCarry);
    case OWaction::Eat: return pc.HasAction(OWaction::Guzzle);
    case OWaction::Guzzle: return pc.HasAction(OWaction::Eat);
    default: return false;
    }
}

}   // namespace

OWWidgetRequirements::OWWidgetRequirements() = default;

OWWidgetRequirements::~OWWidgetRequirements()
{
    for (const auto& row : mvectorRequirements) {
        DeleteWidget(&row->mPicture);
        // Mirrors Create: an optional place had only its picture added to the window, so there is
        // nothing more to take out for it.
        if (row->mAction != OWaction::None || row->mpCharacter != nullptr) {
            DeleteWidget(&row->mYesOrNo);
            DeleteWidget(&row->mSelected);
        }
    }
    mvectorRequirements.clear();
}

uint16_t OWWidgetRequirements::GetRequiredPC(const OWCharacterProfile* character)
{
    return character != nullptr ? PictureByName(kRequiredPCs, character->name) : 0;
}

// Related actions share a picture, such as Hit and HitHard with 7. An action without a picture of
// its own gives 0.
uint16_t OWWidgetRequirements::GetRequiredAction(OWaction action)
{
    switch (action) {
    case OWaction::Bow: return 1;
    case OWaction::Hit:
    case OWaction::HitHard: return 7;
    case OWaction::Lever: return 5;
    case OWaction::Eat:
    case OWaction::Guzzle: return 9;
    case OWaction::Climb: return 3;
    case OWaction::Jump: return 4;
    case OWaction::Search: return 10;
    case OWaction::BramletCarry:
    case OWaction::FarmerCarry: return 2;
    case OWaction::Tie: return 8;
    case OWaction::Lockpick: return 6;
    default: return 0;
    }
}

uint16_t OWWidgetRequirements::GetOptionalPC(const OWPCDescription* member)
{
    return member != nullptr && member->mpProfile != nullptr
               ? PictureByName(kOptionalPCs, member->mpProfile->name)
               : 0;
}

// Keeps the first occurrence of each action in its original order: Jump, Bow, Jump becomes Jump,
// Bow. Hit and HitHard remain two entries even though they look alike.
std::vector<OWaction> OWWidgetRequirements::PurifyActions(const std::vector<OWaction>& actions)
{
    std::vector<OWaction> distinct;
    for (const OWaction action : actions)
        if (std::find(distinct.begin(), distinct.end(), action) == distinct.end())
            distinct.push_back(action);
    return distinct;
}

// Erases at most one entry from the caller's list, matched by profile pointer. Nothing happens if
// the character is not found.
void OWWidgetRequirements::RemoveCharacter(const OWCharacterProfile* character,
                                           std::vector<OWPCDescription*>& descriptions)
{
    const auto found =
        std::find_if(descriptions.begin(), descriptions.end(), [&](const OWPCDescription* each) {
            return each != nullptr && each->mpProfile == character;
        });
    if (found != descriptions.end())
        descriptions.erase(found);
}

// Without a mission or its profile the window stays empty, and the call still returns true.
bool OWWidgetRequirements::Create(OWMission* mission)
{
    ZEFrameWnd::Create(L"Requirements", ZEGeoBoundingBox2D(), 0);
    if (mission == nullptr || mission->mpProfile == nullptr)
        return true;
    const OWMissionProfile& profile = *mission->mpProfile;
    const std::vector<const OWCharacterProfile*>& characters = profile.requiredCharacters;
    const std::vector<OWaction> actions = PurifyActions(profile.requiredActions);
    // Only required characters use up places; required actions do not. With five places and two
    // required characters there are three optional ones. The count is unsigned, so the comparison
    // must come before the subtraction, or three required characters in two places would wrap to a
    // huge number.
    const auto required = static_cast<unsigned>(characters.size());
    // A team smaller than its required characters leaves no optional place.
    const unsigned optional = profile.slotCount > required ? profile.slotCount - required : 0;

    auto addRequired = [&](Requirement& row, const wchar_t* name, float x, int32_t picture, uint16_t index,
                           unsigned text) {
        CreateWidget(row.mPicture, name, x, kTop, picture);
        CreateWidget(row.mYesOrNo, L"Yes or No", x, kTop, kYesOrNoPicture);
        CreateWidget(row.mSelected, L"Selected", x, kTop, kSelectedPicture);
        row.mPicture.SelectPicture(index);
        // Entries start as not met and unlit until the two refresh methods have run.
        row.mYesOrNo.SelectPicture(kNotMet);
        row.mSelected.mbEnabled = false;
        row.mPicture.mbTooltip = true;
        row.mPicture.mwsTooltip = Toolbox::GetMenuText(text);
        // The window keeps these addresses. They stay valid when the row is moved into the vector
        // or the vector grows, because each row is allocated separately and only its pointer
        // moves.
        AddWidget(&row.mPicture);
        AddWidget(&row.mYesOrNo);
        AddWidget(&row.mSelected);
    };
    for (unsigned i = 0; i < required; ++i) {
        auto row = std::make_unique<Requirement>();
        row->mpCharacter = characters[i];
        addRequired(*row, L"Required character", kRowStep * static_cast<float>(i), kRequiredCharacterPicture,
                    GetRequiredPC(characters[i]), kRequiredCharacterText);
        mvectorRequirements.push_back(std::move(row));
    }
    for (size_t j = 0; j < actions.size(); ++j) {
        auto row = std::make_unique<Requirement>();
        row->mAction = actions[j];
        // With two required characters, the second action (j = 1) starts at 40 * 2 + 5 + 40 = 125.
        const float x = kProvisionalStep * static_cast<float>(required) + kProvisionalLeft +
                        kProvisionalStep * static_cast<float>(j);
        addRequired(*row, L"Required action", x, kRequiredActionPicture, GetRequiredAction(actions[j]),
                    kRequiredActionText);
        mvectorRequirements.push_back(std::move(row));
    }
    const float optionalLeft =
        kProvisionalStep * static_cast<float>(required + actions.size()) + kProvisionalLeft;
    // Neither mpCharacter nor mAction is assigned here, and that is how the other methods
    // recognise an optional place.
    for (unsigned k = 0; k < optional; ++k) {
        auto row = std::make_unique<Requirement>();
        CreateWidget(row->mPicture, L"Optional PC", optionalLeft, kTop, kOptionalPicture);
        row->mPicture.SelectPicture(0);
        row->mPicture.mbTooltip = true;
        row->mPicture.mwsTooltip = Toolbox::GetMenuText(kOptionalText);
        AddWidget(&row->mPicture);
        mvectorRequirements.push_back(std::move(row));
    }
    return true;
}

void OWWidgetRequirements::SetPosition(const ZEGeoBoundingBox2D& box)
{
    ZEFrameWnd::SetPosition(box);
    const auto rows = static_cast<int>(mvectorRequirements.size());
    const float width = box.GetMax().x - box.GetMin().x;
    // Half the width of all entries without the gap after the last one. Three entries give (150 -
    // 10) / 2 = 70, so in a box 400 wide they start 130, 180 and 230 from its left edge.
    const int spread = (static_cast<int>(kRowStep) * rows - static_cast<int>(kRowGap)) / 2;
    ZEGeoPoint2D point = box.GetMin() + ZEGeoVector2D(width * 0.5f - static_cast<float>(spread), 0.0f);
    for (const auto& row : mvectorRequirements) {
        row->mPicture.SetPosition(point);
        row->mYesOrNo.SetPosition(point + kYesOrNoOffset);
        if (row->mAction != OWaction::None || row->mpCharacter != nullptr)
            row->mSelected.SetPosition(point + kMarkerOffset);
        point.x += kRowStep;
    }
}

// Relies on the order made by Create: the required characters are taken out of the copy first, and
// the optional places then show whoever remains. For a team of Quellin and Paysan A with Quellin
// required and two optional places, the places show pictures 3 and 0.
bool OWWidgetRequirements::RefreshRequirements(const std::vector<OWPCDescription*>& missionTeam)
{
    std::vector<OWPCDescription*> left = missionTeam;
    // An empty team never meets the requirements, even when the mission lists none.
    bool met = !missionTeam.empty();
    for (const auto& row : mvectorRequirements) {
        if (row->mpCharacter != nullptr) {
            if (OWCampaign::FindCharacter(row->mpCharacter, left)) {
                // Each member can stand for only one required character, so a character listed
                // twice would need two entries in the team.
                RemoveCharacter(row->mpCharacter, left);
                row->mYesOrNo.SelectPicture(kMet);
            } else {
                row->mYesOrNo.SelectPicture(kNotMet);
                met = false;
            }
        } else if (row->mAction != OWaction::None) {
            // Searches the whole team rather than the copy, so a member already counted as a
            // required character can supply an action too.
            if (OWCampaign::FindAction(row->mAction, missionTeam)) {
                row->mYesOrNo.SelectPicture(kMet);
            } else {
                row->mYesOrNo.SelectPicture(kNotMet);
                met = false;
            }
        } else if (left.empty()) {
            row->mPicture.SelectPicture(0);
        } else {
            // Optional places are filled in team order and have no influence on the result.
            row->mPicture.SelectPicture(GetOptionalPC(left.front()));
            left.erase(left.begin());
        }
    }
    return met;
}

// Looks at the characters selected now, not at the mission team, and changes only the markers. An
// entry is lit as soon as one selected character fits it; optional places remain unlit. The result
// is always true.
bool OWWidgetRequirements::RefreshSelectedTeam(const ZEList<OWElementActorPC*>& selected)
{
    for (const auto& row : mvectorRequirements) {
        bool lit = false;
        if (row->mAction != OWaction::None) {
            lit = std::any_of(selected.begin(), selected.end(), [&](const OWElementActorPC* pc) {
                return pc != nullptr && ProvidesAction(*pc, row->mAction);
            });
        } else if (row->mpCharacter != nullptr) {
            lit = std::any_of(selected.begin(), selected.end(), [&](const OWElementActorPC* pc) {
                return pc != nullptr && pc->mpProfile == row->mpCharacter;
            });
        }
        row->mSelected.mbEnabled = lit;
    }
    return true;
}

// Moving the focus onto the picture of a required action sends MSG_MARK_ACTION with that action's
// number. Characters and optional places send nothing, and the events are returned unchanged.
ZEUIEvent* OWWidgetRequirements::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* events = ZEFrameWnd::ProcessInput(input);
    for (ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        if (event->mKind != ZEUIMsg::Focused || event->mpWidget == nullptr)
            continue;
        for (const auto& row : mvectorRequirements)
            if (row->mAction != OWaction::None && event->mpWidget == &row->mPicture)
                if (OWMessenger* messenger = OWMessenger::GetInstance())
                    messenger->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_MARK_ACTION,
                                                              static_cast<uint32_t>(row->mAction)));
    }
    return events;
}
