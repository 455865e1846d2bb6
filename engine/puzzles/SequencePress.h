// A panel of buttons `N1`, `N2`, ... that opens when all are pressed in order, in one unbroken run.
// Its clue is called "N", and its code is the buttons' numbers in order. A button drawn with frames of its own plays
// them on every press, from its second, and is back on its first once its last is reached.
#pragma once

#include "engine/Level.h"

namespace engine {

struct SequencePress {
    View view;
    Mirror mirror;
    Effect holder;
    int buttons;
    Condition needs;  ///< until this holds, no press counts
    Flag done;
    Steps then;

    void addTo(Level& level) const;
};

}  // namespace engine
