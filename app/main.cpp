// The game on a desktop: reads the options and the settings, opens the window, and plays.
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "app/SettingsFile.h"
#include "platform/MailShare.h"
#include "platform/Stage.h"
#include "platform/os/DiskFolder.h"
#include "platform/os/FileStorage.h"
#include "platform/sdl/SoundDevice.h"
#include "platform/sdl/SystemBrowser.h"
#include "platform/sdl/Window.h"

namespace {

// The defaults carry meaning: level 0 starts the shell, and an empty `settings` means that there
// is no file to lay over the game's own.
struct Options {
    std::string record = platform::FileStorage::usualPlace("room1");
    std::string settings;
    int level = 0;
    bool verbose = false;
};

void say(const std::string& message) {
    std::cerr << "tyxquenmoor: " << message << '\n';
}

// From 1 to 31, in local time. The result of std::localtime lies in a shared buffer, so the field
// is copied out at once.
int dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_mday;
}

// The game holds references to the objects declared before it. Locals are destroyed in reverse
// order, so the game must stay declared after the log, the settings and the devices.
void play(const Options& options) {
    const platform::Log log(say, options.verbose ? say : platform::Log::Sink{});
    const platform::Path data = platform::findDataFolder();
    shell::Settings settings = app::readSettings(data / "settings.toml");
    // The second file is laid over the first, so it needs to name just the settings that it
    // changes.
    if (!options.settings.empty()) settings = app::readSettings(options.settings, settings);

    platform::Window window("TyxQuenmoor", log);
    // The game opens on black, so its first frame is up before the shell's module is read, and whatever else that
    // frame does not need waits until then.
    window.present(platform::Stage());
    log.trace("first frame");

    platform::SoundDevice speaker;
    platform::DiskFolder modules(data);
    platform::FileStorage storage(options.record, log);
    platform::SystemBrowser browser(log);
    platform::MailShare mail(browser);
    platform::Random random(std::random_device{}());
    const app::Machine machine{modules, log, &speaker};
    // Both branches build the Game directly in this variable, with no move, which matters because
    // its callbacks hold its address.
    app::Game game = options.level != 0
                         ? app::Game(machine, options.level)
                         : app::Game(machine, {settings, dayOfMonth(), storage, browser, random, {.social = &mail}});
    window.present(game.stage());
    speaker.open(log);
    // The icon is optional: a failure to read it is traced, and the game goes on.
    try {
        window.setIcon(modules.readPicture("icon.png"));
    } catch (const std::runtime_error& error) {
        log.trace(error.what());
    }
    window.run(game.stage());
}

}  // namespace

// Whatever `play` throws, such as a faulty settings file or a level that cannot be loaded, ends
// here as one line on the error stream and exit code 1.
int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App program("TyxQuenmoor: escape from 26 locked rooms.", "tyxquenmoor");
        // The range check keeps 0 from being typed, so 0 can stand for the option's absence.
        program.add_option("--level", options.level, "Play one level by itself, without touching the record")
            ->check(CLI::Range(1, shell::levelCount));
        program.add_option("--record", options.record, "Keep coins and progress in this file")->type_name("FILE");
        program.add_option("--settings", options.settings, "Override the settings from this file")->type_name("FILE");
        program.add_flag("--verbose", options.verbose, "Print the debug traces");
        program.failure_message(CLI::FailureMessage::help);
        // The macro returns from `main` by itself on a bad option or on `--help`, with the exit
        // code that CLI11 chooses.
        CLI11_PARSE(program, argc, argv);
        play(options);
        return 0;
    } catch (const std::exception& error) {
        say(error.what());
        return 1;
    }
}
