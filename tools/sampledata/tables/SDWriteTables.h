// Writes the tables of "Configuration/": the six CSV profile tables and the two key presets. The
// compiled profile file that the game makes from the CSV tables on its first start is deleted with
// them, since the game never refreshes it.
#pragma once

#include <filesystem>

// False, with the reason on standard error, when a table cannot be written.
bool SDWriteTables(const std::filesystem::path& data);
