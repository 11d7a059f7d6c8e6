#pragma once
// Runs a program without a shell (the arguments reach it exactly as given, so nothing in
// them is ever interpreted as shell syntax) and collects its standard output.

#include <string>
#include <vector>

namespace kokit::fw {

struct TProcessResult {
    /// False when the program could not be started (Error says why).
    bool Started = false;
    /// The exit status; -1 when the program was ended by a signal.
    int ExitCode = -1;
    std::string Output;
    std::string Error;
};

/// Starts argv[0] (looked up on PATH unless it contains a slash) with the given
/// arguments, standard input from /dev/null and standard error inherited, and waits for
/// it to end. Throws std::invalid_argument for an empty argv.
TProcessResult RunProcess(const std::vector<std::string>& argv);

} // namespace kokit::fw
