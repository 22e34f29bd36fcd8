// The installed memory and the processor's frequency, as the options menu and the console show them.
// A query that fails answers 0.

#pragma once

#include <cstdint>
#include <string>

namespace KIRO {

class Hardware
{
public:
    // The Linux implementation, created on first use.
    static Hardware& instance();

    virtual ~Hardware() = default;
    Hardware(const Hardware&) = delete;
    Hardware& operator=(const Hardware&) = delete;

    // In bytes divided by unit.
    virtual std::uint64_t getTotalInstalledSizeOfRam(std::uint64_t unit) = 0;
    virtual std::uint64_t getTotalInstalledSizeOfRam() { return getTotalInstalledSizeOfRam(1); }
    // In hertz divided by unit; whole megahertz only.
    virtual std::uint64_t getCurrentCpuFrequency(std::uint64_t unit) = 0;
    virtual std::uint64_t getCurrentCpuFrequency() { return getCurrentCpuFrequency(1); }

protected:
    Hardware() = default;
};

class HardwareLinux final : public Hardware
{
public:
    // The processor description is read from cpuInfoPath.
    explicit HardwareLinux(std::string cpuInfoPath = "/proc/cpuinfo");

    using Hardware::getCurrentCpuFrequency;
    using Hardware::getTotalInstalledSizeOfRam;
    std::uint64_t getTotalInstalledSizeOfRam(std::uint64_t unit) override;
    std::uint64_t getCurrentCpuFrequency(std::uint64_t unit) override;

private:
    std::string mstrCpuInfoPath;
};

}   // namespace KIRO
