// Keeps the soft background of a close-up true to the main view that it looks into. The bake gives each named thing
// there a stand-in, "~name", with one look for each frame on which the thing can rest: its first, its last, and any
// that the art names between them. Inside it, each part that the rules show, hide or turn over has a stand-in of its
// own, "~part", whose two frames are its two looks: its first and its last, or, for a part that the rules show later,
// nothing and itself. The RoomClip owns this.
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
    struct Part {
        bool visible;
        bool finished;
    };
    struct Thing {
        bool visible;
        int frame;
        std::map<std::string, Part> parts;
    };

    std::map<std::string, Thing> things_;
};

}  // namespace engine
