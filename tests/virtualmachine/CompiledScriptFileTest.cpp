/*
 * Checks how compiled script files (.scb) are written, read and rejected. A byte image made by
 * hand is saved under the home directory and loaded through VMCodeManager, and patched or
 * shortened copies of it must make the loader exit with code 1. Those cases are death tests,
 * because the exit would otherwise end the test program itself. Other tests compare the
 * assembler's output with what is read back, and the last one drives ZESimpleVirtualMachine, whose
 * machines share one script loaded through static functions.
 */
#include "ScriptMachineFixture.h"

#include "virtualmachine/ZESimpleVirtualMachine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// One class "StartUp" with an int member "count" and the function "Initialize", which stores 42 in the
// member and returns it. Every byte is written out by hand.
const std::vector<std::uint8_t> kImage = {
    'Z', 'E', 'S', 'C', 'R', 'I', 'P', 'T',                                              // magic
    0x00, 0x00, 0xC0, 0x3F,                                                              // version 1.5
    0x01, 0x00, 0x00, 0x00,                                                              // one class
    0x00, 0x00, 0x00, 0x00,                                                              // first name: empty
    0x07, 0x00, 0x00, 0x00, 'S', 't', 'a', 'r', 't', 'U', 'p', 0x01, 0x00, 0x00, 0x00,   // one member
    0x04, 0x00, 0x00, 0x00,                                                              // instance size
    0x02,                                                                                // int
    0x00,                                                                                // no type name
    0x05, 0x00, 0x00, 0x00, 'c', 'o', 'u', 'n', 't', 0x00, 0x00, 0x00, 0x00,             // at offset 0
    0x01, 0x00, 0x00, 0x00,                                                              // one function
    0x0A, 0x00, 0x00, 0x00, 'I', 'n', 'i', 't', 'i', 'a', 'l', 'i', 'z', 'e', 0x00, 0x00, 0x00,
    0x00,                                                                     // entry quad 0
    0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00,   // reserved
    0x08, 0x00, 0x00, 0x00,                                                   // initial volatile size
    0x0E, 0x00, 0x00, 0x00,                                                   // reserved
    0x04, 0x00, 0x00, 0x00,                                                   // four quads
    0x03, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,   // BeginFunction, no locals, 4 bytes of
                                                            // temporaries
    0x13, 0x00, 0xC0, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00,   // Affect0ConstantInteger T0 = 42
    0x11, 0x00, 0x40, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00,   // Affect0Integer H0 = T0
    0x07, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // ReturnVal H0
};

// Offsets of fields in the image, for the corrupt copies.
constexpr std::size_t kVersionAt = 8;
// Follows the 8 magic bytes and the 4-byte version. This and the offsets below are counted by
// hand, so a change to the length of any earlier field in the image means recounting them.
constexpr std::size_t kClassCountAt = 12;
// The empty first name takes just its 4-byte length at 16, so the class name's length comes at 20
// and its characters start at 24.
constexpr std::size_t kClassNameLengthAt = 20;
// 20 + 4 bytes of length + 7 characters of "StartUp" = 31.
constexpr std::size_t kMemberCountAt = 31;
constexpr std::size_t kInstanceSizeAt = 35;
// A single byte, unlike the 4-byte lengths of the other names, which is why the corrupt copies
// patch it with With8. The member's type byte sits just before it, at 39.
constexpr std::size_t kTypeNameLengthAt = 40;
// Directly after the type name's length, because that name is empty and adds no characters.
constexpr std::size_t kMemberNameLengthAt = 41;
// 41 + 4 bytes of length + 5 characters of "count" = 50.
constexpr std::size_t kMemberOffsetAt = 50;
constexpr std::size_t kFunctionCountAt = 54;
constexpr std::size_t kFunctionNameLengthAt = 58;
// 58 + 4 bytes of length + 10 characters + 4 for the entry quad + 12 reserved bytes = 88.
constexpr std::size_t kInitialVolatileAt = 88;
// The last field before the code: the four 9-byte quads start at 100 and end the image at 136
// bytes.
constexpr std::size_t kQuadCountAt = 96;

