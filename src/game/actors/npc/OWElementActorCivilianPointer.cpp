// The civilian under the pointer: a beggar that a VIP player character may pay, with the cursors that
// tell whether the gang has the money.
#include "game/actors/npc/OWElementActorCivilian.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/campaign/OWCampaign.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequenceElement.h"

namespace {

using F = OWfocus;

// What a beggar costs the gang.
constexpr int32_t kAlms = 50;
constexpr uint16_t kPayIcon = 36;

bool IsRecording()
{
    const OWMessenger* messenger = OWMessenger::GetInstance();
    return messenger != nullptr && messenger->IsRecording();
}

// Without a campaign the sum is 0, which is below the price, so the beggar cannot be paid.
int32_t Ransom()
{
    return OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom) : 0;
}

}   // namespace

bool OWElementActorCivilian::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    if (!IsActive() || IsMultipleSelectionRefused(focus))
        return false;
    const bool recording = IsRecording();
    // Outside a recording, a civilian who carries a scroll is left to the NPC's rules, so the
    // beggar's case below does not apply to him.
    if (!recording && mpScroll != nullptr)
        return OWElementActorNPC::IsFocusable(point, pc, focus);
    switch (focus) {
    case F::Use:
        if (!mbBlip && IsBeggar() && !IsOutOfOrder() && pc->IsVIP()) {
            const OWanimation playing = GetAnimation();
            // While he is revealing he cannot be picked, which keeps a second payment from being
            // started over the first.
            if (playing == OWanimation::RevealStart || playing == OWanimation::Reveal ||
                playing == OWanimation::RevealEnd)
                return false;
            return IsPixel(point, false);
        }
        return OWElementActorNPC::IsFocusable(point, pc, focus);
    // A blip can be picked for this focus only during a recording.
    case F::Strangle: return recording && mbBlip && IsPixel(point, true);
    default: return OWElementActorNPC::IsFocusable(point, pc, focus);
    }
}

OWChange* OWElementActorCivilian::MouseFocus(OWElementActorPC* pc)
{
    if (IsDead() || mbUnconscious || !IsBeggar() || !pc->IsVIP())
        return OWElementActorNPC::MouseFocus(pc);
    // Every beggar shows the same change.
    static OWChange beggarChange;
    // Exactly 50 is enough, while 49 shows the refusing cursor and leaves the outline off. The
    // change returned is shared and rewritten by the next call, so it describes only the latest
    // beggar.
    if (Ransom() >= kAlms) {
        SetOutlineOn();
        beggarChange.SetAsMouseChange(OWcursor::Pay, 0, nullptr);
    } else {
        beggarChange.SetAsMouseChange(OWcursor::NoPay, 0, nullptr);
    }
    return &beggarChange;
}

bool OWElementActorCivilian::MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc)
{
    if (IsDead() || mbUnconscious || !IsBeggar() || mpScroll != nullptr || !pc->IsVIP())
        return OWElementActorNPC::MouseClicked(point, clickKind, pc);
    // The sum is checked again at the click, as it may have changed since the cursor was shown.
    // Nothing is deducted here; the payment is left to the GiveMoney interaction.
    if (Ransom() < kAlms)
        return false;
    pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, OWcommand::GiveMoney, pc, this),
                               static_cast<uint16_t>(clickKind), 0, kPayIcon, true, true, 0);
    // The pause starts with the click, before the interaction has been carried out; RevealScrolls
    // sets it again when a group is used.
    mpBonhomie->muwBeggingPause = OWArtificialBonhomie::kBeggingSilence;
    return true;
}
