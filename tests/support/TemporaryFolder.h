// A folder of its own for one test, removed when the test ends, with helpers to write and read files.

#pragma once

#include <filesystem>
#include <string>

// The environment variable by which the tests' main names the home it made for the test program, the
// only home that the tests may empty.
inline constexpr const char* kTestProgramHomeVariable = "TK_TEST_PROGRAM_HOME";

class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    // The absolute path of a name inside the folder, as a string.
    std::string operator/(const std::string& name) const { return (mPath / name).string(); }

    // The files of the folder, and of the folders in it, seen through links from the folder of that name
    // in this one.
    void LinkFolder(const std::filesystem::path& from, const std::string& name) const;
    // Writes the bytes to the file, creating the folders before it.
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path mPath;
};
