// Two on/off switches that hold each other: the second moves only while the first is on, and the first only while the
// second is off. Only a click writes their flags, so they stay as they were left from one visit to the next.
#pragma once

#include "engine/Level.h"

namespace levels {

struct InterlockSwitch {
    struct Switch {
        engine::Name clip;  ///< off on frame 1, on on frame 2
        engine::Flag isOn;
        engine::Flag wasEverOn;
    };

    engine::View view;
    engine::Mirror mirror;
    Switch first;
    Switch second;

    void addTo(engine::Level& level) const;
};

}  // namespace levels
