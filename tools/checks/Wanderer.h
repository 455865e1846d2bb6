// The wandering test: random touches, drags and exits, also in the middle of animations, mixed with spells of good
// play so that they fall on every stage of a level. Afterwards the level must still be one that can be finished.
#pragma once

#include "tools/checks/Solver.h"

namespace checks {

/// Throws a Failure that names the seed.
void wander(Session& session, int level, std::uint64_t seed);

}  // namespace checks
