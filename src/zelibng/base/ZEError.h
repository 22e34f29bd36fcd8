// The one error report of the engine and the game. A fatal report writes a banner and the message to
// the log, the message to standard error, and ends the program with status 1; a non-fatal report is
// formatted and dropped, so callers may report freely from any thread.

#pragma once

// The file and line appear only in the banner of a fatal report. Pass __FILE__ and __LINE__.
void ZEError(bool fatal, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Standard messages; only the assertion text is used by the engine itself.
extern const char* const gErrAlbum;
extern const char* const gErrAssert;
extern const char* const gErrOutOfMem;
extern const char* const gErrNotImplemented;
extern const char* const gErrDirectX;
extern const char* const gErrUnexpected;
extern const char* const gErrTrap;
