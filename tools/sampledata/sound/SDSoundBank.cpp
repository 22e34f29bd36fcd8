/*
 * Gathers groups of sample names and writes them as one binary bank. Each group is checked against
 * those already taken; the first fault sticks, so later groups are ignored and writing gives up
 * before it makes an output file.
 */
#include "sampledata/sound/SDSoundBank.h"

#include "sampledata/resources/SDOutputFile.h"

#include <algorithm>

namespace {

constexpr char kMagic[] = {'F', 'X', 'B', 'K'};
constexpr size_t kUnreadHeaderBytes = 8;
constexpr size_t kUnreadGroupBytes = 2;
constexpr size_t kUnreadSampleBytes = 10;

void PutZeros(SDOutputFile& out, size_t count)
{
    const std::vector<uint8_t> zeros(count, 0);
    out.PutBytes(zeros);
}

// The length goes first in 16 bits, so a name must stay below 65536 bytes.
void PutName(SDOutputFile& out, const std::string& name)
{
    out.Put(static_cast<uint16_t>(name.size()));
    out.PutText(name);
}

}   // namespace

void SDSoundBank::AddGroup(const SDSoundGroup& group)
{
    const std::string what = "group " + std::to_string(group.mulId);
    if (!mstrFault.empty())
        return;
    if (group.mulId > kLargestId)
        mstrFault = what + " has an id beyond the bank's";
    else if (std::any_of(mGroups.begin(), mGroups.end(),
                         [&](const SDSoundGroup& g) { return g.mulId == group.mulId; }))
        mstrFault = what + " is there twice";
    else if (group.mKind == SDSoundGroupKind::Single && group.mNames.size() != 1)
        mstrFault = what + " is a single sample and has not one name";
    else
        mGroups.push_back(group);
}

bool SDSoundBank::Write(const std::filesystem::path& path) const
{
    if (!mstrFault.empty())
        return false;
    // The count covers the groups and the sample records of the groups that list them.
    uint32_t records = 0;
    // A single group counts as 1; a random group with three names counts as 4, itself and its
    // three sample records.
    for (const SDSoundGroup& group : mGroups)
        records +=
            1 + (group.mKind == SDSoundGroupKind::Single ? 0 : static_cast<uint32_t>(group.mNames.size()));
    SDOutputFile out(path);
    out.PutBytes(kMagic, sizeof kMagic);
    PutZeros(out, kUnreadHeaderBytes);
    out.Put(records);
    for (const SDSoundGroup& group : mGroups) {
        out.Put(group.mKind);
        out.Put(group.mulId);
        PutZeros(out, kUnreadGroupBytes);
        // A single group has neither a silence weight nor a name count, only its name. AddGroup
        // has made sure that there is exactly one, which front() relies on.
        if (group.mKind == SDSoundGroupKind::Single) {
            PutName(out, group.mNames.front());
            continue;
        }
        out.Put(group.muwSilenceWeight);
        out.Put(static_cast<uint32_t>(group.mNames.size()));
        for (const std::string& name : group.mNames) {
            PutZeros(out, kUnreadSampleBytes);
            PutName(out, name);
        }
    }
    return out.Finish();
}
