// The engine's one file object: a buffered byte stream over a disk file that is also the serialiser.
// Serialize reads when the file was opened for reading and writes otherwise, so every loader and saver
// is one routine that runs both ways and asks IsReading which way it goes. Around the stream it keeps the
// program-wide name services: alternate folders (the language folders), a fallback for names whose last
// component differs in letter case, a file-not-found callback that may ask the player and retry, the
// existence test, read-only mapping, file dates and the archive directory.

#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

enum class ZEfileMode : int
{
    Read = 1,
    Write = 2,
    Append = 4,
    Rewrite = 8,   // the same as Write: creates or empties the file
};

enum class ZEseekOrigin : unsigned
{
    Start = 0,
    Current = 1,
    End = 2,
};

// A file date in local time; a saved game shows the write date of its file in this form.
struct ZEFileDate
{
    std::uint16_t uwYear = 0;
    std::uint16_t uwMonth = 0;       // 1 to 12
    std::uint16_t uwDayOfWeek = 0;   // 0 is Sunday
    std::uint16_t uwDay = 0;
    std::uint16_t uwHour = 0;
    std::uint16_t uwMinute = 0;
    std::uint16_t uwSecond = 0;
    std::uint16_t uwMilliseconds = 0;
};

struct ZEStdioCloser
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using ZEStdioStream = std::unique_ptr<std::FILE, ZEStdioCloser>;

// A member of an archive file, as the archive directory knows it.
struct ZEFileArchiveEntry
{
    std::string strArchivePath;
    std::FILE* pArchiveStream = nullptr;   // owned by the archive's ZEArchiveEntry
    std::uint32_t ulFirst = 0;             // the two numbers of the member's directory record
    std::uint32_t ulSecond = 0;
    std::time_t statusChangeTime = 0;
    std::time_t accessTime = 0;
    std::time_t writeTime = 0;
};

// One member record of an archive's directory: its name and two numbers.
struct ZEArchiveRecord
{
    static constexpr int kNameSize = 80;
    static constexpr int kSize = 88;

    std::string strName;
    std::uint32_t ulFirst = 0;
    std::uint32_t ulSecond = 0;
};

struct ZEArchiveEntry
{
    ZEStdioStream pStream;
    std::uint32_t ulCount = 0;
    std::vector<ZEArchiveRecord> records;
};

class ZEFile
{
public:
    // Results; Open, Serialize and Skip also keep theirs as the last error.
    static constexpr int kNoError = 0;
    static constexpr int kFileNotFound = -1;
    static constexpr int kNotAnArchive = -2;
    static constexpr int kIncoherentArchive = -3;
    static constexpr int kNotOpened = -4;
    static constexpr int kReadError = -5;
    static constexpr int kWriteError = -6;
    static constexpr int kSeekError = -7;
    static constexpr int kOutOfMemory = -8;
    static constexpr int kPathAlreadyListed = -10;
    static constexpr int kPathNotListed = -11;

    // MapFileInMemory access bits.
    static constexpr unsigned kMapRead = 1;
    static constexpr unsigned kMapWrite = 2;

    // Answers true to try the file again.
    using FileNotFoundCallback = bool (*)(const std::string& name);

    ZEFile() = default;
    // Opens at once; the result of Open is found in GetLastError.
    ZEFile(std::string& name, ZEfileMode mode);
    ZEFile(const std::string& name, ZEfileMode mode);
    // Takes a stream that somebody else opened and will close.
    ZEFile(std::FILE* stream, bool readMode);
    ~ZEFile();

    ZEFile(const ZEFile&) = delete;
    ZEFile& operator=(const ZEFile&) = delete;

    // Backslashes in the name become slashes, in the caller's own string. Answers kNoError or
    // kFileNotFound; a missing file for reading is looked for in the alternate folders and by letter case,
    // and the file-not-found callback may ask for it again.
    int Open(std::string& name, ZEfileMode mode);
    int Open(const std::string& name, ZEfileMode mode);
    void Close();

    // Reads or writes length bytes by the file's mode: kNoError, kNotOpened, kReadError or kWriteError.
    // A failed transfer leaves the position as it was.
    int Serialize(void* buffer, int length);

