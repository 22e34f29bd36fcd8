// The two long options of the command line, read before anything else: "--help" prints the option list
// to standard error and "--build_version" the build facts to standard output; each ends the program
// with status 0. Every other argument is left for the single-dash options.

#pragma once

namespace KIRO {

class ProgramOptions
{
public:
    // Returns only when neither long option is given. A malformed long option is reported on standard
    // error and ends the program with status 1.
    static void HandleSupportedProgramOptions(int argc, char** argv);
};

}   // namespace KIRO
