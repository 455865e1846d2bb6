// What the shell is handed from outside, and the little that all its pieces share. Main owns it.
#pragma once

#include "platform/Audio.h"
#include "platform/Browser.h"
#include "platform/ModuleLoader.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "shell/Progress.h"
#include "shell/Settings.h"

namespace shell {

using platform::Action;
using platform::Clip;
using platform::Event;

struct Surroundings {
    const Settings& settings;
    int today;  ///< the day of the month when the application started
    platform::Record& record;
    platform::Audio& audio;
    platform::ModuleLoader& loader;
    platform::Browser& browser;
    platform::Random& random;
    platform::Services services;
    const platform::Log& log;
};

/// The labels of the shell's frames.
namespace screen {
constexpr std::string_view mainpage = "mainpage";
constexpr std::string_view level = "level";
constexpr std::string_view game = "game";
}  // namespace screen

struct Context : Surroundings {
    Context(Clip& main, const Surroundings& surroundings) : Surroundings(surroundings), main(main), progress(record) {}

    bool shows(std::string_view label) const { return main.currentLabel() == label; }
    /// Writes the balance into every field for it that the screen has.
    void showBalance() const;
    /// Shows the balance and stores it.
    void Updatefun();
    /// Adds to the balance, and stores it together with what the caller has just marked as bought or paid.
    void settleAccount(Coins change);

    Clip& main;
    Progress progress;
    int lev = 1;         ///< the level last chosen
    bool advar = false;  ///< the application is idle or deactivated
};

}  // namespace shell
