/*
 * Answers where the per-user folders lie and which version and names the build carries. A folder
 * is built in layers: an XDG variable or the home folder with a fixed tail gives the base, and
 * ProductFolder adds the company and product levels. Environment values are read once and kept in
 * the object, so later changes to the environment go unnoticed. The Information members forward to
 * the free functions of the same name.
 */
#include "porting/KIROInformation.h"

#include "porting/KIROYexception.h"

#include <boost/exception/get_error_info.hpp>

#include <cstdlib>

namespace KIRO {

namespace {

const char* const kCompanyNameShort = "Vantorel";
const char* const kProductNameShort = "tarlenkestrow";
const int kVersionMajor = 1;
const int kVersionMinor = 2;
const int kVersionPatch = 0;

}   // namespace

// An exception that carries no text gives an empty string, so callers need no null check.
std::string MessageOf(const Yexception& exception)
{
    const std::string* text = boost::get_error_info<yerror_info_string>(exception);
    return text != nullptr ? *text : std::string();
}

Information& Information::instance()
{
    static InformationLinux information;
    return information;
}

// mbRead is set before the lookup, so an unset variable is remembered as well and not asked for
// again. mbSet tells a variable set to nothing from one that is not set.
const InformationLinux::CachedVariable& InformationLinux::Variable(CachedVariable& cache, const char* name)
{
    if (!cache.mbRead) {
        cache.mbRead = true;
        if (const char* value = std::getenv(name)) {
            cache.mbSet = true;
            cache.mstrValue = value;
        }
    }
    return cache;
}

std::string InformationLinux::getHomeDirectory()
{
    // A non-empty override wins and leaves HOME unread.
    if (!mstrHomeOverride.empty())
        return mstrHomeOverride;
    const CachedVariable& home = Variable(mHome, "HOME");
    // An empty HOME is refused like an unset one; otherwise the fallback "/.config" would land in
    // the root folder.
    if (!home.mbSet || home.mstrValue.empty())
        throw Yexception() << yerror_info_string("Environment variable HOME not set");
    return home.mstrValue;
}

std::string InformationLinux::XdgHome(CachedVariable& cache, const char* name, const char* fallback)
{
    // Only an absolute value counts: a relative one would move with the working folder.
    const CachedVariable& xdg = Variable(cache, name);
    // With XDG_CONFIG_HOME at "/srv/cfg" that path is used as it is, and HOME is not needed. With
    // "cfg", an empty value or none, a home of "/home/player" gives "/home/player/.config".
    if (xdg.mbSet && !xdg.mstrValue.empty() && xdg.mstrValue.front() == '/')
        return xdg.mstrValue;
    return getHomeDirectory() + fallback;
}

std::string InformationLinux::getXdgDataHome()
{
    return XdgHome(mXdgDataHome, "XDG_DATA_HOME", "/.local/share");
}

std::string InformationLinux::getXdgConfigHome()
{
    return XdgHome(mXdgConfigHome, "XDG_CONFIG_HOME", "/.config");
}

std::string InformationLinux::getXdgCacheHome()
{
    return XdgHome(mXdgCacheHome, "XDG_CACHE_HOME", "/.cache");
}

// The qualified calls pick the free functions of the namespace rather than class members of the
// same name.
std::string InformationLinux::ProductFolder(const std::string& base)
{
    return base + "/" + KIRO::getCompanyNameShort() + "/" + KIRO::getProductNameShort();
}

std::string InformationLinux::getCacheDirectory()
{
    return ProductFolder(getXdgCacheHome());
}

std::string InformationLinux::getConfigDirectory()
{
    return ProductFolder(getXdgConfigHome());
}

std::string InformationLinux::getDataDirectory()
{
    return ProductFolder(getXdgDataHome());
}

int getVersionMajor()
{
    return kVersionMajor;
}

int getVersionMinor()
{
    return kVersionMinor;
}

int getVersionPatch()
{
    return kVersionPatch;
}

const std::string& getVersion()
{
    // Joined on the first call, giving "1.2.0"; being static, it keeps the returned reference
    // valid for later callers.
    static const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
                                       "." + std::to_string(kVersionPatch);
    return version;
}

const std::string& getVersionExtra()
{
    static const std::string extra;
    return extra;
}

const std::string& getCompanyNameShort()
{
    static const std::string name = kCompanyNameShort;
    return name;
}

const std::string& getProductNameShort()
{
    static const std::string name = kProductNameShort;
    return name;
}

const std::string& getAvailableBuildTypes()
{
    // One text with the types separated by ';', which a caller has to split itself.
    static const std::string types = "Debug;RelWithDebInfo";
    return types;
}

// The KIRO:: qualifier is essential here and in the forwarding members below: without it the name
// would find the member itself, which would call itself without end.
int Information::getVersionMajor()
{
    return KIRO::getVersionMajor();
}

int Information::getVersionMinor()
{
    return KIRO::getVersionMinor();
}

int Information::getVersionPatch()
{
    return KIRO::getVersionPatch();
}

std::string Information::getVersion()
{
    return KIRO::getVersion();
}

std::string Information::getVersionExtra()
{
    return KIRO::getVersionExtra();
}

std::string Information::getCompanyNameShort()
{
    return KIRO::getCompanyNameShort();
}

std::string Information::getProductNameShort()
{
    return KIRO::getProductNameShort();
}

std::string Information::getAvailableBuildTypes()
{
    return KIRO::getAvailableBuildTypes();
}

// The string is returned by value, here as in the flag getters that follow, so a caller may change
// its copy freely.
std::string Information::getBuildType()
{
    return KIRO::getBuildType();
}

std::string Information::getGitRevision()
{
    return KIRO::getGitRevision();
}

std::string Information::getCFlags()
{
    return KIRO::getCFlags();
}

std::string Information::getCxxFlags()
{
    return KIRO::getCxxFlags();
}

std::string Information::getCFlagsDebug()
{
    return KIRO::getCFlagsDebug();
}

std::string Information::getCxxFlagsDebug()
{
    return KIRO::getCxxFlagsDebug();
}

std::string Information::getCFlagsRelWithDebInfo()
{
    return KIRO::getCFlagsRelWithDebInfo();
}

std::string Information::getCxxFlagsRelWithDebInfo()
{
    return KIRO::getCxxFlagsRelWithDebInfo();
}

}   // namespace KIRO
