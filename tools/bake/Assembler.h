// Turns a tree of nodes into a module's symbols. Whatever never moves is merged into pictures, each baked at the size
// that it has on the stage, so that the game draws it pixel for pixel.
#pragma once

#include "tools/bake/Sprites.h"

namespace bake {

struct Assembly {
    std::vector<platform::Symbol> symbols;
    std::vector<SpriteJob> sprites;  ///< the module's pictures, in order, still to be made
};

Assembly assemble(const Content& top, const Painter& painter);

}  // namespace bake
