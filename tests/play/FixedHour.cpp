// The scenarios play the same whatever the hour. A save seeds the game's chance from the clock's second,
// and every mission writes its restart save as it begins, so each scenario's fixed seed would give way to
// the hour it ran at. The scenario program is linked so that the game's calls of time() come here.
#include <ctime>

namespace {
constexpr std::time_t kScenarioHour = 1798570000;
}

extern "C" std::time_t
__wrap_time(std::time_t* out)   // NOLINT(bugprone-reserved-identifier): the linker's name
{
    if (out != nullptr)
        *out = kScenarioHour;
    return kScenarioHour;
}
