// Section signatures of saved streams: the 16-byte MD5 digest of a section name, written before the
// section and compared when it is read back. A signature that does not match means the stream is not
// what its reader expects, which is a fatal report.

#pragma once

#include "zelibng/files/MD5.h"

class ZEFile;

namespace Toolbox {

// Writing: writes the digest of name and answers the write's result. Reading: reads 16 bytes and
// answers 0 when they are the digest of name; any other bytes (a short read included) are fatal, unless
// the file is read under NonFatalSignatures.
int ValidateStream(ZEFile& file, const char* name);

// While one lives, a signature of its file that does not match, or that is cut short, fails the read
// (ValidateStream answers an error, reported as any failed field) instead of ending the program: for a
// reader that can set a damaged file aside and go on without it. For one file, on the thread that reads.
class NonFatalSignatures
{
public:
    explicit NonFatalSignatures(const ZEFile& file);
    ~NonFatalSignatures();
    NonFatalSignatures(const NonFatalSignatures&) = delete;
    NonFatalSignatures& operator=(const NonFatalSignatures&) = delete;

private:
    const ZEFile* mpPrevious;
};

// The finalised digest of the text's bytes up to its terminator.
MD5 MD5_string(const unsigned char* text);

}   // namespace Toolbox
