/*
 * Runs a child with empty input and both its output streams on one pipe, gathers the text until
 * the pipe closes, then collects the exit status.
 */
#include "platform/os/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {

ProgramResult runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps these two descriptors out of the child; the copies that dup2 makes stay
    // open there.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return {false, std::strerror(errno)};
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(writing);

    ProgramResult result;
    std::array<char, 4096> chunk{};
    // Reading comes before waiting, since a child that filled the pipe would block for good. It
    // ends when no writing end is left open, so the parent must have closed its own.
    for (ssize_t size = 0; (size = ::read(reading, chunk.data(), chunk.size())) > 0;) {
        result.output.append(chunk.data(), size);
    }
    ::close(reading);
    if (error != 0) return {false, arguments[0] + ": " + std::strerror(error)};
    int status = 0;
    // A status of 0 is a normal exit with code 0; death by a signal counts as failure.
    result.succeeded = ::waitpid(child, &status, 0) == child && status == 0;
    return result;
}

}  // namespace platform
