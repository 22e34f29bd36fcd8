// A "TEXT" resource: one table of texts.

#pragma once

#include "resdescr/CResDataStringArray.h"
#include "zelibng/resources/ZEResourceType.h"

class CResDataText : public CResDataStringArray<wchar_t>
{
public:
    static constexpr uint32_t m_sacTag = ZEFourCC("TEXT");

    // Registers a new text resource and hands out its id.
    static CResDataText& Create(uint32_t& id) { return Register<CResDataText>(id); }

private:
    friend class CResDataBase;
    CResDataText() : CResDataStringArray<wchar_t>(m_sacTag) {}
};
