/*
 * Lets the player and running sequences set off a part of the map and passes the event to its
 * script. On the player's side FindUseRow turns the filter and the PC's abilities into one use,
 * which IsFocusable, MouseFocus and MouseClicked share, so pointer and click agree. On the
 * sequence side Instruct takes the ActivateBy commands and calls Activate, which picks the script
 * event. The script's answer goes back to callers of Activate and Heard, while Instruct drops it.
 */
#include "game/elements/OWElementTarget.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/IElementTargetScript.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessageVocabulary.h"
#include "game/core/OWScript.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLevelReferences.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/files/ZERecord.h"

#include <array>

namespace {

constexpr const char* kRecord = "target";

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

}   // namespace

// What a use of the target is for the player: the filter bit, the PC's command, its pointer and icon.
struct OWElementTarget::UseRow
{
    OWtargetFilter mFilter;
    OWcommand mCommand;
    OWcursor mCursor;
    OWactionIcon mIcon;
};

namespace {

using UseRow = OWElementTarget::UseRow;

// The order is the priority, as FindUseRow stops at the first row that fits: a target with both
// Handle and Money is handled, and paying is not offered.
constexpr std::array<UseRow, 5> kUseRows{{
    {OWtargetFilter::Take, OWcommand::TakeFromTarget, OWcursor::Search, OWactionIcon::Search},
    {OWtargetFilter::Handle, OWcommand::HandleTarget, OWcursor::Search, OWactionIcon::Search},
    {OWtargetFilter::Sword, OWcommand::StrikeTarget, OWcursor::Sword, OWactionIcon::Sword},
    {OWtargetFilter::Search, OWcommand::Search, OWcursor::Search, OWactionIcon::Search},
    {OWtargetFilter::Money, OWcommand::GiveMoney, OWcursor::Pay, OWactionIcon::Pay},
}};

// The filter bit that each other kind of pointer asks for.
struct FocusBit
{
    OWfocus mFocus;
    OWtargetFilter mFilter;
};

constexpr std::array<FocusBit, 5> kFocusBits{{
    {OWfocus::Bow, OWtargetFilter::Arrow},
    {OWfocus::Stone, OWtargetFilter::Stone},
    {OWfocus::Apple, OWtargetFilter::Apple},
    {OWfocus::Lever, OWtargetFilter::Lever},
    {OWfocus::Heal, OWtargetFilter::Heal},
}};

// Without a campaign there is no ransom to compare, so paying stays allowed. With one, 49 is too
// low and 50 is enough.
bool RansomTooLow()
{
    return OWCampaign::mpCampaign != nullptr &&
           OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom) < OWElementTarget::kMinimumRansom;
}

}   // namespace

OWElementTarget::OWElementTarget() : OWElementFX(OWelementKind::Target)
{
    muwRecordCode = OWrecordCode::Target;
    InitializeExtensions();
}

OWElementTarget::~OWElementTarget()
{
    // A script must not be left with a current element that no longer exists.
    if (OWScript::pScriptThis == this)
        OWScript::pScriptThis = nullptr;
}

void OWElementTarget::InitializeFromMissionStream(ZEFile& file)
{
    OWElementFX::InitializeFromProtoStream(file);
    // ReadPlaceFromStream writes into the same sprite, so the picture's position from the first
    // record is kept here and put back afterwards. Without this the picture would move to the spot
    // where the character stands.
    const ZEGeoPoint3D picture = mSprite.mpoint3DPosition;
    const ZEGeoPoint2D sprite = mSprite.mpointSpritePosition;
    ReadPlaceFromStream(file, kRecord);
    mSprite.mpoint3DPosition = picture;
    mSprite.mpointSpritePosition = sprite;
    mSprite.mulPositionFlags =
        OWpositionFlags{OWpositionFlag::Position3D, OWpositionFlag::Map, OWpositionFlag::Sprite};
    // The remainder brings any byte into the valid range, so a value equal to kDirectionCount
    // becomes 0. The wanted direction gets the same value, so no turn is pending at the start.
    mSprite.muwDirection = Read<uint8_t>(file) % OWPositionInterface::kDirectionCount;
    mSprite.muwWantedDirection = mSprite.muwDirection;
    mFilter = OWtargetFilters::FromBits(Read<uint32_t>(file));
    PlayAnimation(static_cast<OWanimation>(0));
    // The script starts last, when place, direction and filter are already set for it to see or
    // change.
    if (Toolbox::InitializeScriptFromStream(file, *this) && gGlobalOptions.bScriptsEnabled && IsBound())
        IElementTargetScript(this).Initialize();
}

