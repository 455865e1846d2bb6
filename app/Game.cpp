/*
 * Joins a stage, its sound and a level loader, and puts either the shell or a single level on the
 * stage's root clip. Both public constructors go through the private one, which hands the loader
 * `link` as a callback; `link` finds a module's rules by its name and gives its top clip a
 * LevelRoot. `document_` tells the two modes apart: it is null when a level runs alone. The
 * callbacks hold `this`, so a Game must stay where it was built.
 */
#include "app/Game.h"

#include "engine/LevelRoot.h"
#include "levels/Levels.h"
#include "shell/Main.h"

namespace app {
namespace {

using platform::Clip;

constexpr std::string_view levelPrefix = "level";

}  // namespace

Game::Game(const Machine& machine)
    : machine_(machine),
      audio_(stage_, machine.speaker),
      loader_(machine.modules, [this](const std::string& module, Clip& top) { link(module, top); }) {
    if (!machine_.rules) machine_.rules = levels::rulesOf;
}

Game::Game(const Machine& machine, const ShellNeeds& needs) : Game(machine) {
    document_ = &stage_.root().attach(std::make_unique<Clip>(stage_, machine.modules.readModule("shell")));
    // Main keeps company with the record through a reference, so the record has to exist before
    // the next statement.
    record_.emplace(needs.storage, machine.log);
    document_->own<shell::Main>(
        *document_, shell::Surroundings{needs.settings, needs.today, *record_, audio_, loader_, needs.browser,
                                        needs.random, needs.services, machine.log});
}

Game::Game(const Machine& machine, int level) : Game(machine) {
    const auto attach = [this](std::unique_ptr<Clip> top) { stage_.root().attach(std::move(top)); };
    const auto giveUp = [](const std::string& reason) { throw std::runtime_error("cannot load the level: " + reason); };
    loader_.load(stage_.root(), platform::numbered(levelPrefix, level), attach, giveUp);
    stage_.advanceTo(stage_.now());
}

engine::RoomClip* Game::room() const {
    const Clip* clip = stage_.root().find("room");
    return clip != nullptr ? clip->behaviour<engine::RoomClip>() : nullptr;
}

void Game::link(const std::string& module, Clip& top) {
    // "level12" gives 12; a name with no number after the prefix makes std::stoi throw.
    std::optional<engine::Level> rules = machine_.rules(std::stoi(module.substr(levelPrefix.size())));
    if (!rules) throw std::runtime_error("there are no rules for " + module);
    escaped_ = false;
    top.own<engine::LevelRoot>(top, std::make_shared<const engine::Level>(std::move(*rules)), audio_, machine_.log,
                               [this] {
                                   escaped_ = true;
                                   // With the shell only the flag is raised; a level alone also
                                   // ends the stage's run.
                                   if (document_ == nullptr) stage_.exit();
                               });
}

}  // namespace app
