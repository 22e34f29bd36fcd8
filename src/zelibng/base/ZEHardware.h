// A description of the processor and the memory for the options menu and the console.

#pragma once

#include <cstdint>
#include <string>

class ZEHardware
{
public:
    // What the family code tells; the last that applies wins.
    enum class Family : std::int32_t
    {
        X86 = 1,   // with MMX, SSE or 3DNow
        X86WithSSE = 5,
        X86With3DNow = 8,
        X86WithExtended3DNow = 12,
        NotX86 = 17,
        NotX86WithAltiVec = 18,
        Unknown = 19,
    };

    struct Features
    {
        bool bMMX = false;
        bool b3DNow = false;
        bool b3DNowExt = false;
        bool bSSE = false;
        bool bAltiVec = false;
    };

    // Describes this machine: uname, SDL's processor features and the porting layer's frequency.
    ZEHardware();
    // Describes a machine of the given name and features.
    ZEHardware(const std::string& machine, const Features& features, std::uint16_t frequency);
    virtual ~ZEHardware() = default;

    const std::string& GetProcessorText() const { return mstrProcessor; }
    const std::string& GetVendorText() const { return mstrVendor; }   // not known on this platform
    Family GetFamily() const { return mFamily; }
    std::uint16_t GetFrequency() const { return muwFrequency; }   // MHz
    const Features& GetFeatures() const { return mFeatures; }

    // Installed memory in MB.
    std::uint32_t GetAmountOfPhysicalMemory() const;
    std::uint32_t GetAmountOfFreePhysicalMemory() const { return kReportedFreeMemory; }
    std::uint32_t GetAmountOfPageMemory() const { return kReportedPageMemory; }
    std::uint32_t GetAmountOfFreePageMemory() const { return kReportedFreePageMemory; }

private:
    static constexpr std::uint32_t kReportedFreeMemory = 256;
    static constexpr std::uint32_t kReportedPageMemory = 256;
    static constexpr std::uint32_t kReportedFreePageMemory = 128;

    void Describe(const std::string& machine);

    std::string mstrProcessor;
    std::string mstrVendor;
    Family mFamily = Family::Unknown;
    std::uint16_t muwFrequency = 0;
    Features mFeatures;
};

// The description of this machine, made on first use.
ZEHardware& ghardwareDescription();
