// The levels that this build has. The list is made from the folders beside this file.
#pragma once

#include <optional>

#include "engine/Level.h"

namespace levels {

std::vector<int> numbers();
std::optional<engine::Level> rulesOf(int number);

}  // namespace levels
