// What the level's script can name on the map: a script zone, a script point or a script line. The
// grid lists them in its script-object table; the kind tells which class a table entry is.
#pragma once

#include <cstdint>
#include <string>

enum class OWscriptObjectKind : uint32_t
{
    Point = 0,
    Line = 1,
    Zone = 2,
};

class OWObjectScript
{
public:
    explicit OWObjectScript(OWscriptObjectKind kind) : mScriptObjectKind(kind) {}
    OWObjectScript(const OWObjectScript&) = delete;
    OWObjectScript& operator=(const OWObjectScript&) = delete;
    virtual ~OWObjectScript() = default;

    OWscriptObjectKind GetScriptObjectKind() const { return mScriptObjectKind; }

    bool mbScripted = false;   // names a script class, and scripts are on
    OWscriptObjectKind mScriptObjectKind;
    std::string mstrScriptClass;   // as read from the mission
};