// Gives a path without extension, as WriteFile adds ".scb" itself and Load is given the same bare
// path. HOME must be set, since a std::string cannot be built from a null pointer.
std::string ScratchPath(const std::string& name)
{
    return std::string(std::getenv("HOME")) + "/" + name;
}

// Truncating matters because tests reuse names: a shorter image must not keep the tail of a longer
// one. Binary mode keeps bytes such as the 0x0A name length from being translated as line ends.
// The stream closes on return, so the bytes are in the file before a Load that follows.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path + ".scb", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns a patched copy, as the vector is taken by value and kImage stays intact. The value is
// stored low byte first, so 0x10000 becomes 00 00 01 00. The caller must keep at + 3 inside the
// vector, because nothing is checked here.
std::vector<std::uint8_t> With32(std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// One-byte counterpart of With32, also working on its own copy.
std::vector<std::uint8_t> With8(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// Body of the death tests. The result of Load is ignored because the process is expected to exit
// inside it; if Load returned, this function would return too and EXPECT_EXIT would fail.
void LoadBytes(const std::vector<std::uint8_t>& bytes)
{
    const std::string path = ScratchPath("corrupt");
    WriteFile(path, bytes);
    VMCodeManager codeManager;
    codeManager.Load(path);
}

}   // namespace

TEST(CompiledScriptFile, AHandMadeImageLoadsAndRuns)
{
    const std::string path = ScratchPath("handmade");
    WriteFile(path, kImage);
    VMCodeManager codeManager;
    ASSERT_TRUE(codeManager.Load(path));
    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(codeManager.GetClasses().size(), 1u);
    const ClassInformations& information = *codeManager.GetClasses().front();
    EXPECT_EQ(information.mstrClassName, "StartUp");
    EXPECT_EQ(information.mslInstanceSize, 4);
    ASSERT_EQ(information.marrayMembers.size(), 1u);
    EXPECT_EQ(information.marrayMembers[0].mType, SCType::Integer);
    EXPECT_EQ(information.marrayMembers[0].mstrName, "count");
    ASSERT_EQ(information.marrayFunctions.size(), 1u);
    const FunctionInformations& function = information.marrayFunctions[0];
    EXPECT_EQ(function.mstrName, "Initialize");
    // The reserved fields hold 11, 12, 13 and, after the volatile size, 14. Being distinct, they
    // would show a swapped or skipped field.
    EXPECT_EQ(function.maslReserved, (std::array<std::int32_t, 3>{11, 12, 13}));
    EXPECT_EQ(function.mslInitialVolatileSize, 8);
    EXPECT_EQ(function.mslReservedLast, 14);
    EXPECT_EQ(information.marrayQuads.size(), 4u);

    VMStaticArea staticArea;
    TestMachine machine(codeManager, staticArea);
    ASSERT_TRUE(machine.NewClass("StartUp"));
    // Runs the four quads: 42 goes into the temporary, from there into the member at offset 0, and
    // ReturnVal reads the member. Both the return value and the instance bytes must therefore be
    // 42.
    machine.Call("Initialize");
    std::int32_t result = 0;
    machine.GetReturnValue(result);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(*machine.GetInstanceMembers().GetPtr(0), 42);
}

TEST(CompiledScriptFile, WhatTheAssemblerWritesReadsBackTheSame)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");
    // A native type carries its type name in the file, so this member covers the name that is left
    // empty for "count" in the handmade image.
    level.AddMember("hero", SCType::NativeType, "Actor");
    level.AddMember("ratio", SCType::Float);
    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    check.ReturnVal(check.Native("GetGlobal", {check.Argument(0)}));
    script.AddClass("Guard").AddFunction("Initialize").Return();
    const std::string path = ScratchPath("written");
    ASSERT_TRUE(script.Write(path));

    VMCodeManager codeManager;
    ASSERT_TRUE(codeManager.Load(path));
    // Assembles a second time to get the expected values, so the comparison relies on Assemble
    // giving the same result as it did for Write.
    const std::vector<ClassInformations> written = script.Assemble();
    // The sizes are asserted, here and for members and quads below, because the loops index both
    // sides with one counter.
    ASSERT_EQ(codeManager.GetClasses().size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const ClassInformations& read = *codeManager.GetClasses()[i];
        EXPECT_EQ(read.mstrClassName, written[i].mstrClassName);
        EXPECT_EQ(read.mslInstanceSize, written[i].mslInstanceSize);
        ASSERT_EQ(read.marrayMembers.size(), written[i].marrayMembers.size());
        for (std::size_t m = 0; m < read.marrayMembers.size(); ++m) {
            EXPECT_EQ(read.marrayMembers[m].mType, written[i].marrayMembers[m].mType);
            EXPECT_EQ(read.marrayMembers[m].mstrTypeName, written[i].marrayMembers[m].mstrTypeName);
            EXPECT_EQ(read.marrayMembers[m].mslOffset, written[i].marrayMembers[m].mslOffset);
        }
        ASSERT_EQ(read.marrayQuads.size(), written[i].marrayQuads.size());
        for (std::size_t q = 0; q < read.marrayQuads.size(); ++q) {
            EXPECT_EQ(read.marrayQuads[q].mubOpcode, written[i].marrayQuads[q].mubOpcode);
            EXPECT_EQ(read.marrayQuads[q].maubOperands, written[i].marrayQuads[q].maubOperands);
        }
    }
}

