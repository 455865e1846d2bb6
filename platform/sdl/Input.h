// Turns SDL's events into the stage's. The mouse and the first finger are one pointer; a second finger is ignored.
#pragma once

#include <SDL.h>

#include "platform/Stage.h"

namespace platform {

class Input {
public:
    void deliver(const SDL_Event& event, Point windowSize, Stage& stage);

private:
    void deliverFinger(const SDL_TouchFingerEvent& finger, Stage& stage);
    void setActive(bool active, Stage& stage);

    std::optional<SDL_FingerID> finger_;
    bool active_ = true;
};

}  // namespace platform
