// The game's side of the script interface. Its state is all static: the table that gives the level's
// elements their script ids, the sequence being recorded and the run-time locations. Scripts hold game
// objects as handles; the natives of the script machine look them up here, and act on them through
// OWScriptOperations. The level engine empties the tables when it ends, so each level starts with none.
// Every scripted object derives from it, which is why it is declared with the shared words of the game
// and holds no more names than it must; its operations are defined with the natives.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/containers/ZEListUnique.h"

#include <cstdint>
#include <string>

class OWElement;
class OWElementActor;
class OWElementActorNPC;
class OWEngine;
class OWPointScript;
class OWSequence;
class ZEFile;
struct OWposition;

// A game object as a script sees it: 0 is none.
using OWscriptHandle = intptr_t;

class OWScript
{
public:
    // Resets the recording shared by all scripts: making a scripted object abandons a recording.
    OWScript();
    virtual ~OWScript();
    OWScript(const OWScript&) = delete;
    OWScript& operator=(const OWScript&) = delete;

    // The script id table, kept in step by the level engine.
    static int AddElement(OWElement* element);
    static void RemoveElement(OWElement* element);
    static void UpdateElement(OWElement* element, uint32_t id);
    // Gives the level's fixed objects (gates, patches, buildings, locations, ways and sound sources) their
    // handles in table order, before any script runs, so that a handle a script keeps in a plain variable
    // names the same object again after a saved game is loaded.
    static void NumberFixedObjects();
    // Empties every table at the end of a level. The run-time locations are deleted here.
    static void ClearLevelTables();

    // Ids and handles.
    static int GetNumberOfActorsInEngine();
    static OWscriptHandle GetActorScript(int32_t id);
    static int GetActorIndex(OWscriptHandle element);
    static OWscriptHandle GetDoorScript(int32_t id);
    static int GetDoorIndex(OWscriptHandle door);
    static OWscriptHandle GetPatchScript(int32_t id);
    static int GetPatchIndex(OWscriptHandle patch);
    static OWscriptHandle GetLocationScript(int32_t id);
    static int GetLocationIndex(OWscriptHandle location);
    static OWscriptHandle GetBuildingScript(int32_t id);
    static int GetBuildingIndex(OWscriptHandle building);
    static OWscriptHandle GetWayScript(int32_t id);
    static int GetWayIndex(OWscriptHandle way);
    static OWscriptHandle GetSoundSourceScript(int32_t id);
    static int GetSoundSourceIndex(OWscriptHandle source);

    // The members of the native types "Actor", "Scroll" and "Location" in a saved game: an element as
    // its creation number, a location as the point it holds (any other location is saved as none).
    // The level engine registers them with the script machines.
    static void RegisterSerializers();
    static bool SerializeActor(ZEFile& file, int32_t& cell);
    static bool SerializeLocation(ZEFile& file, int32_t& cell);

    // Context and identity.
    static OWscriptHandle ThisActor();
    static OWscriptHandle ThisScroll();
    static bool ActorExists(OWscriptHandle handle);
    static bool IsNull(OWscriptHandle handle);
    static bool IsActorEqual(OWscriptHandle a, OWscriptHandle b);

    static OWEngine* mpEngine;
    static OWSequence* mpSequence;   // being recorded between Start and Thanx; owned by the recording
    static uint32_t mulNumberOf;
    static uint16_t muwSequenceLevel;
    static ZEArray<std::string> marrayString;
    static ZEArray<OWElement*> marrayElementsScript;   // position i holds the element of script id i
    static ZEListAutoDelete<OWPointScript*> mlistLocationStorage;   // kept until the level ends
    static ZEList<OWElementActor*> mlistMovingActors;
    static ZEList<OWposition> mlistMotionTargets;   // one per moving actor, at the same index
    static OWElement* pScriptThis;                  // the actor or target whose event runs now
    static ZEListUnique<OWElementActorNPC*> mlistRecentlySeenSoldiers;
    static OWElementActor* mpRecentlySeeingActor;
    // The sound source that GetSoundSourceScript found last, given again while the sound engine is
    // off; it names nothing once the source or the level is gone.
    static OWscriptHandle msKeptSoundSource;
};
