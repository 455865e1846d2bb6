// A panel of buttons `N1`, `N2`, ... that opens when all are pressed in order, in one unbroken run.
// Its clue is called "N", and its code is the buttons' numbers in order.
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