TEST(CompiledScriptFile, FilesWithoutClassesLoad)
{
    // The second count is -5 as a signed 32-bit number, and a negative count is taken as no
    // classes. A large positive count is treated as corruption instead, as a death test below
    // shows.
    for (const std::uint32_t count : {0u, 0xFFFFFFFBu}) {
        // Keeps the first 16 bytes, up to and including the class count. With no classes, the file
        // may end there, without even the first name.
        std::vector<std::uint8_t> bytes(kImage.begin(), kImage.begin() + kClassCountAt + 4);
        const std::string path = ScratchPath("empty");
        WriteFile(path, With32(bytes, kClassCountAt, count));
        VMCodeManager codeManager;
        EXPECT_TRUE(codeManager.Load(path)) << count;
        EXPECT_TRUE(codeManager.GetClasses().empty()) << count;
        EXPECT_EQ(codeManager.SearchClass("StartUp"), nullptr);
    }
}

TEST(CompiledScriptFile, NamesAreCutAtAZeroByteAndCompareInFull)
{
    std::vector<std::uint8_t> bytes = kImage;
    // Offset 29 is the "U" of "StartUp". The stored length stays 7, so the fields after the name
    // are still found where they were.
    bytes[kClassNameLengthAt + 4 + 5] = 0;   // "Start\0p"
    const std::string path = ScratchPath("cut");
    WriteFile(path, bytes);
    VMCodeManager codeManager;
    ASSERT_TRUE(codeManager.Load(path));
    EXPECT_EQ(codeManager.GetClasses().front()->mstrClassName, "Start");
    EXPECT_NE(codeManager.SearchClass("Start"), nullptr);
    EXPECT_EQ(codeManager.SearchClass("StartUp"), nullptr);
    // A prefix of the stored name must not match, nor must the longer name the file had before the
    // cut.
    EXPECT_EQ(codeManager.SearchClass("Star"), nullptr);
}

TEST(CompiledScriptFile, ASecondLoadAppendsItsClasses)
{
    const std::string first = ScratchPath("first");
    WriteFile(first, kImage);
    SDScriptAssembler script;
    script.AddClass("StartUp").AddFunction("Other").Return();
    const std::string second = ScratchPath("second");
    ASSERT_TRUE(script.Write(second));

    VMCodeManager codeManager;
    ASSERT_TRUE(codeManager.Load(first));
    ASSERT_TRUE(codeManager.Load(second));
    ASSERT_EQ(codeManager.GetClasses().size(), 2u);
    // Both files define "StartUp"; the search must return the class loaded first.
    EXPECT_EQ(codeManager.SearchClass("StartUp"), codeManager.GetClasses().front().get());
    codeManager.Destroy();
    EXPECT_TRUE(codeManager.GetClasses().empty());
}

