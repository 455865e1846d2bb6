// A prop with parts that are pressed in any order and stay down. The press that completes the set opens the prop.
#pragma once

#include "engine/Level.h"

namespace levels {

struct ClickSet {
    struct Part {
        engine::Name clip;
        engine::Flag pressed;
    };

    engine::View view;
    engine::View mirror;
    std::vector<Part> parts;
    engine::Effect completes;

    void addTo(engine::Level& level) const;
};

}  // namespace levels
