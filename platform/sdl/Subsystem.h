// Keeps one of SDL's subsystems running.
#pragma once

#include <SDL.h>

#include "platform/sdl/QuietErrors.h"

namespace platform {

// SDL counts the starts of each subsystem, so only a successful one may be paired with a quit. A
// copy would quit twice, hence no copying.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : which_(which) {
        const QuietErrors quiet;
        running_ = SDL_InitSubSystem(which) == 0;
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(which_);
    }

    bool isRunning() const { return running_; }

private:
    Uint32 which_;
    bool running_;
};

}  // namespace platform
