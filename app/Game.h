// The whole game, put together: a stage with the shell on it, or with one level alone.
// All that it needs from the machine is handed in, so the real program and the tools run the very same thing.
#pragma once

#include "engine/RoomClip.h"
#include "platform/Stage.h"
#include "shell/Context.h"

namespace app {

/// Where the levels' rules come from, by level number.
using RuleBook = std::function<std::optional<engine::Level>(int)>;

struct Machine {
    platform::ModuleFolder& modules;
    const platform::Log& log;
    platform::SoundOutput* speaker = nullptr;
    RuleBook rules{};  ///< the game's own, unless given
};

struct ShellNeeds {
    const shell::Settings& settings;
    int today;
    platform::Storage& storage;
    platform::Browser& browser;
    platform::Random& random;
    platform::Services services{};
};

class Game {
public:
    /// Starts the shell, on its splash. Throws if the shell's module cannot be read.
    Game(const Machine& machine, const ShellNeeds& needs);
    /// Starts one level with no shell and no record; the game exits when it is over. Throws if it cannot be loaded.
    Game(const Machine& machine, int level);

    platform::Stage& stage() { return stage_; }
    const platform::Audio& audio() const { return audio_; }
    /// The label of the shell's frame; empty on the splash, and with no shell.
    std::string_view screen() const { return document_ != nullptr ? document_->currentLabel() : ""; }
    /// The room being played, if any.
    engine::RoomClip* room() const;
    /// Whether the level last entered has reached its end.
    bool hasEscaped() const { return escaped_; }

private:
    explicit Game(const Machine& machine);
    void link(const std::string& module, platform::Clip& top);

    Machine machine_;
    std::optional<platform::Record> record_;
    platform::Stage stage_;
    platform::Audio audio_;
    platform::ModuleLoader loader_;
    platform::Clip* document_ = nullptr;
    bool escaped_ = false;
};

}  // namespace app
