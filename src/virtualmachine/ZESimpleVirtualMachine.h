// The machine of a scripted object, over the one compiled script of the running mission. The script is
// loaded once per mission with Initialize and dropped with Destroy; machines bind to its classes by name.

#pragma once

#include "virtualmachine/VMCodeManager.h"
#include "virtualmachine/VMCore.h"

#include <string>
#include <string_view>

class ZESimpleVirtualMachine : public VMCore
{
public:
    // An unbound machine on the shared code and static area.
    ZESimpleVirtualMachine();
    ~ZESimpleVirtualMachine() override;

    // Loads the mission's compiled script (PATH without its extension); false, with a line in the log,
    // when it cannot be opened.
    static bool Initialize(const std::string& path);
    // Drops the loaded script and the static area. No machine may run afterwards.
    static bool Destroy();
    static bool IsCodeManagerInitialized() { return mbIsCodeManagerInitialized; }
    static VMCodeManager& GetCodeManager() { return mCodeManager; }

    // Binds to the class of that name; false, and the machine not bound, when the script has none.
    bool Bind(std::string_view className);
    bool IsBound() const { return mbBound; }

private:
    inline static VMCodeManager mCodeManager;
    inline static VMStaticArea mStaticArea;
    inline static bool mbIsCodeManagerInitialized = false;

    bool mbBound = false;
};
