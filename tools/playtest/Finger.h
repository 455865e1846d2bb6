// Plays as a finger does: finds a point at which a clip can be touched, and sends presses, moves and releases
// there through the stage's own hit test.
#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

class Finger {
public:
    /// A whole tap or drag, about to be made.
    struct Stroke {
        Point from;
        Point to;
        int taps = 1;
    };

    explicit Finger(Session& session) : session_(session) {}

    /// The best match for a name: a shown one before a hidden one, then the nearest. Also takes "any:a,b,c".
    Clip* find(const std::string& name) const;
    /// As find, but fails if there is none.
    Clip& get(const std::string& name) const;
    /// A point at which a touch goes to the clip, near its middle if that can be had.
    std::optional<Point> reach(const Clip& clip) const;
    /// As reach, but fails and says what is in the way.
    Point pointOn(const std::string& name) const;
    /// Whether there is a square of that side in which nearly every touch goes to the clip.
    bool hasRoomFor(const Clip& clip, float side) const;
    /// The clips that have a handler, with their input on, and can be reached.
    std::vector<Clip*> touchable() const;
    /// Where the finger must go to lay the middle of what it holds on the middle of the target.
    Point aimAt(const Clip& target) const;

    // No time passes in these.
    void press(Point at) { session_.stage().press(at); }
    void move(Point to);
    void release();
    void tapAt(Point at);
    void dragOnto(Point from, const Clip& target);

    // These settle afterwards.
    void tap(const std::string& name, int count = 1);
    void tap(Point at, int count = 1);
    void drag(const std::string& name, const std::string& target);
    void drag(Point from, Point to);
    /// Stores the level as opened, starts the game and taps its way in.
    void enterLevel(int level);

    std::function<void(const Stroke&)> beforeStroke;

private:
    bool goesTo(const Clip& clip, Point at) const;
    void announce(const Stroke& stroke) const;

    Session& session_;
};

}  // namespace playtest
