// The developer's services of the engine, for the console: killing on selection, thunderbolts and
// the nuke.
#include "game/actors/OWElementActor.h"
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/level/OWthunder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

// The last two values of the damage element below are both kDebugDamage, so both services strike
// with the same 1000.
constexpr uint16_t kDebugDamageStep = 1;
constexpr uint16_t kDebugDamage = 1000;

bool IsSoldierKind(OWelementKind kind)
{
    return kind == OWelementKind::Soldier;
}

}   // namespace

// Flips the mode and returns the new state, so the caller can report it without reading the
// options again.
bool OWEngine::OhLordChangeYourMind()
{
    gGlobalOptions.bThunderboltMode = !gGlobalOptions.bThunderboltMode;
    return gGlobalOptions.bThunderboltMode;
}

// Strikes one actor with a thunderbolt at its map position and launches a damage sequence on it.
// Null, dead and civilian targets are passed over. The thunderbolt is filed even when there is no
// sequence manager to carry the damage.
void OWEngine::ThouShaltFeelTheHolyFuryOfThyLord(OWElementActor* actor)
{
    // Static, so it outlives the call: selecting the same actor again does nothing until another
    // has been struck. Selections A, A, B, A strike A, B and A.
    static const OWElementActor* lastStruck = nullptr;
    if (actor == nullptr || actor->IsDead() || IsCivilian(actor->GetKind()) || actor == lastStruck)
        return;
    lastStruck = actor;
    auto* thunder = new OWthunder;
    thunder->mPoint = actor->mSprite.mpointMapPosition;
    mlistThunders.InsertLast(thunder);
    if (mpSequenceManager)
        mpSequenceManager->LaunchSequenceElement("", 0,
                                                 new OWSequenceElementDamage(kDebugDamageStep,
                                                                             OWcommand::Damage, actor,
                                                                             kDebugDamage, kDebugDamage));
}

// Works through marrayElements rather than marrayNPCs and picks the NPCs by kind. It does nothing
// unless the options allow it.
void OWEngine::NukeAllNPCs()
{
    if (!gGlobalOptions.bNukeAllowed)
        return;
    if (mpDrawManager)
        mpDrawManager->PrintConsoleEx("Nuking ...");
    for (OWElement* element : marrayElements) {
        if (!IsNPC(element->GetKind()))
            continue;
        // Without a sequence manager no damage is launched, but the console still lists the NPC.
        if (mpSequenceManager)
            mpSequenceManager->LaunchSequenceElement("", 0,
                                                     new OWSequenceElementDamage(kDebugDamageStep,
                                                                                 OWcommand::Damage, element,
                                                                                 kDebugDamage, kDebugDamage));
        const ZEGeoPoint2D& place = element->mSprite.mpointMapPosition;
        // The coordinates go through a variable argument list, so they are passed as the doubles
        // that %f expects.
        if (mpDrawManager)
            mpDrawManager->PrintConsoleEx(IsSoldierKind(element->GetKind()) ? "Nuking pistolero at %f,%f"
                                                                            : "Nuking civilisto at %f,%f",
                                          static_cast<double>(place.x), static_cast<double>(place.y));
    }
}
