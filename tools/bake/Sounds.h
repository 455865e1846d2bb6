// Renders a sound's score with Csound, makes a loop seamless, sets its level and compresses it.
#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Sources.h"

namespace bake {

platform::Sound makeSound(const Value& definition, const Sources& sources, const Cache& cache);

}  // namespace bake
