// The debug printer: formatted lines into the program log. The campaign report and the script loader
// write through it; fatal reports write their banner through it.

#pragma once

class HDU
{
public:
    // Formats one line and appends it to the log.
    void HercPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Clearscreen() {}
};

extern HDU Hdu;
