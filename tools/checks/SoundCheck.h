// The sound check: whether each of a module's sounds can be heard, and neither clips nor clicks.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/Module.h"

namespace checks {

/// The sound named `looping` plays round and round, as a room's ambience or the shell's music do; the others once.
std::set<std::string> checkSounds(const std::shared_ptr<const platform::Module>& module,
                                  std::string_view looping = "bg");

}  // namespace checks
