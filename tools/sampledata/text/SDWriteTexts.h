// Writes "Text/Level.res", the resource file of the texts: the interface text table, the names of the
// loading steps and the missions' texts; and the missions' description files beside it.
#pragma once

#include <filesystem>

// False, with the reason on standard error, when the file cannot be written.
bool SDWriteTexts(const std::filesystem::path& data);
