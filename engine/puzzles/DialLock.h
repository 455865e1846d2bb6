// A lock of dials that each turn one face on at a click, and never back.
#pragma once

#include "engine/Level.h"

namespace engine {

struct DialLock {
    View view;
    Mirror mirror;
    Effect holder;  ///< what opens: the door that bears the dials, another prop, a pickup shown
    Name dials;     ///< their prefix: "aol" for `aol1`, `aol2`, ...
    std::vector<int> targets;
    Condition needs;      ///< the dials turn without this, but the lock stays shut
    Condition turnsWhen;  ///< the dials do not even turn without this
    Flag done;
    Slots consumes;
    Steps then;
    bool restoresDials = false;  ///< an open lock shows its code again, rather than first faces

    void addTo(Level& level) const;
};

}  // namespace engine
