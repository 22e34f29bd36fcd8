// The sword in the player's hand: while a selected PC fights, the gesture drawn with the left button
// becomes a strike for every fighting PC, a plain click on an opponent an attack, and a right click a
// parry.
#include "game/level/OWEngine.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessageVocabulary.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <memory>
#include <vector>

namespace {

// The approach stops short of the strike's full reach.
constexpr float kApproachShare = 0.9f;
// Kept as a plain number because PerformSwordfight receives clickKind as a uint32_t and compares
// it with this.
constexpr uint16_t kClick = static_cast<uint16_t>(OWmouseButton::LeftClick);

// The strike on the opponent; in the same motion area the PC first closes in to the strike's reach.
void AttackWithApproach(OWSequenceManager& manager, OWElementActorPC* pc, OWElementActorHuman* opponent,
                        OWcommand command, OWswordStrike strike)
{
    auto* interaction = new OWSequenceElementInteraction(1, command, pc, opponent);
    // The PC closes in only when both stand in the same sector and it has a sword to take the
    // reach from. Otherwise the strike is launched at once from where it stands.
    if (opponent->mSprite.mpSector != pc->mSprite.mpSector || !pc->mpSword) {
        manager.LaunchSequenceElement("", 0, interaction);
        return;
    }
    // A maximal distance of 50 gives 45, so the PC stops with a margin of 5 inside the reach.
    const float reach = static_cast<float>(pc->mpSword->GetStrikeMaximalDistance(strike)) * kApproachShare;
    auto strikeSequence = std::make_unique<OWSequence>();
    strikeSequence->Append(interaction);
    auto* approach =
        new OWSequenceElementMovement(1, OWcommand::Seek, pc, OWanimation::RunWithSword, opponent, reach, {});
    // Only the approach is launched. It carries the strike as its follow-up, and the move leaves
    // strikeSequence empty from here on.
    approach->mpPostSeekSequence = std::move(strikeSequence);
    manager.LaunchSequenceElement("", 0, approach);
}

}   // namespace

OWcommand OWEngine::ConvertMousePatternToCommand(OWmouseWayPattern pattern)
{
    if (pattern < OWmouseWayPattern::A || pattern > OWmouseWayPattern::I)
        return OWcommand::StrikeA;
    return StrikeCommand(StrikeOfPattern(pattern));
}

OWswordStrike OWEngine::ConvertMousePatternToStrike(OWmouseWayPattern pattern)
{
    // Same bounds as ConvertMousePatternToCommand, but with Default outside them.
    // AttackWithApproach uses this value only to measure the reach; the command decides the blow.
    if (pattern < OWmouseWayPattern::A || pattern > OWmouseWayPattern::I)
        return OWswordStrike::Default;
    return StrikeOfPattern(pattern);
}

bool OWEngine::IsSelectedPCSwordfighting() const
{
    // One fighting PC is enough, and an empty selection counts as not fighting.
    for (const OWElementActorPC* pc : mlistSelectedPCs)
        if (pc->mlistOpponents.Size() != 0)
            return true;
    return false;
}

bool OWEngine::PerformSwordfight(const ZEGeoPoint2D& point, uint32_t clickKind)
{
    if (!IsSelectedPCSwordfighting())
        return false;
    bool used = false;
    // Looping over a copy keeps the iteration valid should a click or a launched command change
    // the selection.
    const std::vector<OWElementActorPC*> selection(mlistSelectedPCs.begin(), mlistSelectedPCs.end());
    for (OWElementActorPC* pc : selection) {
        // In a mixed selection, a PC without opponents takes no part in the gesture and reacts
        // only to a plain click on something focusable.
        if (pc->mlistOpponents.Size() == 0) {
            OWElement* element = nullptr;
            if (clickKind == kClick && IsFocusableGeneric(point, OWfocus::Sword, &element) && element) {
                element->MouseClicked(point, kClick, pc);
                mpFocusElement = element;
                used = true;
            }
            continue;
        }

        // The gesture is read anew for each PC, from its own screen position and facing, so one
        // stroke can give two PCs different strikes.
        ZEGeoPoint2D onScreen;
        MapToScreen(pc->mSprite.mpointMapPosition, onScreen);
        ZEGeoVector2D facing;
        facing.SetSector0to15(static_cast<uint8_t>(pc->mSprite.muwDirection), kZEGeoViewVerticalScale);
        const OWmouseWayPattern pattern = mpMessenger->EvaluateMouseWay(onScreen, facing);
        // Index 0 exists because PCs with an empty list were skipped above, but the pointer in it
        // may still be null, hence the checks before the strikes.
        OWElementActorHuman* principal = pc->mlistOpponents[0].mpOpponent;

        switch (pattern) {
        case OWmouseWayPattern::Click: {
            OWElement* element = nullptr;
            if (clickKind == kClick && IsFocusableGeneric(point, OWfocus::Sword, &element) && element) {
                auto* human =
                    IsHuman(element->GetKind()) ? static_cast<OWElementActorHuman*>(element) : nullptr;
                // Only a human this PC is already fighting is struck directly. Anything else gets
                // the ordinary click and becomes the focus element.
                if (human && pc->HasAsOpponent(human)) {
                    AttackWithApproach(*mpSequenceManager, pc, human, OWcommand::StrikeA,
                                       ConvertMousePatternToStrike(pattern));
                } else {
                    element->MouseClicked(point, kClick, pc);
                    mpFocusElement = element;
                }
                used = true;
            }
            break;
        }
        // No strike follows, yet the gesture counts as used, so a failed stroke makes the function
        // return true.
        case OWmouseWayPattern::Unrecognised: used = true; break;
        case OWmouseWayPattern::A:
        case OWmouseWayPattern::B:
        case OWmouseWayPattern::C:
        case OWmouseWayPattern::D:
        case OWmouseWayPattern::E:
            // A to E go through the approach. Without a principal opponent nothing is launched,
            // but the gesture is still used up.
            if (principal)
                AttackWithApproach(*mpSequenceManager, pc, principal, ConvertMousePatternToCommand(pattern),
                                   ConvertMousePatternToStrike(pattern));
            used = true;
            break;
        case OWmouseWayPattern::F:
        case OWmouseWayPattern::G:
        case OWmouseWayPattern::H:
        case OWmouseWayPattern::I:
            if (principal)
                mpSequenceManager->LaunchSequenceElement(
                    "", 0,
                    new OWSequenceElementInteraction(1, ConvertMousePatternToCommand(pattern), pc,
                                                     principal));
            used = true;
            break;
        }
    }
    return used;
}

void OWEngine::PerformParry()
{
    const std::vector<OWElementActorPC*> selection(mlistSelectedPCs.begin(), mlistSelectedPCs.end());
    // PCs without opponents are passed over, so in a mixed selection only the fighting ones parry.
    for (OWElementActorPC* pc : selection)
        if (pc->mlistOpponents.Size() != 0)
            mpSequenceManager->LaunchSequenceElement("", 0, new OWSequenceElement(1, OWcommand::Parry, pc));
}
