// The art check: whether a level's pictures and its rules fit each other, and are fair to a player.
#pragma once

#include "tools/checks/Solver.h"

namespace checks {

/// Each begins with the view that it was found in, if there is one.
using Faults = std::set<std::string>;

/// The places of the puzzle's answer, counted from 1, that the clue gives; none unless it gives them all rightly.
std::vector<int> placesTold(const platform::Clue& clue, const engine::Puzzle& puzzle);

/// Every clip and frame that the rules name exists, and every answer has clues that agree with it.
Faults checkNames(const engine::Level& level, const std::shared_ptr<const platform::Module>& module);

/// The names, and then by playing: the level can be finished by one who only knows the answers that have been shown,
/// every view, item and rule is reached, whatever is touched is large enough, and held items never share a place.
Faults checkArt(Session& session, int level);

}  // namespace checks
