// Writes a resource file that holds only the interface string table, so that the menus can be tested
// with texts of the test's own choosing. Entries the test does not give read "#" and their number.
#pragma once

#include <map>
#include <string>

void WriteMenuTextFile(const std::string& path, const std::map<unsigned, std::wstring>& texts);
