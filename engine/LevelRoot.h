// The code of a level module's top clip, which is all that the shell sees of a level: it hides the loading animation,
// shows `start` while the room is played, and `gover` after the escape. The top clip owns it.
#pragma once

#include "engine/RoomClip.h"

namespace engine {

class LevelRoot : public platform::Behaviour {
public:
    /// `onOver` hears of the move to `gover`.
    LevelRoot(platform::Clip& root, std::shared_ptr<const Level> level, platform::Audio& audio,
              const platform::Log& log, platform::Action onOver);

private:
    void onAdded();

    platform::Clip& root_;
    const platform::Log& log_;
};

}  // namespace engine
