#include "porting/KIROHardware.h"

#include <cstdlib>
#include <fstream>

#include <sys/sysinfo.h>

namespace KIRO {

namespace {

const std::uint64_t kHertzPerMegahertz = 1000000;
const char* const kFrequencyLine = "cpu MHz";

}   // namespace

Hardware& Hardware::instance()
{
    static HardwareLinux hardware;
    return hardware;
}

HardwareLinux::HardwareLinux(std::string cpuInfoPath) : mstrCpuInfoPath(std::move(cpuInfoPath)) {}

std::uint64_t HardwareLinux::getTotalInstalledSizeOfRam(std::uint64_t unit)
{
    struct sysinfo information = {};
    // A unit of 0 would divide by zero, which brings the program down; it answers 0, as a failed query.
    if (sysinfo(&information) != 0 || unit == 0)
        return 0;
    return static_cast<std::uint64_t>(information.totalram) * information.mem_unit / unit;
}

std::uint64_t HardwareLinux::getCurrentCpuFrequency(std::uint64_t unit)
{
    std::ifstream cpuInfo(mstrCpuInfoPath);
    std::string line;
    while (std::getline(cpuInfo, line)) {
        if (line.find(kFrequencyLine) == std::string::npos)
            continue;
        const std::size_t colon = line.find(':');
        // A unit of 0 would divide by zero, which brings the program down; it answers 0, as a line
        // without its number.
        if (colon == std::string::npos || unit == 0)
            return 0;
        const std::uint64_t megahertz = std::strtoull(line.c_str() + colon + 1, nullptr, 10);
        return megahertz * kHertzPerMegahertz / unit;
    }
    return 0;
}

}   // namespace KIRO
