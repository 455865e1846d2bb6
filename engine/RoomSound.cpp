/*
 * Ties the room's sound buttons to the audio, with soundStatus_ saying whether the ambience may
 * play.
 */
#include "engine/RoomSound.h"

namespace engine {

using platform::Event;

RoomSound::RoomSound(platform::Clip& room, platform::Audio& audio) : room_(room), audio_(audio) {
    room.at("mute").bindButton(Event::click, "muteFun", [this] { muteFun(); });
    room.at("pausebtn").bindButton(Event::press, "pausebtn_fun", [this] { setPaused(true); });
    room.at("pausemc").bindButton(Event::press, "pause_fun", [this] { setPaused(false); });
    room.at("pausemc").hide();
}

void RoomSound::startLoop() {
    bgChannell_ = audio_.play(room_, "bg", {.offset = platform::Time{1}, .repeats = 10'000});
}

void RoomSound::muteFun() {
    soundStatus_ = !soundStatus_;
    room_.at("mute").gotoAndStop(soundStatus_ ? 1 : 2);
    // Stops the ambience's own channel alone, so other sounds play on.
    audio_.stop(bgChannell_);
    if (soundStatus_) startLoop();
}

void RoomSound::setPaused(bool paused) {
    room_.at("pausemc").setVisible(paused);
    room_.at("pausebtn").setVisible(!paused);
    // Pausing silences everything, but resuming brings back only the ambience, and that only if it
    // is switched on.
    if (paused) {
        stopAll();
    } else if (soundStatus_) {
        startLoop();
    }
}

}  // namespace engine
