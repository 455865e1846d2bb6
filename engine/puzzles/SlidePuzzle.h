// A board of tiles `q1`, `q2`, ..., one of them blank. A click on a tile beside the blank slides it into the gap.
// Its clue is called after the board, and its code is the goal.
#pragma once

#include "engine/Level.h"

namespace engine {

struct SlidePuzzle {
    View view;
    Mirror mirror;
    Effect board;  ///< its subject holds the tiles, and opens when they are right
    Flag solved;
    int blank = 3;  ///< the face that is the gap
    std::vector<int> start = {3, 4, 2, 1, 6, 5};
    std::vector<int> goal = {1, 2, 3, 4, 5, 6};
    /// Entry k, counted from 1, lists the tiles beside tile k.
    std::vector<std::vector<int>> neighbours = {{2, 3}, {1, 3, 5, 6}, {1, 2, 4}, {3, 5}, {2, 4, 6}, {5, 2}};

    void addTo(Level& level) const;
};

}  // namespace engine
