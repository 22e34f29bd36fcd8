/*
 * Reads or writes a file through a stdio stream, the direction fixed when it is opened, and can
 * map a file into memory instead. Open repeats OpenOnce while the callback asks for it, and
 * OpenOnce goes from the plain path to its fallbacks. Serialize, Skip and ReadLine then work on
 * the one stream and keep mlPosition up to date. Open, Serialize and Skip leave their outcome in
 * mlLastError, which TranslateLastError puts into words. Stream and mapping are released
 * separately.
 */
#include "zelibng/files/ZEFile.h"

#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a missing file is asked for again before the open fails: the player may insert or restore
// the data a few times, but a callback that always answers "again" must not hang the game.
const int kMaxFileNotFoundRetries = 8;

const char* ModeText(ZEfileMode mode)
{
    switch (mode) {
    case ZEfileMode::Read: return "rb";
    case ZEfileMode::Append: return "ab";
    case ZEfileMode::Write:
    case ZEfileMode::Rewrite: return "wb";
    }
    // Reached only by a value outside the enumeration.
    return "rb";
}

void Normalise(std::string& name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
}

}   // namespace

ZEFile::ZEFile(std::string& name, ZEfileMode mode)
{
    // A constructor has no result to give, so a failed open shows only in the last error.
    Open(name, mode);
}

ZEFile::ZEFile(const std::string& name, ZEfileMode mode)
{
    Open(name, mode);
}

ZEFile::ZEFile(std::FILE* stream, bool readMode) : mpStream(stream), mbReadMode(readMode), mbBorrowed(true)
{
    if (mpStream == nullptr)
        return;
    // The size is found by seeking to the end; the position is then put back, so the lender's
    // stream stands where it did.
    const long position = std::ftell(mpStream);
    std::fseek(mpStream, 0, SEEK_END);
    mlSize = static_cast<std::int32_t>(std::ftell(mpStream));
    std::fseek(mpStream, position, SEEK_SET);
    mlPosition = static_cast<std::int32_t>(position);
}

ZEFile::~ZEFile()
{
    ReleaseStream();
    ReleaseMapping();
}

void ZEFile::ReleaseStream()
{
    if (mpStream != nullptr && !mbBorrowed)
        std::fclose(mpStream);
    // Both fields are reset: a borrowed flag left standing would keep the next stream opened here
    // from being closed.
    mpStream = nullptr;
    mbBorrowed = false;
}

void ZEFile::Close()
{
    // A mapping made by MapFileInMemory outlives this call.
    ReleaseStream();
}

int ZEFile::Open(const std::string& name, ZEfileMode mode)
{
    // Opening rewrites the name's backslashes, so a constant name is copied first; the other
    // overload changes the caller's string.
    std::string copy = name;
    return Open(copy, mode);
}

int ZEFile::Open(std::string& name, ZEfileMode mode)
{
    // The first try plus at most 8 repeats: the ninth failure returns without asking.
    for (int retries = 0;; ++retries) {
        if (OpenOnce(name, mode) == kNoError)
            return kNoError;
        // Only a missing file to read is worth asking for again; the other modes fail at once and
        // without a report.
        if (mode != ZEfileMode::Read) {
            mlLastError = kFileNotFound;
            return kFileNotFound;
        }
        ZEError(false, __FILE__, __LINE__, "Unable to find the file '%s'", name.c_str());
        std::fprintf(stderr, "Unable to OPEN %s\n", name.c_str());
        if (retries >= kMaxFileNotFoundRetries || !AskAgain(name)) {
            mlLastError = kFileNotFound;
            return kFileNotFound;
        }
    }
}

int ZEFile::OpenOnce(std::string& name, ZEfileMode mode)
{
    // The old stream goes first, so a failed open does not leave the object on the previous file.
    ReleaseStream();
    Normalise(name);
    const char* modeText = ModeText(mode);
    ZEStdioStream stream(std::fopen(name.c_str(), modeText));
    if (!stream)
        stream = TryAlternatePath(name, modeText);
    // Tried for reading only, after both paths on disk. On success the rest of this function is
    // skipped, with its dates, size and position.
    if (!stream && mode == ZEfileMode::Read && VirtualOpen(name) == kNoError)
        return kNoError;
    if (!stream)
        return kFileNotFound;

    // From here the object owns the stream, and ReleaseStream closes it.
    mpStream = stream.release();
    // The dates come from the file actually opened, which may be a fallback's: saves are ordered by them.
    struct stat status = {};
    if (fstat(fileno(mpStream), &status) == 0) {
        mStatusChangeTime = status.st_ctime;
        mAccessTime = status.st_atime;
        mWriteTime = status.st_mtime;
    }
    mbReadMode = mode == ZEfileMode::Read;
    mlPosition = 0;
    // The size is measured once, here; Serialize does not raise it while writing.
    std::fseek(mpStream, 0, SEEK_END);
    mlSize = static_cast<std::int32_t>(std::ftell(mpStream));
    std::fseek(mpStream, 0, SEEK_SET);
    mlLastError = kNoError;
    return kNoError;
}

