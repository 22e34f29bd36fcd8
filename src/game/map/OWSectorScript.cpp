/*
 * Reads a script zone from the mission, keeps the list of who stands in it and passes each arrival
 * and departure on to the bound script class. Enter and Leave mirror each other: list first, then
 * script event, then the carried human and the production of a player character. mbScripted gates
 * the events and the saved script variables, so it may stay true only when a class was bound.
 */
#include "game/map/OWSectorScript.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

namespace {

bool IsPC(const OWElementActor* actor)
{
    return actor->GetKind() == OWelementKind::PC;
}

}   // namespace

OWSectorScript::OWSectorScript()
    : OWSector({OWsectorType::Script, OWsectorType::Trigger}), OWObjectScript(OWscriptObjectKind::Zone)
{
    InitializeExtensions();
}

OWSectorScript::~OWSectorScript() = default;

void OWSectorScript::InitializeFromMissionStream(ZEFile& file)
{
    OWSector::InitializeFromProtoStream(file, false);
    // The shift is applied to the points once, at loading, so the later inside tests need no
    // correction of their own.
    for (unsigned int i = 0; i < Size(); ++i)
        Set({Get(i).x, Get(i).y + kEdgeOffset}, i);
    // Runs after the shift, so it works on the moved points.
    UpdateSpeciesOfPolygon();
    uint8_t scripted = 0;
    file.Serialize(muwMotionArea);
    file.Serialize(muwLayer);
    file.Serialize(scripted);
    mbScripted = scripted != 0;
    // The record of an unscripted zone ends with the flag; no class name follows.
    if (!mbScripted)
        return;

    // A name that the file's end cuts short keeps what the file held of it; with scripts on it then
    // names no class, which the binding reports.
    uint16_t length = 0;
    file.Serialize(length);
    mstrScriptClass.assign(length, '\0');
    if (length > 0)
        file.Serialize(mstrScriptClass.data(), length);
    // Tested only after the name was read, which leaves the file at the end of the record even
    // with scripts off. Clearing the flag keeps later events from reaching a class that was never
    // bound.
    if (!gGlobalOptions.bScriptsEnabled) {
        mbScripted = false;
        return;
    }
    if (!Bind(mstrScriptClass))
        ZEError(true, __FILE__, __LINE__,
                "Structural error in OWD, a Sector has got a script reference that does not exist !");
    mpZoneMachine = this;
    IZoneScript::Initialize();
}

// The previous script "this" is put back rather than cleared, so an event raised inside another
// one hands the outer event its own actor again.
void OWSectorScript::RunEvent(OWElementActor* actor, bool entering)
{
    OWElement* const previous = OWScript::pScriptThis;
    OWScript::pScriptThis = actor;
    if (entering)
        EnterZone(actor);
    else
        ExitZone(actor);
    OWScript::pScriptThis = previous;
}

void OWSectorScript::Enter(OWElementActor* actor)
{
    // A second entry is reported but not listed again, so one Leave is enough to remove the actor.
    // The event still runs.
    if (mlistOccupants.Find(actor) < 0)
        mlistOccupants.InsertLast(actor);
    else
        ZEError(false, __FILE__, __LINE__, "VERBOTEN : Actor entering a script sector twice (%3.2f,%3.2f) !",
                static_cast<double>(actor->mSprite.mpointMapPosition.x),
                static_cast<double>(actor->mSprite.mpointMapPosition.y));
    // The list is already up to date here: the script finds the actor among the occupants on entry
    // and no longer finds him on leaving.
    if (mbScripted)
        RunEvent(actor, true);
    if (!IsPC(actor))
        return;
    auto* pc = static_cast<OWElementActorPC*>(actor);
    // A carried human goes through the whole of Enter himself, with his own place in the list and
    // his own event.
    if (pc->mpCarriedHuman)
        Enter(pc->mpCarriedHuman);
    if (mulProductionType != kNoProduction)
        pc->mulProductionKind = mulProductionType;
}

void OWSectorScript::Leave(OWElementActor* actor)
{
    const int index = mlistOccupants.Find(actor);
    if (index < 0)
        ZEError(false, __FILE__, __LINE__,
                "VERBOTEN : Actor leaving a script sector he hadn't entered (%3.2f,%3.2f) !",
                static_cast<double>(actor->mSprite.mpointMapPosition.x),
                static_cast<double>(actor->mSprite.mpointMapPosition.y));
    else
        mlistOccupants.Delete(static_cast<unsigned int>(index));
    if (mbScripted)
        RunEvent(actor, false);
    if (!IsPC(actor))
        return;
    auto* pc = static_cast<OWElementActorPC*>(actor);
    if (pc->mpCarriedHuman)
        Leave(pc->mpCarriedHuman);
    // Only a zone with a production resets the character's. Leaving a zone of type 3 sets 12, the
    // character's own value for none, while leaving a zone that still has 14 keeps what he took
    // elsewhere.
    if (mulProductionType != kNoProduction)
        pc->mulProductionKind = kPCNoProduction;
}

// Layer and motion area are compared before the outline, because zones on different floors can
// cover the same map points.
bool OWSectorScript::IsReallyInside(const OWElement* element) const
{
    return element->mSprite.muwLayer == muwLayer && element->GetSectorNumber() == muwMotionArea &&
           IsInside(element->mSprite.mpointMapPosition);
}

void OWSectorScript::TransformIntoSectorApex(float height)
{
    // The assignment replaces the whole set of types, so Script and Trigger are gone afterwards.
    mKind = OWsectorType::FlatTrajectory;
    mfApexHeight = height;
}

// The count goes first, then the occupants in order of entry, then the script's variables. The
// stream holds variables only for a zone whose script was running.
bool OWSectorScript::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWSectorScript");
    uint16_t count = static_cast<uint16_t>(mlistOccupants.Size());
    if (!record.Field(count).Succeeded())
        return false;
    if (record.IsReading()) {
        mlistOccupants.Destroy();
        for (uint16_t i = 0; i < count; ++i) {
            OWElement* element = nullptr;
            // The zone writes only real occupants: a null one comes from a damaged save, and the events
            // of the zone would run on it.
            if (!OWEngine::SerializeElementPointer(file, element) || !element)
                return false;
            mlistOccupants.InsertLast(element);
        }
    } else {
        for (OWElement* occupant : mlistOccupants) {
            // The call takes its pointer by reference, so it gets a copy and the list entry stays
            // as it is.
            OWElement* element = occupant;
            if (!OWEngine::SerializeElementPointer(file, element))
                return false;
        }
    }
    // What the zone's script counts or remembers carries over a load.
    if (gGlobalOptions.bScriptsEnabled && mbScripted)
        return SerializeMemberVariable(file);
    return true;
}
