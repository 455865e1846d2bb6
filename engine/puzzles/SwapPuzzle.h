// A board of tokens `a1`, `a2`, ... on which two neighbours exchange faces when pressed one after the other.
#pragma once

#include "engine/Level.h"

namespace engine {

struct SwapPuzzle {
    View view;
    Mirror mirror;
    Effect puzzle;  ///< its subject holds the tokens, and opens when they are right
    std::vector<int> start;
    std::vector<int> goal;
    /// Entry k, counted from 1, lists the tokens that token k may be exchanged with when it is picked first.
    std::vector<std::vector<int>> genarr;
    Condition needs;
    Flag solved;
    Steps then;

    void addTo(Level& level) const;
};

}  // namespace engine