int OWElementTarget::Activate(OWcommand command, OWElementActor* actor)
{
    if (!gGlobalOptions.bScriptsEnabled || !IsBound())
        return 0;
    // The former element is put back before returning, so one target's script can set off another
    // and then carry on as itself. Each case therefore leaves by break; a return inside the switch
    // would skip that.
    OWElement* const previous = OWScript::pScriptThis;
    OWScript::pScriptThis = this;
    IElementTargetScript script(this);
    int answer = 0;
    switch (command) {
    case OWcommand::ActivateByArrow: answer = script.ActivatedByArrow(actor); break;
    case OWcommand::ActivateBySword: answer = script.ActivatedBySword(actor); break;
    case OWcommand::ActivateByHand: answer = script.ActivatedByHand(actor); break;
    case OWcommand::ActivateByLever: answer = script.ActivatedByLever(actor); break;
    case OWcommand::ActivateBySearch: answer = script.ActivatedBySearch(actor); break;
    case OWcommand::ActivateByStone: answer = script.ActivatedByStone(actor); break;
    case OWcommand::ActivateByApple: answer = script.ActivatedByApple(actor); break;
    case OWcommand::ActivateByHeal: answer = script.ActivatedByHeal(actor); break;
    case OWcommand::ActivateByMoney: answer = script.ActivatedByMoney(actor); break;
    default: break;
    }
    OWScript::pScriptThis = previous;
    return answer;
}

bool OWElementTarget::Instruct(OWSequenceElement* element)
{
    const auto command = static_cast<uint32_t>(element->mCommand);
    // The test is on numeric order, so the ActivateBy commands must stay together in the
    // enumeration, from ActivateByArrow to ActivateByMoney. One added between them without a case
    // in Activate would do nothing and still be marked done.
    if (command < static_cast<uint32_t>(OWcommand::ActivateByArrow) ||
        command > static_cast<uint32_t>(OWcommand::ActivateByMoney))
        return OWElementFX::Instruct(element);
    // In an interaction given to the target, mpTarget is the other party, the one who set it off.
    // Any other kind of element, or a party that is no actor, gives the script a null actor.
    OWElement* other = element->mubKind == OWsequenceElementKind::Interaction
                           ? static_cast<OWSequenceElementInteraction*>(element)->mpTarget
                           : nullptr;
    OWElementActor* actor =
        other != nullptr && IsActor(other->GetKind()) ? static_cast<OWElementActor*>(other) : nullptr;
    Activate(element->mCommand, actor);
    element->SetState(OWsequenceState::Done, OWstateFlags(OWstateFlag::FromNextStep));
    return true;
}

int OWElementTarget::Heard(OWElementActorPC* pc)
{
    if (!mFilter.Has(OWtargetFilter::Listen) || !gGlobalOptions.bScriptsEnabled)
        return 0;
    // The bit goes before the script runs, so the script may set it again for another hearing. It
    // is spent even when no script is bound, but kept while scripts are disabled.
    mFilter.Clear(OWtargetFilter::Listen);
    if (!IsBound())
        return 0;
    // Being heard is no deed of the target's own: its script sees the current actor of whoever runs.
    return IElementTargetScript(this).ActivatedByListenable(pc);
}

const OWElementTarget::UseRow* OWElementTarget::FindUseRow(const OWElementActorPC* pc) const
{
    for (const UseRow& row : kUseRows) {
        if (!mFilter.Has(row.mFilter))
            continue;
        // Searching also needs a PC who has that action. Otherwise the walk goes on, so a target
        // with Search and Money offers paying to a PC who cannot search.
        if (row.mFilter == OWtargetFilter::Search &&
            (pc == nullptr || !pc->HasContextualAction(OWaction::Search)))
            continue;
        return &row;
    }
    return nullptr;
}