bool ZEFile::AskAgain(const std::string& name)
{
    // The callback may itself open files (the question is a menu with fonts): while it runs, a missing
    // file just fails instead of asking again without end.
    static bool sbAsking = false;
    if (mFileNotFoundCallback == nullptr || sbAsking)
        return false;
    // Set before the call, so that an open made inside the callback finds it and gives up.
    sbAsking = true;
    const bool again = mFileNotFoundCallback(name);
    sbAsking = false;
    return again;
}

int ZEFile::Serialize(void* buffer, int length)
{
    if (mpStream == nullptr) {
        mlLastError = kNotOpened;
        return kNotOpened;
    }
    // A length of zero or less moves nothing and succeeds, so an empty text needs no special case
    // in its caller.
    if (length > 0) {
        const auto count = static_cast<std::size_t>(length);
        if (mbReadMode) {
            // A short read is a failure as a whole, even though the buffer may already hold the
            // bytes that came. mlPosition does not count them.
            if (std::fread(buffer, 1, count, mpStream) != count) {
                mlLastError = kReadError;
                return kReadError;
            }
        } else if (std::fwrite(buffer, 1, count, mpStream) != count) {
            mlLastError = kWriteError;
            return kWriteError;
        }
        mlPosition += length;
    }
    mlLastError = kNoError;
    return kNoError;
}

bool ZEFile::Sync()
{
    // A write that failed earlier may have lost bytes that later ones do not make up for.
    return mpStream != nullptr && std::fflush(mpStream) == 0 && std::ferror(mpStream) == 0 &&
           fsync(fileno(mpStream)) == 0;
}

int ZEFile::Skip(int offset, ZEseekOrigin origin)
{
    if (mpStream == nullptr) {
        mlLastError = kNotOpened;
        return kNotOpened;
    }
    const int whence = origin == ZEseekOrigin::Start     ? SEEK_SET
                       : origin == ZEseekOrigin::Current ? SEEK_CUR
                                                         : SEEK_END;
    if (std::fseek(mpStream, offset, whence) != 0) {
        mlLastError = kSeekError;
        return kSeekError;
    }
    // Asked of the stream rather than computed, since the offset may count from the start, the
    // current position or the end.
    mlPosition = static_cast<std::int32_t>(std::ftell(mpStream));
    mlLastError = kNoError;
    return kNoError;
}

int ZEFile::Tell() const
{
    // Without a stream, the last tracked position is all there is to answer.
    if (mpStream == nullptr)
        return mlPosition;
    return static_cast<int>(std::ftell(mpStream));
}

bool ZEFile::ReadLine(std::string& line)
{
    line.clear();
    if (mpStream == nullptr)
        return false;
    while (mlPosition < mlSize) {
        const int byte = std::getc(mpStream);
        if (byte == EOF)
            break;
        ++mlPosition;
        if (byte == '\n')
            break;
        // Carriage returns are dropped wherever they stand, not just before a line feed.
        if (byte != '\r')
            line.push_back(static_cast<char>(byte));
    }
    // False means that the end is reached, not that the line is empty: "a\nb" gives "a" with true,
    // then "b" with false. A caller must use the line before it stops.
    return mlPosition < mlSize;
}

bool ZEFile::ReadLine(std::wstring& line)
{
    const std::uint16_t kLineFeed = 0x000A;
    line.clear();
    std::uint16_t unit = 0;
    while (unit != kLineFeed && mlPosition < mlSize) {
        if (Serialize(unit) != kNoError)
            break;
        // The line feed stays in the line, as does a carriage return, unlike in the narrow
        // version. A blank line thus holds at least one character.
        line.push_back(static_cast<wchar_t>(unit));
    }
    // The answer is true even at the end of the file, where the line comes back empty; that is the
    // sign to stop.
    return true;
}

