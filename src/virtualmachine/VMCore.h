// The script machine: bound by name to one class of the loaded compiled script, it owns that class's
// instance members and runs the class's functions when the host calls them by name. The code, the static
// area and the native table are shared by all machines. A run that meets a fault stops softly: the calls
// it made are dropped and control goes back to the host as after a return.

#pragma once

#include "virtualmachine/ClassInformations.h"
#include "virtualmachine/VMArray.h"
#include "virtualmachine/VMNativeStack.h"
#include "virtualmachine/VMStack.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VMCodeManager;
class ZEFile;

// Saves or restores one member of a native type: writes the object that the 4-byte cell names when the
// file is written, and sets the cell when it is read. False when the file failed.
using VMTypeSerializer = bool (*)(ZEFile& file, std::int32_t& cell);

class VMCore
{
public:
    VMCore(VMCodeManager& codeManager, VMStaticArea& staticArea);
    VMCore(const VMCore&) = delete;
    VMCore& operator=(const VMCore&) = delete;

    // Fills the shared native table and says whether it could. A bare machine knows no native.
    virtual bool InitializeStaticExtensions();
    virtual ~VMCore();

    // Counts this machine among those alive; the first one alive fills the native table. The constructor
    // of every scripted object calls it once its machine part is made.
    bool InitializeExtensions();

    // Binds to the first class of that name, sizing the instance members to it and keeping their first
    // bytes; false, and nothing changed, when there is no such class.
    bool NewClass(std::string_view className);
    bool DeleteClass();

    // The host's call of a script function: push the arguments, call by name, then read the result.
    std::int32_t PushParameter(const void* bytes, std::int32_t byteCount);
    std::int32_t Call(std::string_view functionName);
    void GetReturnValue(std::int32_t& value) const { value = mslHostReturnValue; }
    bool HasFunction(std::string_view functionName) const;

    const ClassInformations* GetBoundClass() const { return mpBoundClass; }
    // The instance members in a saved game, both ways, in the order of the class's members: a member of
    // a native type through the first serialiser registered for its type name, any other as its 4 bytes.
    // False at once when the machine is unbound, and at the first native type that has no serialiser,
    // which stops both directions at the same member.
    bool SerializeMemberVariable(ZEFile& file);
    // Adds a serialiser for the members of a native type; the first one registered for a name is used.
    static void RegisterSerializerForType(std::string_view typeName, VMTypeSerializer serializer);
    // The state that a saved game keeps of a machine.
    VMArray& GetInstanceMembers() { return mInstanceMembers; }
    const VMStack& GetStack() const { return mStack; }
    const VMNativeStack& GetNativeStack() const { return mNativeStack; }

    static std::int32_t GetVMCount() { return mslVMCount; }
    static std::int32_t GetNativeFunctionsCount() { return mslNativeFunctionsCount; }

protected:
    // Shared by all machines; filled by InitializeStaticExtensions, emptied with the last machine.
    inline static std::vector<VMNative> mparrayNativeFunctions;
    // The number of natives a script may call: the table's size once it is filled, 0 while it is empty.
    inline static std::int32_t mslNativeFunctionsCount = 0;

private:
    enum class VMfault : std::uint8_t
    {
        None,
        Empty,
        EndFunction,
        UnexpectedQuad,
        Position,
        Operand,
        Parameter,
        Division,
        NativeIndex,
        NativeArguments,
        NativeBufferFull,
        NoRecord,
    };

    // What the run loop works on, kept out of the machine's members so that the compiler may hold it in
    // registers: the position and the four storages an operand can name. It is refreshed after every
    // instruction that may change a storage (calls, returns, BeginFunction, natives).
    struct VMRun
    {
        std::int32_t slPosition = VMActivationRecord::kReturnToHost;
        std::array<std::uint8_t*, 4> apStorage{};
        std::array<std::int32_t, 4> aslStorageSize{};

        // The cell an operand names, or none when it does not lie wholly inside its storage.
        std::uint8_t* GetSymbolValuePtr(std::uint16_t operand) const
        {
            const unsigned storage = operand >> kOperandStorageShift;
            const std::int32_t offset = operand & kOperandOffsetMask;
            return offset + kCellSize <= aslStorageSize[storage] ? apStorage[storage] + offset : nullptr;
        }
    };

    void Run(std::size_t hostDepth);
    void Refresh(VMRun& run);
    VMfault Execute(VMRun& run, const VMQuad& quad);
    // Ends the run of the host call whose records lie above HOSTDEPTH.
    void Stop(std::size_t hostDepth, VMfault fault);

    template <class Operation> static VMfault Unary(VMRun& run, const VMQuad& quad, Operation operation);
    template <class Operation> static VMfault Binary(VMRun& run, const VMQuad& quad, Operation operation);

    VMfault CallFunction(VMRun& run, const VMQuad& quad);
    VMfault ReturnFromFunction(VMRun& run, const VMQuad& quad);
    VMfault AccessParameter(VMRun& run, const VMQuad& quad, bool read);
    VMfault NativeParam(VMRun& run, const VMQuad& quad);
    VMfault NativeCall(VMRun& run, const VMQuad& quad);
    static VMfault Jump(VMRun& run, const VMQuad& quad, bool whenZero);
    static VMfault IntegerDivide(VMRun& run, const VMQuad& quad);

    inline static std::int32_t mslVMCount = 0;
    struct VMtypeSerializerEntry
    {
        std::string mstrTypeName;
        VMTypeSerializer mpSerializer;
    };
    inline static std::vector<VMtypeSerializerEntry> mlTypeSerializer;

    VMCodeManager* mpCodeManager;
    VMStaticArea* mpStaticArea;
    VMStack mStack;
    VMArray mInstanceMembers;
    // The quad being executed; kept up to date whenever control may leave the run loop.
    std::int32_t mslPosition = VMActivationRecord::kReturnToHost;
    // The value of the last ReturnVal on this machine, at any depth; never reset.
    std::int32_t mslHostReturnValue = 0;
    std::array<std::uint8_t, VMNativeStack::kBufferSize> maubNativeBuffer{};
    VMNativeStack mNativeStack;
    std::int32_t mslLastNativeResult = 0;
    const ClassInformations* mpBoundClass = nullptr;
    bool mbCounted = false;
};
