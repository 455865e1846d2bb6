// The bake: art and sound sources in, modules out.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/ModuleFormat.h"
#include "platform/render/Codecs.h"
#include "tools/bake/Bakery.h"

namespace {

// Reads the command line, does the one job it names and writes one file. The subcommands share the
// variables above them, `output` in all three and `folder` in two, which works because only one of
// them can be given.
int run(int argc, char** argv) {
    CLI::App program("Turns the sources under assets/ into the modules that the game loads.");
    std::string assets = TYX_ASSETS;
    std::string iconFile = TYX_ICONS;
    std::string cache = TYX_BAKE_CACHE;
    // The default serves `icons`, which takes no folder although the Bakery is built with one in
    // every case. The other two require theirs.
    std::string folder = "shell";
    std::string output;
    std::string symbol;
    std::vector<std::string> words;
    int width = 512;
    program.add_option("--assets", assets, "The folder of sources");
    program.add_option("--icons", iconFile, "The icon set");
    program.add_option("--cache", cache, "Where finished pictures and sounds are kept");
    // Exactly one subcommand, so exactly one of the branches at the end runs.
    program.require_subcommand(1);

    CLI::App* module = program.add_subcommand("module", "Bakes one folder of assets/ into a module");
    module->add_option("folder", folder)->required();
    module->add_option("file", output)->required();
    CLI::App* picture = program.add_subcommand("picture", "Paints one symbol into a PNG");
    picture->add_option("folder", folder)->required();
    picture->add_option("symbol", symbol)->required();
    picture->add_option("file", output)->required();
    picture->add_option("--width", width, "In pixels")->check(CLI::Range(1, 4096));
    CLI::App* icons = program.add_subcommand("icons", "Shows the icons that have one of some words in their name");
    icons->add_option("file", output, "A PNG to write")->required();
    // Takes one word or more, after the file.
    icons->add_option("words", words)->required();
    // Returns from run() if the arguments are wrong, and also after printing help, with the exit
    // code that CLI11 chooses.
    CLI11_PARSE(program, argc, argv);

    ::setenv("TJ_OPTIMIZE", "1", 1);  // the JPEG library's only switch for tighter coding tables
    const bake::Icons iconSet(iconFile);
    bake::Bakery bakery(assets, folder, iconSet);
    // A subcommand counts as true once it has been given. The cache is made for this branch alone;
    // the other two work without it.
    if (*module) platform::replaceFile(output, writeModule(bakery.bakeModule(bake::Cache(cache))));
    if (*picture) platform::replaceFile(output, encodePng(bakery.paintSymbol(symbol, width)));
    if (*icons) platform::replaceFile(output, encodePng(bakery.paintIcons(words)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Errors in the sources arrive here as exceptions and end as one message and an exit code
        // of 1.
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
