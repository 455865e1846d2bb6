// The key frames of a placement, and the stance that it takes between them.
#pragma once

#include "tools/bake/Value.h"

namespace bake {

/// How a placement departs from where it was put.
struct Stance {
    Point move;
    Point zoom{1, 1};
    float turn = 0;   ///< degrees, clockwise
    float swing = 0;  ///< degrees about an upright hinge; positive opens towards the player
    float tilt = 0;   ///< the same about a level hinge
    float alpha = 1;
    float shade = 1;

    /// The distortion about the pivot. `reach` points from the hinge to the far edge of the thing.
    platform::Transform shape(Point reach) const;
    /// A leaf darkens as it turns away from the light.
    float brightness() const;
};

class Keys {
public:
    Keys() = default;
    explicit Keys(const Value& keys);

    bool isStill() const { return keys_.size() <= 1; }
    int lastFrame() const { return keys_.empty() ? 1 : keys_.back().frame; }
    Stance at(int frame) const;

private:
    struct Key {
        int frame;
        Stance stance;
        float (*ease)(float);  ///< of the way into this key
    };

    std::vector<Key> keys_;
};

}  // namespace bake
