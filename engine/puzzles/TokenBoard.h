// Nine tokens `sid1` to `sid9`, of three kinds, to be dragged onto the nine cells `box1` to `box9`. A cell shows its
// token's kind on frame 2, 3 or 4, and `refbtn` empties them all. The goal is the same wherever the board is used, and
// its clue is called `box`. It keeps the cells in `hitt1` to `hitt27`, and sets `hitt28` when it is solved.
#pragma once

#include "engine/Level.h"

namespace engine {

struct TokenBoard {
    static constexpr Flag solved = hitt(28);

    View view;
    Mirror mirror;
    Effect reward;

    void addTo(Level& level) const;
};

}  // namespace engine
