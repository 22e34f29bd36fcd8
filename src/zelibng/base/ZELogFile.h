// The program log "release.log" in the per-user cache folder: one bzip2 stream, written a line at a
// time and completed when the program ends (by a return from main or by exit). When the cache folder
// does not exist yet, or no home folder is known, the log stays closed and every line is dropped.

#pragma once

#include <bzlib.h>

#include <cstdio>
#include <string>

class ZELogFile
{
public:
    // The one log, opened on first use; main asks for it before anything else runs.
    static ZELogFile& Instance();

    ZELogFile(const ZELogFile&) = delete;
    ZELogFile& operator=(const ZELogFile&) = delete;
    ~ZELogFile();

    // Writes the text and CR LF; does nothing when the log is closed or the text is null.
    void LogLine(const char* text);

    // Completes the current compressed stream and starts another one behind it in the same file.
    void Flush();

    bool IsOpen() const { return mpStream != nullptr; }
    const std::string& GetPath() const { return mstrPath; }

private:
    ZELogFile();

    // Opens the file in the C library's mode ("wb" or "ab") and starts a compressed stream on it.
    void Open(const char* mode);
    // Completes the stream and closes the file.
    void Close();

    std::FILE* mpFile = nullptr;
    BZFILE* mpStream = nullptr;
    std::string mstrPath;
};
