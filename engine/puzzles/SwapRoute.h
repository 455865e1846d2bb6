// Finds exchanges that take a swap board from any arrangement to its goal. The route is short, not the shortest.
#pragma once

#include <utility>
#include <vector>

namespace engine {

/// Token numbers, counted from 1, in the order in which they must be pressed.
using Exchanges = std::vector<std::pair<int, int>>;

/// Empty if the board already shows its goal, or never can.
Exchanges findSwapRoute(const std::vector<int>& faces, const std::vector<int>& goal,
                        const std::vector<std::vector<int>>& genarr);

}  // namespace engine
