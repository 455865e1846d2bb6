// Makes a module's picture out of nodes: paints them, trims the result, and works out what a touch can hit.
#pragma once

#include "tools/bake/Painter.h"

namespace bake {

struct SpriteJob {
    Node node;
    Transform toStage;  ///< from the units of the node's parent to stage units about the clip's position
    Rect limit;         ///< unless empty, nothing outside it can ever be seen
    bool takesTouches = true;
};

std::string fingerprintOf(const SpriteJob& job);
platform::Picture makeSprite(const SpriteJob& job, const Painter& painter);

}  // namespace bake
