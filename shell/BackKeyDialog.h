// Answers the back key: asks whether to leave the level, or elsewhere whether to quit. Main owns it.
#pragma once

#include "shell/LevelHost.h"

namespace shell {

class BackKeyDialog {
public:
    BackKeyDialog(Context& context, LevelHost& host);

    /// Every change of screen does this, since the question asked belongs to the screen that it was asked on.
    void moveAway();

private:
    void handleKeys();
    void yesFunclose1();

    Context& context_;
    LevelHost& host_;
    Clip& dialog_;
};

}  // namespace shell
