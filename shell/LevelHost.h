// Loads one level's module into the game screen, watches its label, takes it down again and pays for a finish.
// Main owns it.
#pragma once

#include "shell/Context.h"

namespace shell {

class LevelHost {
public:
    LevelHost(Context& context, Action onBadgeShown) : context_(context), onBadgeShown_(std::move(onBadgeShown)) {}

    /// Starts loading the level last chosen.
    void enter();
    /// Takes the level down, without reward, and goes to that screen.
    void leaveFor(std::string_view label);

private:
    void checkLastFrame();
    void finishLevel();
    void leveCompleteAction();
    void playBadge();

    Context& context_;
    Action onBadgeShown_;
    Clip* levelRoot_ = nullptr;
};

}  // namespace shell
