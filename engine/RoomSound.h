// A room's sounds, with its pause button and its ambience switch. Both act on sound alone. The RoomClip owns it.
#pragma once

#include "platform/Audio.h"

namespace engine {

class RoomSound {
public:
    RoomSound(platform::Clip& room, platform::Audio& audio);

    void playClick() { audio_.play(room_, "snd1"); }
    void playPickup() { audio_.play(room_, "snd2"); }
    void startLoop();
    /// The shell's music too.
    void stopAll() { audio_.stopAll(); }
    bool soundStatus() const { return soundStatus_; }

private:
    void muteFun();
    void setPaused(bool paused);

    platform::Clip& room_;
    platform::Audio& audio_;
    platform::Channel bgChannell_ = platform::Channel::silent;
    bool soundStatus_ = true;
};

}  // namespace engine
