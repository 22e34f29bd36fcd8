// Where this game keeps its per-user files (the XDG cache, configuration and data folders) and the facts
// of the build: version numbers, names, build type, revision and compiler flags.

#pragma once

#include <string>

namespace KIRO {

class Information
{
public:
    // The Linux implementation, created on first use.
    static Information& instance();

    virtual ~Information() = default;
    Information(const Information&) = delete;
    Information& operator=(const Information&) = delete;

    virtual std::string getCacheDirectory() = 0;
    virtual std::string getConfigDirectory() = 0;
    virtual std::string getDataDirectory() = 0;

    // Kept for callers that want to remember a choice of their own; the getters above never read them.
    void setDataDirectory(const std::string& directory) { mstrDataDirectory = directory; }
    void setConfigDirectory(const std::string& directory) { mstrConfigDirectory = directory; }
    void setCacheDirectory(const std::string& directory) { mstrCacheDirectory = directory; }

    static int getVersionMajor();
    static int getVersionMinor();
    static int getVersionPatch();
    static std::string getVersion();
    static std::string getVersionExtra();
    static std::string getCompanyNameShort();
    static std::string getProductNameShort();
    static std::string getAvailableBuildTypes();
    static std::string getBuildType();
    static std::string getGitRevision();
    static std::string getCFlags();
    static std::string getCxxFlags();
    static std::string getCFlagsDebug();
    static std::string getCxxFlagsDebug();
    static std::string getCFlagsRelWithDebInfo();
    static std::string getCxxFlagsRelWithDebInfo();

protected:
    Information() = default;

private:
    std::string mstrDataDirectory;
    std::string mstrConfigDirectory;
    std::string mstrCacheDirectory;
};

// Reads each environment variable once, at its first use, and keeps what it found for the rest of the
// run, so that the folders cannot move while the game is running.
class InformationLinux final : public Information
{
public:
    InformationLinux() = default;

    std::string getCacheDirectory() override;
    std::string getConfigDirectory() override;
    std::string getDataDirectory() override;

    // Throw Yexception when no usable folder can be made from the environment.
    std::string getHomeDirectory();
    std::string getXdgDataHome();
    std::string getXdgConfigHome();
    std::string getXdgCacheHome();

private:
    struct CachedVariable
    {
        bool mbRead = false;
        bool mbSet = false;
        std::string mstrValue;
    };

    const CachedVariable& Variable(CachedVariable& cache, const char* name);
    std::string XdgHome(CachedVariable& cache, const char* name, const char* fallback);
    std::string ProductFolder(const std::string& base);

    CachedVariable mHome;
    CachedVariable mXdgDataHome;
    CachedVariable mXdgConfigHome;
    CachedVariable mXdgCacheHome;
    std::string mstrHomeOverride;
};

// The build facts as free functions; the strings live for the whole run.
int getVersionMajor();
int getVersionMinor();
int getVersionPatch();
const std::string& getVersion();
const std::string& getVersionExtra();
const std::string& getCompanyNameShort();
const std::string& getProductNameShort();
const std::string& getAvailableBuildTypes();
const std::string& getBuildType();
const std::string& getGitRevision();
const std::string& getCFlags();
const std::string& getCxxFlags();
const std::string& getCFlagsDebug();
const std::string& getCxxFlagsDebug();
const std::string& getCFlagsRelWithDebInfo();
const std::string& getCxxFlagsRelWithDebInfo();
const std::string& getBuildDate();
const std::string& getBuildTime();

}   // namespace KIRO
