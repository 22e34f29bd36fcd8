// The stored form of texts: a u16 length and that many bytes for a narrow text, a u16 count and that
// many u16 code units for a wide text (each the low 16 bits of a wide character). Lengths are kept
// modulo 65,536, which is what the stored files hold; a stored zero ends the text early.

#pragma once

#include <string>

class ZEFile;

namespace Toolbox {

// Each answers true on success; on failure the text keeps its previous value.
bool SerializeString(ZEFile& file, std::string& text);
bool SerializeWideString(ZEFile& file, std::wstring& text);

}   // namespace Toolbox
