// One instruction of a compiled script as the machine holds it: the opcode byte and the 8-byte operand
// area, kept exactly as the file stores them. Operand fields are read from their little-endian bytes where
// an instruction needs them, so a quad is the same on every host.

#pragma once

#include <array>
#include <cstdint>

// The instructions, numbered as the compiled files store them.
enum class VMopcode : std::uint8_t
{
    Empty = 0,
    Nop = 1,
    Param = 2,
    BeginFunction = 3,
    EndFunction = 4,
    Call = 5,
    Return = 6,
    ReturnVal = 7,
    GetParam = 8,
    SetParam = 9,
    GetReturn = 10,
    NativeParam = 11,
    NativeCall = 12,
    NativeGetReturn = 13,
    Goto = 14,
    IfNotZeroGoto = 15,
    IfZeroGoto = 16,
    Affect0Integer = 17,
    Affect0Float = 18,
    Affect0ConstantInteger = 19,
    Affect0ConstantFloat = 20,
    Affect1MinusInteger = 21,
    Affect1MinusFloat = 22,
    Affect1CastToInteger = 23,
    Affect1CastToFloat = 24,
    Affect2IntegerAdd = 25,
    Affect2IntegerSub = 26,
    Affect2IntegerMult = 27,
    Affect2IntegerDiv = 28,
    Affect2IntegerArithmeticOr = 29,
    Affect2IntegerArithmeticAnd = 30,
    Affect2IntegerArithmeticXor = 31,
    Affect2FloatAdd = 32,
    Affect2FloatSub = 33,
    Affect2FloatMult = 34,
    Affect2FloatDiv = 35,
    Affect2IntegerInfEq = 36,
    Affect2IntegerInf = 37,
    Affect2IntegerSupEq = 38,
    Affect2IntegerSup = 39,
    Affect2IntegerNEq = 40,
    Affect2IntegerEq = 41,
    Affect2FloatInfEq = 42,
    Affect2FloatInf = 43,
    Affect2FloatSupEq = 44,
    Affect2FloatSup = 45,
    Affect2FloatNEq = 46,
    Affect2FloatEq = 47,
};

// Opcodes from this one on are not instructions.
inline constexpr int kOpcodeCount = 48;

// An operand names one 4-byte cell: the top two bits pick the storage, the other fourteen are a byte
// offset into it, not scaled.
enum class VMstorage : std::uint8_t
{
    Static = 0,
    Members = 1,
    Volatile = 2,
    Temporaries = 3,
};

inline constexpr int kOperandStorageShift = 14;
inline constexpr std::uint16_t kOperandOffsetMask = 0x3FFF;
inline constexpr int kCellSize = 4;

constexpr std::uint16_t MakeOperand(VMstorage storage, std::uint16_t offset)
{
    return static_cast<std::uint16_t>((static_cast<unsigned>(storage) << kOperandStorageShift) |
                                      (offset & kOperandOffsetMask));
}

struct VMQuad
{
    static constexpr int kOperandAreaSize = 8;
    // The size of a quad in a compiled file: the opcode byte, then the operand area.
    static constexpr int kFileSize = 1 + kOperandAreaSize;

    std::uint8_t mubOpcode = 0;
    std::array<std::uint8_t, kOperandAreaSize> maubOperands{};

    VMopcode GetOpcode() const { return static_cast<VMopcode>(mubOpcode); }

    // Layouts A, AB, ABC and AK.
    std::uint16_t GetA() const { return Read16(0); }
    std::uint16_t GetB() const { return Read16(2); }
    std::uint16_t GetC() const { return Read16(4); }
    std::int32_t GetK() const { return Read32(4); }
    // Layout K: the value fills bytes 0 to 3 (Goto, Call, NativeCall).
    std::int32_t GetTarget() const { return Read32(0); }
    // The sizes of BeginFunction.
    std::uint16_t GetVolatileSize() const { return Read16(0); }
    std::uint16_t GetTemporariesSize() const { return Read16(2); }

    void SetA(std::uint16_t operand) { Write16(0, operand); }
    void SetB(std::uint16_t operand) { Write16(2, operand); }
    void SetC(std::uint16_t operand) { Write16(4, operand); }
    void SetK(std::int32_t value) { Write32(4, value); }
    void SetTarget(std::int32_t value) { Write32(0, value); }
    void SetSizes(std::uint16_t volatileSize, std::uint16_t temporariesSize)
    {
        Write16(0, volatileSize);
        Write16(2, temporariesSize);
    }

private:
    std::uint16_t Read16(int at) const
    {
        return static_cast<std::uint16_t>(maubOperands[at] | (maubOperands[at + 1] << 8));
    }
    std::int32_t Read32(int at) const
    {
        const std::uint32_t value = static_cast<std::uint32_t>(maubOperands[at]) |
                                    (static_cast<std::uint32_t>(maubOperands[at + 1]) << 8) |
                                    (static_cast<std::uint32_t>(maubOperands[at + 2]) << 16) |
                                    (static_cast<std::uint32_t>(maubOperands[at + 3]) << 24);
        return static_cast<std::int32_t>(value);
    }
    void Write16(int at, std::uint16_t value)
    {
        maubOperands[at] = static_cast<std::uint8_t>(value);
        maubOperands[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    void Write32(int at, std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            maubOperands[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
};
