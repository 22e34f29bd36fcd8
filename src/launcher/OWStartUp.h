// The steps of start-up that come before the screen opens: finding the folder that holds "Data", the
// language folders, the per-user folders and the single-dash options.

#pragma once

// Stays when the working folder holds "Data"; otherwise moves to the executable's own folder, whatever
// it holds. A folder that cannot be entered is a fatal report. Answers false (after a message on
// standard error) when the executable cannot be located.
bool EnterDataFolder();

// "1033" and the first language folder of the fixed list that exists become alternate folders.
void AddLanguageFolder();

// Creates the cache, configuration and data folders with their parents. Answers false (after a message
// on standard error) when no home folder is known or a folder cannot be created.
bool CreateUserDirectories();

// Reads the single-dash options up to the first argument that is none of them.
void ReadSingleDashOptions(int argc, char** argv);
