// The sounds whose start and end the engine follows, in the order they were asked for. What is told
// that a sound ended may start or stop other sounds at once, so a walk over the list survives any
// change made during it: each entry is visited once, entries removed on the way are not visited, and
// entries added on the way are visited after the others.
#pragma once

#include "game/sound/OWSoundTypes.h"

#include <cstdint>
#include <map>

class OWPendingSoundList
{
public:
    using Serial = uint64_t;
    using Entries = std::map<Serial, OWPendingSoundInfo>;

    void Append(const OWSoundSettings& settings)
    {
        OWPendingSoundInfo info;
        info.mSettings = settings;
        mEntries.emplace(++mullLastSerial, info);
    }
    void Remove(Serial serial) { mEntries.erase(serial); }
    void Clear() { mEntries.clear(); }
    size_t Size() const { return mEntries.size(); }
    bool IsEmpty() const { return mEntries.empty(); }

    // The visitor gets each entry's serial and the entry, and may change the list as it likes; an
    // entry it removes must not be used afterwards.
    template <class Visitor> void Walk(Visitor&& visit)
    {
        Serial last = 0;
        for (auto next = mEntries.upper_bound(last); next != mEntries.end();
             next = mEntries.upper_bound(last)) {
            last = next->first;
            visit(next->first, next->second);
        }
    }

    // The first entry that satisfies the test, or none.
    template <class Test> OWPendingSoundInfo* FindFirst(Test&& test)
    {
        for (auto& [serial, info] : mEntries) {
            if (test(info))
                return &info;
        }
        return nullptr;
    }
    template <class Test> bool RemoveFirst(Test&& test)
    {
        for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
            if (test(entry->second)) {
                mEntries.erase(entry);
                return true;
            }
        }
        return false;
    }
    template <class Test> void RemoveAll(Test&& test)
    {
        std::erase_if(mEntries, [&](auto& e) { return test(e.second); });
    }

private:
    Entries mEntries;
    Serial mullLastSerial = 0;
};
