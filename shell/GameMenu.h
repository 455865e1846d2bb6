// The menu of the game screen: music, the ways out of a level, and earning coins. Main owns it.
#pragma once

#include "shell/EarnPanel.h"
#include "shell/LevelHost.h"
#include "shell/Music.h"

namespace shell {

class GameMenu {
public:
    GameMenu(Context& context, Music& music, LevelHost& host, EarnPanel& earnPanel)
        : context_(context), music_(music), host_(host), earnPanel_(earnPanel) {}

    /// The menu's share of the game screen's entry.
    void enter();

private:
    Context& context_;
    Music& music_;
    LevelHost& host_;
    EarnPanel& earnPanel_;
};

}  // namespace shell
