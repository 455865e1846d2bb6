// The game's window: shows the stage, stretched to fill it, and feeds the stage the time and the player's input.
#pragma once

#include <functional>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace platform {

class Window {
public:
    /// It takes a size that suits the screen. Throws if there is no display.
    Window(const std::string& title, const Log& log);
    ~Window();

    void setIcon(const Bitmap& icon);
    /// Draws what has changed on the stage, and returns whether anything had.
    bool present(const Stage& stage);
    /// Sleeps until there is input or the stage has work, but no longer than `patience`; then does that work.
    void step(Stage& stage, Time patience = Time::max());
    /// Presents and steps until the game exits or the window is closed.
    void run(Stage& stage);
    Point size() const;
    std::string rendererName() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> implementation_;
};

}  // namespace platform
