// A prop that each click moves one frame on, with no guard and no hold on the input. Steps that fall short of its
// goal are lost when the view is left.
#pragma once

#include "engine/Level.h"

namespace engine {

struct StepProp {
    View view;
    Mirror mirror;
    PropAnimation prop;
    Name control;  ///< what is clicked, if not the prop itself
    /// From this frame it plays on to its last by itself. A click stops that, and further clicks step it.
    std::optional<Frame> revealsAt;
    /// Its last frame is never seen, but leads back to the first. Such a prop is not restored.
    bool cycles = false;
    Flag sets;    ///< on the last frame that is seen
    Effect also;  ///< started there, and restored with the prop

    void addTo(Level& level) const;
};

}  // namespace engine
