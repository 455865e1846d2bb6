// Runs another program, found on the PATH, without a shell.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ProgramResult {
    bool succeeded = false;
    std::string output;  ///< standard output and standard error together
};

/// Waits for the program to end. One that cannot be started has not succeeded, and the output says why.
ProgramResult runProgram(std::vector<std::string> arguments);

}  // namespace platform
