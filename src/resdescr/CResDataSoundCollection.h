// A "WAVE" resource: the sample file names of one dialogue, one per sentence.

#pragma once

#include "resdescr/CResDataStringArray.h"
#include "zelibng/resources/ZEResourceType.h"

class CResDataSoundCollection : public CResDataStringArray<char>
{
public:
    static constexpr uint32_t m_sacTag = ZEFourCC("WAVE");

    static CResDataSoundCollection& Create(uint32_t& id) { return Register<CResDataSoundCollection>(id); }

    // Every name is set and names a file that exists, relative to the current folder.
    bool CheckIntegrity() const override;

private:
    friend class CResDataBase;
    CResDataSoundCollection() : CResDataStringArray<char>(m_sacTag) {}
};
