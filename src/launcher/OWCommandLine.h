// The single-dash options of the command line, each compared as a whole word with letter case, and
// "-EXTRACTHUNK", which writes the list of level chunk kinds with their versions.

#pragma once

// When argv[index] is one of the options, records it in gGlobalOptions, moves index past it and
// answers true; otherwise answers false and leaves index.
bool EvaluateArg(char** argv, unsigned& index, unsigned argc);

// Writes "hunk.cfg" into the working folder.
void ExtractHunk();
