// Keeps the soft background of a close-up true to the main view that it looks into. The bake gives each named thing
// there a stand-in, "~name", of two frames: as it starts and as it ends. The RoomClip owns this.
#pragma once

#include <map>

#include "platform/Clip.h"

namespace engine {

class Backdrop {
public:
    /// Notes how the things of a main view stand, as it is left.
    void remember(const platform::Clip& view);
    void dress(const platform::Clip& view) const;

private:
    struct Look {
        bool visible;
        bool finished;
    };

    std::map<std::string, Look> looks_;
};

}  // namespace engine