bool ZEFile::IsUnicode()
{
    const std::uint16_t kByteOrderMark = 0xFFFE;
    std::uint16_t unit = 0;
    // The two bytes are consumed whatever the answer, so a caller that wants them as text must
    // seek back.
    return Serialize(unit) == kNoError && unit == kByteOrderMark;
}

void ZEFile::ReleaseMapping()
{
    if (mpMapped != nullptr)
        munmap(mpMapped, muMappedLength);
    // Cleared so that a second call does nothing; the destructor and MapFileInMemory both come
    // through here.
    mpMapped = nullptr;
    muMappedLength = 0;
    if (miMapDescriptor != -1)
        close(miMapDescriptor);
    miMapDescriptor = -1;
}

void* ZEFile::MapFileInMemory(const std::string& name, unsigned access)
{
    // The object drops its open stream and any earlier mapping first, so addresses from a previous
    // call are no longer valid.
    ReleaseStream();
    ReleaseMapping();
    const bool read = (access & kMapRead) != 0;
    const bool write = (access & kMapWrite) != 0;
    const int openFlags = read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    const int protection = (read ? PROT_READ : 0) | (write ? PROT_WRITE : 0);

    struct stat status = {};
    if (stat(name.c_str(), &status) != 0) {
        ZEError(false, __FILE__, __LINE__, "Unable to perform stat, %s", std::strerror(errno));
        return nullptr;
    }
    miMapDescriptor = open(name.c_str(), openFlags);
    if (miMapDescriptor == -1) {
        ZEError(false, __FILE__, __LINE__, "Unable to perform open, %s", std::strerror(errno));
        return nullptr;
    }
    const auto length = static_cast<std::size_t>(status.st_size);
    // The mapping is private: changes to it stay in memory and do not reach the file. An empty
    // file ends in the failure branch, since mmap refuses a length of zero.
    void* address =
        mmap(nullptr, length, protection == 0 ? PROT_NONE : protection, MAP_PRIVATE, miMapDescriptor, 0);
    if (address == MAP_FAILED) {
        // Saved before close, which may overwrite errno. The descriptor is reset as well, or
        // ReleaseMapping would close it a second time.
        const int error = errno;
        close(miMapDescriptor);
        miMapDescriptor = -1;
        ZEError(false, __FILE__, __LINE__, "Unable to perform create file mapping, %s", std::strerror(error));
        return nullptr;
    }
    mpMapped = address;
    muMappedLength = length;
    return mpMapped;
}

bool ZEFile::FillDate(std::time_t time, ZEFileDate& date) const
{
    const int kYearBase = 1900;
    std::tm local = {};
    if (localtime_r(&time, &local) == nullptr)
        return false;
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The
    // day of the week stays as it is, with 0 for Sunday. The time is local.
    date.uwYear = static_cast<std::uint16_t>(local.tm_year + kYearBase);
    date.uwMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    date.uwDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    date.uwDay = static_cast<std::uint16_t>(local.tm_mday);
    date.uwHour = static_cast<std::uint16_t>(local.tm_hour);
    date.uwMinute = static_cast<std::uint16_t>(local.tm_min);
    date.uwSecond = static_cast<std::uint16_t>(local.tm_sec);
    // The source time has whole seconds only.
    date.uwMilliseconds = 0;
    return true;
}

bool ZEFile::GetCreationDate(ZEFileDate& date) const
{
    // This is the time of the last status change, which a change of permissions also moves.
    return FillDate(mStatusChangeTime, date);
}

bool ZEFile::GetLastAccessDate(ZEFileDate& date) const
{
    return FillDate(mAccessTime, date);
}

bool ZEFile::GetLastWriteDate(ZEFileDate& date) const
{
    return FillDate(mWriteTime, date);
}

const std::string& ZEFile::TranslateLastError()
{
    // The text lives in a member, so the returned reference shows the new wording after the next
    // call. The error itself is not cleared.
    switch (mlLastError) {
    case kNoError: mstrErrorText = "No error reported"; break;
    case kFileNotFound: mstrErrorText = "file not found"; break;
    case kNotAnArchive: mstrErrorText = "the file is not an archive file"; break;
    case kIncoherentArchive: mstrErrorText = "incoherent archive structure"; break;
    case kNotOpened: mstrErrorText = "no file actually opened"; break;
    case kReadError: mstrErrorText = "read error"; break;
    case kWriteError: mstrErrorText = "write error"; break;
    case kSeekError: mstrErrorText = "seek error"; break;
    case kOutOfMemory: mstrErrorText = "not enough memory to perform the operation"; break;
    default: mstrErrorText = "unknown error"; break;
    }
    return mstrErrorText;
}