    // One number, enumeration or bool in its fixed width, little-endian. A bool is one byte.
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) int Serialize(T& value);

    // Serialises the format version of the data (u32) as part of a header.
    int SerializeVersion() { return Serialize(mulVersion); }

    // Pushes what was written down to the disk; false when that fails or when any write before failed.
    bool Sync();

    int Skip(int offset, ZEseekOrigin origin);
    int Tell() const;

    // One line without its LF or CR LF; answers whether more bytes follow.
    bool ReadLine(std::string& line);
    // One line of 16-bit units, line ends included; answers true.
    bool ReadLine(std::wstring& line);
    // Reads two bytes and tells whether they are FE FF (0xFFFE as a little-endian unit); they stay read.
    bool IsUnicode();

    // Maps the whole file privately (changes never reach the disk); none on failure. Closes the stream.
    void* MapFileInMemory(const std::string& name, unsigned access);
    std::size_t GetMappedLength() const { return muMappedLength; }

    bool GetCreationDate(ZEFileDate& date) const;
    bool GetLastAccessDate(ZEFileDate& date) const;
    bool GetLastWriteDate(ZEFileDate& date) const;

    const std::string& TranslateLastError();

    bool IsOpen() const { return mpStream != nullptr; }
    bool IsReading() const { return mbReadMode; }
    int GetSize() const { return mlSize; }
    int GetPosition() const { return mlPosition; }
    int GetLastError() const { return mlLastError; }
    std::uint32_t GetVersion() const { return mulVersion; }
    void SetVersion(std::uint32_t version) { mulVersion = version; }

    // Program-wide name services.
    static bool Exists(std::string& name);
    static bool Exists(const std::string& name);
    static int GetValidPath(std::string& name, bool ask);
    static int AddAlternatePath(const std::string& folder);
    static int RemoveAlternatePath(const std::string& folder);
    static const std::vector<std::string>& GetAlternatePaths() { return mvectorAlternatePath; }
    static ZEStdioStream TryAlternatePath(const std::string& name, const char* mode);
    static ZEStdioStream open_caseinsensitive(const std::string& path, const char* mode);
    static int VirtualOpen(const std::string& name);
    static bool SetFileNotFoundCallback(FileNotFoundCallback callback);
    static bool Rename(const std::string& oldName, const std::string& newName);
    static bool CreateNewDirectory(const std::string& path);
    static bool Delete(const std::string& path);

    // The archive directory: files packed in archive files ("ZEKARC").
    static int OpenArchive(const std::string& path);
    static int CloseArchive(const std::string& path);
    static int CloseAllArchives();
    static std::uint16_t GetNumberOfArchiveEntries();
    static bool GetArchiveEntry(std::uint16_t index, std::string& name, ZEFileArchiveEntry& entry);

private:
    int OpenOnce(std::string& name, ZEfileMode mode);
    void ReleaseStream();
    void ReleaseMapping();
    bool FillDate(std::time_t time, ZEFileDate& date) const;
    static bool AskAgain(const std::string& name);

    std::FILE* mpStream = nullptr;
    bool mbReadMode = false;
    std::int32_t mlSize = 0;
    std::int32_t mlPosition = 0;
    std::uint32_t mulVersion = 0;
    std::int32_t mlLastError = kNoError;
    std::string mstrErrorText;
    int miMapDescriptor = -1;
    void* mpMapped = nullptr;
    std::size_t muMappedLength = 0;
    bool mbBorrowed = false;
    std::time_t mStatusChangeTime = 0;
    std::time_t mAccessTime = 0;
    std::time_t mWriteTime = 0;

    static std::vector<std::string> mvectorAlternatePath;
    static FileNotFoundCallback mFileNotFoundCallback;
    static std::map<std::string, ZEFileArchiveEntry> mapVirtualFile;
    static std::map<std::string, ZEArchiveEntry> mapArchive;
};

template <class T>
requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) int ZEFile::Serialize(T& value)
{
    static_assert(std::endian::native == std::endian::little, "stored numbers are little-endian");
    // These change width between platforms; stored fields name their width.
    static_assert(!std::is_same_v<T, long> && !std::is_same_v<T, unsigned long> &&
                      !std::is_same_v<T, wchar_t> && !std::is_same_v<T, long double>,
                  "store a fixed-width type");
    if constexpr (std::is_same_v<T, bool>) {
        std::uint8_t byte = value ? 1 : 0;
        const int result = Serialize(&byte, 1);
        if (result == kNoError && mbReadMode)
            value = byte != 0;
        return result;
    } else {
        return Serialize(static_cast<void*>(&value), static_cast<int>(sizeof value));
    }
}
