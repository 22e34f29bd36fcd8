// The base of the two reports shown to the player as text: the debriefing after a mission and the
// hideout report. Every sentence is a numbered interface text that holds a format.
#pragma once

#include <string>

class OWDebriefingStat
{
public:
    OWDebriefingStat() = default;
    OWDebriefingStat(const OWDebriefingStat&) = default;
    OWDebriefingStat& operator=(const OWDebriefingStat&) = default;
    virtual ~OWDebriefingStat() = default;

    virtual std::wstring GetText() const = 0;
};
