/*
 * Gathers the processor's name, features and frequency, and derives a display text and a family
 * code from them. Both constructors fill in the features before calling Describe, which depends on
 * them.
 */
#include "zelibng/base/ZEHardware.h"

#include "porting/KIROHardware.h"

#include <SDL_cpuinfo.h>

#include <sys/utsname.h>

namespace {

const std::uint64_t kMegahertz = 1000000;
const std::uint64_t kMegabyte = 1048576;

std::string MachineName()
{
    struct utsname name = {};
    // A failed uname gives an empty name, which Describe replaces with a generic one.
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

}   // namespace

ZEHardware::ZEHardware()
{
    mFeatures.bMMX = SDL_HasMMX() == SDL_TRUE;
    mFeatures.b3DNow = SDL_Has3DNow() == SDL_TRUE;
    mFeatures.b3DNowExt = SDL_Has3DNowExt() == SDL_TRUE;
    mFeatures.bSSE = SDL_HasSSE() == SDL_TRUE;
    mFeatures.bAltiVec = SDL_HasAltiVec() == SDL_TRUE;
    muwFrequency = static_cast<std::uint16_t>(KIRO::Hardware::instance().getCurrentCpuFrequency(kMegahertz));
    Describe(MachineName());
}

ZEHardware::ZEHardware(const std::string& machine, const Features& features, std::uint16_t frequency)
    : muwFrequency(frequency), mFeatures(features)
{
    Describe(machine);
}

void ZEHardware::Describe(const std::string& machine)
{
    mstrProcessor = machine;
    if (mFeatures.bMMX || mFeatures.bSSE || mFeatures.b3DNow) {
        mFamily = Family::X86;
        if (mstrProcessor.empty())
            mstrProcessor = "Generic x86";
        if (mFeatures.bMMX)
            mstrProcessor += " MMX";
        // Each test overwrites the family set before it, so the order matters: "i686" with MMX,
        // SSE and 3DNow becomes "i686 MMX SSE 3DNow" with family X86With3DNow.
        if (mFeatures.bSSE) {
            mstrProcessor += " SSE";
            mFamily = Family::X86WithSSE;
        }
        if (mFeatures.b3DNow) {
            mstrProcessor += " 3DNow";
            mFamily = Family::X86With3DNow;
        }
        if (mFeatures.b3DNowExt) {
            mstrProcessor += " 3DNow2";
            mFamily = Family::X86WithExtended3DNow;
        }
        return;
    }
    // Any processor without those three features lands here, so "aarch64" keeps its own name; the
    // PowerPC text appears only for an empty one.
    mFamily = Family::NotX86;
    if (mstrProcessor.empty())
        mstrProcessor = "Generic PowerPC";
    if (mFeatures.bAltiVec) {
        mstrProcessor += " G4/G5 (ALTIVEC)";
        mFamily = Family::NotX86WithAltiVec;
    }
}

std::uint32_t ZEHardware::GetAmountOfPhysicalMemory() const
{
    return static_cast<std::uint32_t>(KIRO::Hardware::instance().getTotalInstalledSizeOfRam(kMegabyte));
}

ZEHardware& ghardwareDescription()
{
    // Built once, on the first call, even if several threads call together; later calls share the
    // same object.
    static ZEHardware description;
    return description;
}
