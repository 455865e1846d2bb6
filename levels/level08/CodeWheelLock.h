// A lock of number wheels that turn without end, with a `submit` button and the lamps `right` and `wrong`.
#pragma once

#include "engine/Level.h"

namespace engine {

/// A wheel has ten faces and an eleventh frame, which sends it back to the first.
struct CodeWheelLock {
    View view;
    Mirror mirror;
    Name wheels;  ///< their prefix: "bol" for `bol1`, `bol2`, ...
    std::vector<int> code;
    Condition needs;  ///< the wheels turn without this, but the code does not count
    Flag codeShown;   ///< set by a turn on to the code; cleared by one on to faces 4 to 10, or round to the first
    Flag done;
    InventorySlot consumes;

    void addTo(Level& level) const;
};

}  // namespace engine
