// The one finger, or the mouse: turns presses, moves and releases into events on clips, and drags a clip.
// The stage owns it.
#pragma once

#include "platform/Clip.h"

namespace platform {

class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    void press(Point at);
    void move(Point to);
    void release(Point at);

    /// The clip follows the finger until it lifts, and gets that release wherever it happens.
    void startDrag(Clip& clip);
    /// Ends the drag, so that neither a release nor a click follows for it.
    void cancelDrag();
    Clip* dragged() const { return dragged_; }

    /// The nearest named clip around whatever lies topmost under the point; the root if nothing does.
    Clip& targetAt(Point at) const;
    bool isDown() const { return down_; }
    Point position() const { return position_; }
    const Clip* pressed() const { return pressed_; }
    bool wantsHandCursor() const;
    void forget(const Clip& clip);

private:
    void send(Event event, Clip& target) const;

    Clip& root_;
    Point position_{-1, -1};
    Point pressedAt_;
    Point grip_;
    Clip* pressed_ = nullptr;
    Clip* dragged_ = nullptr;
    bool down_ = false;
    bool moving_ = false;
};

}  // namespace platform
