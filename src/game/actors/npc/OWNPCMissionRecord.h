// What the soldiers' and the civilians' records of a mission file hold beside the fields that every NPC
// record starts with. A size class that the level does not have is fatal, naming the record.
#pragma once

#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <string>

class OWElementActorNPC;

namespace OWNPCMissionRecord {

// A string of a record: a 16-bit length, then the bytes.
std::string ReadString(ZEFile& file, const char* record);
// The script class of a record: a has-script byte and, when it is set, the class name.
std::string ReadScriptClass(ZEFile& file, const char* record, bool& hasScript);
// The move box of a size class of the level: from minus its half diagonal to plus it.
void SetSizeClass(OWElementActorNPC& npc, uint16_t sizeClass, const char* record);

}   // namespace OWNPCMissionRecord
