/*
 * Parses the command line with Boost for two long options and answers them by printing and ending
 * the process. HandleSupportedProgramOptions stores the parsed arguments in a map and looks up
 * help before build_version, so only the help appears when both are given. PrintBuildVersion takes
 * its facts from the free functions of KIROInformation.h and calls PrintFlags once for the C flags
 * and once for the C++ flags.
 */
#include "porting/KIROProgramOptions.h"

#include "porting/KIROInformation.h"

#include <boost/program_options.hpp>

#include <cstdlib>
#include <iostream>

namespace KIRO {

namespace {

const int kStatusDone = 0;
const int kStatusBadCommandLine = 1;

namespace po = boost::program_options;

// One flag line, then the flags of the build type when it is one that adds any.
void PrintFlags(const char* label, const std::string& common, const std::string& debug,
                const std::string& relWithDebInfo, const char* warningName)
{
    // A Debug build gets the common flags, a space and the debug flags on one line; a type such as
    // Release matches neither branch and gets the common flags followed by the warning.
    const std::string& type = getBuildType();
    std::cout << label << common;
    if (type == "Debug")
        std::cout << " " << debug << "\n";
    else if (type == "RelWithDebInfo")
        std::cout << " " << relWithDebInfo << "\n";
    else
        std::cout << "\n"
                  << "Warning: Unknown build type '" << type << "', " << warningName
                  << " may be incomplete!\n";
}

void PrintBuildVersion()
{
    std::cout << "Build time: " << getBuildDate() << " " << getBuildTime() << "\n";
    std::cout << "Build revision: " << getGitRevision() << "\n";
    std::cout << "Build type: " << getBuildType() << "\n";
    PrintFlags("CFLAGS: ", getCFlags(), getCFlagsDebug(), getCFlagsRelWithDebInfo(), "CFLAGS");
    PrintFlags("CXXFLAGS: ", getCxxFlags(), getCxxFlagsDebug(), getCxxFlagsRelWithDebInfo(), "CXXFLAGS");
    std::cout.flush();
}

}   // namespace

void ProgramOptions::HandleSupportedProgramOptions(int argc, char** argv)
{
    po::options_description description(po::options_description::m_default_line_length,
                                        po::options_description::m_default_line_length / 2);
    description.add_options()("help", "show this help page")("build_version",
                                                             "show build version information");

    po::variables_map options;
    try {
        // With guessing on, Boost would accept a prefix such as --he as --help.
        const int style = po::command_line_style::default_style & ~po::command_line_style::allow_guessing;
        // Unregistered arguments pass without an error; a registered option in a bad form, such as
        // --help=1, throws po::error.
        po::store(
            po::command_line_parser(argc, argv).options(description).style(style).allow_unregistered().run(),
            options);
        po::notify(options);
    } catch (const po::error& error) {
        std::cerr << error.what() << "\n";
        std::exit(kStatusBadCommandLine);
    }

    if (options.count("help") != 0) {
        std::cerr << description;
        std::cerr.flush();
        std::exit(kStatusDone);
    }
    if (options.count("build_version") != 0) {
        PrintBuildVersion();
        std::exit(kStatusDone);
    }
}

}   // namespace KIRO
