// Keeps the soft background of a close-up true to the main view that it looks into. The bake gives each named thing
// there a stand-in, "~name", with one look for each frame on which the thing can rest: its first, its last, and any
// that the art names between them; each look is named after its frame, "@20". Inside it, each part that the rules
// show, hide or turn has a stand-in of its own, "~part", made alike, but that a part that the rules show later has
// nothing, "@0", first. The RoomClip owns this.
#pragma once

#include <map>

#include "platform/Clip.h"

namespace engine {

class Backdrop {
public:
    /// Notes how the things of a main view stand, parts and all, as it is left.
    void remember(const platform::Clip& view);
    void dress(const platform::Clip& view) const;

private:
    struct Look {
        bool visible;
        int frame;
    };
    struct Thing {
        Look look;
        std::map<std::string, Look> parts;
    };

    std::map<std::string, Thing> things_;
};

}  // namespace engine
