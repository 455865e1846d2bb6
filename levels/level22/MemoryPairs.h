// Sixteen cards `N1` to `N16`, face down, to be turned two at a time. Card k pairs with card k + 8.
// One mismatch turns them all back, the pairs already found included.
#pragma once

#include "engine/Level.h"

namespace levels {

struct MemoryPairs {
    engine::View view;
    engine::Mirror mirror;
    engine::Effect puzzle;  ///< its subject holds the cards, and opens when every pair is found
    engine::Flag solved;

    void addTo(engine::Level& level) const;
};

}  // namespace levels
