// The checks that every level gets, and two aids for whoever makes one.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/checks/ArtCheck.h"
#include "tools/checks/ContactSheet.h"
#include "tools/checks/Wanderer.h"

namespace {

using namespace checks;

int reportArt(Session& session, int level) {
    const Faults faults = checkArt(session, level);
    for (const std::string& fault : faults) fmt::print(stderr, "assets/level{:02}: {}\n", level, fault);
    return faults.empty() ? 0 : 1;
}

/// The walking is left out; all else is printed under the view in which it was done.
int printSolution(Session& session, int level) {
    session.startAlone(level);
    engine::View view;
    const auto print = [&](const Gesture& gesture) {
        if (isWalking(gesture)) return;
        // The exchange stores the current view and hands back the one before, so a heading is
        // printed only when the view differs from that of the last printed touch. Views merely
        // walked through get none, as walking has already returned.
        if (std::exchange(view, session.room().view()) != session.room().view()) fmt::print("\n{}:", view);
        fmt::print(" {}{}{}", gesture.clip, gesture.onto.empty() ? "" : ">", gesture.onto);
    };
    Solver solver(session, {.beforeTouch = print});
    const bool escaped = solver.solve();
    fmt::print("\n{}\n", escaped ? "escaped" : "stuck; " + solver.stateOfPlay());
    return escaped ? 0 : 1;
}

int run(int argc, char** argv) {
    CLI::App program("Checks a level.");
    int level = 0;
    int seeds = 4;
    int firstSeed = 1;
    std::string folder;
    program.require_subcommand(1);
    CLI::App* art = program.add_subcommand("art", "Whether its art fits its rules, and is fair");
    CLI::App* wandering = program.add_subcommand("wander", "Whether it can be finished after random play");
    CLI::App* sheet = program.add_subcommand("sheet", "Pictures of all its views, before and after");
    CLI::App* solve = program.add_subcommand("solve", "Prints a way through it");
    CLI::App* game = program.add_subcommand("game", "The main views of every level, on one sheet");
    // The four commands can share one variable because exactly one command is accepted per run.
    for (CLI::App* command : {art, wandering, sheet, solve}) command->add_option("level", level)->required();
    wandering->add_option("--seeds", seeds, "How many");
    wandering->add_option("--first", firstSeed, "The first seed");
    for (CLI::App* command : {sheet, game}) command->add_option("folder", folder)->required();
    // Bad arguments or a call for help return from run() here, before a Session is made.
    CLI11_PARSE(program, argc, argv);

    Session session;
    if (*art) return reportArt(session, level);
    if (*solve) return printSolution(session, level);
    if (*sheet) writeContactSheets(session, level, folder);
    if (*game) writeGameSheet(session, folder);
    if (*wandering) {
        // With --first 7 --seeds 3 this plays seeds 7, 8 and 9. A failing seed throws, so the
        // later ones are not played; --first with that seed and --seeds 1 plays it alone.
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) wander(session, level, seed);
        fmt::print("level {} was finished after each of {} wanderings\n", level, seeds);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        // The message is an argument and not the format, so a percent sign in it is printed as it
        // stands.
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