TEST(CompiledScriptFile, AFileThatIsNotThereIsReportedOnStandardOutput)
{
    VMCodeManager codeManager;
    // Capturing has to start before the call that prints. GetCapturedStdout ends the capture, so
    // the second half starts a new one.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(codeManager.Load(ScratchPath("missing")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SCSerialize::OpenSCB: Could not open input file(.scb)\n");

    SDScriptAssembler script;
    testing::internal::CaptureStdout();
    // The test does not create these folders, so the output file cannot be opened.
    EXPECT_FALSE(script.Write(ScratchPath("no/such/folder")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SCSerialize::OpenSCB: Could not create output file(.scb)\n");
}

TEST(CompiledScriptFile, TheNameIsMatchedWithoutRegardToCaseAndMayBeLong)
{
    // A path beyond 256 bytes, through folders with long names.
    std::string longPath = ScratchPath("");
    // Adds 3 * 101 = 303 characters, while each folder name stays at 100 so that no single name is
    // too long for common file systems. The folders are made one level at a time because
    // create_directory does not create missing parents; one left by an earlier run is no error.
    for (int i = 0; i < 3; ++i) {
        longPath += std::string(100, static_cast<char>('a' + i)) + "/";
        std::filesystem::create_directory(longPath);
    }
    longPath += "level";
    WriteFile(longPath, kImage);
    VMCodeManager codeManager;
    EXPECT_TRUE(codeManager.Load(longPath));
    WriteFile(ScratchPath("Mixed"), kImage);
    // The file on disk is "Mixed.scb", so an exact lookup on a case-sensitive file system would
    // miss it. This load appends to the first one, which gives the two classes counted below.
    EXPECT_TRUE(codeManager.Load(ScratchPath("mIXED")));
    EXPECT_EQ(codeManager.GetClasses().size(), 2u);
}

TEST(CompiledScriptFile, TypeNamesOfTheMemberKinds)
{
    // The native kind must echo the name passed in, while the kinds without a type name must give
    // "NotExpected" and print a message.
    const struct
    {
        SCType kind;
        const char* name;
    } cases[] = {
        {SCType::Boolean, "bool"},          {SCType::Integer, "int"},
        {SCType::Float, "float"},           {SCType::Void, "void"},
        {SCType::NativeType, "Location"},   {SCType::Event, "NotExpected"},
        {SCType::Undefined, "NotExpected"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(GetTypeName(c.kind, "Location"), c.name);
        const bool expected = std::string(c.name) == "NotExpected";
        // Checked for the good kinds as well: they must print nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  expected ? "SCType::GetTypeName: Case not expected.\n" : "")
            << c.name;
    }
}

TEST(CompiledScriptFileDeath, AWrongMagicOrVersionEndsTheProgram)
{
    // Offset 7 is the last letter of the magic, so a comparison that stopped early would let this
    // file through.
    EXPECT_EXIT(LoadBytes(With8(kImage, 7, 'U')), testing::ExitedWithCode(1),
                "Trying to load a corrupted file script file");
    // The version is off by 0.00001, which shows that so small a difference is rejected.
    // EXPECT_EXIT matches its pattern as a regular expression against standard error, hence the
    // escaped dots.
    EXPECT_EXIT(LoadBytes(With32(kImage, kVersionAt, std::bit_cast<std::uint32_t>(1.50001f))),
                testing::ExitedWithCode(1),
                "File version of \\.scb not good expecting 1\\.500000 got 1\\.500010\\.");
}

TEST(CompiledScriptFileDeath, ACorruptFileEndsTheProgram)
{
    // Each row changes one field of a valid image. Values with the top bit set are negative once
    // read as signed: 0xFFFFFFFC is -4. Some rows pass a field's own limit but not the file's: a
    // 200-byte member name is under 255, yet 91 bytes remain after its length, and 5 quads need 45
    // bytes where 36 remain. A member at offset 1 would end at byte 5 of a 4-byte instance.
    const struct
    {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"more classes than the file holds", With32(kImage, kClassCountAt, 0x7FFFFFFF)},
        {"a class name over 255 bytes", With32(kImage, kClassNameLengthAt, 256)},
        {"a negative name length", With32(kImage, kClassNameLengthAt, 0xFFFFFFFF)},
        {"a negative member count", With32(kImage, kMemberCountAt, 0xFFFFFFFF)},
        {"more members than the file holds", With32(kImage, kMemberCountAt, 0x10000000)},
        {"a negative instance size", With32(kImage, kInstanceSizeAt, 0xFFFFFFFC)},
        {"an instance size no area can have", With32(kImage, kInstanceSizeAt, 0x10000)},
        {"a type name over 31 bytes", With8(kImage, kTypeNameLengthAt, 32)},
        {"a member name longer than the file", With32(kImage, kMemberNameLengthAt, 200)},
        {"a member past the instance", With32(kImage, kMemberOffsetAt, 1)},
        {"a member at a negative offset", With32(kImage, kMemberOffsetAt, 0xFFFFFFFC)},
        {"a negative function count", With32(kImage, kFunctionCountAt, 0xFFFFFFFF)},
        {"a function name over 255 bytes", With32(kImage, kFunctionNameLengthAt, 1000)},
        {"a negative initial volatile size", With32(kImage, kInitialVolatileAt, 0xFFFFFFF8)},
        {"an initial volatile size no area can have", With32(kImage, kInitialVolatileAt, 0x7FFFFFFF)},
        {"a negative quad count", With32(kImage, kQuadCountAt, 0xFFFFFFFF)},
        {"more quads than the file holds", With32(kImage, kQuadCountAt, 5)},
    };
    // Each EXPECT_EXIT runs the load in a child process, so the loop goes on after the exit and
    // the next row starts afresh.
    for (const auto& c : cases)
        EXPECT_EXIT(LoadBytes(c.bytes), testing::ExitedWithCode(1),
                    "Trying to load a corrupted file script file")
            << c.what;
}

TEST(CompiledScriptFileDeath, AFileCutShortAnywhereEndsTheProgram)
{
    // Tries lengths 0 to 135 and leaves out the complete image, which loads. The cut at 16 bytes,
    // right after the class count, fails here because the count announces a class.
    for (std::size_t length = 0; length < kImage.size(); ++length)
        EXPECT_EXIT(LoadBytes({kImage.begin(), kImage.begin() + static_cast<std::ptrdiff_t>(length)}),
                    testing::ExitedWithCode(1), "Trying to load a corrupted file script file")
            << length << " bytes";
}

TEST(SimpleVirtualMachine, MachinesBindToTheMissionsScriptByName)
{
    const std::string path = ScratchPath("mission");
    WriteFile(path, kImage);
    ASSERT_TRUE(ZESimpleVirtualMachine::Initialize(path));
    EXPECT_TRUE(ZESimpleVirtualMachine::IsCodeManagerInitialized());
    {
        // The machines live in an inner scope so that they are gone before Destroy drops the
        // script they are bound to.
        ZESimpleVirtualMachine level;
        ZESimpleVirtualMachine guard;
        EXPECT_TRUE(level.Bind("StartUp"));
        EXPECT_TRUE(level.IsBound());
        EXPECT_EQ(level.GetInstanceMembers().Size(), 4);
        // The image has no class "Guard". The failed Bind leaves this machine unbound and does not
        // disturb the other one.
        EXPECT_FALSE(guard.Bind("Guard"));
        EXPECT_FALSE(guard.IsBound());
        EXPECT_EQ(guard.GetBoundClass(), nullptr);
        level.Call("Initialize");
        std::int32_t result = 0;
        level.GetReturnValue(result);
        EXPECT_EQ(result, 42);
    }
    EXPECT_TRUE(ZESimpleVirtualMachine::Destroy());
    EXPECT_FALSE(ZESimpleVirtualMachine::IsCodeManagerInitialized());
    // A machine can still be constructed without a script; it is Bind that reports the lack of
    // one.
    ZESimpleVirtualMachine late;
    EXPECT_FALSE(late.Bind("StartUp")) << "the script is gone";

    // A failed Initialize must leave no half-made code manager behind.
    EXPECT_FALSE(ZESimpleVirtualMachine::Initialize(ScratchPath("missing")));
    EXPECT_FALSE(ZESimpleVirtualMachine::IsCodeManagerInitialized());
}
