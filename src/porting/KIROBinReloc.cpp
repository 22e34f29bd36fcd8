/*
 * Finds the file mapped at a given code address by reading the process's own memory map, and cuts
 * folders and prefixes out of its path. br_locate does the search, br_locate_prefix shortens its
 * result and br_prepend_prefix extends that, each freeing the text it got from the step before.
 * New texts come from Duplicate, so free releases them, also inside br_thread_local_store, which
 * keeps one text per thread under a pthread key.
 */
#include "porting/KIROBinReloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>

namespace {

const int kLineBufferSize = 5000;
// The permissions column of a map line, spaces included: readable, executable, private and not
// writable.
const char* const kExecutableMapping = " r-xp ";
// Linux adds this to the path of a mapped file that has been removed, for instance one replaced
// while the program runs.
const char* const kDeletedSuffix = " (deleted)";

bool Failed(const char* function, const char* condition)
{
    std::fprintf(stderr, "** BinReloc (%s): assertion %s failed\n", function, condition);
    return false;
}

// Copies the terminating zero too, hence size + 1; answers null when malloc fails.
char* Duplicate(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

pthread_key_t sStoreKey;
pthread_once_t sStoreOnce = PTHREAD_ONCE_INIT;

// Runs at exit, which does not call the key destructors, so the text of the exiting thread is
// freed here by hand.
void DeleteStore()
{
    std::free(pthread_getspecific(sStoreKey));
    pthread_setspecific(sStoreKey, nullptr);
    pthread_key_delete(sStoreKey);
}

void CreateStore()
{
    // With free as destructor, a thread's text is released when that thread ends.
    pthread_key_create(&sStoreKey, std::free);
    std::atexit(DeleteStore);
}

}   // namespace

char* br_locate(const void* symbol)
{
    if (symbol == nullptr) {
        Failed("br_locate", "symbol != NULL");
        return nullptr;
    }
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr)
        return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(symbol);
    char line[kLineBufferSize];
    char* found = nullptr;
    while (found == nullptr && std::fgets(line, sizeof line, maps) != nullptr) {
        if (std::strstr(line, kExecutableMapping) == nullptr || std::strchr(line, '/') == nullptr)
            continue;
        char* end = nullptr;
        // A line starts "00400000-0040b000 r-xp": the first number stops at the '-', and the
        // second starts one past it. The end is exclusive, so 0x0040afff belongs to this mapping
        // and 0x0040b000 does not.
        const std::uintptr_t start = std::strtoull(line, &end, 16);
        if (end == nullptr || *end != '-')
            continue;
        const std::uintptr_t stop = std::strtoull(end + 1, nullptr, 16);
        if (address < start || address >= stop)
            continue;
        // The columns before the path hold no '/', so the first one starts it; reading on to the
        // newline keeps spaces in folder names.
        std::string path = std::strchr(line, '/');
        const std::size_t newline = path.rfind('\n');
        if (newline != std::string::npos)
            path.resize(newline);
        const std::size_t suffix = std::strlen(kDeletedSuffix);
        if (path.size() > suffix && path.compare(path.size() - suffix, suffix, kDeletedSuffix) == 0)
            path.resize(path.size() - suffix);
        found = Duplicate(path);
    }
    std::fclose(maps);
    return found;
}

const char* br_thread_local_store(char* text)
{
    pthread_once(&sStoreOnce, CreateStore);
    // A pointer returned by an earlier call on this thread is invalid from here on.
    std::free(pthread_getspecific(sStoreKey));
    pthread_setspecific(sStoreKey, text);
    return text;
}

char* br_strcat(const char* first, const char* second)
{
    return Duplicate(std::string(first != nullptr ? first : "") + (second != nullptr ? second : ""));
}

char* br_extract_dir(const char* path)
{
    if (path == nullptr) {
        Failed("br_extract_dir", "path != NULL");
        return nullptr;
    }
    std::string folder = path;
    const std::size_t slash = folder.rfind('/');
    if (slash == std::string::npos)
        return Duplicate(".");
    folder.resize(slash);
    // Doubled slashes go too: "/opt//run" is cut to "/opt/" and then to "/opt".
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return Duplicate(folder.empty() ? "/" : folder);
}

// "/usr/bin/run" gives "/usr" and "/bin/run" gives "/". With one component left over the cut stops
// early: "bin/run" gives "bin", and "run" comes back unchanged.
char* br_extract_prefix(const char* path)
{
    if (path == nullptr) {
        Failed("br_extract_prefix", "path != NULL");
        return nullptr;
    }
    std::string prefix = path;
    std::size_t slash = prefix.rfind('/');
    if (slash == std::string::npos)
        return Duplicate(prefix);
    prefix.resize(slash);
    slash = prefix.rfind('/');
    if (slash != std::string::npos)
        prefix.resize(slash);
    return Duplicate(prefix.empty() ? "/" : prefix);
}

char* br_locate_prefix(const void* symbol)
{
    if (symbol == nullptr) {
        Failed("br_locate_prefix", "symbol != NULL");
        return nullptr;
    }
    char* located = br_locate(symbol);
    if (located == nullptr)
        return nullptr;
    char* prefix = br_extract_prefix(located);
    std::free(located);
    return prefix;
}

char* br_prepend_prefix(const void* symbol, const char* path)
{
    if (symbol == nullptr) {
        Failed("br_prepend_prefix", "symbol != NULL");
        return nullptr;
    }
    if (path == nullptr) {
        Failed("br_prepend_prefix", "path != NULL");
        return nullptr;
    }
    char* prefix = br_locate_prefix(symbol);
    if (prefix == nullptr)
        return nullptr;
    // The prefix of a located path is at least "/", so its last character exists. "/usr" and
    // "share" give "/usr/share", while "/" already ends in a slash and gives "/share".
    const std::string joined =
        std::string(prefix) + (prefix[std::strlen(prefix) - 1] == '/' ? "" : "/") + path;
    std::free(prefix);
    return Duplicate(joined);
}
