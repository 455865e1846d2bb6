// The playtest driver: runs the real game without a window, from a script or from standard input.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/playtest/Script.h"

// Failures go to standard error with status 1, apart from what the script prints.
int main(int argc, char** argv) {
    try {
        CLI::App program("Plays the game from a script; docs/playtest.md lists the commands.");
        std::string record;
        std::string file;
        program.add_option("--record", record, "The record to use, in place of a new and temporary one");
        program.add_option("script", file, "Standard input, if none is given")->check(CLI::ExistingFile);
        // On bad options or a call for help, this macro returns from main itself.
        CLI11_PARSE(program, argc, argv);

        playtest::Session session(record);
        std::ifstream script(file);
        // With no file named, the unopened stream is left alone, and messages begin with "stdin:"
        // and the line number.
        playtest::Script(session, std::cout).run(file.empty() ? std::cin : script, file.empty() ? "stdin" : file);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
