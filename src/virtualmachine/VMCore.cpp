/*
 * Handles the machine's dealings with its host: counting live machines, binding to a class and
 * starting calls. A call moves the pending parameters into a new activation record, sets the start
 * position and enters Run, which comes back after a return to the host or through Stop. A class
 * must be bound before a function can be found.
 */
#include "virtualmachine/VMCore.h"

#include "virtualmachine/VMCodeManager.h"
#include "zelibng/base/ZEError.h"

#include <string>

VMCore::VMCore(VMCodeManager& codeManager, VMStaticArea& staticArea)
    : mpCodeManager(&codeManager), mpStaticArea(&staticArea), mNativeStack{maubNativeBuffer.data(), 0}
{}

VMCore::~VMCore()
{
    // Only a machine that was counted uncounts itself, so that one made and dropped without
    // InitializeExtensions cannot free the table under the machines still alive.
    if (mbCounted && --mslVMCount == 0) {
        // The swap with an empty vector gives the memory back as well; clear would keep the
        // capacity.
        std::vector<VMNative>().swap(mparrayNativeFunctions);
        mslNativeFunctionsCount = 0;
    }
}

bool VMCore::InitializeStaticExtensions()
{
    return false;
}

bool VMCore::InitializeExtensions()
{
    if (mbCounted)
        return true;
    bool filled = true;
    if (mslVMCount == 0 && !InitializeStaticExtensions()) {
        ZEError(false, __FILE__, __LINE__, "VMCore::VMCore: InitializeStaticExtensions() unsuccessful.\n");
        filled = false;
    }
    // The machine is counted even when filling failed, so its destructor stays balanced and later
    // machines do not retry while it lives.
    ++mslVMCount;
    mbCounted = true;
    return filled;
}

bool VMCore::NewClass(std::string_view className)
{
    const ClassInformations* information = mpCodeManager->SearchClass(className);
    if (information == nullptr)
        return false;
    mpBoundClass = information;
    mInstanceMembers.Resize(information->mslInstanceSize, true);
    return true;
}

bool VMCore::DeleteClass()
{
    mpBoundClass = nullptr;
    mInstanceMembers.Resize(0, false);
    return true;
}

std::int32_t VMCore::PushParameter(const void* bytes, std::int32_t byteCount)
{
    mStack.mPendingParameters.Append(bytes, byteCount);
    return 1;
}

bool VMCore::HasFunction(std::string_view functionName) const
{
    return mpBoundClass != nullptr && VMCodeManager::SearchFunction(*mpBoundClass, functionName) != nullptr;
}

std::int32_t VMCore::Call(std::string_view functionName)
{
    const FunctionInformations* function =
        mpBoundClass ? VMCodeManager::SearchFunction(*mpBoundClass, functionName) : nullptr;
    if (function == nullptr) {
        ZEError(false, __FILE__, __LINE__, "VMCore::Call: no function %s in the bound class.\n",
                std::string(functionName).c_str());
        // Arguments pushed for a function that was not found are dropped, or the next call would
        // receive them ahead of its own.
        mStack.mPendingParameters.Resize(0, false);
        return 1;
    }
    // A native may call back into this machine, so records can already exist here. With two of
    // them hostDepth is 2, and a fault in this run trims the stack back to those two.
    const std::size_t hostDepth = mStack.mlRecords.size();
    VMActivationRecord& record = mStack.mlRecords.emplace_back();
    record.mParameters = std::move(mStack.mPendingParameters);
    mStack.mPendingParameters = VMArray();
    record.mVolatile.Resize(function->mslInitialVolatileSize, false);
    mslPosition = function->mslEntryQuad;
    Run(hostDepth);
    return 1;
}

void VMCore::Stop(std::size_t hostDepth, VMfault fault)
{
    // Indexed by the value of VMfault, so the order must match the enum: Division is 7 and picks
    // the division text.
    static constexpr const char* kReports[] = {
        "",
        "VMCore::Empty: Operation not allowed.\n",
        "VMCore::EndFunction: Operation not allowed (add a Return !!!).\n",
        "VMCore::Run: Unexpected quad.\n",
        "VMCore::Run: the position lies outside the class's quads.\n",
        "VMCore::Run: an operand lies outside its storage.\n",
        "VMCore::Run: a parameter lies outside the call's parameters.\n",
        "VMCore::Affect2IntegerDiv: integer division by zero or overflow.\n",
        "VMCore::NativeCall: no native of that index.\n",
        "VMCore::NativeCall: the native takes more words than were pushed.\n",
        "VMCore::NativeParam: the native argument buffer is full.\n",
        "VMCore::Run: return without a call.\n",
    };
    ZEError(false, __FILE__, __LINE__, "%s", kReports[static_cast<int>(fault)]);
    // The test keeps resize from adding blank records when the stack is already at or below the
    // host's depth.
    if (mStack.mlRecords.size() > hostDepth)
        mStack.mlRecords.resize(hostDepth);
    mStack.mPendingParameters.Resize(0, false);
    mNativeStack.mslTop = 0;
    mslPosition = VMActivationRecord::kReturnToHost;
}
