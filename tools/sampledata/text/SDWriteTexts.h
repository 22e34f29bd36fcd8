// Writes "Text/Level.res", the resource file of the texts: the interface text table and the names of
// the loading steps.
#pragma once

#include <filesystem>

// False, with the reason on standard error, when the file cannot be written.
bool SDWriteTexts(const std::filesystem::path& data);
