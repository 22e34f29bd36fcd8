// The compiled-script file (".scb"): the classes of a mission's script with their members, functions and
// quads. The game only reads it; the same routine writes it for the tools that make scripts.

#pragma once

#include "virtualmachine/ClassInformations.h"
#include "zelibng/files/ZEFile.h"

#include <memory>
#include <string>
#include <vector>

class SCStream;

class SCSerialize
{
public:
    SCSerialize();
    ~SCSerialize();
    SCSerialize(const SCSerialize&) = delete;
    SCSerialize& operator=(const SCSerialize&) = delete;

    // Opens PATH with ".scb" appended, for reading or for writing, matching the file name without regard
    // to case. A file that cannot be opened gives one line on standard output and false.
    bool OpenSCB(const std::string& path, bool reading);

    // Reads the opened file and appends its classes to the list. A file that is not a compiled script of
    // this version, or that is corrupt, ends the program. Returns non-zero.
    int ReadSCB();

    // Writes every class of the list into the opened file; false when a class cannot be stored in the
    // format (a name or size beyond its limit, a member outside the instance) or the write fails.
    bool WriteSCB();

    void CloseSCB();

    // Deletes every class.
    void Destroy();

    // Adds a class to be written.
    void AddClass(ClassInformations information);

    const std::vector<std::unique_ptr<ClassInformations>>& GetClasses() const { return mlClasses; }

private:
    // The one description of the format, for both directions: false when the stream failed or a field is
    // out of its bounds. When reading, MAGICOK and VERSION tell what the header held.
    bool Serialize(SCStream& stream, bool& magicOk, float& version);
    bool SerializeClass(SCStream& stream, ClassInformations& information);

    std::vector<std::unique_ptr<ClassInformations>> mlClasses;
    ZEStdioStream mpFile;
    bool mbReading = true;
};
