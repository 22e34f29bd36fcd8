/*
 * Keeps one loaded script in static members that the machines share, and binds each machine to one
 * of its classes by name. Initialize comes first, then Bind.
 */
#include "virtualmachine/ZESimpleVirtualMachine.h"

#include "zelibng/base/HDU.h"
#include "zelibng/base/ZEError.h"

ZESimpleVirtualMachine::ZESimpleVirtualMachine() : VMCore(mCodeManager, mStaticArea) {}

ZESimpleVirtualMachine::~ZESimpleVirtualMachine()
{
    // DeleteClass answers a successful NewClass, so a machine that never bound skips it.
    if (mbBound)
        DeleteClass();
}

bool ZESimpleVirtualMachine::Initialize(const std::string& path)
{
    mbIsCodeManagerInitialized = mCodeManager.Load(path);
    if (!mbIsCodeManagerInitialized)
        Hdu.HercPrintf("ZESimpleVirtualMachine::Initialize: Unable to load the bytecode file %s\n",
                       path.c_str());
    return mbIsCodeManagerInitialized;
}

bool ZESimpleVirtualMachine::Destroy()
{
    mbIsCodeManagerInitialized = false;
    mCodeManager.Destroy();
    mStaticArea.Resize(0, false);
    return true;
}

bool ZESimpleVirtualMachine::Bind(std::string_view className)
{
    mbBound = NewClass(className);
    // A non-fatal report writes nothing, so the caller learns of the failure from the result
    // alone.
    if (!mbBound)
        ZEError(false, __FILE__, __LINE__, "Bind failed, unable to find the class %s\n",
                std::string(className).c_str());
    return mbBound;
}