bool OWElementTarget::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    if (!mbActive)
        return false;
    bool wanted = false;
    // The plain pointer asks the use table, and other kinds look for their own bit. A kind in
    // neither place leaves wanted false, and the pixel test is then not made.
    if (focus == OWfocus::Use) {
        wanted = FindUseRow(pc) != nullptr;
    } else {
        for (const FocusBit& bit : kFocusBits)
            if (bit.mFocus == focus && mFilter.Has(bit.mFilter))
                wanted = true;
    }
    return wanted && IsPixelOfElement(point);
}

void OWElementTarget::MarkWithLinks()
{
    Mark();
    for (OWElementFX* animation : mlistLinkedAnimations)
        animation->Mark();
}

OWChange* OWElementTarget::MouseFocus(OWElementActorPC* pc)
{
    MarkWithLinks();
    const UseRow* row = FindUseRow(pc);
    OWcursor cursor = row != nullptr ? row->mCursor : OWcursor::Default;
    // The same test refuses the click in MouseClicked, so the pointer shows beforehand that paying
    // will not work.
    if (row != nullptr && row->mFilter == OWtargetFilter::Money && RansomTooLow())
        cursor = OWcursor::NoPay;
    // The answer points to a member that is filled anew on each call, so it holds only until the
    // next one.
    mChange.SetAsMouseChange(cursor, 0, nullptr);
    return &mChange;
}

bool OWElementTarget::MouseClicked(const ZEGeoPoint2D&, uint32_t clickKind, OWElementActorPC* pc)
{
    // FindUseRow accepts a null PC, which is why the check for one can follow it.
    const UseRow* row = FindUseRow(pc);
    if (!mbActive || pc == nullptr || row == nullptr)
        return false;
    if (row->mFilter == OWtargetFilter::Money && RansomTooLow())
        return false;
    auto* use = new OWSequenceElementInteraction(1, row->mCommand, pc, this);
    // The PC first goes to within kUseDistance of the target and then carries out the row's
    // command; a double click is passed on as a flag.
    pc->AddInteractionWithSeek(use, (clickKind & static_cast<uint32_t>(OWmouseButton::LeftDoubleClick)) != 0,
                               static_cast<unsigned int>(kUseDistance), static_cast<uint16_t>(row->mIcon),
                               false, false, 0);
    return true;
}

bool OWElementTarget::Serialize(ZEFile& file)
{
    if (!OWElementFX::Serialize(file))
        return false;
    auto count = static_cast<uint32_t>(mlistLinkedAnimations.Size());
    ZERecord record(file, "OWElementTarget");
    record.Field(mFilter).Field(count);
    if (!record.Succeeded())
        return false;
    if (file.IsReading()) {
        // A count larger than the file can hold is refused before the present list is thrown away.
        if (!ZEFileHolds(file, count, kReferenceBytes))
            return false;
        mlistLinkedAnimations.Destroy();
        for (uint32_t i = 0; i < count && record.Succeeded(); ++i) {
            OWElementFX* animation = nullptr;
            record.With([&animation](ZEFile& stream) { return SerializeReference(stream, animation); });
            // References that load as null are dropped, so the list can end up shorter than count
            // and MarkWithLinks needs no null check.
            if (record.Succeeded() && animation != nullptr)
                mlistLinkedAnimations.InsertLast(animation);
        }
    } else {
        for (OWElementFX* animation : mlistLinkedAnimations)
            record.With([&animation](ZEFile& stream) { return SerializeReference(stream, animation); });
    }
    // The script's variables end the record and depend on the same two conditions in both
    // directions, so a load must meet them just as the save did.
    if (record.Succeeded() && gGlobalOptions.bScriptsEnabled && IsBound())
        record.With([this](ZEFile& stream) { return SerializeMemberVariable(stream); });
    return record.Succeeded();
}
