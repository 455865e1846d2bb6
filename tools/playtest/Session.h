// The real game without a window, on a clock that only moves when told to. Every tool and test plays through one.
#pragma once

#include "app/Game.h"
#include "platform/MailShare.h"
#include "platform/os/FileStorage.h"
#include "platform/render/Compositor.h"

namespace playtest {

using platform::Clip;
using platform::Path;
using platform::Point;
using platform::Rect;

/// Something that was expected of the game is not so.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Remembers the last address in place of opening it.
class NotingBrowser : public platform::Browser {
public:
    bool canComposeMail() override { return hasComposer; }

    std::string lastAddress;
    bool hasComposer = false;

private:
    bool launch(const std::string& address) override {
        lastAddress = address;
        return true;
    }
};

/// The baked modules, each read once. A test may put one of its own in their place, or a null for one that fails.
class Modules : public platform::ModuleFolder {
public:
    explicit Modules(Path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<const platform::Module> readModule(const std::string& name) override;
    platform::Bitmap readPicture(const std::string& name) override;
    /// Has each be read from the disk again.
    void forget() { read_.clear(); }
    void replace(const std::string& name, std::shared_ptr<const platform::Module> module) {
        read_[name] = std::move(module);
    }

private:
    Path folder_;
    std::map<std::string, std::shared_ptr<const platform::Module>> read_;
};

class Session {
public:
    /// With no file, the record is a new one that goes with the session.
    explicit Session(const Path& recordFile = {});

    /// Starts the game, ending one that runs, and settles on the title page.
    void start(int day = 15);
    /// Starts a level without the shell.
    void startAlone(int level);
    void stop() { game_.reset(); }

    /// Fails unless a game has been started.
    app::Game& game();
    platform::Stage& stage() { return game().stage(); }
    /// Fails unless a level is being played.
    engine::RoomClip& room();
    void frames(int count);
    void wait(platform::Time time) { stage().advanceTo(stage().now() + time); }
    /// Runs until nothing is under way that will end by itself, for 30 s at the most.
    void settle();
    /// The stage as the player sees it, at 1 or 2 pixels to the unit.
    const platform::Bitmap& picture(int scale);

    /// A value in the record on disk, as a script writes it: true, false, unset, a number or a word.
    std::string stored(const std::string& key) const;
    void store(const std::string& key, const std::string& value);

    // What the next game is started with.
    Modules modules;
    NotingBrowser browser;
    platform::Random random{1};
    platform::Services services;
    app::RuleBook rules;
    platform::Storage* storage = nullptr;  ///< in place of the record's file
    std::vector<std::string> problems;     ///< all that the game has logged as going wrong
    std::vector<std::string> traces;       ///< the debug traces of the game that runs

private:
    platform::TemporaryFolder scratch_;
    Path recordFile_;
    platform::Log log_;
    platform::FileStorage file_;
    platform::MailShare mail_{browser};
    shell::Settings settings_;
    std::optional<app::Game> game_;
    std::optional<platform::Compositor> compositor_;
};

}  // namespace playtest
